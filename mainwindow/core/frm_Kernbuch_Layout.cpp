// Load, design values and the layout of the main window by screen resolution.
// Positions are design pixels of the 800 x 600 design times Skalierung,
// converted once here to the units of each control's container.
#include <QPalette>

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Vb.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Variablen.h"

using plat::Fix;
using plat::Int;
using plat::rgb;

namespace {

// Builds the main window in two stages. Design gives the controls their texts, fonts, colours and
// first visibility; the first Form_Load then loads the bitmaps and places everything by
// Skalierung, creates the list rows and opens the book. The layout steps build on one another:
// each reads edges and sizes that earlier ones have set, many of them taken from loaded bitmaps.
// Two units are in play: the window and its plain containers are laid out in twips, while boxes
// passed through pixelBox measure their children in pixels, so each layout method converts for its
// own container.
double tppx() { return plat::Screen::TwipsPerPixelX(); }
double tppy() { return plat::Screen::TwipsPerPixelY(); }
// Absolute design pixels to twips of the window.
double tx(double px) { return px * Skalierung * tppx(); }
// At Skalierung 1.28 and 15 twips per pixel, ty(93.75) is 93.75 * 1.28 * 15 = 1800 twips. The
// result counts from the window's origin, so a child of another container must still subtract that
// container's position; widths and heights need no such correction.
double ty(double px) { return px * Skalierung * tppy(); }

// Sets all three properties on each call, so leaving out bold also clears a bold set earlier.
void setFont(plat::Control* c, const QString& name, double size, bool bold = false) {
  c->setFontName(name);
  c->setFontSize(size);
  c->setFontBold(bold);
}

// Passing the same file name twice gives a button that looks the same with and without the pointer
// on it, as Layout_Editor does for the colour buttons.
void loadButton(plat::PictureButton* b, const QString& normal, const QString& pointed) {
  b->setPicture(Bitmap_Laden(normal));
  b->setHoverPicture(Bitmap_Laden(pointed));
}

void loadBox(plat::PictureBox* p, const QString& name) { p->setPicture(Bitmap_Laden(name)); }

// A picture box that shows only its picture and sizes itself to it.
void pictureHolder(plat::PictureBox* p, bool visible = true) {
  // The layout methods read Width and Height right after loadBox. With AutoSize on, these are the
  // bitmap's size, and the positions below and beside the picture follow from them.
  p->setAutoSize(true);
  p->setBorderStyle(0);
  p->setVisible(visible);
}

// A box of the window that measures its children in pixels.
void pixelBox(plat::PictureBox* p) {
  // Children of such a box take their Move values in its pixels. The box itself is still placed in
  // the units of its own container, so a pixel box lying directly on the window is moved and sized
  // in twips.
  p->setScaleMode(plat::ScaleMode::Pixels);
  p->setBorderStyle(0);
}

}  // namespace

