// The pages handed to the browser: Start.html, Mail.html and the disc pages.
#include <QFile>
#include <QRegularExpression>

#include "ShellTestSupport.h"
#include "common/Umbenennung.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Paths.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

using namespace shelltest;

namespace {

// A page that can't be opened and an empty one both give an empty array, so a check for content
// covers both.
QByteArray Lesen(const QString& Datei) {
  QFile f(plat::mapPath(Datei));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a browser makes of HTML text: the character references resolved.
QString Entschluesseln(const QString& html) {
  // Resolves decimal references and the four named ones; others, such as &uuml;, stay as they are.
  // The text is walked once from left to right, so &amp;lt; becomes &lt; and is not resolved
  // again, which keeps double escaping visible.
  static const QRegularExpression ref(QStringLiteral("&(#(\\d+)|amp|lt|gt|quot);"));
  QString out;
  qsizetype pos = 0;
  for (auto it = ref.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    out += html.mid(pos, m.capturedStart() - pos);
    const QString name = m.captured(1);
    if (!m.captured(2).isEmpty()) {
      const char32_t c = m.captured(2).toUInt();
      out += QString::fromUcs4(&c, 1);
    } else {
      out += name == u"amp" ? u'&' : name == u"lt" ? u'<' : name == u"gt" ? u'>' : u'"';
    }
    pos = m.capturedEnd();
  }
  return out + html.mid(pos);
}

// Fixture over the standard installation. The ampersand in the program title makes a title written
// unescaped show up in the comparisons.
class BrowserTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Vorbereiten(Standardinstallation());
    Programm_Titel = QStringLiteral("Lexikon & Co");
  }
  QString Start() const { return Support_Pfad + QStringLiteral("\\Start.html"); }
  QString Mail() const { return Support_Pfad + QStringLiteral("\\Mail.html"); }
};

