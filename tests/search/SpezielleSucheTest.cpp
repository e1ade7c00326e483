// The special search by category fields: the lists it fills per section, the
// query it builds from the choices and the year, its result in the main
// window and the message without a result.
#include "SuchTestSupport.h"
#include "search/frm_Spezielle_Suche.h"

namespace suche {
namespace {

// Asks the accessor on every call and stores no reference, since tests come back to the dialog
// after a search has unloaded it, be it for isLoaded() or for another Load().
frm_Spezielle_Suche& D() { return frm_Spezielle_Suche_(); }

// Copies the items in the order shown, so comparing with a QStringList checks order and duplicates
// as well as content.
QStringList Eintraege(plat::ComboBox* liste) {
  QStringList l;
  for (int i = 0; i < liste->ListCount(); ++i) l << liste->List(i);
  return l;
}

// Runs on the bare query builder, with no window and no rows. A chosen value must never stand in
// the statement itself: it is a question mark there and an element of Werte. The section name and
// the comparison sign are the parts that vary in the text.
TEST(Spezielle_Abfrage, ConditionsPerSectionWithBoundValues) {
  // The first five fields are the arguments in the order of the call; sql is what must follow the
  // common start p.
  struct Fall {
    const char* bereich;
    const char* wahl1;
    const char* wahl2;
    const char* jahr;
    const char* vergleich;
    const char* sql;
    // In the order of the question marks: the choices first, the year last and as a double.
    QVariantList werte;
  };
  const QString p = "SELECT * FROM Lexikon_Druckwort WHERE ";
  // For persons the first choice is compared with Sort2 and the second with Sort1; for animals it
  // is the other way round. An "Alle ..." item or an empty choice adds no condition. A year counts
  // by its leading number, so "1800x" gives 1800, while "", "00" and "abc" give no condition and a
  // single "0" does. The bracket before the comparison keeps out texts that turn into 0 without
  // being "0". Animals ignore the year, and Laenderlex ignores the second choice "x".
  const Fall faelle[] = {
      {"Personenlex",
       "Italien",
       "Alle Bereiche",
       "1800",
       "oder später",
       "Personenlex=True AND Sort2 = ? AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 >= ?;",
       {"Italien", 1800.0}},
      {"Personenlex",
       "Alle Länder",
       "Musik",
       "1800",
       "oder früher",
       "Personenlex=True AND Sort1 = ? AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 <= ?;",
       {"Musik", 1800.0}},
      {"Personenlex", "Alle Länder", "Alle Bereiche", "", "exaktes Jahr", "Personenlex=True;", {}},
      {"Personenlex", "", "", "00", "exaktes Jahr", "Personenlex=True;", {}},
      {"Personenlex", "", "", "abc", "exaktes Jahr", "Personenlex=True;", {}},
      {"Personenlex",
       "",
       "",
       "0",
       "exaktes Jahr",
       "Personenlex=True AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 = ?;",
       {0.0}},
      {"Personenlex",
       "",
       "",
       "17.5",
       "exaktes Jahr",
       "Personenlex=True AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 = ?;",
       {17.5}},
      {"Personenlex",
       "",
       "",
       "-500",
       "oder später",
       "Personenlex=True AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 >= ?;",
       {-500.0}},
      {"Personenlex",
       "",
       "",
       "1800x",
       "exaktes Jahr",
       "Personenlex=True AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 = ?;",
       {1800.0}},
      {"Tierlex",
       "Säugetiere",
       "Raubtiere",
       "1800",
       "exaktes Jahr",
       "Tierlex=True AND Sort1 = ? AND Sort2 = ?;",
       {"Säugetiere", "Raubtiere"}},
      {"Tierlex", "Alle Einträge", "Alle Einträge", "", "", "Tierlex=True;", {}},
      {"Laenderlex", "Europa", "x", "", "", "Laenderlex=True AND Sort1 = ?;", {"Europa"}},
      {"Laenderlex", "Alle Objekte", "", "", "", "Laenderlex=True;", {}},
      {"Computerlex", "Alle Fachgebiete", "", "", "", "Computerlex=True;", {}},
      {"Computerlex", "Netze", "", "", "", "Computerlex=True AND Sort1 = ?;", {"Netze"}},
      {"Olympialex", "Alle Themen", "", "", "", "Olympialex=True;", {}},
      {"Olympialex", "Côte d'Ivoire", "", "", "", "Olympialex=True AND Sort1 = ?;", {"Côte d'Ivoire"}},
  };
  for (const Fall& f : faelle) {
    const Spezielle_Abfrage a = Spezielle_Abfrage_Bauen(
        QString::fromUtf8(f.bereich), QString::fromUtf8(f.wahl1), QString::fromUtf8(f.wahl2),
        QString::fromUtf8(f.jahr), QString::fromUtf8(f.vergleich));
    EXPECT_EQ(a.Sql, p + QString::fromUtf8(f.sql)) << f.bereich << " " << f.jahr;
    EXPECT_EQ(a.Werte, f.werte) << f.bereich << " " << f.jahr;
  }
  // A section without a special search yields an empty statement, not one that would select every
  // row.
  EXPECT_TRUE(Spezielle_Abfrage_Bauen("Kernbuch", "", "", "", "").Sql.isEmpty());
}

// Adds rows of three sections whose values overlap on purpose, so that each condition alone finds
// more than the combination a test asks for.
class SpezielleSucheTest : public SuchTest {
 protected:
  qint64 goethe = 0, dante = 0, verdi = 0, anonym = 0, loewe = 0, tiger = 0, adler = 0;

