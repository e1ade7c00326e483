// Section switching: each section key opens its own headwords, topic-page
// menu, colours and bitmaps; the edition rule, the pending section, the start
// entry and the kept list position.
#include <QFile>

#include "KernbuchTestSupport.h"
#include "platform/draw/Picture.h"

namespace kb {
namespace {

// Colour k of table t: distinct for every section and table.
long Farbe(int t, int k) { return plat::rgb(10 * k + t, 100 + k, 200 + t); }

// Fills the colour table so that every section and colour slot can be told apart, and leaves
// headwords and Starten() to each test. The rows repeat the formula of Farbe(): Farbe(2, 3) is
// rgb(32, 103, 202), and row 3 holds rot2 = 32, gruen2 = 103, blau2 = 202. Change both together.
class BereicheTest : public KernbuchTest {
 protected:
  void SetUp() override {
    KernbuchTest::SetUp();
    std::vector<tools::Row> farben;
    // The section table below uses indices 0 to 9; row 10 belongs to none of its sections.
    for (int k = 0; k <= 10; ++k)
      farben.push_back({{"ID", k},
                        {"rot1", 10 * k + 1},
                        {"gruen1", 100 + k},
                        {"blau1", 201},
                        {"rot2", 10 * k + 2},
                        {"gruen2", 100 + k},
                        {"blau2", 202},
                        {"rot3", 10 * k + 3},
                        {"gruen3", 100 + k},
                        {"blau3", 203}});
    b.setRows(tools::Db::Support, "Lexikon_Farben", farben);
  }

