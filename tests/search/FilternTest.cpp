// The filter by media kind: the query of a mark, the check boxes preset from
// the mark, the result in the main window, the fall-back to all entries with
// its message, and the rows the edition does not offer closing up.
#include "SuchTestSupport.h"
#include "search/frm_Filtern.h"

namespace suche {
namespace {

// Each call must yield the same form: the tests load it through one call and set its boxes through
// the next.
frm_Filtern& F() { return frm_Filtern_(); }

// %1 takes a kind number or a longer condition: sound passes "1 OR Medien_Art = 2" to cover two
// kinds in one subquery.
const QString Medien = QStringLiteral(
    "SELECT Artikel_ID FROM Artikel_Medien WHERE Medien_ID IN (SELECT ID FROM Medien WHERE Medien_Art = %1)");

// The places in the mark are not the kind numbers. From the left they ask for kind 0, kind 1 or 2,
// kind 3, kind 5, kind 4, then links and Artikel_Aktuell; "0001100" thus gives kind 5 first and 4
// second. Fremdwortlex adds no area condition, and a mark without a 1 gives an empty query.
TEST(Filter_Abfrage, EveryTickedCriterionAppliesTogether) {
  EXPECT_EQ(Filter_Abfrage("1010000", "Tierlex"), "SELECT * FROM Lexikon_Druckwort WHERE ID IN (" +
                                                      Medien.arg(0) + ") AND ID IN (" + Medien.arg(3) +
                                                      ") AND tierlex=True;");
  EXPECT_EQ(Filter_Abfrage("0100000", "Kernbuch"), "SELECT * FROM Lexikon_Druckwort WHERE ID IN (" +
                                                       Medien.arg("1 OR Medien_Art = 2") +
                                                       ") AND kernbuch=True;");
  EXPECT_EQ(Filter_Abfrage("0000011", "Olympialex"),
            "SELECT * FROM Lexikon_Druckwort WHERE ID IN (SELECT Artikel_ID FROM Artikel_Links) AND ID IN "
            "(SELECT Artikel_ID FROM Artikel_Aktuell) AND olympialex=True;");
  EXPECT_EQ(Filter_Abfrage("0001100", "Fremdwortlex"), "SELECT * FROM Lexikon_Druckwort WHERE ID IN (" +
                                                           Medien.arg(5) + ") AND ID IN (" + Medien.arg(4) +
                                                           ");");
  EXPECT_EQ(Filter_Abfrage("0000000", "Kernbuch"), "");
}

// The entry beides meets all seven criteria, ohne meets none and the others one or two. tier has a
// picture and a video but lies in Tierlex, so it stays out of the results until a test changes the
// area.
class FilternTest : public SuchTest {
 protected:
  qint64 bild = 0, wave = 0, mp3 = 0, beides = 0, ohne = 0, tier = 0;

  void SetUp() override {
    SuchTest::SetUp();
    bild = Eintrag("Bild", " x ");
    wave = Eintrag("Wave", " x ");
    mp3 = Eintrag("Mpeg", " x ");
    beides = Eintrag("Beides", " x ");
    ohne = Eintrag("Ohne", " x ");
    tier = Eintrag("Tier", " x ", {"Tierlex"});
    b.addMedium({.art = 0, .dateiname = "a.jpg"}, {bild, beides, tier});
    b.addMedium({.art = 1, .dateiname = "a.wav"}, {wave});
    b.addMedium({.art = 2, .dateiname = "a.mp3"}, {mp3, beides});
    b.addMedium({.art = 5, .dateiname = "a.txt"}, {beides});
    b.addMedium({.art = 3, .dateiname = "a.mpg"}, {beides, tier});
    b.addMedium({.art = 4, .dateiname = "a.rtf"}, {beides, wave});
    b.addLink("http://example.org", "Beispiel", "", {beides, bild});
    b.addAktuell("1. Mai", "Neu", "", {beides});
  }

  // marke needs seven characters. Load comes first, since it presets the boxes from the current
  // mark and would overwrite what is set here; every box is then set, to 0 as well. Pressing the
  // button runs the filter and unloads the form.
  void Filtern(const QString& marke) {
    F().Load();
    for (int k = 0; k < 7; ++k) F().chk_Kriterium(k)->setValue(marke[k] == u'1' ? 1 : 0);
    F().btn_Start->fireMouseDown(plat::vbLeftButton, 0, 1, 1);
  }
};

TEST_F(FilternTest, SoundTakesWaveAndMp3) {
  Starten();
  const int verlauf = Verlauf_Anzahl;
  Suchbegriff1 = "Haus";
  Filtern("0100000");
  EXPECT_FALSE(F().isLoaded());
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{wave, mp3, beides}));
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0100000");
  // The list keeps its first entry where the new selection holds it.
  EXPECT_EQ(K().Liste(0)->Tag(), QString::number(beides));
  EXPECT_EQ(K().Seite->Tag(), QString::number(beides));
  EXPECT_EQ(Verlauf_Anzahl, verlauf + 1);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_TRUE(Meldungen.isEmpty());
}

TEST_F(FilternTest, CriteriaTogetherAndAllSeven) {
  Starten();
  Filtern("0001100");
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{beides});
  Filtern("0000011");
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{beides});
  Filtern("1000010");
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{bild, beides}));
  Filtern("1010000");
  // tier has kinds 0 and 3 too, but belongs to another area.
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{beides});
  Filtern("1111111");
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{beides});
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "1111111");
}