void frm_Kernbuch_Inneres::Design() {
  // The members start afresh with every load, as the controls do.
  Listen_Items = 15;
  Rollbalken_gezogen = false;
  Submenu_Texte.fill(QString());
  // -1 means that no menu is open: Submenu_MouseDown returns at once, and no row passes the test
  // in Submenu_MouseMove.
  Submenu_letzte_Zeile = -1;
  Submenu_Modus = 0;
  Themen_IDs.fill(0);
  Offener_Bereich.clear();

  // Without border and title bar the window has no system buttons, so pic_Minimieren and btn_Ende
  // stand in for them.
  setBorderStyle(0);
  setTitleBar(false);
  setShowInTaskbar(true);  // a page, which the user switches to
  setStartUpPosition(2);
  setCaption(QStringLiteral("Lexikon"));
  setFont(surface(), QStringLiteral("Arial"), 9.75);

  // Top band.
  pictureHolder(Hintergrund_oben);
  pictureHolder(Menubalken);
  // Element 0 is hidden here; Layout_Kopfleiste gives pictures and places to elements 1 to 4.
  btn_Menu(0)->hide();
  btn_Navigation(0)->setToolTipText(QStringLiteral("zurück"));
  btn_Navigation(2)->setToolTipText(QStringLiteral("Verlauf"));
  btn_Navigation(1)->setToolTipText(QStringLiteral("vorwärts"));
  btn_Startseite->setToolTipText(QStringLiteral("Startseite"));
  pictureHolder(pic_Minimieren);
  pic_Minimieren->setToolTipText(QStringLiteral("minimieren"));
  pic_Minimieren->setMousePointer(plat::vbArrowQuestion);
  // The two hidden boxes keep the normal and the pointed bitmap loaded, because pic_Minimieren is
  // a plain picture box and not a PictureButton with a hover picture.
  pictureHolder(pic_Minimieren_A, false);
  pictureHolder(pic_Minimieren_B, false);
  btn_Ende->setToolTipText(QStringLiteral("schließen"));
  Timer1->setInterval(300);
  Timer1->setEnabled(true);
  Timer2->setInterval(50);
  Timer2->setEnabled(true);

  // Pop-up menu: bordered, in the window colours, hidden until a menu opens.
  pixelBox(Submenu);
  // Must follow pixelBox, which has just switched the border off.
  Submenu->setBorderStyle(1);
  Submenu->setBackColor(plat::sysColor::Window);
  Submenu->setForeColor(plat::sysColor::WindowText);
  // Layout_Kopfleiste measures the row pitch in this font before it sets the scaled size, so a
  // change here also changes the height of the menu rows.
  setFont(Submenu, QStringLiteral("Arial"), 9.75);
  Submenu->hide();

  // Headword column.
  pixelBox(Listen_Container);
  pictureHolder(Eingabefeld);
  // pictureHolder leaves the scale mode alone. Pixels are needed because Suchwort is placed inside
  // this box in pixels.
  Eingabefeld->setScaleMode(plat::ScaleMode::Pixels);
  Suchwort->setMaxLength(15);
  Suchwort->setBorderStyle(0);
  Suchwort->setMousePointer(plat::vbIbeam);
  setFont(Suchwort, QStringLiteral("Arial"), 9.75);
  for (auto* t : {Trennlinie1.get(), Trennlinie2.get(), Trennlinie3.get()}) pictureHolder(t);
  plat::PictureBox* row = Liste(0);
  pixelBox(row);
  // Text printed with AutoRedraw on goes into the row's kept image, so a covered row repaints
  // itself without Liste_Refresh reading the record again.
  row->setAutoRedraw(true);
  row->setBackColor(rgb(255, 255, 255));
  row->setMousePointer(plat::vbArrowQuestion);
  setFont(row, QStringLiteral("Arial"), 9.75);
  // Only a starting size: Liste_Aufbauen gives this row its final place and width, and loads rows
  // 1 to 15 from there.
  row->Move(0, 0, 137, 17);
  pixelBox(Aktuelle_Auswahl);
  Aktuelle_Auswahl->setAutoRedraw(true);
  Aktuelle_Auswahl->setBackColor(rgb(255, 255, 255));
  Aktuelle_Auswahl->setMousePointer(plat::vbArrowQuestion);
  Aktuelle_Auswahl->Move(0, 0, 137, 21);
  pictureHolder(pic_Auswahl, false);
  pictureHolder(pic_Auswahl_Maske, false);

  // Media page, hidden until the panels show it; extra column.
  pixelBox(Medien_Container);
  Medien_Container->hide();
  for (auto* c : {MC_Bilder_Container.get(), MC_Media_Container.get(), MC_Internet_Container.get()})
    pixelBox(c);
  setFont(MC_Headline, QStringLiteral("Arial"), 14.25);
  MC_Headline->setWordWrap(true);
  for (auto* l : {MC_Label1.get(), MC_Label2.get(), MC_Label3.get()}) {
    setFont(l, QStringLiteral("Arial"), 9.75);
    l->setForeColor(rgb(128, 128, 128));
  }
  MC_Label1->setCaption(QStringLiteral("Bilder"));
  MC_Label2->setCaption(QStringLiteral("Sonstige Medien"));
  MC_Label3->setCaption(QStringLiteral("Internetlinks"));
  MC_pic_Vorschaubild(0)->hide();
  MC_Media_Symbol(0)->hide();
  MC_Media_Item(0)->hide();
  pictureHolder(pic_Medienseite_schliessen);
  pic_Medienseite_schliessen->setMousePointer(plat::vbArrowQuestion);
  Design_Zusatzspalte();

  // Article page.
  Lexikon_Seite->setBorderStyle(0);
  setFont(Headline, QStringLiteral("Arial"), 14.25);
  Headline->setWordWrap(true);
  // With word wrap on as well, the width stays as set and the height follows the text, so long
  // headwords grow downwards.
  Headline->setAutoSize(true);
  // An ampersand in a headword is shown as such instead of underlining the letter after it.
  Headline->setUseMnemonic(false);
  Seite->setBorderStyle(0);
  Seite->setAutoRedraw(true);
  setFont(Seite, QStringLiteral("Arial"), 11.25);
  S_HG1->setBorderStyle(0);
  S_HG1->hide();
  S_VG1->setBorderStyle(0);
  S_VG1->setBackColor(rgb(224, 224, 224));
  Seitenlinie->setBorderColor(rgb(192, 192, 192));
  for (auto* p : {Zusatzcontainer_Ausblenden.get(), Zusatzcontainer_Einblenden.get()}) {
    pictureHolder(p);
    p->setMousePointer(plat::vbArrowQuestion);
  }
  // The loop has just made both arrows visible. The column can only be hidden at first, so the
  // arrow that brings it back has to go again.
  Zusatzcontainer_Einblenden->hide();

  // Editor, hidden unless an article is edited.
  Bearbeitenbalken->setBorderStyle(0);
  Bearbeitenbalken->hide();
  TXC1->hide();
  btn_AB_Normal->setToolTipText(QStringLiteral("normal"));
  btn_AB_Fett->setToolTipText(QStringLiteral("fett"));
  btn_AB_Kursiv->setToolTipText(QStringLiteral("kursiv"));
  btn_AB_Unterstrichen->setToolTipText(QStringLiteral("unterstreichen"));
  btn_AB_Kopieren->setToolTipText(QStringLiteral("kopieren"));
  btn_AB_Groesser->setToolTipText(QStringLiteral("Schrift größer"));
  btn_AB_Kleiner->setToolTipText(QStringLiteral("Schrift kleiner"));
  btn_AB_Drucken->setToolTipText(QStringLiteral("drucken"));
  btn_AB_Speichern->setToolTipText(QStringLiteral("speichern"));
  const char* farben[] = {"Schriftfarbe blau", "Schriftfarbe grün", "Schriftfarbe rot",
                          "Schriftfarbe schwarz"};
  // The texts are UTF-8 byte strings, and one holds an umlaut, so they need fromUtf8; a Latin-1
  // conversion would garble it.
  for (int k = 0; k < 4; ++k) btn_Farbe(k)->setToolTipText(QString::fromUtf8(farben[k]));

  // Templates of the floating media windows.
  pictureHolder(Media_Titel(0), false);
  setFont(Media_Titel(0), QStringLiteral("Arial"), 9.75);
  pictureHolder(Bild(0), false);
  // Must come after pictureHolder, which sets the border to 0.
  Bild(0)->setBorderStyle(1);
  setFont(Bild(0), QStringLiteral("MS Sans Serif"), 8.25);
  Media_RTF(0)->hide();
  for (auto* b : {btn_Media_Play(0), btn_Media_Pause(0), btn_Media_Stop(0), btn_Medium_kopieren(0),
                  btn_Medium_schliessen(0)})
    b->hide();
  btn_Medium_kopieren(0)->setToolTipText(QStringLiteral("kopieren"));
  btn_Medium_schliessen(0)->setToolTipText(QStringLiteral("schließen"));

  // Hover box of rows and links: white, 341 x 81 design pixels, hidden.
  Internet_Info->setBorderStyle(1);
  Internet_Info->setBackColor(rgb(255, 255, 255));
  // Skalierung is left out here, so this size does not grow with the resolution: at 15 twips per
  // pixel it is 5115 by 1215 twips.
  Internet_Info->Move(0, 0, 341 * tppx(), 81 * tppy());
  Internet_Info->hide();
  setFont(Link_Titel, QStringLiteral("Arial"), 9, true);
  Link_Titel->setWordWrap(true);
  Link_Titel->setAutoSize(true);
  Link_Titel->setBackStyle(0);
  // These are twips, not design pixels. At 15 twips per pixel the title begins 4 pixels in and is
  // 320 pixels wide, against 341 for Internet_Info. No height is given, since AutoSize sets it
  // from the wrapped text.
  Link_Titel->Move(60, 60, 4800);
  setFont(Link_Info, QStringLiteral("Arial"), 9);
  Link_Info->setWordWrap(true);
  Link_Info->setAutoSize(true);
  Link_Info->setBackStyle(0);
  setFont(URL_Info, QStringLiteral("Arial"), 9);
  URL_Info->setForeColor(rgb(128, 128, 255));
  URL_Info->setBackStyle(0);
  URL_Info->setHeight(255);

  // Hidden holders.
  for (auto* p : {Dia.get(), Artikel.get(), Wave_Klang.get(), MP3_Klang.get(), Video.get(), Objekt_3D.get(),
                  Notiz.get()})
    pictureHolder(p, false);
  for (int i = 0; i <= 9; ++i) pictureHolder(In_Text_Pic(i), false);
  RTF1->hide();
  Design_Panels();
}

