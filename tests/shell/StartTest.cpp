// The start-up: screen sizes and scale, the refusal of small screens, the
// databases and settings, and the report of a start that fails.
#include <QFile>

#include "ShellTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Installation.h"
#include "shell/Dialograhmen.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Beenden.h"
#include "shell/frm_Hintergrund.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

using namespace shelltest;

namespace {

// One screen and what Main has to make of it. Breite and Hoehe are the design size, which can be
// smaller than the screen.
struct Bildschirm {
  int w, h;
  double Breite, Hoehe, Skalierung;
  bool kleineBitmaps;
  int Titelschrift, Grundschrift, Titelleiste;
};

class StartGroessen : public ShellTest, public ::testing::WithParamInterface<Bildschirm> {};

TEST_P(StartGroessen, SetsDesignSizeScaleAndBitmapFolder) {
  const Bildschirm b = GetParam();
  // Only folder and screen size are given from outside. Vorbereiten is not called, because Main
  // has to take those steps itself.
  plat::setAppPath(Standardinstallation());
  plat::Screen::setSizeForTests(b.w, b.h);
  int Uebergaben = 0;
  // Takes the place of the main window's start: Main runs up to the handover, and the counter
  // shows that it got there exactly once.
  auto Uebergabe = Aufrufe.Hauptfenster_Starten.Ersetzen([&] { ++Uebergaben; });
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });

  ASSERT_TRUE(Main());

  // Covers forms as well as message boxes: a successful start asks the user nothing.
  EXPECT_TRUE(hook.requests().isEmpty());
  EXPECT_EQ(Uebergaben, 1);
  EXPECT_EQ(Bildschirm_Breite, b.w);
  EXPECT_EQ(Bildschirm_Hoehe, b.h);
  EXPECT_EQ(Design_Breite, b.Breite);
  EXPECT_EQ(Design_Hoehe, b.Hoehe);
  EXPECT_DOUBLE_EQ(Skalierung, b.Skalierung);
  EXPECT_EQ(Titelschrift, b.Titelschrift);
  EXPECT_EQ(Grundschrift, b.Grundschrift);
  EXPECT_EQ(Titelleiste_Schriftgroesse, b.Titelleiste);
  EXPECT_EQ(Bitmap_Ordner(), b.kleineBitmaps ? Support_800x600_Pfad : Support_1024x768_Pfad);
  EXPECT_TRUE(Support_1024x768_Pfad.endsWith(QLatin1String("\\Support_1024x768")));
  // The three databases stay open after Main has returned.
  EXPECT_TRUE(DB_Lexikon && DB_Hotspot && DB_Support);
  EXPECT_EQ(Programm_Titel, QStringLiteral("Lexikon"));
  EXPECT_EQ(Ordner_Quiz_Sounds, QStringLiteral("\\MM_Medien\\Quiz\\Sounds\\"));
  EXPECT_EQ(Linienfarbe, plat::rgb(205, 205, 205));
  // The background stands with the start picture, disabled, behind everything.
  frm_Hintergrund& h = frm_Hintergrund_();
  ASSERT_TRUE(h.isLoaded());
  EXPECT_TRUE(h.window()->isVisible());
  EXPECT_FALSE(h.Enabled());
  EXPECT_TRUE(h.tmp_Pic->Visible());
  EXPECT_FALSE(h.Info->Visible());
  // The same size is expected for both bitmap folders and both scales.
  EXPECT_EQ(h.tmp_Pic->picture().size(), QSize(480, 300));
}

