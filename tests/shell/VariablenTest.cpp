// Variablen_Zuruecksetzen: after a start at 1024 x 768 and a session's worth
// of changes, every global is back at the value the program starts with.
#include "ShellTestSupport.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

using namespace shelltest;

namespace {

TEST_F(ShellTest, VariablenZuruecksetzenGivesEveryGlobalItsStartValue) {
  Vorbereiten(Standardinstallation(), 1024, 768);
  Datenbanken_Oeffnen();
  Verlauf_Laden();
  RS_Auswahl = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Druckwort"));
  // What the start set, checked so that the reset below has something to undo.
  ASSERT_TRUE(DB_Lexikon && DB_Support && RS_Programm);
  ASSERT_FALSE(App_Pfad.isEmpty() || Support_Pfad.isEmpty() || Programm_Titel.isEmpty());
  ASSERT_NE(Skalierung, 1.0);
  ASSERT_NE(Design_Breite, 800);
  // What the windows change while the program runs.
  Verlauf_Liste[3].Text = QStringLiteral("Igel");
  Verlauf_Anzahl = 4;
  Verlauf_Position = 2;
  Nicht_Verlauf = true;
  Englisch_Richtung = QStringLiteral("Deutsch");
  Zeilenumbruch = QStringLiteral("\n");
  Aktive_Seite = QStringLiteral("Lexikon");
  Suchbegriff1 = Suchbegriff2 = QStringLiteral("Igel");
  Sprungziele[7] = 12;
  Artikel_Startzeile = 3.5;
  Darstellung_Bereit = false;
  Medienauswahl[2] = true;
  Lexikon_Farbe2 = 99;
  Hauptfenster_Handle = 5;
  Listen_Scrollrichtung = -1;
  MM_Takt.store(17);
  Referat_speichern = Referat_drucken = Kalenderblatt_drucken = true;
  Spielerzahl = 2;
  Sound_an = false;
  Name_Spieler2 = QStringLiteral("Igel");
  Punkte_Spieler1 = 4;
  Frage_laeuft = true;

  Variablen_Zuruecksetzen();

  for (const auto* db : {&DB_Lexikon, &DB_Hotspot, &DB_Support}) EXPECT_FALSE(*db);
  for (const auto* rs : {&RS_Auswahl, &RS_Artikel, &RS_Themenseiten_Menu, &RS_Hotspot_Seite, &RS_Memos,
                         &RS_Referate, &RS_Verlauf, &RS_Gliederung, &RS_Programm, &RS_Dia_Ablauf, &RS_Hilfe})
    EXPECT_FALSE(*rs);
  for (const QString* s :
       {&App_Pfad, &Medien_Pfad, &Support_Pfad, &Support_800x600_Pfad, &Support_1024x768_Pfad, &Ordner_Bilder,
        &Ordner_Texte, &Programm_Titel, &Programm_Version, &Starteintrag, &Aktive_Seite, &Naechstes_Lexikon,
        &Sondermodus_Kennung})
    EXPECT_TRUE(s->isEmpty()) << s->toStdString();
  EXPECT_EQ(Bildschirm_Breite, 0);
  EXPECT_FALSE(Referat_speichern || Referat_drucken || Kalenderblatt_drucken);
  EXPECT_EQ(Twips_pro_Pixel, 15);
  EXPECT_EQ(Design_Breite, 800);
  EXPECT_EQ(Design_Hoehe, 600);
  EXPECT_EQ(Skalierung, 1.0);
  EXPECT_EQ(Titelschrift, 12);
  EXPECT_EQ(Grundschrift, 10);
  EXPECT_EQ(Titelleiste_Schriftgroesse, 10);
  EXPECT_EQ(Lexikon_Farbtabelle1, (std::array<long, 11>{}));
  EXPECT_EQ(Lexikon_Farbe2, 0);
  EXPECT_EQ(Spielerzahl, 1);
  EXPECT_TRUE(Sound_an);
  EXPECT_EQ(Name_Spieler2, QStringLiteral("Spieler 2"));
  EXPECT_EQ(Punkte_Spieler1, 0);
  EXPECT_FALSE(Frage_laeuft);
  EXPECT_EQ(Medienauswahl, (std::array<bool, 7>{}));
  EXPECT_TRUE(Verlauf_Liste[3].Text.isEmpty());
  EXPECT_EQ(Verlauf_Anzahl, 0);
  EXPECT_EQ(Verlauf_Position, 0);
  EXPECT_FALSE(Nicht_Verlauf);
  EXPECT_EQ(Zeilenumbruch, QStringLiteral("\r\n"));
  EXPECT_EQ(Englisch_Richtung, QStringLiteral("Englisch"));
  EXPECT_EQ(Suchbegriff1, QStringLiteral("xxyxx"));
  EXPECT_EQ(Suchbegriff2, QStringLiteral("xxyxx"));
  EXPECT_EQ(Sprungziele[7], 0);
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_TRUE(Darstellung_Bereit);
  EXPECT_EQ(Hauptfenster_Handle, 0);
  EXPECT_EQ(Listen_Scrollrichtung, 0);
  EXPECT_EQ(MM_Takt.load(), 0);
}

}  // namespace