// The extra column's controls: rows in Arial, RGB(128, 128, 255), clickable.
void frm_Kernbuch_Inneres::Design_Zusatzspalte() {
  pixelBox(Zusatz_Container);
  for (auto* c : {Gliederung_Container.get(), Bilder_Container.get(), Media_Container.get(),
                  Internet_Container.get(), Sonstiges_Container.get()})
    pixelBox(c);
  // Pixels of Zusatz_Container, which pixelBox has switched to that unit just above.
  Sonstiges_Container->Move(8, 0, 161);
  // Hidden until the first rebuild of the column stacks and shows them.
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           btn_Medien, btn_Internetlinks, btn_Sonstiges, Gliederung_Container, Bilder_Container,
           Media_Container, Internet_Container, Sonstiges_Container})
    c->hide();
  // Walks the indices that exist instead of counting from 0, so gaps in an array's numbering do no
  // harm. Only the font's name is set; its size is left as it is.
  auto rows = [](plat::ControlArray<plat::PictureBox>& a) {
    for (int i : a.indices()) {
      plat::PictureBox* r = a(i);
      pixelBox(r);
      r->setFontName(QStringLiteral("Arial"));
      r->setForeColor(rgb(128, 128, 255));
      r->setMousePointer(plat::vbArrowQuestion);
    }
  };
  rows(Gliederung_Item);
  rows(Media_Item);
  rows(Internet_Item);
  rows(Sonstiges_Item);
  Media_Item(5)->hide();
  Media_Item(5)->setBackColor(rgb(224, 224, 224));
  for (int i : Media_Symbol.indices()) pictureHolder(Media_Symbol(i));
  for (int i : pic_Vorschaubild.indices()) pic_Vorschaubild(i)->setMousePointer(plat::vbArrowQuestion);
  for (int i : Bilder_Kaestchen.indices()) {
    pictureHolder(Bilder_Kaestchen(i), false);
    Bilder_Kaestchen(i)->setMousePointer(plat::vbArrowQuestion);
  }
  Mehr_Bilder->setBorderStyle(0);
  Mehr_Bilder->hide();
  pictureHolder(Media(0), false);
}

