// Load, design values and the layout of the start page by edition. Positions
// are pixels of the 800 x 600 design times Skalierung, converted here to the
// twips of the window (horizontal twips per pixel for x and widths, vertical
// for y and heights).
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Vb.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Variablen.h"
#include "startpage/Seitenrollen.h"
#include "startpage/frm_Startseite.h"

using plat::rgb;

namespace {

// Builds the page in a fixed chain of steps that Form_Load starts and Form_an_Aufloesung_anpassen
// runs, passing the edition code to most of them. Pictures are loaded before anything is placed
// beside them, because their holders take their size from the bitmap. Later steps read the
// geometry left by earlier ones: the white block hangs from the menu bar, the topic rows from row
// 0, the quiz and calendar from today's page. Layout_Ende comes last and hides what an edition
// does not show, even if it was filled before.
double tppx() { return plat::Screen::TwipsPerPixelX(); }
double tppy() { return plat::Screen::TwipsPerPixelY(); }
double tx(double px) { return px * Skalierung * tppx(); }
double ty(double px) { return px * Skalierung * tppy(); }

// Compares whole codes, so an empty or unknown edition matches no list and passes the edition
// branches without being placed.
bool Ausgabe(const QString& v, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (v == QLatin1String(c)) return true;
  return false;
}

void Bild(plat::PictureBox* p, const QString& datei) { p->setPicture(Bitmap_Laden(datei)); }

// With AutoSize on, a holder grows to its bitmap; the layout therefore sets only its position and
// reads its height after Bild.
void Bildhalter(plat::PictureBox* p, bool sichtbar = true) {
  p->setAutoSize(true);
  p->setBorderStyle(0);
  p->setVisible(sichtbar);
}

}  // namespace

frm_Startseite& frm_Startseite_() {
  static frm_Startseite Fenster;
  return Fenster;
}

void frm_Startseite::Design() {
  setBorderStyle(0);
  setTitleBar(false);
  setShowInTaskbar(true);  // a page, which the user switches to
  setStartUpPosition(2);
  setCaption(QStringLiteral("Lexikon"));

  for (auto* p : {pic_Valdora_BG.get(), Hintergrund_oben.get(), Menubalken.get(), pic_Minimieren.get(),
                  pic_Suche_Ueberschrift.get(), Eingabefeld.get(), pic_Themen_Ueberschrift.get(),
                  pic_Lexika_Ueberschrift.get(), pic_Was_Ueberschrift.get(), pic_Quiz_Ueberschrift.get(),
                  pic_Go_Quiz.get(), pic_Kalender.get()})
    Bildhalter(p);
  // These two hold the button's two looks as a store of pictures and stay hidden themselves.
  Bildhalter(pic_Minimieren_A, false);
  Bildhalter(pic_Minimieren_B, false);
  pic_Minimieren->setToolTipText(QStringLiteral("minimieren"));
  pic_Minimieren->setMousePointer(plat::vbArrowQuestion);
  btn_Update->setToolTipText(QStringLiteral("Online-Update"));
  btn_Ende->setToolTipText(QStringLiteral("schließen"));
  pic_Go_Quiz->setMousePointer(plat::vbArrowQuestion);
  pic_Kalender->setMousePointer(plat::vbArrowQuestion);
  // Plain twips, not design pixels: 225 by 13 pixels at 15 twips each. AutoSize, switched on by
  // Bildhalter above, has to go off to keep this size; the layout turns it on again when it loads
  // the calendar picture.
  pic_Kalender->Move(7260, 5760, 3375, 195);
  pic_Kalender->setAutoSize(false);

  // Makes the units inside the field pixels, which Layout_Suche relies on when it places Suchwort
  // without a twips factor.
  Eingabefeld->setScaleMode(plat::ScaleMode::Pixels);
  Suchwort->setMaxLength(15);
  Suchwort->setBorderStyle(0);
  Suchwort->setMousePointer(plat::vbIbeam);
  Suchwort->setFontName(QStringLiteral("Arial"));

  // Row 0 is the template: Themenliste_Laden places the further rows by its position and height.
  plat::PictureBox* zeile = pic_Themenseiten(0);
  zeile->setBorderStyle(0);
  zeile->setFontName(QStringLiteral("Arial"));
  zeile->setMousePointer(plat::vbArrowQuestion);

  Weisser_Block->setShape(0);
  Weisser_Block->setFillStyle(0);
  Weisser_Block->setBackStyle(1);
  // Transparent, so that the white block behind the label shows through.
  lbl_Quizfrage->setBackStyle(0);
  lbl_Quizfrage->setWordWrap(true);
  // An "&" in a question is shown as a character instead of underlining the next letter.
  lbl_Quizfrage->setUseMnemonic(false);
  lbl_Quizfrage->setFontName(QStringLiteral("Arial"));
  lbl_Quizfrage->setCaption(QStringLiteral("Quizfrage"));
  lbl_Quizfrage->setMousePointer(plat::vbArrowQuestion);

  Lexikon_Seite->setBorderStyle(0);
  Seite->setBorderStyle(0);
  Seite->setAutoRedraw(true);
  Seite->setFontName(QStringLiteral("Arial"));
  S_HG1->setBorderStyle(0);
  S_HG1->hide();
  S_VG1->setBorderStyle(0);
  Timer1->setInterval(300);
  Timer1->setEnabled(true);
  Timer2->setInterval(50);
  Timer2->setEnabled(true);

  // Front to back: the controls, the top picture, the graphic, the question
  // label, the white block.
  for (plat::Control* c :
       std::initializer_list<plat::Control*>{Hintergrund_oben, pic_Valdora_BG, lbl_Quizfrage, Weisser_Block})
    c->ZOrder(1);
}