  void SetUp() override {
    // Has to run before the rows are added; it also installs the hook that answers the modal boxes
    // and fills Meldungen.
    SuchTest::SetUp();
    // The values of a person are field, country and year, stored as Sort1, Sort2 and Sort3.
    const QStringList p{"kernbuch", "Personenlex"};
    goethe = Eintrag("Goethe", " x ", p, {"Literatur", "Deutschland", "1749"});
    dante = Eintrag("Dante", " x ", p, {"Literatur", "Italien", "1265"});
    verdi = Eintrag("Verdi", " x ", p, {"Musik", "Italien", "1813"});
    // As text "950" sorts after "1800", as a number before it; this row tells the two comparisons
    // apart.
    Eintrag("Otto", " x ", p, {"Politik", "Deutschland", "950"});
    // The empty country becomes an item of its own in the list, and the empty year must not pass
    // as 0.
    anonym = Eintrag("Anonymus", " x ", p, {"Literatur", "", ""});
    const QStringList t{"kernbuch", "Tierlex"};
    loewe = Eintrag("Löwe", " x ", t, {"Säugetiere", "Raubtiere"});
    tiger = Eintrag("Tiger", " x ", t, {"Säugetiere", "Raubtiere"});
    Eintrag("Reh", " x ", t, {"Säugetiere", "Paarhufer"});
    adler = Eintrag("Adler", " x ", t, {"Vögel", "Greifvögel"});
    // The same text is a headword here and a Sort1 value in the next row. A search for it must
    // find only the next row.
    Eintrag("Côte d'Ivoire", " x ", {"Laenderlex"}, {"Afrika"});
    Eintrag("Koffi", " x ", {"Laenderlex"}, {"Côte d'Ivoire"});
  }

