// The encyclopedia as a user meets it: started from the sample installation
// on a real X server at 1024 x 768 and used with real clicks and keys. Each
// step waits for what it should bring about on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "XSitzung.h"
#include "tools/builder/Installation.h"

namespace {

// How many pixels of `r` differ between two screenshots.
int unterschied(const QImage& a, const QImage& b, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Whether `r` holds text, i.e. dark pixels on the light page.
bool beschriftet(const QImage& bild, const QRect& r) {
  int dunkel = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) dunkel += qGray(bild.pixel(x, y)) < 80;
  return dunkel > 20;
}

// Whether most pixels of `r` are near `farbe`: a screen region of one colour.
bool einfarbig(const QImage& bild, const QRect& r, QColor farbe) {
  int nah = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      nah +=
          qAbs(c.red() - farbe.red()) + qAbs(c.green() - farbe.green()) + qAbs(c.blue() - farbe.blue()) < 40;
    }
  return nah > r.width() * r.height() * 9 / 10;
}

// The page's headline and the region the article text starts in (1024 x 768).
const QRect Kopfzeile(254, 180, 530, 30);
const QRect Seite(254, 215, 530, 500);

class LexikonEndToEnd : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString ordner = temp.filePath(QStringLiteral("inst"));

  void SetUp() override {
    if (const QString f = XSitzung::fehlt(); !f.isEmpty())
      GTEST_SKIP() << "nicht installiert: " << f.toStdString();
  }

  // Writes the sample installation, which starts on the start page or directly in the main
  // window. Its update address leads nowhere (nothing listens on port 1), so that an update
  // fails at once whatever else runs on the machine.
  void bauen(bool startseite) {
    tools::InstallationBuilder b(ordner);
    b.setProgramDir(QStringLiteral(LEXIKON_BINARY_DIR "/bin"));
    b.setProgramm(QStringLiteral("Startseite_anzeigen"), startseite);
    b.setProgramm(QStringLiteral("Update_Verzeichnis"),
                  QStringLiteral("http://127.0.0.1:1/update/update.zip"));
    b.build();
  }

  // The pages' close button at the top right asks; "Ja" ends the program. False, with the
  // screen saved, when the question does not come.
  bool beenden(XSitzung& x) {
    x.klick(1012, 131);
    if (!XSitzung::warten([&] { return !x.fenster("Beenden").isEmpty(); })) {
      festhalten(x, "frage");
      return false;
    }
    x.klick(430, 455);
    return true;
  }

  // Waits for the main window with its headline drawn. False, with the screen
  // saved, when it does not come.
  bool Hauptfenster_abwarten(XSitzung& x) {
    if (XSitzung::warten([&] { return !x.fenster("Lexikon").isEmpty() && beschriftet(x.bild(), Kopfzeile); }))
      return true;
    festhalten(x, "start");
    return false;
  }

  // Saves the screen next to the test's installation when a step failed.
  void festhalten(const XSitzung& x, const char* name) {
    x.bild().save(QDir(temp.path()).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    temp.setAutoRemove(false);
    ADD_FAILURE() << "Bildschirm: " << temp.path().toStdString() << "/" << name << ".png";
  }
};