TEST_F(FilternTest, NothingTickedShowsAllEntriesWithAHistoryEntry) {
  Starten();
  Filtern("0100000");
  const int verlauf = Verlauf_Anzahl;
  Filtern("0000000");
  // The six entries less tier, which is in another area.
  EXPECT_EQ(IDs(*RS_Auswahl).size(), 5);
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0000000");
  EXPECT_TRUE(Meldungen.isEmpty());
  // The reset to all entries adds none; the first row then opens as a result's does.
  EXPECT_EQ(Verlauf_Anzahl, verlauf + 1);
  EXPECT_EQ(K().Seite->Tag(), K().Liste(0)->Tag());
}

TEST_F(FilternTest, NoMatchFallsBackToAllEntriesAndSaysSo) {
  Starten();
  Bereich("Tierlex");
  // tier has a video but no sound, so the two criteria together find nothing. The fall-back stays
  // within the area, which leaves tier alone, and the mark goes back to zeros.
  Filtern("0110000");
  EXPECT_FALSE(F().isLoaded());
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{tier});
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0000000");
  EXPECT_EQ(Meldungen, QStringList{"\r\nDie gewünschte Auswahl lieferte kein Ergebnis. Es wird keine Auswahl "
                                   "durchgeführt."});
}

TEST_F(FilternTest, TheMarkPresetsTheBoxesAndCloseChangesNothing) {
  Starten();
  K().Aktuelle_Auswahl->setTag("0100001");
  const auto vorher = RS_Auswahl;
  F().Load();
  for (int k = 0; k < 7; ++k) EXPECT_EQ(F().chk_Kriterium(k)->Value(), k == 1 || k == 6 ? 1 : 0) << k;
  EXPECT_EQ(F().chk_Kriterium(3)->Caption(), " Artikel mit 3D-Objekt");
  // A box is changed before closing, so the mark would differ if closing took the boxes over.
  F().chk_Kriterium(0)->setValue(1);
  F().Btn_Schliessen->fireMouseDown(plat::vbLeftButton, 0, 1, 1);
  EXPECT_FALSE(F().isLoaded());
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0100001");
  EXPECT_EQ(RS_Auswahl, vorher);
}

// Takes WithParamInterface beside the fixture, because TestWithParam would bring in the GoogleTest
// base class a second time. The parameters are the screen width and whether the edition offers
// videos.
class FilternLayout : public FilternTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(FilternLayout, RowsTheEditionLacksCloseUp) {
  const auto [w, videos] = GetParam();
  breite = w;
  hoehe = w == 800 ? 600 : 768;
  b.setRows(tools::Db::Support, "Lexikon_Medienauswahl",
            {{{"Bild", true},
              {"Klang", true},
              {"Video", videos},
              {"Objekt3D", true},
              {"Zusatztext", true},
              {"Internetlink", true}}});
  b.setProgramm("Update_anzeigen", true);
  Starten();
  // 1024 / 800 gives 1.28. py is the twips of one pixel, so a tolerance of py / 2 allows half a
  // pixel of rounding.
  const double s = w == 800 ? 1.0 : 1.28, py = 15;
  F().Load();
  EXPECT_NEAR(F().Width(), 2760 * s, py / 2);
  EXPECT_NEAR(F().lbl_Info->Top(), 360 * s, 1);
  EXPECT_NEAR(F().pic_Container->Height(), 2175 * s, 1);
  EXPECT_EQ(F().chk_Kriterium(2)->Visible(), videos);
  EXPECT_EQ(F().Symbol(2)->Visible(), videos);
  // Row k stands where the design puts row k, or row k - 1 below a hidden row.
  const double tops[] = {-60, 240, 540, 840, 1140, 1440, 1740};
  for (int k = 0; k < 7; ++k) {
    // Without videos row 2 keeps its place though hidden, and row 3 moves up onto it: 540 instead
    // of 840, or 691.2 at a scale of 1.28. The rows below follow by one place each.
    const double soll = tops[!videos && k > 2 ? k - 1 : k] * s;
    EXPECT_NEAR(F().chk_Kriterium(k)->Top(), soll, 1) << k;
    EXPECT_NEAR(F().Symbol(k)->Top(), soll + 7 * s * py, 1) << k;
    EXPECT_NEAR(F().Symbol(k)->Left(), 300 * s - 1.5 * F().Symbol(k)->Width(), 1) << k;
  }
  plat::CheckBox* letzte = F().chk_Kriterium(6);
  // The boxes stand in the container and the button does not, so the container's Top is added to
  // compare both on the form.
  EXPECT_NEAR(F().btn_Start->Top(), letzte->Top() + 1.5 * letzte->Height() + F().pic_Container->Top(), 1);
  EXPECT_NEAR(F().Height(), F().btn_Start->Top() + 1.5 * F().btn_Start->Height(), py / 2);
  EXPECT_NEAR(F().btn_Start->Left(), (F().Width() - F().btn_Start->Width()) / 2, py);
  EXPECT_NEAR(F().Btn_Schliessen->Left() + F().Btn_Schliessen->Width(), F().Width() - py, py);
  Bild_Speichern(F(), QStringLiteral("frm_Filtern_%1_%2.png").arg(w).arg(videos));
}

INSTANTIATE_TEST_SUITE_P(Designs, FilternLayout,
                         ::testing::Combine(::testing::Values(800, 1024), ::testing::Bool()));

}  // namespace
}  // namespace suche