  // The section has to be chosen before the dialog is loaded, because captions, lists and visible
  // controls depend on it. Rows that a test adds itself are written before the start.
  void Oeffnen(const QString& bereich) {
    Starten();
    Bereich(bereich);
    D().Load();
  }
  // Selects by text, so tests don't depend on positions. The choice has to act like one made by
  // the user: for animals it refills the second list at once.
  void Waehlen(plat::ComboBox* liste, const QString& text) {
    for (int i = 0; i < liste->ListCount(); ++i)
      if (liste->List(i) == text) return liste->setListIndex(i);
    // Records the failure without ending the test, which goes on with the previous choice.
    ADD_FAILURE() << "no item " << text.toStdString();
  }
  // The search starts on the press of the left button; no release or click follows.
  void Suchen() { D().btn_Suchen->fireMouseDown(plat::vbLeftButton, 0, 1, 1); }
};

TEST_F(SpezielleSucheTest, PersonsHaveCountryFieldAndYear) {
  Oeffnen("Personenlex");
  EXPECT_EQ(D().Label(0)->Caption(), "Herkunftsland");
  EXPECT_EQ(D().Label(1)->Caption(), "Bereiche");
  EXPECT_EQ(D().Label(2)->Caption(), "Geburtsjahr");
  // The empty item comes from Anonymus and sorts before the names. Deutschland and Italien have
  // two persons each but appear once.
  EXPECT_EQ(Eintraege(D().Combo1), (QStringList{"Alle Länder", "", "Deutschland", "Italien"}));
  EXPECT_EQ(Eintraege(D().Combo2), (QStringList{"Alle Bereiche", "Literatur", "Musik", "Politik"}));
  EXPECT_EQ(Eintraege(D().Combo3), (QStringList{"exaktes Jahr", "oder später", "oder früher"}));
  EXPECT_EQ(D().Combo1->Text(), "Alle Länder");
  EXPECT_EQ(D().Combo3->Text(), "exaktes Jahr");
  EXPECT_TRUE(D().Combo2->Visible());
  EXPECT_TRUE(D().Suchwort->Visible());
  // Five characters are enough for a four-digit year with a minus sign.
  EXPECT_EQ(D().Suchwort->MaxLength(), 5);
  // The button is placed below the lowest list in use, which is Combo3 for persons and Combo2 for
  // animals.
  EXPECT_NEAR(D().btn_Suchen->Top(), D().Combo3->Top() + 2 * D().Combo3->Height(), 1);
}

// Italien alone gives Dante (1265) and Verdi (1813); from 1800 on, Verdi is left.
TEST_F(SpezielleSucheTest, CountryAndYearSelectTheHitsAndOpenTheFirst) {
  Oeffnen("Personenlex");
  // Read after the dialog is open, so that the difference later is the one step added by the
  // search.
  const int verlauf = Verlauf_Anzahl;
  Waehlen(D().Combo1, "Italien");
  D().Suchwort->setText("1800");
  Waehlen(D().Combo3, "oder später");
  Suchen();
  EXPECT_FALSE(D().isLoaded());
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{verdi});
  EXPECT_EQ(K().Listen_Container->Tag(), QString::number(verdi));
  EXPECT_EQ(K().Seite->Tag(), QString::number(verdi));
  EXPECT_EQ(Verlauf_Anzahl, verlauf + 1);
  EXPECT_FALSE(K().btn_Liste_Oben->Visible());
  EXPECT_TRUE(Meldungen.isEmpty());
}

// Goethe (1749), Dante (1265) and Otto (950) make the three hits; Verdi (1813) is too late.
// Compared as text, Otto would be missing.
TEST_F(SpezielleSucheTest, YearsCompareAsNumbers) {
  Oeffnen("Personenlex");
  D().Suchwort->setText("1800");
  Waehlen(D().Combo3, "oder früher");
  Suchen();
  // 950 is earlier than 1800; a person without a year is not.
  EXPECT_EQ(IDs(*RS_Auswahl).size(), 3);
  EXPECT_FALSE(IDs(*RS_Auswahl).contains(anonym));
  EXPECT_TRUE(IDs(*RS_Auswahl).contains(dante));
}

// "ca. 800" reads as 0 but is no year 0; the stored "0" is one.
TEST_F(SpezielleSucheTest, AYearThatIsNoNumberIsNoHitOfAComparison) {
  const QStringList p{"kernbuch", "Personenlex"};
  // Without the bracket in the query this row would count as 0 and be a hit for "up to 1700" as
  // well as for "exactly 0".
  Eintrag("Homer", " x ", p, {"Literatur", "Griechenland", "ca. 800"});
  // Sort3 + 0 <> 0 is false for this row; it gets through by the second half of the bracket, Sort3
  // = '0'.
  const qint64 null = Eintrag("Nullus", " x ", p, {"Literatur", "Griechenland", "0"});
  Starten();
  Bereich("Personenlex");
  for (const auto& [jahr, vergleich] : {std::pair{"1700", "oder früher"}, std::pair{"0", "exaktes Jahr"}}) {
    // The search of the round before has unloaded the dialog, so each round loads it and makes its
    // choices anew.
    D().Load();
    Waehlen(D().Combo1, "Griechenland");
    D().Suchwort->setText(QString::fromUtf8(jahr));
    Waehlen(D().Combo3, QString::fromUtf8(vergleich));
    Suchen();
    EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{null}) << jahr << " " << vergleich;
  }
  D().Load();
  Waehlen(D().Combo1, "Griechenland");
  // Combo3 stays at "exaktes Jahr". The digits inside "ca. 800" must not make Homer a hit for 800.
  D().Suchwort->setText("800");
  Suchen();
  // Meldungen is not cleared in between, so the count of one also proves that the two searches
  // before gave no message.
  EXPECT_EQ(Meldungen.size(), 1);
}

TEST_F(SpezielleSucheTest, NoHitKeepsTheSelectionAndSaysSo) {
  Oeffnen("Personenlex");
  // Keeps the pointer, so the check below asks for the very same recordset and not just for equal
  // rows.
  const auto vorher = RS_Auswahl;
  const QString seite = K().Seite->Tag();
  // Deutschland has Goethe and Otto, Musik has Verdi; only both conditions together leave nothing.
  Waehlen(D().Combo1, "Deutschland");
  Waehlen(D().Combo2, "Musik");
  Suchen();
  EXPECT_FALSE(D().isLoaded());
  EXPECT_EQ(RS_Auswahl, vorher);
  EXPECT_EQ(K().Seite->Tag(), seite);
  EXPECT_EQ(Meldungen,
            QStringList{"\r\nEs wurden keine passenden Artikel gefunden. Die aktuelle Auswahl wird "
                        "beibehalten."});
}