// An empty Tag marks the first load; afterwards the Tag names the current section, so a repeated
// load only resets the mouse pointer. The guard also keeps Liste_Aufbauen from loading the same
// row indices twice. The order counts: the list rows take their position from btn_Liste_Oben,
// which the layout places, and the list drawing needs both the rows and the section name in Tag.
void frm_Kernbuch_Inneres::Form_Load() {
  if (Tag().isEmpty()) {
    Hauptfenster_Handle = hWnd();
    setTag(QStringLiteral("Kernbuch"));
    Form_an_Aufloesung_anpassen();
    Liste_Aufbauen();
    Neues_Buch();
  }
  plat::Screen::setMousePointer(plat::vbDefault);
}

void frm_Kernbuch_Inneres::Form_an_Aufloesung_anpassen() {
  ++Layout_Anzahl;
  const double s = Skalierung;

  // Colours, caption, size, fonts.
  Seiten_Farbe = rgb(255, 255, 247);
  Aktuelle_Auswahl->setTag(QStringLiteral("0000000"));
  setCaption(Programm_Titel);
  Move(Left(), Top(), Design_Breite * Twips_pro_Pixel, Design_Hoehe * Twips_pro_Pixel);
  setBackColor(Seiten_Farbe);
  Lexikon_Seite->setBackColor(Seiten_Farbe);
  Seite->setBackColor(Seiten_Farbe);
  Headline->setBackColor(Seiten_Farbe);
  // TXC1 takes its background from the Qt palette, where Base is the colour behind editable text.
  // Changing a copy and setting it back leaves the other palette colours as they were.
  QPalette pal = TXC1->palette();
  pal.setColor(QPalette::Base, plat::toQColor(Seiten_Farbe));
  TXC1->setPalette(pal);
  // The list font is rounded to a whole size while the article font is not: at Skalierung 1.28
  // they become 10 (from 10.24) and 11.52.
  Listen_Schriftgroesse = plat::CInt(8 * s);
  Grundschrift = 9 * s;

  // Symbols of the media kinds.
  loadBox(Dia, QStringLiteral("symbol_dia.bmp"));
  loadBox(Artikel, QStringLiteral("symbol_zusatztext.bmp"));
  loadBox(Wave_Klang, QStringLiteral("symbol_sound.bmp"));
  loadBox(MP3_Klang, QStringLiteral("symbol_sound.bmp"));
  loadBox(Video, QStringLiteral("symbol_video.bmp"));
  loadBox(Objekt_3D, QStringLiteral("symbol_3d.bmp"));

  // Keep this order. The headword column hangs from the lower edge of Menubalken, the article page
  // fills the room between Listen_Container and Zusatz_Container, and the editor takes its bounds
  // from Lexikon_Seite, Headline, Seite and btn_Artikel_Oben. A step run too early would use the
  // positions from before this layout.
  Layout_Kopfleiste();
  Layout_Stichwortspalte();
  Layout_Zusatzspalte();
  Layout_Artikelseite();
  Layout_Editor();

  // Templates of the floating windows and the selection box width.
  plat::props(Media_RTF(0)).setWidth(333 * s * tppx());
  loadBox(Media_Titel(0), QStringLiteral("menubalken.bmp"));
  Media_Titel(0)->setFontSize(10 * s);
  // Int cuts to a whole size: at 1.28 the value 10.56 becomes 10.
  Bild(0)->setFontSize(Int(8.25 * s));
  // No twips factor here, because this box is sized in the pixels of its container.
  Aktuelle_Auswahl->setWidth(137 * s);

  // Edition and settings.
  if (!Startseite_anzeigen) btn_Startseite->hide();
  // The button is only hidden after it has been placed, since the separator lines take their left
  // edge from it in this edition too.
  if (Programm_Version == QStringLiteral("6")) btn_Lexikon->hide();
}

