// Load, design values and layout of the topic page by screen resolution; its
// window buttons (close, back to the main window, minimise) and the pop-up
// menu box that the history menu draws into.
#include "mainwindow/core/Kernbuch_Schalter.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Vb.h"
#include "shell/Dialograhmen.h"
#include "shell/frm_Beenden.h"
#include "shell/frm_Minimieren.h"
#include "shell/mod_Variablen.h"
#include "topicpages/frm_HotSpot.h"

using plat::Fix;
using plat::rgb;

namespace {

// Builds and scales the topic page window in two passes and draws its menu box. The constructor
// binds the events once, Design writes unscaled values and clears the page state, and Form_Load
// then calls Form_an_Aufloesung_anpassen, which loads the bitmaps and multiplies several of those
// values in place by Skalierung. That second pass therefore needs a fresh Design before it, or
// sizes would be scaled twice. The menu is filled from outside: Submenu_Leeren, one
// Submenu_Eintrag per row, Submenu_Breite, then Submenu_Anzeigen to draw and show it.
double tppx() { return plat::Screen::TwipsPerPixelX(); }
double tppy() { return plat::Screen::TwipsPerPixelY(); }
// Design pixels times Skalierung in twips of the window.
double tx(double px) { return px * Skalierung * tppx(); }
// With Skalierung 1.28 and 15 twips per pixel, ty(93.75) is 120 pixels, so 1800 twips.
double ty(double px) { return px * Skalierung * tppy(); }

void setFont(plat::Control* c, const QString& name, double size) {
  c->setFontName(name);
  c->setFontSize(size);
}

// A picture box that shows only its picture and sizes itself to it.
void pictureHolder(plat::PictureBox* p, bool visible = true) {
  p->setAutoSize(true);
  p->setBorderStyle(0);
  p->setVisible(visible);
}

// Pixel scale governs what happens inside the box, such as drawing and mouse positions; its own
// Move calls may still need twips, hence the tppx factors in Design.
void pixelBox(plat::PictureBox* p) {
  p->setScaleMode(plat::ScaleMode::Pixels);
  p->setBorderStyle(0);
}

}  // namespace

// One window object serves the whole program run. It outlives Unload, so members keep their values
// until Design resets them.
frm_HotSpot& frm_HotSpot_() {
  static frm_HotSpot Fenster;
  return Fenster;
}

