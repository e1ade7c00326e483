// The globals that the encyclopedia's windows share, set up at start. Each
// keeps the name, the type and the start value the windows rely on; a window
// that needs a global of its own adds it here, not in its class, and adds it
// to Variablen_Zuruecksetzen (mod_Variablen.cpp) with the same start value.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

// --- Folders (set by Main) ---
inline QString App_Pfad;     // the installation folder as the system reports it
inline QString Medien_Pfad;  // media root of the last Medium_Suchen
inline QString Support_Pfad;
inline QString Support_800x600_Pfad;
inline QString Support_1024x768_Pfad;
inline QString Ordner_3DObjekte;
inline QString Ordner_Bilder;
inline QString Ordner_Sounds;
inline QString Ordner_Videos;
inline QString Ordner_Texte;
inline QString Ordner_Hotspot;
inline QString Ordner_Slideshow;
inline QString Ordner_Quiz_Bilder;
inline QString Ordner_Quiz_Sounds;

// --- Screen and scale ---
inline double Bildschirm_Breite = 0;
inline double Bildschirm_Hoehe = 0;
inline double Twips_pro_Pixel = 15;
inline double Design_Breite = 800;
inline double Design_Hoehe = 600;
inline double Skalierung = 1.0;
inline double Titelschrift = 12;
inline double Grundschrift = 10;
inline int Titelleiste_Schriftgroesse = 10;
inline long Linienfarbe = 0;

// --- Databases and shared recordsets ---
inline std::shared_ptr<plat::Database> DB_Lexikon;
inline std::shared_ptr<plat::Database> DB_Hotspot;
inline std::shared_ptr<plat::Database> DB_Support;
inline std::shared_ptr<plat::Recordset> RS_Auswahl;
inline std::shared_ptr<plat::Recordset> RS_Artikel;
inline std::shared_ptr<plat::Recordset> RS_Themenseiten_Menu;
inline std::shared_ptr<plat::Recordset> RS_Hotspot_Seite;
inline std::shared_ptr<plat::Recordset> RS_Memos;
inline std::shared_ptr<plat::Recordset> RS_Referate;
inline std::shared_ptr<plat::Recordset> RS_Verlauf;
inline std::shared_ptr<plat::Recordset> RS_Gliederung;
inline std::shared_ptr<plat::Recordset> RS_Programm;
inline std::shared_ptr<plat::Recordset> RS_Dia_Ablauf;
inline std::shared_ptr<plat::Recordset> RS_Hilfe;  // topics of frm_Hilfe's mode

// --- Settings from table Programm ---
inline QString Programm_Titel;
inline QString Programm_Version;
inline bool Update_anzeigen = false;
inline bool Startseite_anzeigen = false;
inline QString Starteintrag;
inline int CD_DVD_Selector = 0;
// The edition's media kinds (Bild, Klang, Video, Objekt3D, Zusatztext,
// Internetlink) and, as seventh, a copy of Update_anzeigen.
inline std::array<bool, 7> Medienauswahl{};
inline std::array<long, 11> Lexikon_Farbtabelle1{};
inline std::array<long, 11> Lexikon_Farbtabelle2{};
inline std::array<long, 11> Lexikon_Farbtabelle3{};
inline long Lexikon_Farbe1 = 0;
inline long Lexikon_Farbe2 = 0;
inline long Lexikon_Farbe3 = 0;

// --- History ---
struct Verlauf_Eintrag {
  double Eintrag = 0;  // article ID, or the topic page's ID for code 8
  quint8 Lexikon = 0;  // the section's Verlauf_Code
  QString Text;        // what the history menu shows
  QString Zusatz;      // direction for code 2, section key for code 8
};
inline std::array<Verlauf_Eintrag, 22> Verlauf_Liste{};
inline int Verlauf_Anzahl = 0;
inline int Verlauf_Position = 0;
inline bool Nicht_Verlauf = false;

// --- Media location ---
inline bool CD_Suche_abgebrochen = false;
inline bool Keine_Vorschaubilder = false;

// --- Pages, dialogs and the minimise protocol ---
inline QString Zeilenumbruch = QStringLiteral("\r\n");
inline bool Antwort_Ja = false;
inline bool Beenden_offen = false;
inline QString Aktive_Seite;
inline bool Minimieren_laeuft = false;
inline QString Englisch_Richtung = QStringLiteral("Englisch");
inline QString Naechstes_Lexikon;
inline bool Listenposition_halten = false;
inline QString Sondermodus_Kennung;
// Set by their callers right around the modal showing of the save dialog and
// the print preview: the dialog then takes the paper manager's editor or the
// calendar's Ausdruck.rtf instead of the main window's article.
inline bool Referat_speichern = false;
inline bool Referat_drucken = false;
inline bool Kalenderblatt_drucken = false;

// --- Renderer state shared with the scroll handlers ---
inline int Nur_Neuzeichnen = 0;
inline float Artikel_Startzeile = 0;
inline float Artikel_Zeilenzahl = 0;
inline int Artikel_Sichtzeilen = 0;
inline std::array<float, 201> Sprungziele{};
inline long Seiten_Textfarbe = 0;
inline bool Links_Gesperrt = false;
inline QString Suchbegriff1 = QStringLiteral("xxyxx");
inline QString Suchbegriff2 = QStringLiteral("xxyxx");

// --- Main window state shared with other windows ---
inline qintptr Hauptfenster_Handle = 0;
inline double Listen_Schriftgroesse = 0;
inline double Submenu_Schriftgroesse = 0;
inline double Submenu_Zeilenhoehe = 0;
inline int Listen_Scrollrichtung = 0;
inline int Artikel_Scrollrichtung = 0;
inline bool Darstellung_Bereit = true;
inline long Zusatz_Hintergrundfarbe = 0;

// --- Quiz: the question store and the state of the game ---
inline std::shared_ptr<plat::Database> DB_Quiz;
inline std::shared_ptr<plat::Recordset> RS_Quizfragen;  // its current row is the question on screen
inline int Spielerzahl = 1;
inline int Fragen_pro_Spieler = 10;
inline int Zeit_pro_Frage = 30;  // seconds
inline bool Sound_an = true;
inline QString Name_Spieler1 = QStringLiteral("Spieler 1");
inline QString Name_Spieler2 = QStringLiteral("Spieler 2");
inline int Aktueller_Spieler = 0;  // 1 or 2; 0 while no game is under way
inline int Restfragen_Spieler1 = 0;
inline int Restfragen_Spieler2 = 0;
inline float Punkte_Spieler1 = 0;  // always equal to Richtig_Spieler1
inline float Punkte_Spieler2 = 0;
inline float Richtig_Spieler1 = 0;
inline float Richtig_Spieler2 = 0;
inline float Restzeit_Zehntel = 0;
inline bool Frage_laeuft = false;  // the countdown runs and an answer is accepted

// --- Multimedia timer: the only state touched from the timer's thread ---
// Ticks of MM_Takt_Rueckruf; the slide show reads and resets it (load, store).
inline std::atomic<long> MM_Takt{0};

// Puts every global of this header back to its start value: recordsets and
// databases released, texts and numbers as at the program's start. Tests call
// it between cases so that no case sees what another left behind.
void Variablen_Zuruecksetzen();