  // The picture file of the 800 x 600 bitmap folder.
  QImage Datei(const QString& name) {
    // Gives the decoded image, so comparisons with a control's picture go by content and not by
    // file name. The folder is fixed, so the expectations hold for the 800 x 600 design only.
    return plat::loadPicture(folder + QStringLiteral("/Support_800x600/") + name).image();
  }
};

// What one section is expected to show. praefix names the bitmaps of the header, the search button
// and the input field; knopf names those of the section button, which English and foreign words
// borrow from the general section.
struct Bereichsfall {
  const char* schluessel;
  int farbindex;
  bool auswahl_sichtbar;
  const char* praefix;
  const char* knopf;
  const char* menu_lexikon;  // the Lexikon value of its topic pages in the menu table
};

// The spellings are data and can't be derived from one another: the key Fremdwortlex goes with the
// prefix fremdwoerterlex_, and the menu table writes kernbuch and olympialex in lower case.
// Bereich() distinguishes case, so the keys must stay exactly as they are.
const Bereichsfall Bereichsfaelle[] = {
    {"Kernbuch", 0, true, "kernbuch_", "kernbuch_", "kernbuch"},
    {"Computerlex", 1, true, "computerlex_", "computerlex_", "Computerlex"},
    {"Englischlex", 2, false, "englischlex_", "kernbuch_", "Englischlex"},
    {"Fremdwortlex", 3, false, "fremdwoerterlex_", "kernbuch_", "Fremdwortlex"},
    {"Laenderlex", 4, true, "laenderlex_", "laenderlex_", "Laenderlex"},
    {"Personenlex", 5, true, "personenlex_", "personenlex_", "Personenlex"},
    {"Tierlex", 6, true, "tierlex_", "tierlex_", "Tierlex"},
    {"Medizinlex", 7, true, "medizinlex_", "medizinlex_", "Medizinlex"},
    {"Boersenlex", 8, true, "boersenlex_", "boersenlex_", "Boersenlex"},
    {"Olympialex", 9, true, "olympialex_", "olympialex_", "olympialex"},
};

// All sections are filled first and then visited in one run of the window, so each pass also
// checks that nothing of the section before it remains.
TEST_F(BereicheTest, EverySectionOpensItsHeadwordsMenuColoursAndBitmaps) {
  // Must stay the first headword added, because the expected list of the general section names it
  // by the ID 1.
  b.addHeadword({.druckwort = "Willkommen", .sections = {"kernbuch"}});
  // One headword per section column; the foreign words and the English words
  // have tables of their own.
  std::map<QString, QStringList> ids;
  for (const char* spalte :
       {"Computerlex", "Laenderlex", "Personenlex", "Tierlex", "Medizinlex", "Boersenlex", "olympialex"}) {
    // "B" is added before "A" while the expected list has "A" first, so a selection in ID order
    // would fail.
    const qint64 a = b.addHeadword({.druckwort = QStringLiteral("B %1").arg(spalte), .sections = {spalte}});
    const qint64 z = b.addHeadword({.druckwort = QStringLiteral("A %1").arg(spalte), .sections = {spalte}});
    // Keys are stored in lower case because column names and section keys differ in case, as in
    // olympialex and Olympialex; the lookups lower theirs too.
    ids[QString::fromLatin1(spalte).toLower()] = {QString::number(z), QString::number(a)};
  }
  // A headword in two sections belongs to both.
  const qint64 beide = b.addHeadword({.druckwort = "Zebra", .sections = {"Tierlex", "kernbuch"}});
  // Appending is right because "Zebra" sorts after "A Tierlex" and "B Tierlex"; in the general
  // section it likewise follows "Willkommen".
  ids["tierlex"].append(QString::number(beide));
  ids["kernbuch"] = {"1", QString::number(beide)};
  const qint64 en = b.addEnglish("house", 'E', "Haus");
  b.addEnglish("Haus", 'D', "house");
  // Only the 'E' entry is expected although a 'D' entry exists: the test sets no direction, and
  // the one in force after the start must select the English headwords.
  ids["englischlex"] = {QString::number(en)};
  const qint64 fw = b.addForeignWord("Adverb", "Umstandswort");
  ids["fremdwortlex"] = {QString::number(fw)};
  for (const Bereichsfall& f : Bereichsfaelle) {
    // The page with sort 2 is added first and also has the lower page name (TS_a before TS_b), so
    // only ordering by the sort value puts "Erste" in front.
    b.addTopicPage({.titel = QStringLiteral("Zweite %1").arg(f.schluessel),
                    .seitenname = QStringLiteral("TS_a_%1").arg(f.schluessel),
                    .lexikon = f.menu_lexikon,
                    .sort = 2});
    b.addTopicPage({.titel = QStringLiteral("Erste %1").arg(f.schluessel),
                    .seitenname = QStringLiteral("TS_b_%1").arg(f.schluessel),
                    .lexikon = f.menu_lexikon,
                    .sort = 1});
  }
  Starten();

  for (const Bereichsfall& f : Bereichsfaelle) {
    SCOPED_TRACE(f.schluessel);
    Bereich(f.schluessel);
    EXPECT_EQ(K().Tag(), f.schluessel);
    EXPECT_EQ(Auswahl_IDs(), ids[QString::fromLatin1(f.schluessel).toLower()]);
    ASSERT_FALSE(RS_Themenseiten_Menu->Eof());
    RS_Themenseiten_Menu->MoveFirst();
    EXPECT_EQ(plat::asText(RS_Themenseiten_Menu->Field("Titel")),
              QStringLiteral("Erste %1").arg(f.schluessel));
    // Exactly the section's own two pages; a higher count would mean that pages of other sections
    // had slipped in.
    EXPECT_EQ(RS_Themenseiten_Menu->RecordCount(), 2);
    EXPECT_EQ(Lexikon_Farbe1, Farbe(1, f.farbindex));
    EXPECT_EQ(Lexikon_Farbe2, Farbe(2, f.farbindex));
    EXPECT_EQ(Lexikon_Farbe3, Farbe(3, f.farbindex));
    // The scroll thumb takes the second of the three section colours.
    EXPECT_EQ(K().S_VG1->BackColor(), Farbe(2, f.farbindex));
    const QString P = f.praefix, Q = f.knopf;
    EXPECT_EQ(K().Hintergrund_oben->picture().image(), Datei(P + "oben.bmp"));
    EXPECT_EQ(K().btn_Lexikon->picture().image(), Datei(Q + "lexikon_a.bmp"));
    EXPECT_EQ(K().btn_Lexikon->hoverPicture().image(), Datei(Q + "lexikon_b.bmp"));
    EXPECT_EQ(K().btn_Suche->picture().image(), Datei(P + "auswahl_a.bmp"));
    EXPECT_EQ(K().btn_Suche->hoverPicture().image(), Datei(P + "auswahl_b.bmp"));
    EXPECT_EQ(K().Eingabefeld->picture().image(), Datei(P + "eingabefeld.bmp"));
    EXPECT_EQ(K().Aktuelle_Auswahl->Visible(), f.auswahl_sichtbar);
    // Each switch puts the tag back to seven zeros, also in the two sections where the control is
    // hidden.
    EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0000000");
    // The first headword of the section is open, without a history entry.
    EXPECT_EQ(K().Seite->Tag(), ids[QString::fromLatin1(f.schluessel).toLower()].first());
    // Opening a section's first article is not a step of the user's history, and the flag that
    // suppresses the entry must be off again afterwards.
    EXPECT_EQ(Verlauf_Anzahl, 0);
    EXPECT_FALSE(Nicht_Verlauf);
  }
}

TEST_F(BereicheTest, EnglishDirectionChoosesTheHeadwords) {
  b.addHeadword({.druckwort = "Willkommen"});
  const qint64 en = b.addEnglish("house", 'E', "Haus");
  const qint64 de = b.addEnglish("Haus", 'D', "house");
  Starten();
  // Set before the switch, because the headwords are selected during it; changing the variable
  // alone does not touch an open list.
  Englisch_Richtung = "Englisch";
  Bereich("Englischlex");
  EXPECT_EQ(Auswahl_IDs(), QStringList{QString::number(en)});
  // Only "Englisch" selects the English headwords. Any other value, even a meaningless one, falls
  // to the German side.
  for (const char* andere : {"Deutsch", "irgendwas"}) {
    Englisch_Richtung = andere;
    Bereich("Englischlex");
    EXPECT_EQ(Auswahl_IDs(), QStringList{QString::number(de)}) << andere;
  }
}

// In edition 2 a request for Personenlex or Tierlex ends in the general section, while foreign
// words and English open. A pending section replaces the result of that rule, so Tierlex opens as
// pending although it is refused when asked for directly.
TEST_F(BereicheTest, EditionTwoAndThePendingSection) {
  b.setEdition("2");
  b.addHeadword({.druckwort = "Willkommen"});
  const qint64 tier = b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  b.addForeignWord("Adverb", "Umstandswort");
  Starten();
  struct {
    const char* tag;
    const char* pending;
    const char* opened;
  } faelle[] = {{"Personenlex", "", "Kernbuch"},
                {"Tierlex", "", "Kernbuch"},
                {"Fremdwortlex", "", "Fremdwortlex"},
                {"Englischlex", "", "Englischlex"},
                // The pending section is taken after the edition rule.
                {"Kernbuch", "Tierlex", "Tierlex"},
                {"Personenlex", "Tierlex", "Tierlex"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.tag) + " / " + f.pending);
    Naechstes_Lexikon = f.pending;
    Bereich(f.tag);
    EXPECT_EQ(K().Tag(), f.opened);
    // The pending section counts for one switch only; left in place, it would redirect the next
    // one as well.
    EXPECT_TRUE(Naechstes_Lexikon.isEmpty());
  }
  // The last case ended in Tierlex, so its only headword is on the page.
  EXPECT_EQ(K().Seite->Tag(), QString::number(tier));
}

TEST_F(BereicheTest, UnknownKeyKeepsSelectionColoursAndBitmaps) {
  b.addHeadword({.druckwort = "Willkommen"});
  b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  Starten();
  Bereich("Tierlex");
  // Keeps the recordset handles themselves: a newly opened recordset with the same rows would
  // count as a change.
  const auto auswahl = RS_Auswahl;
  const auto menu = RS_Themenseiten_Menu;
  const QImage oben = K().Hintergrund_oben->picture().image();
  const long farbe = Lexikon_Farbe1;
  // A value other than the zeros, so that the reset shows. It happens even for an unknown key,
  // unlike the change of selection, colours and bitmaps.
  K().Aktuelle_Auswahl->setTag("1010101");
  Bereich("tierlex");  // case matters
  EXPECT_EQ(RS_Auswahl, auswahl);
  EXPECT_EQ(RS_Themenseiten_Menu, menu);
  EXPECT_EQ(Lexikon_Farbe1, farbe);
  EXPECT_EQ(K().Hintergrund_oben->picture().image(), oben);
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0000000");
}

TEST_F(BereicheTest, GeneralEncyclopediaOpensOnTheStartEntry) {
  b.addHeadword({.druckwort = "Aal"});
  b.addHeadword({.druckwort = "Bär"});
  // Neither first nor last in the sort order, so a list that simply began at one end would fail.
  const qint64 start = b.addHeadword({.druckwort = "Willkommen"});
  b.addHeadword({.druckwort = "Zebra"});
  Starten();
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_EQ(K().Listen_Container->Tag(), QString::number(start));
  EXPECT_EQ(Zeilentag(0), QString::number(start));
  EXPECT_EQ(K().Seite->Tag(), QString::number(start));
  // A repeated call gives the same state, also after the list was moved.
  K().Listen_Container->setTag("1");
  // ID 1 is "Aal", so the list now begins above the start entry. Without Listenposition_halten the
  // switch must ignore that position and return to "Willkommen".
  K().Liste_Refresh();
  Bereich("Kernbuch");
  EXPECT_EQ(Zeilentag(0), QString::number(start));
  EXPECT_EQ(K().Seite->Tag(), QString::number(start));
}

// No "Willkommen" exists here, so the general section falls back to the first headword in sort
// order.
TEST_F(BereicheTest, StartEntryThatTheSectionLacksOpensTheFirstHeadword) {
  const qint64 aal = b.addHeadword({.druckwort = "Aal"});
  b.addHeadword({.druckwort = "Bär"});
  Starten();
  EXPECT_EQ(Zeilentag(0), QString::number(aal));
  EXPECT_EQ(K().Seite->Tag(), QString::number(aal));
}

TEST_F(BereicheTest, KeptListPositionOpensTheCallersEntry) {
  b.addHeadword({.druckwort = "Willkommen"});
  b.addHeadword({.druckwort = "Aal", .sections = {"Tierlex"}});
  const qint64 igel = b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  b.addHeadword({.druckwort = "Zebra", .sections = {"Tierlex"}});
  Starten();
  // Tag and list position are set by hand and Neues_Buch() is called directly, as a caller does
  // that wants a certain entry open. The tag comes first because the switch takes the section from
  // it.
  K().setTag("Tierlex");
  K().Listen_Container->setTag(QString::number(igel));
  Nicht_Verlauf = true;  // cleared by the switch
  // Needed only around the call, and the test takes it back itself. "Igel" is the second of three
  // Tierlex headwords, so falling back to the first would be noticed.
  Listenposition_halten = true;
  K().Neues_Buch();
  Listenposition_halten = false;
  EXPECT_EQ(K().Listen_Container->Tag(), QString::number(igel));
  EXPECT_EQ(Zeilentag(0), QString::number(igel));
  EXPECT_EQ(K().Seite->Tag(), QString::number(igel));
  EXPECT_EQ(Verlauf_Anzahl, 0);
  EXPECT_FALSE(Nicht_Verlauf);
}

TEST_F(BereicheTest, KeptListPositionOnAnEntryTheSectionLacksOpensItsFirst) {
  const qint64 willkommen = b.addHeadword({.druckwort = "Willkommen"});
  const qint64 aal = b.addHeadword({.druckwort = "Aal", .sections = {"Tierlex"}});
  b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  Starten();
  K().setTag("Tierlex");
  // "Willkommen" is not in Tierlex, so the kept position finds no row there and the section opens
  // on "Aal", its first headword.
  K().Listen_Container->setTag(QString::number(willkommen));
  Listenposition_halten = true;
  K().Neues_Buch();
  Listenposition_halten = false;
  EXPECT_EQ(Zeilentag(0), QString::number(aal));
  EXPECT_EQ(K().Seite->Tag(), QString::number(aal));
}

TEST_F(BereicheTest, SectionWithoutHeadwordsShowsAnEmptyList) {
  const qint64 willkommen = b.addHeadword({.druckwort = "Willkommen"});
  Starten();
  Bereich("Medizinlex");
  EXPECT_EQ(K().Tag(), "Medizinlex");
  // A row tag of -1 marks a row without a headword; with an empty selection every row must carry
  // it.
  for (const Zeile& z : Listenzeilen()) EXPECT_EQ(z.tag, "-1");
  EXPECT_FALSE(K().btn_Liste_Oben->Visible());
  // Nothing was opened: the page keeps its article.
  EXPECT_EQ(K().Seite->Tag(), QString::number(willkommen));
}

// A section one of whose bitmaps is missing is not entered: the error box
// names the file, and the window stays wholly in the section it showed until
// the bitmap is back. The bitmap is taken from the test's own installation.
class MissingBitmapTest : public BereicheTest, public ::testing::WithParamInterface<const char*> {};

// Runs once for each listed bitmap. It records the state of the open section, lets a switch
// through the menu fail, compares everything with the record, then restores the file and repeats
// the same menu choice.
TEST_P(MissingBitmapTest, FailedSwitchKeepsTheOpenSectionUntilTheBitmapIsBack) {
  b.setEdition("3");
  b.addHeadword({.druckwort = "Willkommen"});
  const qint64 zebra = b.addHeadword({.druckwort = "Zebra"});
  // Only in Tierlex, while "Zebra" is in the general section; the two typed words further down
  // thus reveal which section is being searched.
  const qint64 igel = b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  Starten();
  const QString datei = QString::fromLatin1(GetParam());
  const QString pfad = folder + QStringLiteral("/Support_800x600/") + datei;
  const QString beiseite = temp.filePath(datei);
  // Moved into the test's temporary folder rather than deleted, so the same file can come back for
  // the second attempt.
  ASSERT_TRUE(QFile::rename(pfad, beiseite));
  const auto auswahl = RS_Auswahl;
  const auto menu = RS_Themenseiten_Menu;
  const QImage oben = K().Hintergrund_oben->picture().image();
  const QImage lexikon = K().btn_Lexikon->picture().image();
  const QImage suche = K().btn_Suche->picture().image();
  const QImage eingabe = K().Eingabefeld->picture().image();
  const QStringList zeilen = Zeilentags();
  const QString seite = K().Seite->Tag();
  // Answers each message box with OK and keeps a record of it. It stays in place for both
  // attempts, so a count that is still 1 at the end means the second one raised no box.
  plat::ModalHook boxen([](plat::ModalRequest&) { return plat::vbOK; });
  K().btn_Lexikon_MouseDown();
  Menuzeile_druecken(3);  // edition 3, row 3: "Tierlexikon"
  // An ASSERT, because the next line reads the first box and needs it to exist.
  ASSERT_EQ(boxen.messageBoxes().size(), 1);
  EXPECT_TRUE(boxen.messageBoxes()[0].text.contains(datei)) << boxen.messageBoxes()[0].text.toStdString();
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_EQ(RS_Auswahl, auswahl);
  EXPECT_EQ(RS_Themenseiten_Menu, menu);
  EXPECT_EQ(Lexikon_Farbe1, Farbe(1, 0));
  EXPECT_EQ(Lexikon_Farbe2, Farbe(2, 0));
  EXPECT_EQ(Lexikon_Farbe3, Farbe(3, 0));
  EXPECT_EQ(K().S_VG1->BackColor(), Farbe(2, 0));
  // The pictures compared here must all be the old ones, whichever file is missing. For the bitmap
  // read last this means that no new picture may be put in place before every one has loaded.
  EXPECT_EQ(K().Hintergrund_oben->picture().image(), oben);
  EXPECT_EQ(K().btn_Lexikon->picture().image(), lexikon);
  EXPECT_EQ(K().btn_Suche->picture().image(), suche);
  EXPECT_EQ(K().Eingabefeld->picture().image(), eingabe);
  EXPECT_EQ(Zeilentags(), zeilen);
  EXPECT_EQ(K().Seite->Tag(), seite);
  // Typing searches the open section's headwords.
  K().Suchwort->setText("Igel");
  // "Igel" matches nothing in the general section, so the rows stay as they were; had the
  // selection already changed, it would have moved the list.
  EXPECT_EQ(Zeilentags(), zeilen);
  K().Suchwort->setText("Zebra");
  EXPECT_EQ(Zeilentag(0), QString::number(zebra));
  // With the bitmap back the section opens.
  ASSERT_TRUE(QFile::rename(beiseite, pfad));
  K().btn_Lexikon_MouseDown();
  Menuzeile_druecken(3);
  EXPECT_EQ(boxen.messageBoxes().size(), 1);
  EXPECT_EQ(K().Tag(), "Tierlex");
  // Counterpart to the check after the failure: this time a new selection must have replaced the
  // old one.
  EXPECT_NE(RS_Auswahl, auswahl);
  EXPECT_EQ(Auswahl_IDs(), QStringList{QString::number(igel)});
  // 6 is the colour index of Tierlex in the table above.
  EXPECT_EQ(Lexikon_Farbe1, Farbe(1, 6));
  EXPECT_EQ(K().Hintergrund_oben->picture().image(), Datei("tierlex_oben.bmp"));
  EXPECT_EQ(K().btn_Lexikon->picture().image(), Datei("tierlex_lexikon_a.bmp"));
  EXPECT_EQ(K().Eingabefeld->picture().image(), Datei("tierlex_eingabefeld.bmp"));
  EXPECT_EQ(Zeilentag(0), QString::number(igel));
  EXPECT_EQ(K().Seite->Tag(), QString::number(igel));
}

// The direction chosen in the search menu belongs to the switch: when the
// switch fails, the open section keeps its direction too.
TEST_F(BereicheTest, FailedDirectionSwitchKeepsTheOpenDirection) {
  // Here the section stays the same and only the direction would change, so the window's tag can't
  // show whether the switch was undone. The direction variable and the selected ID must show it.
  b.addHeadword({.druckwort = "Willkommen"});
  const qint64 en = b.addEnglish("house", 'E', "Haus");
  b.addEnglish("Haus", 'D', "house");
  Starten();
  Englisch_Richtung = "Englisch";
  Bereich("Englischlex");
  ASSERT_EQ(Auswahl_IDs(), QStringList{QString::number(en)});
  const QString datei = QStringLiteral("englischlex_oben.bmp");
  const QString pfad = folder + QStringLiteral("/Support_800x600/") + datei;
  const QString beiseite = temp.filePath(datei);
  ASSERT_TRUE(QFile::rename(pfad, beiseite));
  plat::ModalHook boxen([](plat::ModalRequest&) { return plat::vbOK; });
  K().btn_Suche_MouseDown();
  // This choice would select the 'D' entry "Haus", but loading the header bitmap fails. The new
  // direction must then be dropped, or variable and list would disagree.
  Menuzeile_druecken(1);  // "Deutsch - Englisch"
  ASSERT_TRUE(QFile::rename(beiseite, pfad));
  ASSERT_EQ(boxen.messageBoxes().size(), 1);
  EXPECT_EQ(K().Tag(), "Englischlex");
  EXPECT_EQ(Englisch_Richtung, "Englisch");
  EXPECT_EQ(Auswahl_IDs(), QStringList{QString::number(en)});
}

// The first bitmap the switch reads, one in the middle and the last one.
INSTANTIATE_TEST_SUITE_P(Bitmaps, MissingBitmapTest,
                         ::testing::Values("tierlex_oben.bmp", "tierlex_lexikon_b.bmp",
                                           "tierlex_eingabefeld.bmp"),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in parameter
                           // names, so the part from the dot on is cut: tierlex_oben.bmp becomes
                           // tierlex_oben.
                           return QString::fromLatin1(info.param).section('.', 0, 0).toStdString();
                         });

}  // namespace
}  // namespace kb