// Handlers are bound here and not again on a later load; whatever must be fresh per load belongs
// in Design.
frm_HotSpot::frm_HotSpot() : Form(QStringLiteral("frm_HotSpot")) {
  btn_Ende.MouseDown = [this](int, int, double, double) { btn_Ende_MouseDown(); };
  btn_Zurueck.MouseDown = [this](int, int, double, double) { btn_Zurueck_MouseDown(); };
  pic_Minimieren.MouseDown = [this](int, int, double, double) { pic_Minimieren_MouseDown(); };
  pic_Minimieren.MouseMove = [this](int, int, double X, double Y) { pic_Minimieren_MouseMove(X, Y); };
  btn_Navigation.MouseDown = [this](int i, int, int, double, double) { btn_Navigation_MouseDown(i); };
  btn_Navigation.MouseLeave = [this](int) { btn_Navigation_MouseLeave(); };
  Submenu.MouseMove = plat::handler(this, &frm_HotSpot::Submenu_MouseMove);
  Submenu.MouseDown = plat::handler(this, &frm_HotSpot::Submenu_MouseDown);

  HotSpot_Pic.MouseDown = plat::handler(this, &frm_HotSpot::HotSpot_Pic_MouseDown);
  HotSpot_Pic.MouseMove = plat::handler(this, &frm_HotSpot::HotSpot_Pic_MouseMove);
  // A press on a hover picture is a press on the page at the same place.
  HotSpot_MM_Pic.MouseDown = [this](int i, int Button, int Shift, double X, double Y) {
    // The sum turns a position inside the hover picture into one on the page: Left 100 and X 7
    // give 107. Panorama_Versatz must not be added here, because HotSpot_Pic_MouseDown adds it
    // itself.
    plat::PictureBox* p = HotSpot_MM_Pic(i);
    HotSpot_Pic_MouseDown(Button, Shift, p->Left() + X, p->Top() + Y);
  };
  // A change of the fixed text (a load or an edit) hides the box.
  Feste_RTFBox.Change = [this] { Feste_RTFBox->setVisible(false); };
  Timer1.Timer = [this] { Hover_Pruefen(); };

  // Resting the pointer on an arrow is enough to scroll; no press is needed. The direction is set
  // before the timer starts, and the 35 ms interval replaces the 5 ms from Design.
  btn_Scroll_Links.MouseEnter = [this] {
    Panorama_Richtung = -1;
    Timer3->setInterval(35);
    Timer3->setEnabled(true);
  };
  btn_Scroll_Rechts.MouseEnter = [this] {
    Panorama_Richtung = 1;
    Timer3->setInterval(35);
    Timer3->setEnabled(true);
  };
  btn_Scroll_Links.MouseLeave = [this] { Timer3->setEnabled(false); };
  btn_Scroll_Rechts.MouseLeave = [this] { Timer3->setEnabled(false); };
  Timer3.Timer = [this] { Timer3_Timer(); };
  pic_Scroll_Pos.MouseDown = [this](int, int, double X, double) { Balken_Klick(X); };
  pic_Scroll_Block.MouseDown = [this](int, int, double X, double) {
    Balken_Klick(X * tppx() + pic_Scroll_Block->Left());
  };

  btn_Media_Play.MouseDown = [this](int i, int, int, double, double) { Medium_Abspielen(i, Medienhost()); };
  btn_Media_Pause.MouseDown = [this](int i, int, int, double, double) { Medium_Pausieren(i, Medienhost()); };
  btn_Media_Stop.MouseDown = [this](int i, int, int, double, double) { Medium_Stoppen(i, Medienhost()); };
  btn_Medium_kopieren.MouseDown = [this](int i, int, int, double, double) {
    btn_Medium_kopieren_MouseDown(i);
  };
  btn_Medium_schliessen.MouseDown = [this](int i, int, int, double, double) {
    btn_Medium_schliessen_MouseDown(i);
  };
  Media_Titel.MouseDown = [this](int i, int Button, int, double X, double Y) {
    Media_Titel_MouseDown(i, Button, X, Y);
  };
  // The button state is dropped because a drag is recognised by Media_Ziehen, which the press sets
  // and the release clears.
  Media_Titel.MouseMove = [this](int i, int, int, double X, double Y) { Media_Titel_MouseMove(i, X, Y); };
  Media_Titel.MouseUp = [this](int i, int Button, int, double, double) { Media_Titel_MouseUp(i, Button); };

  Seite.MouseDown = plat::handler(this, &frm_HotSpot::Seite_MouseDown);
  Seite.MouseMove = plat::handler(this, &frm_HotSpot::Seite_MouseMove);
  Rollsteuerung_Binden(*this);
  Timer2.Timer = [this] { Timer2_Timer(); };
  Timer4.Timer = [] { Seiten_Scrollen::Darstellung_Erlauben(); };
}