// The width decides the scale: 1024 and more give 1.28, 1023 still gives 1.0. The design height
// follows the screen up to 768, so 1280 x 1024 is designed as 1024 x 768, while 1023 x 768 gets
// 800 x 768 with the large bitmaps. Font sizes are cut to whole points, not rounded: 12 * 1.28 =
// 15.36 gives 15 and 10 * 1.28 = 12.8 gives 12.
INSTANTIATE_TEST_SUITE_P(Bildschirme, StartGroessen,
                         ::testing::Values(Bildschirm{800, 600, 800, 600, 1.0, true, 12, 10, 10},
                                           Bildschirm{1024, 768, 1024, 768, 1.28, false, 15, 12, 12},
                                           Bildschirm{1280, 1024, 1024, 768, 1.28, false, 15, 12, 12},
                                           Bildschirm{1024, 600, 1024, 600, 1.28, false, 15, 12, 12},
                                           Bildschirm{1023, 768, 800, 768, 1.0, false, 12, 10, 10}));

class StartTest : public ShellTest {};

// Goes through a whole session: start, one more history entry, exit question, saved history. It
// builds its own installation, because the exit writes to the database and the shared one must not
// change.
TEST_F(StartTest, TheSampleInstallationStartsAndEndsThroughTheExitQuestion) {
  QTemporaryDir dir;
  tools::InstallationBuilder b(dir.filePath(QStringLiteral("inst")));
  b.setProgramDir(QStringLiteral(LEXIKON_BINARY_DIR "/bin"));
  b.build();
  plat::setAppPath(b.folder());
  plat::Screen::setSizeForTests(1024, 768);
  auto Uebergabe = Aufrufe.Hauptfenster_Starten.Ersetzen([] {});
  ASSERT_TRUE(Main());
  // After loading, the position stands on the last entry of the history.
  EXPECT_EQ(Verlauf_Anzahl, Verlauf_Position);
  const int geladen = Verlauf_Anzahl;
  // Makes sure the sample brings entries along; with an empty history the count at the end would
  // show little.
  EXPECT_GT(geladen, 0);
  Verlauf_Hinzufuegen(1, QStringLiteral("Zuletzt"), 0, QString());

  plat::ModalHook hook([](plat::ModalRequest& r) {
    // Answers the exit question with Yes, which reacts to the mouse button going down. Any other
    // request would get OK, and message boxes are ruled out below.
    if (auto* f = dynamic_cast<frm_Beenden*>(r.form)) f->Btn_Ja->fireMouseDown(1, 0, 1, 1);
    return plat::vbOK;
  });
  // The end of the program arrives as an exception through ShowModal, so the test can catch it and
  // look at what is left.
  EXPECT_THROW(frm_Beenden_().ShowModal(), plat::ProgramEnd);
  EXPECT_TRUE(plat::isEnding());
  EXPECT_TRUE(plat::Form::loadedForms().isEmpty());
  EXPECT_TRUE(hook.messageBoxes().isEmpty());
  // DB_Support can still be queried after the program's end; the snapshot reads what the exit has
  // saved.
  auto rs = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Verlauf"), plat::dbOpenSnapshot);
  // The saved history holds at most 19 entries: 5 loaded ones plus the new one give 6, but 19 plus
  // one stay 19.
  EXPECT_EQ(rs->RecordCount(), std::min(geladen + 1, 19));
}

