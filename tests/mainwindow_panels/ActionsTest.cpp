// The further actions of the extra column: marking the article for a paper
// (row and RTF file), the e-mail page, the current-events note in the article
// window and the memos window.
#include <QDir>
#include <QFile>

#include "PanelsTestSupport.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/sys/Launch.h"
#include "shell/frm_Info_Auswahl.h"

namespace panels {
namespace {

// Each test starts with the article of one person open, who has a current note and a memo, so that
// all four action rows are present. Message boxes are answered by the hook, and the browser is
// replaced by a recorder whose opened pages can be counted.
class ActionsTest : public PanelsTest {
 protected:
  plat::BrowserRecorder browser;
  qint64 person = 0;
  QStringList meldungen;  // captions of the message boxes shown
  std::unique_ptr<plat::ModalHook> hook;

  void SetUp() override {
    PanelsTest::SetUp();
    person = Wort(QStringLiteral("Goethe"), QStringLiteral("Dichter aus <B_F>Frankfurt<D>."),
                  QStringLiteral("Johann"), {QStringLiteral("kernbuch"), QStringLiteral("Personenlex")});
    b.addAktuell(QStringLiteral("2. Juni"), QStringLiteral("Neues von Goethe"),
                 QStringLiteral("Ein <B_F>Fund<D>."), {person});
    b.addMemo(QStringLiteral("Kernbuch"), person, QStringLiteral("Goethe"), QStringLiteral("Merken"));
    Starten();
    Oeffnen(person);
    // Every modal window is answered with 0 at once, so no test waits for input. Captions are
    // collected from the one form only; other boxes are still found in the hook's own records.
    hook = std::make_unique<plat::ModalHook>([this](plat::ModalRequest& r) {
      if (r.form == &frm_Info_Auswahl_()) meldungen << frm_Info_Auswahl_().Info_Label->Caption();
      return 0;
    });
  }
  void TearDown() override {
    // The hook's callback writes to a member of this fixture, so it is dropped before the base
    // class takes the window down.
    hook.reset();
    PanelsTest::TearDown();
  }
  // Clicks the first of the four rows whose Tag matches exactly and returns. Without a match the
  // test is marked as failed but runs on.
  void Klick(const QString& tag) {
    for (int i = 0; i <= 3; ++i)
      if (K().Sonstiges_Item(i)->Tag() == tag) return K().Sonstiges_Item(i)->fireClick();
    ADD_FAILURE() << "no row " << tag.toStdString();
  }
  struct Referat {
    qint64 id, sort;
    QString druckwort;
  };
  // Reads the table afresh at each call, in the order of the IDs, so the older marking comes
  // first.
  static std::vector<Referat> Referate() {
    std::vector<Referat> r;
    auto rs = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Referate ORDER BY ID"));
    for (; !rs->Eof(); rs->MoveNext())
      r.push_back({plat::asLong(rs->Field(QStringLiteral("ID"))),
                   plat::asLong(rs->Field(QStringLiteral("Sort"))),
                   plat::asText(rs->Field(QStringLiteral("Artikel_Druckwort")))});
    return r;
  }
  // A file that is absent or cannot be opened reads as an empty string, which the tests use to
  // check that nothing was written.
  QString Datei(const QString& name) {
    QFile f(folder + QStringLiteral("/Support/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
};

TEST_F(ActionsTest, MarkingForAPaperWritesTheRowAndItsFile) {
  EXPECT_EQ(Aktionen(), QStringList({"Aktuelles", "Vormerken", "Versenden", "Memos"}));
  Klick(QStringLiteral("Vormerken"));
  // Marking the same article twice is not merged: each click gives a row with its own ID and
  // therefore its own file.
  Klick(QStringLiteral("Vormerken"));
  const auto r = Referate();
  ASSERT_EQ(r.size(), 2u);
  for (const Referat& e : r) {
    // A new entry's Sort equals its ID, which places it behind the earlier ones.
    EXPECT_EQ(e.sort, e.id);
    EXPECT_EQ(e.druckwort, "Johann Goethe");
    const QString rtf = Datei(QStringLiteral("%1.rtf").arg(e.id));
    EXPECT_TRUE(rtf.startsWith("{\\rtf")) << e.id;
    EXPECT_TRUE(rtf.contains("Johann Goethe"));
    EXPECT_TRUE(rtf.contains("Frankfurt"));
  }
  EXPECT_NE(r[0].id, r[1].id);
  // Heading, article and three blank lines, so that the entries of a composed paper stand apart.
  plat::RichTextBox eintrag;
  eintrag.loadFile(folder + QStringLiteral("/Support/%1.rtf").arg(r[0].id));
  EXPECT_EQ(eintrag.text(), QStringLiteral("Johann Goethe\r\n\r\nDichter aus Frankfurt.\r\n \r\n \r\n"));
  EXPECT_EQ(meldungen, QStringList(2, "\r\nDer aktuelle Artikel wurde für den Referate Manager vorgemerkt."));
}

TEST_F(ActionsTest, AFileThatCannotBeWrittenLeavesNoRowAndNoSuccessMessage) {
  // The next entry's file name is taken by a folder.
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Support/1.rtf")));
  // The table is still empty, so the entry would get ID 1 and the file 1.rtf. A folder of that
  // name makes the writing fail, and the row must not remain without its file.
  Klick(QStringLiteral("Vormerken"));
  EXPECT_TRUE(Referate().empty());
  EXPECT_TRUE(meldungen.isEmpty());
  // The error box is not among the collected captions, so it is looked up in the hook's records by
  // its title.
  ASSERT_EQ(hook->messageBoxes().size(), 1);
  EXPECT_EQ(hook->messageBoxes()[0].title, "Dateifehler");
  // The recordset is usable again: the next marking works.
  QDir().rmdir(folder + QStringLiteral("/Support/1.rtf"));
  Klick(QStringLiteral("Vormerken"));
  ASSERT_EQ(Referate().size(), 1u);
  EXPECT_FALSE(Datei(QStringLiteral("%1.rtf").arg(Referate()[0].id)).isEmpty());
}

TEST_F(ActionsTest, SendingWritesTheMailPageWithTheHeadingAndPlainText) {
  Klick(QStringLiteral("Versenden"));
  const QString seite = Datei(QStringLiteral("Mail.html"));
  EXPECT_TRUE(seite.contains("Johann Goethe"));
  EXPECT_TRUE(seite.contains("Dichter aus Frankfurt."));
  // The article holds the markup <B_F>; the mail page must carry the words without it.
  EXPECT_FALSE(seite.contains("B_F"));
  EXPECT_EQ(browser.opened().size(), 1);
}

TEST_F(ActionsTest, TheNoteOpensInTheArticleWindowAndThePageIsDrawnAnew) {
  QString text, ueberschrift;
  plat::Form* besitzer = nullptr;
  auto g = Aufrufe.Artikel_Text_Anzeigen.Ersetzen([&](const QString& t, const QString& u) {
    text = t;
    ueberschrift = u;
  });
  auto z = Aufrufe.Artikel_Zeigen.Ersetzen([&](plat::Form* f) {
    besitzer = f;
    // The note's page takes the renderer's store over.
    Artikel_Startzeile = 7;
    Nur_Neuzeichnen = 1;
  });
  Nur_Neuzeichnen = 3;
  Klick(QStringLiteral("Aktuelles"));
  EXPECT_EQ(besitzer, &K());
  EXPECT_EQ(text, "Ein <B_F>Fund<D>.");
  EXPECT_EQ(ueberschrift, "Neues von Goethe");
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(Nur_Neuzeichnen, 3);
  EXPECT_EQ(K().Seite->Tag(), QString::number(person));
}

TEST_F(ActionsTest, MemosOpenTheMemoWindowAndOtherTagsDoNothing) {
  int gezeigt = 0;
  auto g = Aufrufe.Lesezeichen_Zeigen.Ersetzen([&](plat::Form* f) {
    EXPECT_EQ(f, &K());
    ++gezeigt;
  });
  Klick(QStringLiteral("Memos"));
  EXPECT_EQ(gezeigt, 1);
  // Tags are compared with regard to case: "versenden" is not "Versenden" and must start nothing,
  // and neither must an empty Tag.
  K().Sonstiges_Item(0)->setTag(QStringLiteral("versenden"));
  K().Sonstiges_Item(0)->fireClick();
  K().Sonstiges_Item(0)->setTag(QString());
  K().Sonstiges_Item(0)->fireClick();
  EXPECT_EQ(Datei(QStringLiteral("Mail.html")), QString());
  EXPECT_EQ(gezeigt, 1);
  EXPECT_TRUE(hook->requests().isEmpty());
}

}  // namespace
}  // namespace panels