// Top band, pop-up menu, navigation and window buttons.
void frm_Kernbuch_Inneres::Layout_Kopfleiste() {
  const double s = Skalierung;
  loadBox(Hintergrund_oben, QStringLiteral("kernbuch_oben.bmp"));
  Hintergrund_oben->Move(0, 0);
  loadBox(Menubalken, QStringLiteral("menubalken.bmp"));
  // The bar hangs from the lower edge of the header picture, so a header bitmap of another height
  // shifts the bar and everything that is measured from it.
  Menubalken->Move(0, Hintergrund_oben->Top() + Hintergrund_oben->Height());
  const double menuX[] = {192.96, 274.21, 331.25, 397.65};
  // The index i is the number in the file name: i = 2 loads menu_2A.bmp and menu_2B.bmp into
  // btn_Menu(1) and places it at menuX[0].
  for (int i = 2; i <= 5; ++i) {
    plat::PictureButton* b = btn_Menu(i - 1);
    loadButton(b, QStringLiteral("menu_%1A.bmp").arg(i), QStringLiteral("menu_%1B.bmp").arg(i));
    b->Move(tx(menuX[i - 2]), Menubalken->Top());
  }

  // The row pitch follows the menu's design font, measured before its size changes.
  Submenu_Schriftgroesse = Fix(8 * s);
  // Both mouse handlers divide by this pitch to find the row, so it must match the one the menu is
  // drawn with. At Skalierung 1.28 and a measured text height of 16 it is 5.12 + 16 = 21.12,
  // rounded to 21 pixels.
  Submenu_Zeilenhoehe = plat::CInt(4 * s + Submenu->TextHeight(QStringLiteral("|IXH")));
  Submenu->setFontSize(Submenu_Schriftgroesse);
  // Twips, because the menu box lies on the window, although its own content is drawn in pixels.
  Submenu->setHeight(101 * s * tppy());
  Submenu->setWidth(161 * s * tppx());

  const double y = 93.75;
  loadButton(btn_Navigation(0), QStringLiteral("navi_zurueck_a.bmp"), QStringLiteral("navi_zurueck_b.bmp"));
  // The indices do not run from left to right: back (0), history (2) and forward (1) stand side by
  // side in that order.
  btn_Navigation(0)->Move(tx(630.6), ty(y));
  loadButton(btn_Navigation(2), QStringLiteral("navi_verlauf_a.bmp"), QStringLiteral("navi_verlauf_b.bmp"));
  btn_Navigation(2)->Move(tx(647.65), ty(y));
  loadButton(btn_Navigation(1), QStringLiteral("navi_vor_a.bmp"), QStringLiteral("navi_vor_b.bmp"));
  btn_Navigation(1)->Move(tx(664.84), ty(y));
  loadButton(btn_Startseite, QStringLiteral("navi_start_a.bmp"), QStringLiteral("navi_start_b.bmp"));
  btn_Startseite->Move(tx(748.5), ty(y));
  loadBox(pic_Minimieren, QStringLiteral("navi_min_a.bmp"));
  loadBox(pic_Minimieren_A, QStringLiteral("navi_min_a.bmp"));
  loadBox(pic_Minimieren_B, QStringLiteral("navi_min_b.bmp"));
  pic_Minimieren->Move(tx(765.62), ty(y));
  loadButton(btn_Ende, QStringLiteral("navi_v_a.bmp"), QStringLiteral("navi_v_b.bmp"));
  btn_Ende->Move(tx(782.81), ty(y));

  loadButton(btn_Medium_schliessen(0), QStringLiteral("navi_v_a.bmp"), QStringLiteral("navi_v_b.bmp"));
  loadButton(btn_Medium_kopieren(0), QStringLiteral("edit_kopieren_a.bmp"),
             QStringLiteral("edit_kopieren_b.bmp"));
  loadButton(btn_Media_Play(0), QStringLiteral("p_play_a.bmp"), QStringLiteral("p_play_b.bmp"));
  loadButton(btn_Media_Pause(0), QStringLiteral("p_pause_a.bmp"), QStringLiteral("p_pause_b.bmp"));
  loadButton(btn_Media_Stop(0), QStringLiteral("p_stop_a.bmp"), QStringLiteral("p_stop_b.bmp"));
}