void frm_Startseite::Form_Load() { Form_an_Aufloesung_anpassen(); }

// The order matters. Layout_Kopfleiste gives the menu bar's lower edge to Layout_Heute,
// Layout_Themen places row 0 before Themenliste_Laden multiplies it, Layout_Heute sizes the page
// before Heute_Zeigen draws on it, and Layout_Quiz stands on that page's lower edge.
void frm_Startseite::Form_an_Aufloesung_anpassen() {
  const QString v = Programm_Version;
  plat::Screen::setMousePointer(plat::vbDefault);
  setCaption(Programm_Titel);
  // Set before Layout_Themen, which copies the window's background into the topic row.
  if (Ausgabe(v, {"3", "4"})) setBackColor(rgb(23, 65, 139));
  Move(Left(), Top(), Twips_pro_Pixel * Design_Breite, Design_Hoehe * Twips_pro_Pixel);
  // Shared colours, not this window's own: the calendar's jump labels, for one, take
  // Lexikon_Farbe3. They are set before today's page is drawn.
  Lexikon_Farbe1 = v == QLatin1String("2") ? rgb(165, 183, 219) : rgb(171, 207, 247);
  Lexikon_Farbe2 = rgb(102, 153, 217);
  Lexikon_Farbe3 = rgb(0, 55, 165);
  Layout_Kopfleiste(v);
  Layout_Suche(v);
  Layout_Themen(v);
  Themenliste_Laden();
  Layout_Lexika(v);
  Layout_Heute();
  // Built and drawn in the other editions as well, although Layout_Ende then hides the page in
  // "1", "2", "5" and "6".
  Heute_Aufbauen();
  Heute_Zeigen();
  if (Ausgabe(v, {"3", "4"})) Layout_Quiz();
  btn_Update->setVisible(Update_anzeigen);
  Layout_Ende(v);
}

// The same for every edition, hence the unnamed parameter.
void frm_Startseite::Layout_Kopfleiste(const QString&) {
  Bild(Hintergrund_oben, QStringLiteral("s_oben.bmp"));
  Hintergrund_oben->Move(0, 0);
  Bild(Menubalken, QStringLiteral("s_menubalken.bmp"));
  Menubalken->Move(0, Hintergrund_oben->Top() + Hintergrund_oben->Height());
  Knopf_Bilder_Laden(btn_Ende, QStringLiteral("navi_v"));
  Bild(pic_Minimieren, QStringLiteral("navi_min_a.bmp"));
  Bild(pic_Minimieren_A, QStringLiteral("navi_min_a.bmp"));
  Bild(pic_Minimieren_B, QStringLiteral("navi_min_b.bmp"));
  Knopf_Bilder_Laden(btn_Update, QStringLiteral("navi_update"));
  // The three buttons run from right to left in steps of 17.19 design pixels.
  btn_Ende->Move(tx(782.81), ty(93.75));
  pic_Minimieren->Move(tx(765.62), ty(93.75));
  btn_Update->Move(tx(748.43), ty(93.75));
}

// Two places for the group: the middle column in editions "3" and "4", the right-hand column in
// "1", "2", "5" and "6".
void frm_Startseite::Layout_Suche(const QString& v) {
  Bild(pic_Suche_Ueberschrift, QStringLiteral("s_suche.bmp"));
  Bild(Eingabefeld, QStringLiteral("s_eingabefeld.bmp"));
  Knopf_Bilder_Laden(btn_Finden, QStringLiteral("s_finden"));
  if (Ausgabe(v, {"3", "4"})) {
    pic_Suche_Ueberschrift->Move(tx(343.75), ty(141.4));
    Eingabefeld->Move(tx(343.75), ty(172.65));
    btn_Finden->Move(tx(429.68), ty(172.65));
  } else if (Ausgabe(v, {"1", "2", "5", "6"})) {
    pic_Suche_Ueberschrift->Move(tx(546.87), ty(156.25));
    Eingabefeld->Move(tx(546.87), ty(175.78));
    btn_Finden->Move(tx(634.38), ty(175.78));
  }
  // The field clips the box, which reaches past its right and bottom edges.
  Suchwort->setFontSize(8.5 * Skalierung);
  // Pixels of the field, so only Skalierung applies; tx and ty would add the twips factor.
  Suchwort->Move(4 * Skalierung, 2.5 * Skalierung, Eingabefeld->ScaleWidth(), Eingabefeld->ScaleHeight());
  Suchwort->setBackColor(rgb(255, 255, 255));
}