TEST_F(StartTest, RefusesScreensBelow800x600WithoutOpeningADatabase) {
  // Each size misses only one of the two limits, and by a single pixel, so width and height are
  // tested separately.
  for (const QSize s : {QSize(799, 600), QSize(800, 599)}) {
    plat::setAppPath(Standardinstallation());
    plat::Screen::setSizeForTests(s.width(), s.height());
    bool uebergeben = false;
    auto Uebergabe = Aufrufe.Hauptfenster_Starten.Ersetzen([&] { uebergeben = true; });
    // Starts as true, so the check below also fails if the hook was never called.
    bool DatenbankOffen = true;
    plat::ModalHook hook([&](plat::ModalRequest&) {
      // Looks at the databases at the moment the message is up; the check after Main alone would
      // not notice one that was opened and closed again.
      DatenbankOffen = DB_Lexikon || DB_Hotspot || DB_Support;
      return plat::vbOK;
    });

    EXPECT_FALSE(Main());

    ASSERT_EQ(hook.messageBoxes().size(), 1);
    const plat::ModalRequest box = hook.messageBoxes().first();
    EXPECT_EQ(box.title, QStringLiteral("Fehler bei Grafikinitialisierung"));
    EXPECT_EQ(box.style, plat::vbExclamation | plat::vbOKOnly);
    EXPECT_EQ(box.text,
              QStringLiteral("Das Programm Lexikon benötigt\r\nmindestens eine Auflösung von 800 x 600 "
                             "Pixeln.\r\nBitte wählen Sie diese in der Systemsteuerung und\r\nstarten Sie "
                             "das Programm erneut."));
    EXPECT_FALSE(DatenbankOffen);
    EXPECT_FALSE(DB_Lexikon || DB_Hotspot || DB_Support);
    EXPECT_FALSE(uebergeben);
    // A refused start must not leave the background window behind.
    EXPECT_TRUE(plat::Form::loadedForms().isEmpty());
  }
}

TEST_F(StartTest, MeasuresInPixelsWhateverTheDotsPerInch) {
  // 1440 twips to the inch make 12 twips a pixel at 120 dots per inch, against 15 at 96. Screen
  // size and scale must not change with it.
  plat::Screen::setDpiForTests(120);
  Vorbereiten(Standardinstallation(), 1024, 768);
  EXPECT_EQ(Twips_pro_Pixel, 12);
  EXPECT_EQ(Bildschirm_Breite, 1024);
  EXPECT_EQ(Bildschirm_Hoehe, 768);
  EXPECT_DOUBLE_EQ(Skalierung, 1.28);
}

TEST_F(StartTest, AFolderAtTheRootOfADriveGivesSingleBackslashes) {
  // The root folder already ends in a backslash, so simply appending \Support would give two in a
  // row.
  plat::setAppPath(QStringLiteral("C:\\"));
  Pfade_Setzen();
  Konstanten_Setzen();
  EXPECT_EQ(App_Pfad, plat::appPath());
  EXPECT_TRUE(Support_Pfad.endsWith(QStringLiteral(":\\Support")));
  EXPECT_FALSE(Support_Pfad.contains(QStringLiteral("\\\\")));
  EXPECT_FALSE(Support_800x600_Pfad.contains(QStringLiteral("\\\\")));
  EXPECT_FALSE(Support_1024x768_Pfad.contains(QStringLiteral("\\\\")));
}

TEST_F(StartTest, ShowsTheLabelWhenTheStartPictureIsMissing) {
  // Without bitmaps there is no start picture. That is no reason to fail: Main still returns true
  // and the label stands in for the picture.
  Installation ohneBilder({}, false);
  plat::setAppPath(ohneBilder.Ordner());
  plat::Screen::setSizeForTests(800, 600);
  auto Uebergabe = Aufrufe.Hauptfenster_Starten.Ersetzen([] {});
  ASSERT_TRUE(Main());
  frm_Hintergrund& h = frm_Hintergrund_();
  EXPECT_FALSE(h.tmp_Pic->Visible());
  ASSERT_TRUE(h.Info->Visible());
  EXPECT_EQ(h.Info->Caption(), QStringLiteral("Das Lexikon wird initialisiert. Etwas Geduld bitte..."));
  // Centred on the screen, which the window covers.
  EXPECT_NEAR(h.Info->Left(), (plat::Screen::Width() - h.Info->Width()) / 2, 15);
  EXPECT_NEAR(h.Info->Top(), (plat::Screen::Height() - h.Info->Height()) / 2, 15);
}

// Rewrites one database of a built installation.
void Aendern(const QString& ordner, const QString& datei, const QString& schluessel, const QStringList& sql) {
  // Set first, so that plat::setting below takes the password from this installation.
  plat::setAppPath(ordner);
  auto db = plat::Database::open(ordner + u'/' + datei, false, false,
                                 QStringLiteral(";pwd=") + plat::setting(schluessel));
  for (const QString& s : sql) db->Execute(s);
  // Closed before the test lets Main open the same file.
  db->Close();
}