// The headword column; its children are placed in its pixels, the
// column beginning at the menu bar's lower edge.
void frm_Kernbuch_Inneres::Layout_Stichwortspalte() {
  const double s = Skalierung;
  const double top = Menubalken->Top() + Menubalken->Height();
  // Turns a design position into pixels below the column's upper edge. With Skalierung 1.28, 15
  // twips per pixel and a top of 2400 twips, y(147.65) is (2834.88 - 2400) / 15, about 29 pixels.
  // Listen_Container is moved to the same top further down, so the two must stay in step.
  auto y = [&](double px) { return (px * s * tppy() - top) / tppy(); };

  loadButton(btn_Lexikon, QStringLiteral("kernbuch_lexikon_a.bmp"), QStringLiteral("kernbuch_lexikon_b.bmp"));
  btn_Lexikon->Move(7.81 * s, y(147.65));
  loadButton(btn_Suche, QStringLiteral("kernbuch_auswahl_a.bmp"), QStringLiteral("kernbuch_auswahl_b.bmp"));
  btn_Suche->Move(7.81 * s, y(168.75));
  loadBox(Eingabefeld, QStringLiteral("kernbuch_eingabefeld.bmp"));
  Eingabefeld->Move(7.81 * s, y(189.84));
  Suchwort->setBackColor(rgb(255, 255, 255));
  // Has to follow the loading of Eingabefeld, whose width and height come from its bitmap. Fix
  // drops the fraction, so at 1.28 the upper margin of 2.9952 becomes 2 pixels.
  Suchwort->Move(Fix(50 * s), Fix(2.34 * s), Eingabefeld->Width() - Fix(39.06 * s),
                 Eingabefeld->Height() - Fix(4.68 * s));
  const double sepY[] = {215.62, 564.06, 579.68};
  plat::PictureBox* seps[] = {Trennlinie1, Trennlinie2, Trennlinie3};
  for (int i = 0; i < 3; ++i) {
    loadBox(seps[i], QStringLiteral("trennlinie.bmp"));
    seps[i]->Move(btn_Lexikon->Left(), y(sepY[i]));
  }
  Aktuelle_Auswahl->setHeight(21 * s);
  loadButton(btn_Liste_Oben, QStringLiteral("pfeil_oben_a.bmp"), QStringLiteral("pfeil_oben_b.bmp"));
  btn_Liste_Oben->Move(135.93 * s, y(224.21));
  loadButton(btn_Liste_Unten, QStringLiteral("pfeil_unten_a.bmp"), QStringLiteral("pfeil_unten_b.bmp"));
  btn_Liste_Unten->Move(135.93 * s, btn_Liste_Oben->Top() + btn_Liste_Oben->Height());

  // The column is placed on the window, hence twips: a width of 156.25 design pixels gives 200
  // pixels or 3000 twips at Skalierung 1.28 and 15 twips per pixel. The article page starts where
  // this width ends.
  Listen_Container->Move(0, top, tx(156.25), plat::Screen::Height() - top);
  Listen_Container->setBackColor(rgb(232, 233, 240));
}