void frm_Startseite::Layout_Themen(const QString& v) {
  plat::PictureBox* zeile = pic_Themenseiten(0);
  zeile->setFontSize(9 * Skalierung);
  // The height of 16 is also the distance between rows: row 3 starts 48 design pixels below row 0.
  zeile->Move(zeile->Left(), zeile->Top(), tx(140.63), ty(16));
  zeile->setForeColor(rgb(185, 185, 185));
  zeile->setBackColor(BackColor());
  // Editions "2" and "6" keep the 9 points set above.
  if (Ausgabe(v, {"1", "3", "4", "5"})) zeile->setFontSize(7.5 * Skalierung);
  if (v == QLatin1String("2")) {
    zeile->setBackColor(rgb(25, 27, 66));
    zeile->setForeColor(rgb(165, 165, 165));
    zeile->setWidth(tx(180.63));
  }
  Bild(pic_Themen_Ueberschrift, QStringLiteral("s_themen.bmp"));
  if (Ausgabe(v, {"1", "5", "2", "6"})) {
    Bild(pic_Valdora_BG, QStringLiteral("s_grafik.bmp"));
    pic_Valdora_BG->Move(0, ty(110.93));
    pic_Valdora_BG->show();
  } else {
    pic_Valdora_BG->hide();
  }
  // These editions show no topics. The heading goes here; the rows, which are loaded only later,
  // go in Layout_Ende.
  if (Ausgabe(v, {"1", "5"})) {
    pic_Themen_Ueberschrift->hide();
  } else if (Ausgabe(v, {"3", "4"})) {
    pic_Themen_Ueberschrift->Move(tx(343.75), ty(233.12));
    zeile->Move(tx(343.75), ty(256.56));
  } else if (Ausgabe(v, {"2", "6"})) {
    // The rows copy their background from the graphic's persistent image.
    pic_Valdora_BG->setAutoRedraw(true);
    pic_Valdora_BG->Cls();
    pic_Valdora_BG->setAutoRedraw(false);
    pic_Themen_Ueberschrift->Move(tx(546.87), ty(234.37));
    zeile->Move(tx(546.87), ty(253.9));
  }
}

void frm_Startseite::Layout_Lexika(const QString& v) {
  Bild(pic_Lexika_Ueberschrift, QStringLiteral("s_lexika.bmp"));
  const bool links = Ausgabe(v, {"3", "4"});
  const bool rechts = Ausgabe(v, {"1", "5"});
  // Editions without section buttons, such as "2" and "6", leave here with all ten hidden.
  if (!links && !rechts) {
    for (int i = 0; i <= 9; ++i) btn_Lexikon(i)->hide();
    return;
  }
  // Edition "3" shows all ten; the others leave out what they do not hold.
  const QString aus = v == QLatin1String("4")   ? QStringLiteral("56789")
                      : v == QLatin1String("1") ? QStringLiteral("1679")
                      : v == QLatin1String("5") ? QStringLiteral("124679")
                                                : QString();
  const double x = links ? 7.81 : 546.87;
  pic_Lexika_Ueberschrift->Move(tx(links ? 7.81 : 546.87), ty(links ? 141.4 : 234.37));
  // In the left-hand layout the heading is placed but stays hidden.
  pic_Lexika_Ueberschrift->setVisible(rechts);
  int k = 0;
  for (int i = 0; i <= 9; ++i) {
    plat::PictureButton* b = btn_Lexikon(i);
    Knopf_Bilder_Laden(b, QStringLiteral("s_lexikon_%1").arg(i));
    // Searching for a digit works because the indexes have one digit each. Edition "5" with
    // "124679" keeps buttons 0, 3, 5 and 8.
    const bool zeigen = !aus.contains(QString::number(i));
    b->setVisible(zeigen);
    if (!zeigen) continue;
    // On the left the place follows the index i: button 2 starts at 253.89. On the right it
    // follows k, the number of buttons shown so far, so they stack without gaps: in edition "5"
    // button 8 takes the fourth place. The height is read after the pictures are loaded.
    b->Move(tx(x), links ? ty(172.65 + 40.62 * i) : ty(253.9) + k * b->Height());
    ++k;
  }
}