void frm_HotSpot::Design() {
  // The page state starts afresh with every load, as the controls do.
  Hotspot_Anzahl = 0;
  Mausposition = {};
  MM_Pic_Anzahl = 0;
  Panorama_Versatz = 0;
  Submenu_Texte.fill(QString());
  Submenu_Letzte_Zeile = -1;
  Media_Ziehen = false;
  Media_Zug_Zaehler = 0;
  Rollbalken_Ziehen = false;
  // Form_Unload sets this flag on the same object; left true, it would end the next click on a
  // page after its first tag.
  Entladen_ = false;

  setBorderStyle(0);
  setTitleBar(false);
  setShowInTaskbar(true);  // a page, which the user switches to
  setStartUpPosition(2);
  setCaption(QStringLiteral("Lexikon"));
  setFont(surface(), QStringLiteral("Arial"), 9.75);

  pictureHolder(Hintergrund_oben);
  pictureHolder(Menubalken);
  btn_Zurueck->setToolTipText(QStringLiteral("zurück zum Lexikon"));
  btn_Navigation(0)->setToolTipText(QStringLiteral("zurück"));
  btn_Navigation(1)->setToolTipText(QStringLiteral("vorwärts"));
  btn_Navigation(2)->setToolTipText(QStringLiteral("Verlauf"));
  pictureHolder(pic_Minimieren);
  pic_Minimieren->setToolTipText(QStringLiteral("minimieren"));
  pictureHolder(pic_Minimieren_A, false);
  pictureHolder(pic_Minimieren_B, false);
  btn_Ende->setToolTipText(QStringLiteral("schließen"));

  pixelBox(Submenu);
  // Must follow pixelBox, which takes the border away. Submenu_Anzeigen measures this border when
  // it computes the height.
  Submenu->setBorderStyle(1);
  Submenu->setBackColor(plat::sysColor::Window);
  Submenu->setForeColor(plat::sysColor::WindowText);
  setFont(Submenu, QStringLiteral("Arial"), 9.75);
  Submenu->Move(0, 0, 161 * tppx(), 101 * tppy());
  Submenu->hide();

  pixelBox(HotSpot_Pic);
  HotSpot_Pic->setBackColor(rgb(255, 255, 255));
  // The page picture is not resized for larger windows, so a click's pixel position reaches the
  // hotspot search without being divided by Skalierung.
  HotSpot_Pic->Move(0, 112 * tppy(), 800 * tppx(), 449 * tppy());
  for (int i = 0; i < 8; ++i) {
    plat::PictureBox* p = HotSpot_MM_Pic(i);
    pictureHolder(p, false);
    p->setScaleMode(plat::ScaleMode::Pixels);
    p->setBackColor(plat::sysColor::ButtonFace);
    p->setTag(i <= 4 ? QStringLiteral("-1") : QString());
  }
  // Given without a twips factor, these numbers fit inside the 800 by 449 page: 236 + 561 = 797
  // and 4 + 441 = 445.
  plat::Props(Feste_RTFBox).Move(236, 4, 561, 441);
  Feste_RTFBox->hide();
  pictureHolder(pic_Streifen, false);
  pic_Streifen->setScaleMode(plat::ScaleMode::Pixels);

  pixelBox(pic_Scroll_Container);
  pic_Scroll_Container->Move(0, 0, 785 * tppx(), 21 * tppy());
  pic_Scroll_Container->hide();
  pic_Scroll_Pos->setBorderStyle(0);
  pic_Scroll_Block->setBorderStyle(0);
  pic_Scroll_Block->setBackColor(rgb(50, 150, 192));
  Timer3->setInterval(5);
  Timer3->setEnabled(false);

  PopUp_Container->setBorderStyle(0);
  PopUp_Container->setBackColor(rgb(255, 255, 225));
  PopUp_Container->Move(0, 0, 209 * tppx(), 65 * tppy());
  PopUp_Container->hide();
  setFont(PopUp_Label, QStringLiteral("Arial"), 8.25);
  PopUp_Label->setWordWrap(true);
  PopUp_Label->setBackStyle(0);
  // Article text may contain an ampersand; with mnemonics on, it would vanish and underline the
  // next letter.
  PopUp_Label->setUseMnemonic(false);
  // The margins are even: 8 + 193 + 8 gives the container's 209 pixels. PopUp_Tag relies on this
  // Left when it recomputes the label width.
  PopUp_Label->Move(8 * tppx(), 8 * tppy(), 193 * tppx(), 13 * tppy());

  // The article panel, hidden until a FIX tag places it.
  Lexikon_Seite->setBorderStyle(1);
  Lexikon_Seite->setBackColor(rgb(255, 255, 255));
  Lexikon_Seite->hide();
  setFont(Headline, QStringLiteral("Arial"), 14.25);
  Headline->setWordWrap(true);
  Headline->setAutoSize(true);
  Headline->setUseMnemonic(false);
  Headline->setBackStyle(0);
  Seite->setBorderStyle(0);
  // Keeps what is drawn on the panel page, so it survives being covered and uncovered.
  Seite->setAutoRedraw(true);
  Seite->setBackColor(rgb(255, 255, 255));
  setFont(Seite, QStringLiteral("Arial"), 11.25);
  S_HG1->setBorderStyle(0);
  S_VG1->setBorderStyle(0);

  Media_Item(0)->hide();
  pictureHolder(Media_Titel(0), false);
  setFont(Media_Titel(0), QStringLiteral("Arial"), 8.25);
  Media_Titel(0)->setBackColor(rgb(192, 192, 255));
  pictureHolder(Bild(0), false);
  Bild(0)->setBorderStyle(1);
  setFont(Bild(0), QStringLiteral("MS Sans Serif"), 8.25);
  plat::Props(Media_RTF(0)).Move(0, 0, 333 * tppx(), 21 * tppy());
  Media_RTF(0)->hide();
  for (auto* b : {btn_Media_Play(0), btn_Media_Pause(0), btn_Media_Stop(0), btn_Medium_kopieren(0),
                  btn_Medium_schliessen(0)})
    b->hide();
  btn_Medium_kopieren(0)->setToolTipText(QStringLiteral("kopieren"));
  btn_Medium_schliessen(0)->setToolTipText(QStringLiteral("schließen"));

  Timer1->setInterval(100);
  Timer1->setEnabled(true);
  Timer2->setInterval(300);
  Timer2->setEnabled(true);
  Timer4->setInterval(50);
  Timer4->setEnabled(true);
}

