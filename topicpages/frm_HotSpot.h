// The topic page frm_HotSpot: a page picture or a scrolling panorama with
// hotspots read from one table of Hotspot.mdb (RS_Hotspot_Seite). Pointing at
// a hotspot shows its hover pictures, clicking it runs its click tags (an
// article in the main window, another page, a fixed text, the article window,
// a pop-up, the page's own article panel, a medium). The menu bar holds the
// back button, the history buttons, minimise and close.
//
// One class in several files: _Layout (load, layout, window buttons, pop-up
// menu), _Seite (initialisation, hit test, panorama), _Klick (click tags),
// _Hover (hover check), _Verlauf (history), _Medien (floating media windows),
// _Panel (article panel).
//
// Units: the window and the panel's children measure in twips; HotSpot_Pic,
// the panorama bar, Submenu and pic_Streifen in pixels.
#pragma once

#include <QString>
#include <array>

#include "markup/Medienfenster_Steuerelemente.h"
#include "markup/Seiten_Scrollen.h"
#include "markup/Seiten_Steuerelemente.h"
#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"

class frm_HotSpot : public plat::Form {
 public:
  frm_HotSpot();

  // ===================== Public procedures =====================
  // Builds the page whose table RS_Hotspot_Seite holds. Afterwards
  // CD_Suche_abgebrochen tells whether the user cancelled a disc prompt (the
  // page has then gone back to the main window). Returns false when the page
  // could not be read completely (the page shows as far as it was built).
  bool Hotspot_Seite_Initialisieren();