void frm_Startseite::Layout_Heute() {
  // Taken from the main window, so that today's page has the same paper colour as the articles
  // there.
  const long farbe = frm_Kernbuch_().Seiten_Farbe;
  const double unten_Menu = Menubalken->Top() + Menubalken->Height();
  Weisser_Block->setFillColor(farbe);
  Weisser_Block->setBorderColor(farbe);
  Weisser_Block->setBackColor(farbe);
  Weisser_Block->Move(tx(516.72), unten_Menu, tx(265.62), Height() - unten_Menu);
  Bild(pic_Was_Ueberschrift, QStringLiteral("s_wasgeschah.bmp"));
  pic_Was_Ueberschrift->Move(tx(528.43), ty(136.71));

  // The 10 is in screen pixels and does not grow with Skalierung, unlike the 528.43.
  const double links = tx(528.43) - 10 * tppx();
  // The height is the distance between two design lines, 412 - 157.81 = 254.19 pixels.
  Lexikon_Seite->Move(links, ty(157.81), Width() - tx(20) - links, ty(412) - ty(157.81));
  Lexikon_Seite->setBackColor(farbe);
  Knopf_Bilder_Laden(btn_Artikel_Oben, QStringLiteral("pfeil_oben"));
  for (int i = 0; i <= 1; ++i) Knopf_Bilder_Laden(btn_Artikel_Unten(i), QStringLiteral("pfeil_unten"));
  // Keeps one and a half arrow widths free beside the text for the scroll controls.
  Seite->Move(0, 0, Lexikon_Seite->Width() - 1.5 * btn_Artikel_Oben->Width(),
              Lexikon_Seite->Height() - ty(5));
  Seite->setBackColor(farbe);
  Rollbalken_Anordnen(Seitenhost(), Seite, farbe);
  Seite->setFontSize(9 * Skalierung);
}

void frm_Startseite::Layout_Quiz() {
  Bild(pic_Quiz_Ueberschrift, QStringLiteral("s_quiz.bmp"));
  pic_Quiz_Ueberschrift->Move(tx(526.87), ty(480));
  lbl_Quizfrage->setFontSize(7 * Skalierung);
  const double oben = pic_Quiz_Ueberschrift->Top() + pic_Quiz_Ueberschrift->Height() + ty(8);
  lbl_Quizfrage->Move(tx(526.87), oben, pic_Quiz_Ueberschrift->Width(), ty(579.68) - oben);
  // Without a question only the label and the way to the quiz are hidden; the heading and the
  // calendar picture stay.
  const bool frage = Quizfrage_des_Tages();
  Bild(pic_Kalender, QStringLiteral("s_kalenderblatt.bmp"));
  pic_Kalender->setAutoSize(true);
  pic_Kalender->Move(Lexikon_Seite->Left(), Lexikon_Seite->Top() + Lexikon_Seite->Height());
  Bild(pic_Go_Quiz, QStringLiteral("s_zumquiz.bmp"));
  pic_Go_Quiz->Move(Lexikon_Seite->Left(), ty(579.68));
  pic_Go_Quiz->setVisible(frage);
  lbl_Quizfrage->setVisible(frage);
}

// Has to run last, as it overrides visibility and colours that the earlier steps have set.
void frm_Startseite::Layout_Ende(const QString& v) {
  if (Ausgabe(v, {"3", "4"})) {
    Themenzeilen_Neu_Malen();
  } else if (Ausgabe(v, {"2", "6"})) {
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{lbl_Quizfrage, pic_Quiz_Ueberschrift, pic_Go_Quiz,
                                               Lexikon_Seite, pic_Was_Ueberschrift, pic_Lexika_Ueberschrift})
      c->hide();
    for (int i = 0; i <= 9; ++i) btn_Lexikon(i)->hide();
    Themenzeilen_Neu_Malen();
    // Comes after the rows are painted without harm to them, since in "2" and "6" they copy the
    // graphic and not the window's colour.
    setBackColor(rgb(255, 255, 255));
    // The calendar launcher carries its picture in the right-hand column here too.
    Bild(pic_Kalender, QStringLiteral("s_kalenderblatt.bmp"));
    pic_Kalender->setAutoSize(true);
    pic_Kalender->Move(tx(546.87), ty(480));
    pic_Kalender->show();
  } else if (Ausgabe(v, {"1", "5"})) {
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{Weisser_Block, lbl_Quizfrage, pic_Quiz_Ueberschrift,
                                               pic_Go_Quiz, Lexikon_Seite, pic_Was_Ueberschrift})
      c->hide();
    pic_Lexika_Ueberschrift->show();
    setBackColor(rgb(229, 157, 36));
    pic_Kalender->hide();
    // The end is included: with an empty table Letzte_Themenzeile is 0 and the template row is
    // still hidden.
    for (int r = 0; r <= Letzte_Themenzeile; ++r) pic_Themenseiten(r)->hide();
  }
}