void frm_HotSpot::Form_Load() {
  Form_an_Aufloesung_anpassen();
  // Openers open the page themselves right after the load; reading it here
  // too would only bring a disc prompt twice.
  plat::Screen::setMousePointer(plat::vbDefault);
}

// Raises the flag that a running tag walk in HotSpot_Pic_MouseDown tests after each tag, so no
// further tag touches the unloaded page. The cancel argument stays untouched, so this handler does
// not refuse the unload.
void frm_HotSpot::Form_Unload(bool&) {
  Entladen_ = true;
  Timer3->setEnabled(false);
}

void frm_HotSpot::Form_an_Aufloesung_anpassen() {
  setCaption(Programm_Titel);
  Move(Left(), Top(), Design_Breite * Twips_pro_Pixel, Design_Hoehe * Twips_pro_Pixel);
  setBackColor(rgb(255, 255, 255));

  Hintergrund_oben->setPicture(Bitmap_Laden(QStringLiteral("themenseite_oben.bmp")));
  Hintergrund_oben->Move(0, 0);
  Menubalken->setPicture(Bitmap_Laden(QStringLiteral("menubalken.bmp")));
  // The picture above has to be loaded first: its box sizes itself to the bitmap, and that height
  // places the menu bar.
  Menubalken->Move(0, Hintergrund_oben->Top() + Hintergrund_oben->Height());
  Knopf_Bilder_Laden(btn_Zurueck, QStringLiteral("menu_zurueck"));
  btn_Zurueck->Move(tx(191.4), Menubalken->Top());

  // Cut to a whole size: Skalierung 1.28 gives 10.24, so 10.
  Submenu_Schriftgroesse = Fix(Skalierung * 8);
  Submenu->setFontSize(Submenu_Schriftgroesse);
  // Measured after the font size is set, since the row height depends on it. A text height of 16
  // with Skalierung 1.28 gives 5.12 + 16, rounded to 21 pixels.
  Submenu_Zeilenhoehe = plat::CInt(Skalierung * 4 + Submenu->TextHeight(QStringLiteral("|IXH")));
  // Scales the size left by Design. The height is provisional, as Submenu_Anzeigen sets it from
  // the row count.
  Submenu->Move(Submenu->Left(), Submenu->Top(), Submenu->Width() * Skalierung,
                Submenu->Height() * Skalierung);

  Knopf_Bilder_Laden(btn_Navigation(0), QStringLiteral("navi_zurueck"));
  Knopf_Bilder_Laden(btn_Navigation(1), QStringLiteral("navi_vor"));
  Knopf_Bilder_Laden(btn_Navigation(2), QStringLiteral("navi_verlauf"));
  // Index order is not screen order: back (0), history (2) and forward (1) stand from left to
  // right, about 17 design pixels apart. With Skalierung 1.28 they start near pixels 807, 829 and
  // 851.
  btn_Navigation(0)->Move(tx(630.6), ty(93.75));
  btn_Navigation(2)->Move(tx(647.65), ty(93.75));
  btn_Navigation(1)->Move(tx(664.84), ty(93.75));

  Knopf_Bilder_Laden(btn_Medium_schliessen(0), QStringLiteral("navi_v"));
  Knopf_Bilder_Laden(btn_Medium_kopieren(0), QStringLiteral("edit_kopieren"));
  Knopf_Bilder_Laden(btn_Media_Play(0), QStringLiteral("p_play"));
  Knopf_Bilder_Laden(btn_Media_Pause(0), QStringLiteral("p_pause"));
  Knopf_Bilder_Laden(btn_Media_Stop(0), QStringLiteral("p_stop"));

  Knopf_Bilder_Laden(btn_Ende, QStringLiteral("navi_v"));
  btn_Ende->Move(tx(782.81), ty(93.75));
  pic_Minimieren->setPicture(Bitmap_Laden(QStringLiteral("navi_min_a.bmp")));
  // The two hidden boxes store the pictures for the minimise button; this one keeps a copy of the
  // picture shown at rest.
  pic_Minimieren_A->setPicture(pic_Minimieren->picture());
  pic_Minimieren_B->setPicture(Bitmap_Laden(QStringLiteral("navi_min_b.bmp")));
  pic_Minimieren->Move(tx(765.62), ty(93.75));

  // Multiplies the size from Design, 8.25 * 1.28 = 10.56, cut to 10, whereas the title size below
  // is computed anew and replaces its design value.
  Bild(0)->setFontSize(Fix(Bild(0)->FontSize() * Skalierung));
  Media_Titel(0)->setFontSize(Skalierung * 10);
  Media_Titel(0)->setPicture(Bitmap_Laden(QStringLiteral("menubalken.bmp")));
  plat::Props Textbox(Media_RTF(0));
  Textbox.setWidth(Textbox.Width() * Skalierung);

  // In the wider window the 800-pixel picture stands centred, lower down.
  if (Design_Breite == 1024) HotSpot_Pic->Move(112 * tppx(), HotSpot_Pic->Top() + 1400);

  Knopf_Bilder_Laden(btn_Scroll_Links, QStringLiteral("pfeil_links"));
  Knopf_Bilder_Laden(btn_Scroll_Rechts, QStringLiteral("pfeil_rechts"));
  // Takes its place from the page picture, so it must come after the shift for the 1024 window.
  // The arrow pictures are loaded before it because the button height is read here.
  pic_Scroll_Container->Move(HotSpot_Pic->Left(), HotSpot_Pic->Top() + HotSpot_Pic->Height(),
                             HotSpot_Pic->Width(), btn_Scroll_Links->Height() * tppx());
  pic_Scroll_Container->ZOrder(0);
  pic_Scroll_Container->setBackColor(rgb(255, 255, 255));
  const double Breite = pic_Scroll_Container->ScaleWidth();
  btn_Scroll_Links->Move(0, 0);
  btn_Scroll_Rechts->Move(Breite - btn_Scroll_Rechts->Width(), 0);
  const double Spur_Links = btn_Scroll_Links->Left() + btn_Scroll_Links->Width();
  // The track fills the space between the arrows and assumes both are equally wide: with 800
  // pixels and arrows of 20 it starts at 20, is 760 wide and ends at 780, where the right arrow
  // begins.
  pic_Scroll_Pos->Move(Spur_Links, 0, Breite - 2 * Spur_Links, btn_Scroll_Links->Height());
  pic_Scroll_Pos->setBackColor(rgb(255, 255, 255));
  // Drawn with AutoRedraw on, the centre line becomes part of the lasting picture and needs no
  // repainting. Switching it off afterwards keeps later drawing out of that picture.
  pic_Scroll_Pos->setAutoRedraw(true);
  const double Mitte = pic_Scroll_Pos->ScaleHeight() / 2;
  pic_Scroll_Pos->Line(0, Mitte, pic_Scroll_Pos->ScaleWidth(), Mitte, rgb(0, 0, 0));
  pic_Scroll_Pos->setAutoRedraw(false);
  // The block starts with no width, so it stays unseen until it is given one.
  pic_Scroll_Block->Move(0, 0, 0, pic_Scroll_Pos->ScaleHeight());
  pic_Scroll_Block->setBackColor(rgb(50, 150, 192));

  PopUp_Container->setWidth(PopUp_Container->Width() * Skalierung);
  PopUp_Container->setHeight(PopUp_Container->Height() * Skalierung);
  PopUp_Label->setWidth(PopUp_Label->Width() * Skalierung);
  PopUp_Label->setHeight(PopUp_Label->Height() * Skalierung);
  PopUp_Label->setFontSize(Skalierung * 7);
  // Comes last so that the menu lies above the scroll container, which was raised earlier in this
  // method.
  Submenu->ZOrder(0);
}