// One way to spoil an installation. anpassen changes the rows before the databases are written,
// danach alters the finished files; either may be left empty.
struct Startfehler {
  const char* name;
  Anpassung anpassen;
  std::function<void(const QString& ordner)> danach;
  QStringList genannt;  // what the message must name
};

class StartFehler : public ShellTest, public ::testing::WithParamInterface<Startfehler> {};

// Every failure has to end the same way: one message that names the cause, no handover to the main
// window and no form left open.
TEST_P(StartFehler, ReportsWhatFailedAndEnds) {
  const Startfehler& f = GetParam();
  Installation inst(f.anpassen, false);
  // An empty std::function counts as false, so cases without a later change skip this.
  if (f.danach) f.danach(inst.Ordner());
  plat::setAppPath(inst.Ordner());
  plat::Screen::setSizeForTests(800, 600);
  bool uebergeben = false;
  auto Uebergabe = Aufrufe.Hauptfenster_Starten.Ersetzen([&] { uebergeben = true; });
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });

  EXPECT_FALSE(Main());

  ASSERT_EQ(hook.messageBoxes().size(), 1);
  const plat::ModalRequest box = hook.messageBoxes().first();
  EXPECT_EQ(box.title, QStringLiteral("Fehler"));
  // The names are looked for one by one, so the wording around them may change as long as table,
  // field, file or value are still named.
  for (const QString& wort : f.genannt) EXPECT_TRUE(box.text.contains(wort)) << box.text.toStdString();
  EXPECT_FALSE(uebergeben);
  EXPECT_FALSE(DB_Lexikon || DB_Support);
  EXPECT_TRUE(plat::Form::loadedForms().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StartFehler,
    ::testing::Values(
        Startfehler{"FehlendeTabelle",
                    {},
                    [](const QString& o) {
                      Aendern(o, QStringLiteral("Support.mdb"), QStringLiteral("Support_Passwort"),
                              {QStringLiteral("DROP TABLE Memos")});
                    },
                    {QStringLiteral("Memos"), QStringLiteral("Support.mdb")}},
        Startfehler{"FehlendesFeld",
                    {},
                    [](const QString& o) {
                      // The table is built again with a row in it but without most of its columns,
                      // so it is the absent field Klang that fails and not an empty table.
                      Aendern(o, QStringLiteral("Support.mdb"), QStringLiteral("Support_Passwort"),
                              {QStringLiteral("DROP TABLE Lexikon_Medienauswahl"),
                               QStringLiteral("CREATE TABLE Lexikon_Medienauswahl (Bild YESNO, Video YESNO)"),
                               QStringLiteral(
                                   "INSERT INTO Lexikon_Medienauswahl (Bild, Video) VALUES (True, True)")});
                    },
                    {QStringLiteral("Klang"), QStringLiteral("Lexikon_Medienauswahl")}},
        Startfehler{"FalschesPasswort",
                    {},
                    [](const QString& o) {
                      // The database was written with the password from the settings; changing
                      // only the entry in the file afterwards makes the two disagree.
                      QFile ini(o + QStringLiteral("/Installation.ini"));
                      ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
                      QByteArray text = ini.readAll();
                      ini.close();
                      text.replace("Hotspot_Passwort=Themenseite-4826", "Hotspot_Passwort=falsch");
                      ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
                      ini.write(text);
                    },
                    {QStringLiteral("Hotspot.mdb")}},
        Startfehler{"LeereEinstellungen",
                    [](tools::InstallationBuilder& b) {
                      // The table exists but has no row, which is reported differently from a
                      // table that does not exist.
                      b.setRows(tools::Db::Support, QStringLiteral("Programm"), {});
                    },
                    {},
                    {QStringLiteral("Programm"), QStringLiteral("keine Zeile")}},
        Startfehler{
            "StarteintragOhneWert",
            [](tools::InstallationBuilder& b) { b.setProgramm(QStringLiteral("Starteintrag"), QVariant()); },
            {},
            {QStringLiteral("Starteintrag"), QStringLiteral("keinen Wert")}},
        Startfehler{"UngueltigerFarbindex",
                    [](tools::InstallationBuilder& b) {
                      // The highest index with a place in the colour tables is 10, so 11 is the
                      // first one too large.
                      b.addRow(tools::Db::Support, QStringLiteral("Lexikon_Farben"), {{"ID", 11}});
                    },
                    {},
                    {QStringLiteral("Lexikon_Farben"), QStringLiteral("„ID“"), QStringLiteral("11")}},
        Startfehler{"VerlaufMitUngueltigemCode",
                    [](tools::InstallationBuilder& b) { b.addHistory(300, 5, QStringLiteral("Haus")); },
                    {},
                    {QStringLiteral("Verlauf"), QStringLiteral("Lexikon"), QStringLiteral("300")}}),
    [](const ::testing::TestParamInfo<Startfehler>& i) { return std::string(i.param.name); });