  // ===================== Controls =====================
  plat::Ctl<plat::PictureBox> Hintergrund_oben{this, "Hintergrund_oben"};
  plat::Ctl<plat::PictureBox> Menubalken{this, "Menubalken"};
  plat::Ctl<plat::PictureButton> btn_Zurueck{this, "btn_Zurueck"};
  plat::ControlArray<plat::PictureButton> btn_Navigation{this, "btn_Navigation", {0, 1, 2}};
  plat::Ctl<plat::PictureBox> pic_Minimieren{this, "pic_Minimieren"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_A{this, "pic_Minimieren_A"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_B{this, "pic_Minimieren_B"};
  plat::Ctl<plat::PictureButton> btn_Ende{this, "btn_Ende"};

  // Page picture with hover pictures, article panel and fixed text box.
  plat::Ctl<plat::PictureBox> HotSpot_Pic{this, "HotSpot_Pic"};
  plat::ControlArray<plat::PictureBox> HotSpot_MM_Pic{
      this, "HotSpot_MM_Pic", HotSpot_Pic, {0, 1, 2, 3, 4, 5, 6, 7}};
  plat::Ctl<plat::RichTextBox> Feste_RTFBox{this, "Feste_RTFBox", HotSpot_Pic};
  plat::Ctl<plat::PictureBox> Lexikon_Seite{this, "Lexikon_Seite", HotSpot_Pic};
  plat::Ctl<plat::Label> Headline{this, "Headline", Lexikon_Seite};
  plat::Ctl<plat::LineControl> Line1{this, "Line1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> Seite{this, "Seite", Lexikon_Seite};
  plat::Ctl<plat::PictureButton> btn_Artikel_Oben{this, "btn_Artikel_Oben", Lexikon_Seite};
  plat::ControlArray<plat::PictureButton> btn_Artikel_Unten{this, "btn_Artikel_Unten", Lexikon_Seite, {0, 1}};
  plat::Ctl<plat::PictureBox> S_HG1{this, "S_HG1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> S_VG1{this, "S_VG1", S_HG1};

  // Panorama bar and the hidden strip holder.
  plat::Ctl<plat::PictureBox> pic_Streifen{this, "pic_Streifen"};
  plat::Ctl<plat::PictureBox> pic_Scroll_Container{this, "pic_Scroll_Container"};
  plat::Ctl<plat::PictureButton> btn_Scroll_Links{this, "btn_Scroll_Links", pic_Scroll_Container};
  plat::Ctl<plat::PictureButton> btn_Scroll_Rechts{this, "btn_Scroll_Rechts", pic_Scroll_Container};
  plat::Ctl<plat::PictureBox> pic_Scroll_Pos{this, "pic_Scroll_Pos", pic_Scroll_Container};
  plat::Ctl<plat::PictureBox> pic_Scroll_Block{this, "pic_Scroll_Block", pic_Scroll_Pos};

  // Pop-up text of a POP tag.
  plat::Ctl<plat::PictureBox> PopUp_Container{this, "PopUp_Container"};
  plat::Ctl<plat::Label> PopUp_Label{this, "PopUp_Label", PopUp_Container};

  // Carrier of a medium request, and the templates of the floating media windows.
  plat::ControlArray<plat::PictureBox> Media_Item{this, "Media_Item"};
  plat::ControlArray<plat::PictureBox> Media_Titel{this, "Media_Titel"};
  plat::ControlArray<plat::PictureBox> Bild{this, "Bild"};
  plat::ControlArray<plat::RichTextBox> Media_RTF{this, "Media_RTF"};
  plat::ControlArray<plat::PictureButton> btn_Media_Play{this, "btn_Media_Play"};
  plat::ControlArray<plat::PictureButton> btn_Media_Pause{this, "btn_Media_Pause"};
  plat::ControlArray<plat::PictureButton> btn_Media_Stop{this, "btn_Media_Stop"};
  plat::ControlArray<plat::PictureButton> btn_Medium_kopieren{this, "btn_Medium_kopieren"};
  plat::ControlArray<plat::PictureButton> btn_Medium_schliessen{this, "btn_Medium_schliessen"};

  // History menu, in front of everything.
  plat::Ctl<plat::PictureBox> Submenu{this, "Submenu"};

  // Timer1 hover check (100 ms), Timer2 panel arrow repeat, Timer3 panorama
  // auto-scroll, Timer4 redraw permit (50 ms).
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  plat::Ctl<plat::Timer> Timer2{this, "Timer2"};
  plat::Ctl<plat::Timer> Timer3{this, "Timer3"};
  plat::Ctl<plat::Timer> Timer4{this, "Timer4"};

  // ===================== Page state =====================
  struct Hotspot_Eintrag {
    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    float Satzposition = 0;
  };
  static constexpr int Hotspot_Hoechstzahl = 251;
  std::array<Hotspot_Eintrag, Hotspot_Hoechstzahl> Hotspots{};
  int Hotspot_Anzahl = 0;
  struct Punkt {
    float x = 0, y = 0;
  };
  Punkt Mausposition;
  int MM_Pic_Anzahl = 0;
  long Panorama_Versatz = 0;
  int Panorama_Laenge = 0;
  int Panorama_Richtung = 1;
  QString Streifen_Basis;
  QString Streifen_Endung;

  // Pop-up menu state.
  std::array<QString, 101> Submenu_Texte{};
  int Submenu_Letzte_Zeile = -1;

  // Drag of a floating media window.
  bool Media_Ziehen = false;
  double Media_Griff_X = 0, Media_Griff_Y = 0;
  int Media_Zug_Zaehler = 0;

  // The panel's track or thumb is held.
  bool Rollbalken_Ziehen = false;

  // ===================== Handlers and procedures =====================
  // --- layout and window buttons (_Layout) ---
  void Form_an_Aufloesung_anpassen();
  void btn_Ende_MouseDown();
  void btn_Zurueck_MouseDown();
  // After a declined disc prompt: back to the main window, the flag still set.
  bool Abgelehnt_Zurueck();
  void pic_Minimieren_MouseDown();
  void pic_Minimieren_MouseMove(double X, double Y);
  void Submenu_Leeren();
  void Submenu_Eintrag(const QString& Text, int Zeile);
  void Submenu_Breite(double Breite);
  void Submenu_Anzeigen(double X, double Y);

  // --- page (_Seite) ---
  int Hotspot_Treffer(int x, int y) const;
  void Panorama_Zeichnen();
  void Panorama_Block_Setzen();
  void Panorama_Links();
  void Panorama_Rechts();
  void Timer3_Timer();
  void Balken_Klick(double x);
  // The media root of the strips; false when the disc prompt was cancelled.
  bool Streifen_Orten(QString& Wurzel);
  // Loads strip k into pic_Streifen.
  void Streifen_Laden(const QString& Wurzel, long k);

  // --- clicks (_Klick) ---
  void HotSpot_Pic_MouseDown(int Button, int Shift, double X, double Y);
  // Runs one click tag; false ends the walk.
  bool Tag_Ausfuehren(const QString& Tag);
  bool Artikel_Link_Tag(const QString& Id);
  bool Themenseite_Tag(const QString& Tabelle);
  bool Fester_Text_Tag(const QString& Tag);
  void Artikelfenster_Tag(const QString& Tag);
  void PopUp_Tag(const QString& Tag);
  void Panel_Tag(const QString& Tag);
  void Medium_Tag(const QString& Tag);

  // --- hover (_Hover) ---
  void HotSpot_Pic_MouseMove(int Button, int Shift, double X, double Y);
  void Hover_Pruefen();
  void Hover_Zuruecksetzen();

  // --- history (_Verlauf) ---
  void btn_Navigation_MouseDown(int Index);
  void btn_Navigation_MouseLeave();
  void Submenu_MouseMove(int Button, int Shift, double X, double Y);
  void Submenu_MouseDown(int Button, int Shift, double X, double Y);
  void Verlauf_Springen(int Position);
  void Themenseite_anzeigen(const QString& Name);

  // --- floating media windows (_Medien) ---
  Medienfenster_Steuerelemente Medienhost();
  void btn_Medium_kopieren_MouseDown(int i);
  void btn_Medium_schliessen_MouseDown(int i);
  void Media_Titel_MouseDown(int i, int Button, double X, double Y);
  void Media_Titel_MouseMove(int i, double X, double Y);
  void Media_Titel_MouseUp(int i, int Button);

  // --- article panel (_Panel) ---
  Seiten_Steuerelemente Seitenhost();
  void Lexikon_Seite_Platzieren(double Links, double Oben, double Breite, double Hoehe);
  void Panel_Neu_Zeichnen();
  void Seite_MouseDown(int Button, int Shift, double X, double Y);
  void Seite_MouseMove(int Button, int Shift, double X, double Y);
  // The shared page scrolling on the panel (arrows, track, thumb, anchors).
  Seiten_Scrollen Scrollen();
  void Timer2_Timer();

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  // Set while a tag of the current click unloaded the page: the walk stops.
  bool Entladen_ = false;
  void Form_Unload(bool& Cancel) override;
};

frm_HotSpot& frm_HotSpot_();