void frm_HotSpot::btn_Ende_MouseDown() {
  if (Beenden_offen) return;
  // Set before the modal call, because events still run while the dialog is open and another
  // request could stack a second one. It is not cleared here.
  Beenden_offen = true;
  frm_Beenden_().ShowModal(this);
}

// Back to the main window on the entry in its first row, without a history entry.
void frm_HotSpot::btn_Zurueck_MouseDown() {
  Medien_Schliessen(Medienhost());
  Submenu_Leeren();
  frm_Kernbuch& Haupt = frm_Kernbuch_();
  // The list is refreshed before the click, so that row 0 is the current first entry.
  Haupt.Liste_Refresh();
  {
    // Suppresses history entries while it lives; the inner block ends it before the windows are
    // switched.
    Ohne_Verlauf ohne;
    Haupt.Liste_Click(0);
  }
  // The main window is shown before this page unloads, so the user is never left without a window.
  Haupt.Show();
  Unload();
  plat::DoEvents();
}

void frm_HotSpot::pic_Minimieren_MouseDown() {
  Seite_Minimieren(*this, QStringLiteral("Hotspot"), pic_Minimieren, pic_Minimieren_A);
}

void frm_HotSpot::pic_Minimieren_MouseMove(double X, double Y) {
  Minimieren_Hover(pic_Minimieren, pic_Minimieren_A, pic_Minimieren_B, X, Y);
}