// --- The settings as Datenbanken_Oeffnen reads them ---

tools::Row Farbzeile(QVariant id, int r1, int g1, int b1, int r2 = 0, int g2 = 0, int b2 = 0, int r3 = 0,
                     int g3 = 0, int b3 = 0) {
  // The id is a QVariant so that a row without a value can be built. The second and third colour
  // are black unless given.
  return {{"ID", id},     {"rot1", r1},  {"gruen1", g1}, {"blau1", b1},  {"rot2", r2},
          {"gruen2", g2}, {"blau2", b2}, {"rot3", r3},   {"gruen3", g3}, {"blau3", b3}};
}

// Rows of the colour table and what reading them gives. When gelingt is false, the index and the
// colours are not looked at.
struct Farbfall {
  const char* name;
  std::vector<tools::Row> Zeilen;
  bool gelingt;
  int Index;  // entry checked after a successful read
  long Farbe1, Farbe2, Farbe3;
};

class Farbtabellen : public ShellTest, public ::testing::WithParamInterface<Farbfall> {};

TEST_P(Farbtabellen, FollowTheColourRows) {
  const Farbfall& f = GetParam();
  Installation inst(
      [&](tools::InstallationBuilder& b) { b.setRows(tools::Db::Support, "Lexikon_Farben", f.Zeilen); },
      false);
  Vorbereiten(inst.Ordner());
  if (!f.gelingt) {
    // Datenbanken_Oeffnen is called directly here, so the error arrives as an exception; when Main
    // calls it, the user gets a message box.
    EXPECT_THROW(Datenbanken_Oeffnen(), plat::Error);
    return;
  }
  Datenbanken_Oeffnen();
  EXPECT_EQ(Lexikon_Farbtabelle1[f.Index], f.Farbe1);
  EXPECT_EQ(Lexikon_Farbtabelle2[f.Index], f.Farbe2);
  EXPECT_EQ(Lexikon_Farbtabelle3[f.Index], f.Farbe3);
}

std::vector<tools::Row> ZehnZeilen() {
  std::vector<tools::Row> z;
  // Rows 0 to 9 leave index 10 without one. The first colour depends on the index, so row 9 gives
  // 9, 18, 27; the other two are the same in each row.
  for (int i = 0; i <= 9; ++i) z.push_back(Farbzeile(i, i, 2 * i, 3 * i, 1, 2, 3, 4, 5, 6));
  return z;
}