TEST_F(LexikonEndToEnd, OpenBrowseSearchFollowAMediumAndEnd) {
  bauen(false);
  XSitzung x(1024, 768);
  ASSERT_TRUE(x.laeuft());
  QProcess& lexikon = x.starten(QDir(ordner).filePath(QStringLiteral("Lexikon")), ordner);
  QImage vorher;
  const auto geaendert = [&](const QRect& r) {
    return XSitzung::warten([&] { return unterschied(vorher, x.bild(), r) > 50; });
  };

  // It opens on the main section's first article.
  if (!Hauptfenster_abwarten(x)) return;
  // The background window stays out of the task bar: one entry for the program.
  EXPECT_EQ(x.fenster_in_der_Leiste(), QStringList{QStringLiteral("Lexikon")});
  vorher = x.bild();

  // A jump within the article, then a picture medium in its floating window.
  x.klick(280, 407);
  if (!geaendert(Seite)) return festhalten(x, "sprung");
  vorher = x.bild();
  x.klick(330, 537);
  if (!geaendert(QRect(20, 160, 380, 330))) return festhalten(x, "bild");
  vorher = x.bild();

  // An article link opens the linked article.
  x.klick(559, 385);
  if (!geaendert(Kopfzeile)) return festhalten(x, "verweis");
  vorher = x.bild();

  // A row of the headword list opens its article.
  x.klick(34, 321);
  if (!geaendert(Kopfzeile)) return festhalten(x, "zeile");
  vorher = x.bild();

  // Typing into the search field finds the entry; Enter opens it.
  x.klick(130, 257);
  x.tippen(QStringLiteral("Zugs"));
  x.taste(QStringLiteral("Return"));
  if (!geaendert(Kopfzeile)) return festhalten(x, "suche");

  // The close button asks; "Ja" ends the program.
  if (!beenden(x)) return;
  ASSERT_TRUE(lexikon.waitForFinished(15000)) << "the program did not end";
  EXPECT_EQ(lexikon.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(lexikon.exitCode(), 0) << lexikon.readAll().toStdString();
}

TEST_F(LexikonEndToEnd, OnlyThePageOrItsStandInHasATaskBarEntry) {
  bauen(false);
  XSitzung x(1024, 768);
  ASSERT_TRUE(x.laeuft());
  x.starten(QDir(ordner).filePath(QStringLiteral("Lexikon")), ordner);
  if (!Hauptfenster_abwarten(x)) return;
  const QStringList nur_Lexikon{QStringLiteral("Lexikon")};

  // The help window opened on its imprint from the "Hilfe" menu stays out of the task bar.
  x.klick(540, 131);
  x.klick(548, 172);
  if (!XSitzung::warten([&] { return !x.fenster("Hilfe").isEmpty(); })) return festhalten(x, "impressum");
  EXPECT_EQ(x.fenster_in_der_Leiste().join(u','), nur_Lexikon.join(u','));
  x.klick(887, 139);
  if (!XSitzung::warten([&] { return x.fenster("Hilfe").isEmpty(); })) return festhalten(x, "impressum_zu");

  // Minimised, the page leaves the task bar to the window that stands for it.
  x.klick(990, 131);
  if (!XSitzung::warten([&] { return !einfarbig(x.bild(), Seite, QColor(255, 255, 247)); }))
    return festhalten(x, "minimiert");
  EXPECT_TRUE(XSitzung::warten([&] { return x.fenster_in_der_Leiste() == nur_Lexikon; }))
      << x.fenster_in_der_Leiste().join(u',').toStdString();
}

// The program's own message box, here after "Für Referat vormerken", takes Enter and Escape
// as a system message box does, and stays out of the task bar.
TEST_F(LexikonEndToEnd, TheMessageBoxAnswersEnterAndEscape) {
  bauen(false);
  XSitzung x(1024, 768);
  ASSERT_TRUE(x.laeuft());
  x.starten(QDir(ordner).filePath(QStringLiteral("Lexikon")), ordner);
  if (!Hauptfenster_abwarten(x)) return;
  // The extra column's last row, "Für Referat vormerken", is built after the headline.
  const QRect Vormerken(832, 604, 120, 14);
  if (!XSitzung::warten([&] { return beschriftet(x.bild(), Vormerken); })) return festhalten(x, "spalte");
  for (const char* taste : {"Return", "Escape"}) {
    SCOPED_TRACE(taste);
    const QImage vorher = x.bild();
    x.klick(892, 611);
    if (!XSitzung::warten([&] { return !x.fenster("Info").isEmpty(); })) return festhalten(x, "meldung");
    EXPECT_EQ(x.fenster_in_der_Leiste().join(u','), QStringLiteral("Lexikon"));
    x.taste(QString::fromLatin1(taste));
    // Closed, and the page under it drawn again.
    if (!XSitzung::warten(
            [&] { return x.fenster("Info").isEmpty() && unterschied(vorher, x.bild(), Seite) < 50; }))
      return festhalten(x, taste);
  }
}

// Below the start page's search and topic groups its dark blue background;
// the main window has the blank left margin of its article page about there
// (1024 x 768).
const QRect Startseitengrund(300, 580, 100, 60);
const QColor Startseitenblau(23, 65, 139);
const QRect Seitenrand(208, 300, 40, 400);
const QColor Seitenfarbe(255, 255, 247);

bool startseite_gezeigt(const XSitzung& x) {
  return !x.fenster("Lexikon").isEmpty() && einfarbig(x.bild(), Startseitengrund, Startseitenblau);
}

TEST_F(LexikonEndToEnd, TheStartPageLeadsToASectionAndToTheCalendarAndBack) {
  bauen(true);
  XSitzung x(1024, 768);
  ASSERT_TRUE(x.laeuft());
  QProcess& lexikon = x.starten(QDir(ordner).filePath(QStringLiteral("Lexikon")), ordner);
  const auto startseite = [&] { return startseite_gezeigt(x); };
  const auto hauptfenster = [&] { return einfarbig(x.bild(), Seitenrand, Seitenfarbe); };

  // The start page comes first.
  if (!XSitzung::warten(startseite)) return festhalten(x, "startseite");

  // A section button opens the main window on that section; its start-page button returns.
  x.klick(85, 286);
  if (!XSitzung::warten(hauptfenster)) return festhalten(x, "bereich");
  if (!XSitzung::warten([&] { return beschriftet(x.bild(), Kopfzeile); }))
    return festhalten(x, "bereich_artikel");
  x.klick(968, 131);
  if (!XSitzung::warten(startseite)) return festhalten(x, "zurueck");

  // The calendar picture opens the calendar sheet over the main window; its close button
  // leaves the main window.
  x.klick(700, 565);
  if (!XSitzung::warten([&] { return !x.fenster("Kalendarium").isEmpty(); }))
    return festhalten(x, "kalender");
  // Its left column in the window's colour, the sheet's first heading beside it.
  if (!XSitzung::warten([&] {
        const QImage bild = x.bild();
        return einfarbig(bild, QRect(170, 480, 160, 90), QColor(255, 224, 136)) &&
               beschriftet(bild, QRect(353, 265, 470, 25));
      }))
    return festhalten(x, "kalenderblatt");
  x.klick(850, 100);
  if (!XSitzung::warten([&] { return x.fenster("Kalendarium").isEmpty() && hauptfenster(); }))
    return festhalten(x, "kalender_zu");

  // The main window's close button asks; "Ja" ends the program.
  if (!beenden(x)) return;
  ASSERT_TRUE(lexikon.waitForFinished(15000)) << "the program did not end";
  EXPECT_EQ(lexikon.exitCode(), 0) << lexikon.readAll().toStdString();
}

TEST_F(LexikonEndToEnd, TheUpdateButtonHandsOverToTheServiceProgramWhichLeadsBack) {
  bauen(true);
  XSitzung x(1024, 768);
  ASSERT_TRUE(x.laeuft());
  QProcess& lexikon = x.starten(QDir(ordner).filePath(QStringLiteral("Lexikon")), ordner, {},
                                temp.filePath(QStringLiteral("ausgabe.txt")));
  const auto startseite = [&] { return startseite_gezeigt(x); };
  if (!XSitzung::warten(startseite)) return festhalten(x, "startseite");

  // The encyclopedia ends at once; the service program's update window comes up and, the
  // download failing, offers "Zurück ins Lexikon" and "Zum Service-Center".
  x.klick(968, 131);
  ASSERT_TRUE(lexikon.waitForFinished(15000)) << "the encyclopedia did not end";
  EXPECT_EQ(lexikon.exitCode(), 0);
  if (!XSitzung::warten([&] {
        const QImage bild = x.bild();
        return !x.fenster("Lexikon AutoUpdate").isEmpty() && beschriftet(bild, QRect(420, 425, 185, 16)) &&
               beschriftet(bild, QRect(420, 465, 185, 16));
      }))
    return festhalten(x, "update");

  // The way back starts the encyclopedia again, on its start page; it ends as usual.
  x.klick(512, 433);
  if (!XSitzung::warten([&] { return x.fenster("Lexikon AutoUpdate").isEmpty() && startseite(); }))
    return festhalten(x, "zurueck");
  if (!beenden(x)) return;
  if (!XSitzung::warten([&] { return x.fenster("Lexikon").isEmpty(); })) return festhalten(x, "ende");
}

}  // namespace