TEST_F(BrowserTest, StartPageForwardsToTheTrimmedAddressAndNamesThePage) {
  // A page already there must be replaced: old text left in front of the new page would shift the
  // line numbers checked below.
  QFile alt(plat::mapPath(Start()));
  ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
  alt.write("alte Seite mit vielen Zeilen\r\n");
  alt.close();
  plat::BrowserRecorder browser;
  const QString Name = QStringLiteral("Größe \"<b>\" € & mehr");
  // Blanks at both ends, an ampersand and quotes: the page must carry the address trimmed and
  // escaped, both in the refresh line and in the link.
  const QString URL = QStringLiteral("  http://127.0.0.1:8931/a?x=1&y=\"2\"  ");

  Internetseite_Oeffnen(Name, URL);

  const QByteArray Bytes = Lesen(Start());
  ASSERT_TRUE(Bytes.endsWith("</HTML>\r\n"));
  const QStringList z = QString::fromLatin1(Bytes).split(QStringLiteral("\r\n"));
  ASSERT_EQ(z.size(), 16);  // 15 lines, each ended by CR LF
  EXPECT_EQ(z[2],
            QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"));
  EXPECT_EQ(z[3], QStringLiteral("<META http-equiv=\"refresh\" content=\"0; "
                                 "URL=http://127.0.0.1:8931/a?x=1&amp;y=&quot;2&quot;\"> "));
  EXPECT_EQ(z[4], QStringLiteral("<TITLE>Lexikon &amp; Co (Verbindungsaufbau)</TITLE>"));
  // The page's own &uuml; stays in the expected text because Entschluesseln leaves it alone, while
  // the quotes, angle brackets and € of the name must come back as they were given.
  EXPECT_EQ(Entschluesseln(z[11]),
            QStringLiteral("<BR>Die Verbindung zur gew&uuml;nschten Internet-Seite \"") + Name +
                QStringLiteral("\" wird aufgebaut."));
  EXPECT_TRUE(z[12].contains(
      QStringLiteral("<A HREF = \"http://127.0.0.1:8931/a?x=1&amp;y=&quot;2&quot;\">hier</A>.")));
  EXPECT_EQ(z[13], QStringLiteral("</EM></FONT></P></BODY>"));
  // Written as the page declares: ö and ß as Latin-1 bytes, € as a reference.
  EXPECT_TRUE(
      Bytes.contains("Gr\xF6\xDF"
                     "e"));
  EXPECT_TRUE(Bytes.contains("&#8364;"));
  ASSERT_EQ(browser.opened().size(), 1);
  // The browser gets the local page, not the address; the refresh line checked above does the
  // forwarding.
  EXPECT_EQ(browser.opened()[0], QUrl::fromLocalFile(plat::mapPath(Start())));
}

TEST_F(BrowserTest, WithoutABrowserThePageIsStillWrittenAndTheUserIsTold) {
  // With false the recorder plays a system where no browser starts, yet it still records the
  // attempts, so opened() counts them.
  plat::BrowserRecorder keiner(false);
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  // Removes a page an earlier test may have left, so content found below must come from this call.
  QFile::remove(plat::mapPath(Start()));
  Internetseite_Oeffnen(QStringLiteral("Suche"), QStringLiteral("http://127.0.0.1:8931/"));
  EXPECT_FALSE(Lesen(Start()).isEmpty());
  EXPECT_EQ(keiner.opened().size(), 1);
  // The internet link, the mail form and a disc page each say that no browser could be started.
  Artikel_per_Mail(QStringLiteral("Haus"), QStringLiteral("Text"));
  HTML_Seite_Oeffnen(QString(), QStringLiteral("index_links.html"));
  EXPECT_EQ(keiner.opened().size(), 3);
  const QList<plat::ModalRequest> kaesten = hook.messageBoxes();
  ASSERT_EQ(kaesten.size(), 3);
  for (const plat::ModalRequest& k : kaesten) {
    EXPECT_EQ(k.title, QStringLiteral("Hinweis"));
    EXPECT_TRUE(k.text.startsWith(QStringLiteral("Es konnte kein Internet-Browser gestartet werden.")))
        << k.text.toStdString();
  }
}

TEST_F(BrowserTest, MailFormKeepsEveryFieldIntactWhateverTheArticleHolds) {
  plat::BrowserRecorder browser;
  const QString Druckwort = QStringLiteral("\"Zitat\" & <Öl>");
  const QString Text =
      QStringLiteral("Erste Zeile mit \"Anführung\" und </textarea> & <b>fett</b>\r\nZweite Zeile: 5 € ");

  Artikel_per_Mail(Druckwort, Text);

  const QByteArray Bytes = Lesen(Mail());
  // No encoding declared: plain ASCII, everything else as references.
  for (const char c : Bytes) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
  const QString Seite = QString::fromLatin1(Bytes);
  // The article holds a closing tag of its own; written raw, it would make the count 2 and end the
  // text area early.
  EXPECT_EQ(Seite.count(QStringLiteral("</textarea>")), 1);
  const QStringList z = Seite.split(QStringLiteral("\r\n"));
  ASSERT_EQ(z.size(), 80);  // 78 lines and one more for the article's own line break
  EXPECT_EQ(z[12], QStringLiteral("<form action=\"http://127.0.0.1:8931/mail.php\" method=post>"));
  EXPECT_EQ(z[65], QStringLiteral("<textarea cols=80 rows=27 name=\"Artikel\" wrap=virtual>"));
  // The text area shows exactly the headline, the rule and the article.
  const qsizetype Anfang = Seite.indexOf(z[65]) + z[65].size() + 2;
  const QString Inhalt =
      Entschluesseln(Seite.mid(Anfang, Seite.indexOf(QStringLiteral("</textarea>")) - Anfang));
  EXPECT_EQ(Inhalt, QStringLiteral("\r\n\r\n\r\n") + Druckwort + QStringLiteral("\r\n") + QString(88, u'-') +
                        QStringLiteral("\r\n") + Text + QStringLiteral("\r\n"));
  // A value is captured up to the next quote. The headword itself begins with one, so writing it
  // unescaped would give an empty value here.
  static const QRegularExpression Feld(QStringLiteral("name=\"(druckwort|lexikon)\" value=\"([^\"]*)\""));
  QStringList Werte;
  for (auto it = Feld.globalMatch(Seite); it.hasNext();) Werte << Entschluesseln(it.next().captured(2));
  EXPECT_EQ(Werte, QStringList({Druckwort, Programm_Titel}));
  EXPECT_EQ(Entschluesseln(z[11]),
            QStringLiteral("<h3>Artikel \"") + Druckwort + QStringLiteral("\" als E-Mail versenden</h3>"));
  // The backslashes before the quotes belong to the expected page text. Each field name must occur
  // in both widths, 18 and 30.
  for (const char* f : {"AbsenderName", "AbsenderEmail", "EmpfaengerName", "EmpfaengerEmail"}) {
    EXPECT_TRUE(Seite.contains(QStringLiteral("size=18 name=\\\"%1\\\"").arg(QLatin1String(f))));
    EXPECT_TRUE(Seite.contains(QStringLiteral("size=30 name=\\\"%1\\\"").arg(QLatin1String(f))));
  }
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_EQ(browser.opened()[0], QUrl::fromLocalFile(plat::mapPath(Mail())));
}

TEST_F(BrowserTest, AnEmptyArticleStillGivesAllSeventyEightLines) {
  plat::BrowserRecorder browser;
  Artikel_per_Mail(QStringLiteral("Haus"), QString());
  const QStringList z = QString::fromLatin1(Lesen(Mail())).split(QStringLiteral("\r\n"));
  ASSERT_EQ(z.size(), 79);
  EXPECT_EQ(z[69], QStringLiteral("Haus"));
  EXPECT_EQ(z[70], QString(88, u'-'));
  EXPECT_EQ(z[71], QString());
  EXPECT_EQ(z[72], QStringLiteral("</textarea>"));
  EXPECT_EQ(z[73], QStringLiteral("<input type=hidden name=\"druckwort\" value=\"Haus\" > "));
  EXPECT_EQ(z[77], QStringLiteral("</HTML>"));
}

TEST_F(BrowserTest, DiscPagesOpenFromDiscTwoUnlessThePromptIsCancelled) {
  plat::BrowserRecorder browser;
  HTML_Seite_Oeffnen(QString(), QStringLiteral("index_links.html"));
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_EQ(browser.opened()[0],
            QUrl::fromLocalFile(plat::mapPath(QStringLiteral("D:\\MM_Medien\\htmls\\index_links.html"))));
  EXPECT_TRUE(browser.opened()[0].toLocalFile().startsWith(Standardinstallation() + QStringLiteral("/CD1/")));

  // A name that climbs out of the page folder opens nothing.
  HTML_Seite_Oeffnen(QString(), QStringLiteral("..\\..\\Installation.ini"));
  EXPECT_EQ(browser.opened().size(), 1);

  // Without CD_2.ID the disc counts as missing and the call below asks for it. The hook must be in
  // place before that call, because it presses the cancel button in place of the user.
  const testbild::Umbenennung ohne_CD(Standardinstallation() + QStringLiteral("/CD1/MM_Medien/CD_2.ID"),
                                      Standardinstallation() + QStringLiteral("/CD1/MM_Medien/CD_2.weg"));
  plat::ModalHook hook([](plat::ModalRequest& r) {
    if (auto* f = dynamic_cast<frm_CD_Suchen*>(r.form)) f->btn_Abbrechen->fireClick();
    return 0;
  });
  HTML_Seite_Oeffnen(QStringLiteral("Medaillenspiegel"), QStringLiteral("index_oly.html"));
  // One request means the prompt came once and cancelling brought no further box; the count of
  // opened pages stays at the 1 from the first call.
  EXPECT_EQ(hook.requests().size(), 1);
  EXPECT_EQ(browser.opened().size(), 1);
}

}  // namespace