// Brings the menu back to zero rows and hides it. Besides opening a new menu, leaving the page for
// an article or the main window also runs through here.
void frm_HotSpot::Submenu_Leeren() {
  Submenu_Texte.fill(QString());
  Submenu_Letzte_Zeile = -1;
  Submenu->setTag(QStringLiteral("-1"));
  Submenu->hide();
  // Cls must run with AutoRedraw on to wipe the lasting picture; otherwise the old rows would show
  // through beneath the next menu's text.
  Submenu->setAutoRedraw(true);
  Submenu->Cls();
  Submenu->setAutoRedraw(false);
}

void frm_HotSpot::Submenu_Eintrag(const QString& Text, int Zeile) {
  // Rows outside the fixed array are dropped silently. Rows may arrive in any order; one that is
  // skipped below the highest row is drawn blank.
  if (Zeile < 0 || Zeile >= int(Submenu_Texte.size())) return;
  Submenu_Texte[size_t(Zeile)] = Text;
  if (Zeile > Submenu_Letzte_Zeile) Submenu_Letzte_Zeile = Zeile;
}

// Call this before Submenu_Anzeigen, which rules its lines to the width the box has at that
// moment.
void frm_HotSpot::Submenu_Breite(double Breite) { Submenu->setWidth(Breite); }

// Draws over whatever the box holds, so Submenu_Leeren has to come first. X and Y place the box in
// the window, not in its own pixels.
void frm_HotSpot::Submenu_Anzeigen(double X, double Y) {
  const double h = Submenu_Zeilenhoehe;
  const double s = Fix(Skalierung);
  // The rows fill the inside; the border comes on top, so the last row's
  // text and line stay whole.
  const double Rand = Submenu->Height() - Submenu->ScaleHeight() * tppy();
  // Rows are counted in pixels and the height in twips: a last row of 2, a row height of 21 and 15
  // twips per pixel give 3 * 21 * 15 = 945 plus the border. With no rows, only the border is left.
  Submenu->setHeight((Submenu_Letzte_Zeile + 1) * h * tppy() + Rand);
  Submenu->setAutoRedraw(true);
  for (int i = 0; i <= Submenu_Letzte_Zeile; ++i) {
    Submenu->setCurrentX(Fix(Skalierung * 5));
    Submenu->setCurrentY(s + i * h);
    Submenu->Print(Submenu_Texte[size_t(i)]);
    // The line sits s above the row's end, which keeps the last one inside the box. With a height
    // of 21 and s of 1, row 0 has its line at 20 and row 1 starts its text at 22.
    Submenu->Line(0, (i + 1) * h - s, Submenu->ScaleWidth(), (i + 1) * h - s, rgb(0, 0, 0));
  }
  Submenu->setAutoRedraw(false);
  Submenu->Move(X, Y);
  Submenu->ZOrder(0);
  Submenu->show();
}