TEST_F(SpezielleSucheTest, ValuesWithAnApostropheAreFound) {
  Oeffnen("Laenderlex");
  EXPECT_EQ(Eintraege(D().Combo1), (QStringList{"Alle Objekte", "Afrika", "Côte d'Ivoire"}));
  EXPECT_FALSE(D().Combo2->Visible());
  EXPECT_FALSE(D().Combo3->Visible());
  Waehlen(D().Combo1, "Côte d'Ivoire");
  Suchen();
  // Ends the test here if nothing was found, before a field is read from an empty recordset.
  ASSERT_EQ(RS_Auswahl->RecordCount(), 1);
  EXPECT_EQ(plat::asText(RS_Auswahl->Field("Druckwort")), "Koffi");
}

TEST_F(SpezielleSucheTest, AnimalsRefillTheSecondListAndTheAllItemKeepsIt) {
  Oeffnen("Tierlex");
  EXPECT_EQ(Eintraege(D().Combo1), (QStringList{"Alle Einträge", "Säugetiere", "Vögel"}));
  // Until a first classification is chosen, the second list has nothing but its "all" item.
  EXPECT_EQ(Eintraege(D().Combo2), QStringList{"Alle Einträge"});
  Waehlen(D().Combo1, "Säugetiere");
  // Only values found together with Säugetiere are offered; Greifvögel belongs to Vögel and is
  // missing.
  EXPECT_EQ(Eintraege(D().Combo2), (QStringList{"Alle Einträge", "Paarhufer", "Raubtiere"}));
  Waehlen(D().Combo2, "Raubtiere");
  // Back to all first classifications: the second list and its choice stay and apply.
  Waehlen(D().Combo1, "Alle Einträge");
  EXPECT_EQ(Eintraege(D().Combo2), (QStringList{"Alle Einträge", "Paarhufer", "Raubtiere"}));
  EXPECT_EQ(D().Combo2->Text(), "Raubtiere");
  Suchen();
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{loewe, tiger}));
}

// Reh shares the first classification and fails on the second, so both conditions must apply.
TEST_F(SpezielleSucheTest, AnimalsByBothClassifications) {
  Oeffnen("Tierlex");
  Waehlen(D().Combo1, "Säugetiere");
  Waehlen(D().Combo2, "Raubtiere");
  Suchen();
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{loewe, tiger}));
  EXPECT_EQ(K().Listen_Container->Tag(), QString::number(loewe));
}

// The parameter is the screen width; the rows come from the base fixture.
class SpezielleSucheLayout : public SpezielleSucheTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpezielleSucheLayout, PanelSizedWindowAtBothDesigns) {
  // The screen size has to be set before Oeffnen, which starts the main window.
  breite = GetParam();
  hoehe = breite == 800 ? 600 : 768;
  Oeffnen("Tierlex");
  // The scale is 1024 / 800 = 1.28, and px is one pixel in form units. The panel width of 4095,
  // for example, becomes 5241.6 in the large design.
  const double s = breite == 800 ? 1.0 : 1.28, px = 15;
  EXPECT_NEAR(D().Spez_Suchen_Pic->Width(), 4095 * s, 1);
  EXPECT_NEAR(D().Spez_Suchen_Pic->Top(), D().Titel->Height() / 1.1, 1);
  EXPECT_NEAR(D().Combo1->Left(), 1380 * s, 1);
  EXPECT_NEAR(D().Combo2->Top(), 1320 * s, 1);
  EXPECT_NEAR(D().Combo1->Width(), 2355 * s, 1);
  EXPECT_NEAR(D().Erlaeuterung->Width(), 3540 * s, 1);
  EXPECT_NEAR(D().btn_Suchen->Top(), D().Combo2->Top() + 2 * D().Combo2->Height(), 1);
  EXPECT_NEAR(D().Spez_Suchen_Pic->Height(), D().btn_Suchen->Top() + 1.7 * D().btn_Suchen->Height(), 1);
  // The window is rounded to whole pixels, hence the tolerance of half a pixel.
  EXPECT_NEAR(D().Width(), D().Spez_Suchen_Pic->Width() + px, px / 2);
  EXPECT_NEAR(D().Height(), D().Titel->Height() / 1.1 + D().Spez_Suchen_Pic->Height() + px, px / 2);
  EXPECT_NEAR(D().btn_Schliessen->Left() + D().btn_Schliessen->Width(), D().Width() - px, px);
  EXPECT_FALSE(D().Suchwort->Visible());
  Bild_Speichern(D(), QStringLiteral("frm_Spezielle_Suche_%1.png").arg(breite));
}

INSTANTIATE_TEST_SUITE_P(Designs, SpezielleSucheLayout, ::testing::Values(800, 1024));

}  // namespace
}  // namespace suche