// A gap in the indices is allowed and leaves black, but a table with no rows at all is an error.
// One bad row is enough to fail the whole read: index 11 does so although the row for 0 before it
// is valid. Components go up to 255, so 256 is refused. Of two rows with the same index the later
// one counts.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Farbtabellen,
    ::testing::Values(Farbfall{"IndexOhneZeileBleibtSchwarz", ZehnZeilen(), true, 10, 0, 0, 0},
                      Farbfall{"KomponentenAlsRgb", ZehnZeilen(), true, 9, plat::rgb(9, 18, 27),
                               plat::rgb(1, 2, 3), plat::rgb(4, 5, 6)},
                      Farbfall{"SpaetereZeileGewinnt",
                               {Farbzeile(3, 10, 10, 10), Farbzeile(3, 200, 100, 50, 7, 8, 9, 1, 1, 1)},
                               true,
                               3,
                               plat::rgb(200, 100, 50),
                               plat::rgb(7, 8, 9),
                               plat::rgb(1, 1, 1)},
                      Farbfall{"Index11", {Farbzeile(0, 1, 1, 1), Farbzeile(11, 1, 1, 1)}, false, 0, 0, 0, 0},
                      Farbfall{"IndexNegativ", {Farbzeile(-1, 1, 1, 1)}, false, 0, 0, 0, 0},
                      Farbfall{"IndexOhneWert", {Farbzeile(QVariant(), 1, 1, 1)}, false, 0, 0, 0, 0},
                      Farbfall{"KomponenteUeber255", {Farbzeile(0, 256, 1, 1)}, false, 0, 0, 0, 0},
                      Farbfall{"LeereTabelle", {}, false, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Farbfall>& i) { return std::string(i.param.name); });

class Einstellungen : public ShellTest {};

TEST_F(Einstellungen, ReadsProgrammAndTheFirstRowOfTheMediaKinds) {
  Installation inst(
      [](tools::InstallationBuilder& b) {
        // A title without a value is read as an empty string, whereas Starteintrag without a value
        // makes the start fail.
        b.setProgramm("Programm_Titel", QVariant());
        b.setProgramm("Programm_Version", "6");
        b.setProgramm("Update_anzeigen", false);
        b.setProgramm("Startseite_anzeigen", false);
        b.setProgramm("Starteintrag", "haus");
        b.setProgramm("CD_DVD_Selector", 1);
        // The second row is the exact opposite of the first, so a value taken from it would show
        // up in any of the columns.
        b.setRows(tools::Db::Support, "Lexikon_Medienauswahl",
                  {{{"Bild", true},
                    {"Klang", false},
                    {"Video", true},
                    {"Objekt3D", false},
                    {"Zusatztext", true},
                    {"Internetlink", false}},
                   {{"Bild", false},
                    {"Klang", true},
                    {"Video", false},
                    {"Objekt3D", true},
                    {"Zusatztext", false},
                    {"Internetlink", true}}});
      },
      false);
  // Sets the paths first, because Datenbanken_Oeffnen looks for the databases in the folder they
  // name.
  Vorbereiten(inst.Ordner());
  Datenbanken_Oeffnen();
  EXPECT_EQ(Programm_Titel, QString());
  EXPECT_EQ(Programm_Version, QStringLiteral("6"));
  EXPECT_FALSE(Update_anzeigen);
  EXPECT_FALSE(Startseite_anzeigen);
  EXPECT_EQ(Starteintrag, QStringLiteral("haus"));
  EXPECT_EQ(CD_DVD_Selector, 1);
  // The six columns in the order listed above fill entries 0 to 5; the seventh entry has no column
  // here and stays false.
  EXPECT_EQ(Medienauswahl, (std::array<bool, 7>{true, false, true, false, true, false, false}));
  ASSERT_TRUE(RS_Programm && RS_Memos && RS_Referate && RS_Verlauf && RS_Gliederung);
  // Positions count from 0: the recordset still stands on its first row after the settings have
  // been read.
  EXPECT_EQ(RS_Programm->AbsolutePosition(), 0);
  // Compared character by character, including the two blanks before ORDER BY.
  EXPECT_EQ(RS_Referate->source(), QStringLiteral("SELECT * FROM Referate  ORDER BY Sort ASC;"));
}

}  // namespace
