#include "shell/mod_Variablen.h"

namespace {

template <class T>
void Zuruecksetzen(T& Wert) {
  Wert = T{};
}

template <class... T>
void Zuruecksetzen(T&... Werte) {
  (Zuruecksetzen(Werte), ...);
}

}  // namespace

void Variablen_Zuruecksetzen() {
  // Recordsets before the databases they were opened on.
  Zuruecksetzen(RS_Auswahl, RS_Artikel, RS_Themenseiten_Menu, RS_Hotspot_Seite, RS_Memos, RS_Referate,
                RS_Verlauf, RS_Gliederung, RS_Programm, RS_Dia_Ablauf, RS_Hilfe);
  Zuruecksetzen(DB_Lexikon, DB_Hotspot, DB_Support);

  Zuruecksetzen(App_Pfad, Medien_Pfad, Support_Pfad, Support_800x600_Pfad, Support_1024x768_Pfad,
                Ordner_3DObjekte, Ordner_Bilder, Ordner_Sounds, Ordner_Videos, Ordner_Texte, Ordner_Hotspot,
                Ordner_Slideshow, Ordner_Quiz_Bilder, Ordner_Quiz_Sounds);

  Zuruecksetzen(Bildschirm_Breite, Bildschirm_Hoehe, Linienfarbe);
  Twips_pro_Pixel = 15;
  Design_Breite = 800;
  Design_Hoehe = 600;
  Skalierung = 1.0;
  Titelschrift = 12;
  Grundschrift = 10;
  Titelleiste_Schriftgroesse = 10;

  Zuruecksetzen(Programm_Titel, Programm_Version, Update_anzeigen, Startseite_anzeigen, Starteintrag,
                CD_DVD_Selector, Medienauswahl, Lexikon_Farbtabelle1, Lexikon_Farbtabelle2,
                Lexikon_Farbtabelle3, Lexikon_Farbe1, Lexikon_Farbe2, Lexikon_Farbe3);

  Zuruecksetzen(Verlauf_Liste, Verlauf_Anzahl, Verlauf_Position, Nicht_Verlauf);

  Zuruecksetzen(CD_Suche_abgebrochen, Keine_Vorschaubilder);

  Zeilenumbruch = QStringLiteral("\r\n");
  Englisch_Richtung = QStringLiteral("Englisch");
  Zuruecksetzen(Antwort_Ja, Beenden_offen, Aktive_Seite, Minimieren_laeuft, Naechstes_Lexikon,
                Listenposition_halten, Sondermodus_Kennung);
  Zuruecksetzen(Referat_speichern, Referat_drucken, Kalenderblatt_drucken);

  Zuruecksetzen(Nur_Neuzeichnen, Artikel_Startzeile, Artikel_Zeilenzahl, Artikel_Sichtzeilen, Sprungziele,
                Seiten_Textfarbe, Links_Gesperrt);
  Suchbegriff1 = QStringLiteral("xxyxx");
  Suchbegriff2 = QStringLiteral("xxyxx");

  Zuruecksetzen(Hauptfenster_Handle, Listen_Schriftgroesse, Submenu_Schriftgroesse, Submenu_Zeilenhoehe,
                Listen_Scrollrichtung, Artikel_Scrollrichtung, Zusatz_Hintergrundfarbe);
  Darstellung_Bereit = true;

  Zuruecksetzen(RS_Quizfragen, DB_Quiz);
  Spielerzahl = 1;
  Fragen_pro_Spieler = 10;
  Zeit_pro_Frage = 30;
  Sound_an = true;
  Name_Spieler1 = QStringLiteral("Spieler 1");
  Name_Spieler2 = QStringLiteral("Spieler 2");
  Zuruecksetzen(Aktueller_Spieler, Restfragen_Spieler1, Restfragen_Spieler2, Punkte_Spieler1, Punkte_Spieler2,
                Richtig_Spieler1, Richtig_Spieler2, Restzeit_Zehntel, Frage_laeuft);

  MM_Takt.store(0);
}