// The article page and its children, in the page container's twips.
void frm_Kernbuch_Inneres::Layout_Artikelseite() {
  const double s = Skalierung;
  const double top = Menubalken->Top() + Menubalken->Height();
  const double left = Listen_Container->Left() + Listen_Container->Width();
  // Takes the room left between the two columns and keeps 15 design pixels free at the lower edge
  // of the window, which is 288 twips at 1.28 and 15 twips per pixel.
  Lexikon_Seite->Move(left, top, Zusatz_Container->Left() - left, Height() - top - 15 * s * tppy());
  // Positions lose the page's own origin. With left at 3000 twips, x(190.62) is 3659.9 - 3000,
  // about 660 twips, at 1.28 and 15 twips per pixel. Sizes such as those of Seite go through tx
  // and ty directly.
  auto x = [&](double px) { return tx(px) - left; };
  auto y = [&](double px) { return ty(px) - top; };

  Headline->Move(x(190.62), y(146.87));
  Line1->setBorderColor(Linienfarbe);
  Seite->Move(x(190.62), y(184.37), tx(421.87), ty(382.81));
  loadButton(btn_Artikel_Oben, QStringLiteral("pfeil_oben_a.bmp"), QStringLiteral("pfeil_oben_b.bmp"));
  btn_Artikel_Oben->Move(x(618.75), y(171.09));
  plat::PictureButton* down0 = btn_Artikel_Unten(0);
  plat::PictureButton* down1 = btn_Artikel_Unten(1);
  loadButton(down0, QStringLiteral("pfeil_unten_a.bmp"), QStringLiteral("pfeil_unten_b.bmp"));
  // Of the two down arrows, element 0 sits right under the up arrow and element 1 at the foot of
  // the page; the scroll track fills the gap between them.
  down0->Move(x(618.75), btn_Artikel_Oben->Top() + btn_Artikel_Oben->Height());
  loadButton(down1, QStringLiteral("pfeil_unten_a.bmp"), QStringLiteral("pfeil_unten_b.bmp"));
  down1->Move(x(618.75), y(563.28));
  loadBox(Zusatzcontainer_Ausblenden, QStringLiteral("pfeil_gml_weg.bmp"));
  Zusatzcontainer_Ausblenden->Move(x(619.5), y(146.09));
  loadBox(Zusatzcontainer_Einblenden, QStringLiteral("pfeil_gml_her.bmp"));
  Zusatzcontainer_Einblenden->Move(x(775), y(146.09));

  S_HG1->setBackColor(Seiten_Farbe);
  const double trackTop = down0->Top() + down0->Height();
  S_HG1->Move(down0->Left(), trackTop, down0->Width(), down1->Top() - trackTop);
  // Top is passed back unchanged, so a new layout does not move the thumb along the track. Its
  // width falls short of the track's by whole pixels: at 1.28, Int(3.61) = 3 pixels.
  S_VG1->Move(1.5 * s * tppx(), S_VG1->Top(), S_HG1->Width() - Int(2.82 * s) * tppx());
  // The line runs through the middle of the arrows, from the top of the upper one to the bottom of
  // the lowest.
  const double mid = btn_Artikel_Oben->Left() + btn_Artikel_Oben->Width() / 2;
  Seitenlinie->setPoints(mid, btn_Artikel_Oben->Top(), mid, down1->Top() + down1->Height());

  // The track's centre line lives in its persistent image.
  S_HG1->setAutoRedraw(true);
  // Removes the line of an earlier layout from the kept image. The track must already have its
  // final size, because the new line is drawn from its width and height.
  S_HG1->Cls();
  S_HG1->Line(S_HG1->Width() / 2, 0, S_HG1->Width() / 2, S_HG1->Height(), rgb(0, 0, 0));
  // With AutoRedraw off again, later drawing lies over the kept image and leaves the stored line
  // intact.
  S_HG1->setAutoRedraw(false);
}

