// The selection box: the word "Auswahl" and one icon per media kind of the
// edition, active where the filter in the box's Tag holds 1; the separators;
// and the reset of the selection to all entries.
#include "KernbuchTestSupport.h"
#include "platform/core/Numbers.h"
#include "platform/draw/Picture.h"

namespace kb {
namespace {

const char* const Namen[] = {"bild", "sound", "video", "3D", "zusatztext", "internetlink", "aktuell"};

class AuswahlTest : public KernbuchTest {
 protected:
  void Arten(std::array<bool, 6> an, bool update) {
    b.setRows(tools::Db::Support, "Lexikon_Medienauswahl",
              {{{"Bild", an[0]},
                {"Klang", an[1]},
                {"Video", an[2]},
                {"Objekt3D", an[3]},
                {"Zusatztext", an[4]},
                {"Internetlink", an[5]}}});
    b.setProgramm("Update_anzeigen", update);
  }
  void Zeichnen(const QString& kriterien) {
    K().Aktuelle_Auswahl->setTag(kriterien);
    K().Aktuelle_Auswahl_Anzeigen();
  }
  QImage Datei(const QString& name, const QString& ordner = QStringLiteral("Support_800x600")) {
    return plat::loadPicture(folder + "/" + ordner + "/" + name).image();
  }
  // The left edge of slot n (1-based) after the word.
  int Slot(int n) {
    plat::PictureBox* box = K().Aktuelle_Auswahl;
    const double wort = box->TextWidth("Auswahl");
    return int(plat::Round((1.56 * Skalierung + 10) * n + wort));
  }
  // Whether slot n shows the icon of that name: the section colour ANDed with
  // the mask, the icon ORed over it.
  bool Zeigt(int n, const QString& name, bool aktiv) {
    const QImage maske = Datei("auswahl_" + name + "_m.bmp");
    const QImage icon = Datei("auswahl_" + name + (aktiv ? "_a.bmp" : "_b.bmp"));
    const QImage bild = K().Aktuelle_Auswahl->canvas().composited();
    const QRgb hintergrund = plat::toQRgb(Lexikon_Farbe1);
    const int x0 = Slot(n), y0 = int(plat::Round(1.5 * Skalierung));
    for (int y = 0; y < maske.height(); ++y)
      for (int x = 0; x < maske.width(); ++x) {
        const QRgb soll = ((hintergrund & maske.pixel(x, y)) | icon.pixel(x, y)) & 0xFFFFFF;
        if ((bild.pixel(x0 + x, y0 + y) & 0xFFFFFF) != soll) return false;
      }
    return true;
  }
  // Slot n holds nothing but the background.
  bool Leer(int n) {
    const QImage bild = K().Aktuelle_Auswahl->canvas().composited();
    for (int y = 2; y < 14; ++y)
      for (int x = Slot(n); x < Slot(n) + 10 && x < bild.width(); ++x)
        if (bild.pixelColor(x, y) != plat::toQColor(Lexikon_Farbe1)) return false;
    return true;
  }
};

TEST_F(AuswahlTest, IconsFollowTheFilterAndTheKindsOffered) {
  b.addHeadword({.druckwort = "Willkommen"});
  Arten({true, true, true, true, true, true}, true);
  Starten();
  Zeichnen("0000000");
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(Zeigt(n, Namen[n - 1], false)) << n;
  Zeichnen("1000001");
  for (int n = 1; n <= 7; ++n) EXPECT_TRUE(Zeigt(n, Namen[n - 1], n == 1 || n == 7)) << n;
  // Only the value 1 counts as active.
  Zeichnen("2x0 0 1");
  EXPECT_TRUE(Zeigt(1, "bild", false));
  EXPECT_TRUE(Zeigt(7, "aktuell", true));
  // A shorter filter draws icons only for its positions; an empty one only the word.
  Zeichnen("01");
  EXPECT_TRUE(Zeigt(1, "bild", false));
  EXPECT_TRUE(Zeigt(2, "sound", true));
  EXPECT_TRUE(Leer(3));
  Zeichnen("");
  EXPECT_TRUE(Leer(1));
}

TEST_F(AuswahlTest, KindsNotOfferedLeaveNoGap) {
  b.addHeadword({.druckwort = "Willkommen"});
  Arten({true, true, false, true, true, true}, false);
  Starten();
  Zeichnen("0001001");
  EXPECT_TRUE(Zeigt(1, "bild", false));
  EXPECT_TRUE(Zeigt(2, "sound", false));
  EXPECT_TRUE(Zeigt(3, "3D", true));
  EXPECT_TRUE(Zeigt(4, "zusatztext", false));
  EXPECT_TRUE(Zeigt(5, "internetlink", false));
  // No current-updates icon without Update_anzeigen, whatever position 7 says.
  EXPECT_TRUE(Leer(6));
}

TEST_F(AuswahlTest, SeparatorsAreHiddenInTheDictionaries) {
  b.addHeadword({.druckwort = "Willkommen"});
  b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
  b.addEnglish("house", 'E', "Haus");
  b.addForeignWord("Adverb", "Umstandswort");
  Starten();
  for (const auto& [key, sichtbar] : std::vector<std::pair<QString, bool>>{
           {"Englischlex", false}, {"Tierlex", true}, {"Fremdwortlex", false}, {"Kernbuch", true}}) {
    Bereich(key);
    EXPECT_EQ(K().Trennlinie2->Visible(), sichtbar) << key.toStdString();
    EXPECT_EQ(K().Trennlinie3->Visible(), sichtbar) << key.toStdString();
  }
}

TEST_F(AuswahlTest, OtherScreensTakeTheLargerBitmaps) {
  breite = 1024;
  hoehe = 768;
  b.addHeadword({.druckwort = "Willkommen"});
  Starten();
  Zeichnen("1000000");
  EXPECT_EQ(K().pic_Auswahl_Maske->picture().image(), Datei("auswahl_aktuell_m.bmp", "Support_1024x768"));
  EXPECT_NE(K().pic_Auswahl_Maske->picture().image(), Datei("auswahl_aktuell_m.bmp"));
}

TEST_F(AuswahlTest, AllArticlesGivesTheSectionAsOpeningIt) {
  b.setProgramm("Starteintrag", "b");
  for (const char* w : {"D", "B", "A", "C"}) b.addHeadword({.druckwort = w});
  const qint64 anders = b.addHeadword({.druckwort = "E", .sections = {"Tierlex"}});
  b.addForeignWord("Zeta", "z");
  b.addForeignWord("Alpha", "a");
  Starten();
  const QStringList kernbuch = Auswahl_IDs();
  // A search result that highlights words and filters by media kind.
  RS_Auswahl = DB_Lexikon->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE Druckwort = 'C';");
  Suchbegriff1 = "C";
  Suchbegriff2 = "D";
  K().Aktuelle_Auswahl->setTag("1000000");
  K().Listen_Container->setTag(Auswahl_IDs().first());
  K().Liste_Refresh();
  const int verlauf = Verlauf_Anzahl;
  K().Alle_Artikel_in_Druckwortliste();
  EXPECT_EQ(Auswahl_IDs(), kernbuch);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_EQ(Suchbegriff2, "xxyxx");
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0000000");
  // The entry that headed the result stays the first row and is shown.
  EXPECT_EQ(Zeilentag(0), kernbuch[2]);
  EXPECT_EQ(K().Seite->Tag(), kernbuch[2]);
  EXPECT_EQ(Verlauf_Anzahl, verlauf);
  EXPECT_FALSE(Nicht_Verlauf);
  EXPECT_FALSE(Auswahl_IDs().contains(QString::number(anders)));
  // The foreign words keep their own table and order.
  Bereich("Fremdwortlex");
  const QStringList fremd = Auswahl_IDs();
  K().Alle_Artikel_in_Druckwortliste();
  EXPECT_EQ(Auswahl_IDs(), fremd);
}

TEST_F(AuswahlTest, AllArticlesInTheEnglishDictionaryFollowsTheDirection) {
  b.addHeadword({.druckwort = "Willkommen"});
  const qint64 en = b.addEnglish("house", 'E', "Haus");
  const qint64 de = b.addEnglish("Haus", 'D', "house");
  Starten();
  Bereich("Englischlex");
  Englisch_Richtung = "Deutsch";
  K().Alle_Artikel_in_Druckwortliste();
  EXPECT_EQ(Auswahl_IDs(), QStringList{QString::number(de)});
  Englisch_Richtung = "Englisch";
  K().Alle_Artikel_in_Druckwortliste();
  EXPECT_EQ(Auswahl_IDs(), QStringList{QString::number(en)});
}

}  // namespace
}  // namespace kb