// Editor bar, editor and the editor buttons in the bar's twips.
void frm_Kernbuch_Inneres::Layout_Editor() {
  const double s = Skalierung;
  const double barLeft = Lexikon_Seite->Left();
  loadBox(Bearbeitenbalken, QStringLiteral("menubalken.bmp"));
  // Design does not switch on AutoSize for this bar, so its height is worked out from the bitmap's
  // pixels, while the width runs to the right edge of the screen.
  Bearbeitenbalken->Move(barLeft, Menubalken->Top() + Menubalken->Height() + 5 * s * tppy(),
                         plat::Screen::Width() - barLeft, Bearbeitenbalken->picture().height() * tppy());
  Bearbeitenbalken->setFontSize(Titelleiste_Schriftgroesse);

  const double top = Lexikon_Seite->Top() + Headline->Top() + 5 * s * tppy();
  const double barBottom = Bearbeitenbalken->Top() + Bearbeitenbalken->Height();
  // The editor ends at the right edge of btn_Artikel_Oben and leaves as much room below it as lies
  // between the bar and its top. With a window height of 11520, a top of 3300 and a barBottom of
  // 3000 the height is 8220 - 300 = 7920, which leaves 300 twips free at the bottom.
  plat::props(TXC1).Move(
      barLeft + Seite->Left() + 7 * s * tppx(), top,
      btn_Artikel_Oben->Left() + btn_Artikel_Oben->Width() - Seite->Left() - 7 * s * tppx(),
      (Height() - top) - (top - barBottom));

  loadButton(btn_AB_Schliessen, QStringLiteral("edit_v_a.bmp"), QStringLiteral("edit_v_b.bmp"));
  // Puts the button as far below the bar's upper edge as btn_Ende lies below that of Menubalken.
  btn_AB_Schliessen->Move(tx(782.5) - barLeft, btn_Ende->Top() - Menubalken->Top());
  struct Knopf {
    plat::PictureButton* button;
    const char* stem;
  };
  // The order of this table is the order of the buttons from left to right.
  const Knopf knoepfe[] = {{btn_AB_Normal, "edit_n"},           {btn_AB_Fett, "edit_f"},
                           {btn_AB_Kursiv, "edit_k"},           {btn_AB_Unterstrichen, "edit_u"},
                           {btn_AB_Kopieren, "edit_kopieren"},  {btn_AB_Groesser, "edit_groesser"},
                           {btn_AB_Kleiner, "edit_kleiner"},    {btn_AB_Drucken, "edit_drucken"},
                           {btn_AB_Speichern, "edit_speichern"}};
  for (const Knopf& k : knoepfe) {
    const QString stem = QString::fromUtf8(k.stem);
    loadButton(k.button, stem + QStringLiteral("_a.bmp"), stem + QStringLiteral("_b.bmp"));
  }
  const auto editor = plat::props(TXC1);
  // 13 is the nine buttons of the table plus the four colour buttons, so with equal widths the
  // group ends flush with the editor's right edge. A further button changes this number. The
  // widths come from the bitmaps, which is why a first loop loads them all before this line.
  double left = editor.Left() + editor.Width() - 13 * btn_AB_Normal->Width() - barLeft;
  for (const Knopf& k : knoepfe) {
    k.button->Move(left, btn_AB_Schliessen->Top());
    left += k.button->Width();
  }
  // The file numbers start at 1, so button 0 shows edit_farbe1.bmp. The four follow directly on
  // btn_AB_Speichern, which must be placed by now.
  for (int k = 0; k < 4; ++k) {
    plat::PictureButton* b = btn_Farbe(k);
    const QString name = QStringLiteral("edit_farbe%1.bmp").arg(k + 1);
    loadButton(b, name, name);
    b->Move(btn_AB_Speichern->Left() + btn_AB_Speichern->Width() + k * b->Width(), btn_AB_Schliessen->Top());
  }
}

void frm_Kernbuch_Inneres::Liste_Aufbauen() {
  const double s = Skalierung;
  const double top = Menubalken->Top() + Menubalken->Height();
  plat::PictureBox* first = Liste(0);
  const double left = 15.62 * s;
  // The row ends 2 design pixels before the arrow buttons. At 1.28 it starts at 19.99 and the
  // arrows at 173.99, so it is 151.44 pixels wide. The height of 17 is not scaled.
  first->Move(left, (224.21 * s * tppy() - top) / tppy(), btn_Liste_Oben->Left() - left - 2 * s, 17);
  Listen_Items = 15;
  for (int i = 1; i <= Listen_Items; ++i) {
    plat::PictureBox* row = Liste.Load(i);
    // Each position is reckoned from the first row and not from the one before, so rounding cannot
    // add up. At 1.28 row 15 lies 21 * 15 * 1.28 = 403.2 pixels below row 0.
    row->Move(first->Left(), first->Top() + (21 * i) * s);
    // A control loaded into an array starts out invisible.
    row->show();
  }
}
