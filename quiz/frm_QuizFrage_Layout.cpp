// Load, design values and layout of the quiz page for the 800 x 600 and the
// 1024 x 768 design, the ring of countdown dots, the set-up screen's options
// and the minimise picture.
#include <cmath>

#include "platform/mm/WaveSound.h"
#include "quiz/Quiz_Entwurfsbilder.h"
#include "quiz/frm_QuizFrage.h"
#include "quiz/mod_Quiz_Variablen.h"
#include "shell/Dialograhmen.h"
#include "shell/frm_Minimieren.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

using plat::rgb;

namespace {

const long Grau = rgb(128, 128, 128);
const long Weiss = rgb(255, 255, 255);

// Window pixels to twips.
double tw(double px) { return px * Twips_pro_Pixel; }
double px(double twips) { return twips / Twips_pro_Pixel; }

// Sets all four font attributes, so leaving out Fett or Kursiv switches them off.
void Schrift(plat::Control* c, double Groesse, bool Fett = false, bool Kursiv = false) {
  c->setFontName(QStringLiteral("Arial"));
  c->setFontSize(Groesse);
  c->setFontBold(Fett);
  c->setFontItalic(Kursiv);
}

// A picture box that shows its picture at its size.
void Bildhalter(plat::PictureBox* p, bool sichtbar = true) {
  p->setAutoSize(true);
  p->setBorderStyle(0);
  p->setVisible(sichtbar);
}

// Ends in Schrift, which clears bold and italic; a caller that wants them must set them after this
// call, as Titelzeile does.
void Beschriftung(plat::Label* l, const QString& Text, double Groesse,
                  int Ausrichtung = plat::vbLeftJustify) {
  l->setCaption(Text);
  l->setBackStyle(0);
  l->setAlignment(Ausrichtung);
  Schrift(l, Groesse);
}

// A caption of the set-up screen: bold, right-aligned, at its right edge.
void Titelzeile(plat::Label* l, double x, double y, double b, double h, const QString& Text) {
  l->Move(tw(x), tw(y), tw(b), tw(h));
  Beschriftung(l, Text, 9.75, plat::vbRightJustify);
  l->setFontBold(true);
}

// Right-aligned captions grow to the left when their text is wider.
void Rechts_einpassen(plat::Label* l) {
  // The old right edge is noted before AutoSize changes the width. In pixels: a caption at 216
  // with width 156 ends at 372; if its text needs 170, it moves to 202 and still ends at 372. A
  // narrower text keeps the old width.
  const double Rechts = l->Left() + l->Width();
  const double Breite = l->Width();
  l->setAutoSize(true);
  l->setAutoSize(false);
  l->Move(Rechts - std::max(Breite, l->Width()), l->Top(), std::max(Breite, l->Width()), l->Height());
}

void Option(plat::Label* l, double x, double y, double b, double h, const QString& Text) {
  l->Move(tw(x), tw(y), tw(b), tw(h));
  Beschriftung(l, Text, 9.75);
  l->setMousePointer(plat::vbArrowQuestion);
}

}  // namespace

// The page is built at the first call and lives until the program ends, so references to it, such
// as the one held by the registry's lambdas, stay valid.
frm_QuizFrage& frm_QuizFrage_() {
  static frm_QuizFrage Fenster;
  return Fenster;
}

// Connects the controls' events with the public handlers. Control arrays pass the element's index
// on; the mouse lambdas drop the button and shift arguments and keep the position just where a
// handler uses it.
frm_QuizFrage::frm_QuizFrage() : Form(QStringLiteral("frm_QuizFrage")) {
  lbl_Spielerzahl.Click = plat::handler(this, &frm_QuizFrage::lbl_Spielerzahl_Click);
  lbl_Fragenzahl.Click = plat::handler(this, &frm_QuizFrage::lbl_Fragenzahl_Click);
  lbl_Zeit.Click = plat::handler(this, &frm_QuizFrage::lbl_Zeit_Click);
  lbl_AusAn.Click = [this] { lbl_AusAn_Click(); };
  pic_SoundAn.Click = [this] { pic_SoundAn_Click(); };
  pic_SoundAus.Click = [this] { pic_SoundAus_Click(); };
  pic_Minimieren.MouseMove = [this](int, int, double X, double Y) { pic_Minimieren_MouseMove(X, Y); };
  pic_Minimieren.MouseDown = [this](int, int, double, double) { pic_Minimieren_MouseDown(); };
  Btn_Start.MouseDown = [this](int, int, double, double) { Btn_Start_MouseDown(); };
  Btn_Stop.MouseDown = [this](int, int, double, double) { Btn_Stop_MouseDown(); };
  Btn_Zurueck.MouseDown = [this](int, int, double, double) { Btn_Zurueck_MouseDown(); };
  btn_Ende.MouseDown = [this](int, int, double, double) { btn_Ende_MouseDown(); };
  btn_Weiter.MouseDown = [this](int, int, double, double) { btn_Weiter_MouseDown(); };
  Timer1.Timer = [this] { Timer1_Timer(); };
  lbl_Antwort.Click = plat::handler(this, &frm_QuizFrage::lbl_Antwort_Click);
  lbl_Antwort.MouseMove = [this](int Index, int, int, double, double) { lbl_Antwort_MouseMove(Index); };
  Fragen_Container.MouseMove = [this](int, int, double, double) { Fragen_Container_MouseMove(); };
  Info.MouseDown = [this](int, int, double X, double Y) { Info_MouseDown(X, Y); };
  Info.MouseMove = [this](int, int, double X, double Y) { Info_MouseMove(X, Y); };
}

// Sets every control to its value in the unscaled design. Form_an_Aufloesung_anpassen later reads
// many of these positions and font sizes back and multiplies them in place, so it has to start
// from these values and not from scaled ones.
void frm_QuizFrage::Design() {
  Antwort_unter_Zeiger = 0;
  setBorderStyle(0);
  setTitleBar(false);
  setShowInTaskbar(true);  // a page, which the user switches to
  setStartUpPosition(2);
  setCaption(QStringLiteral("Multimedia Quiz"));

  // Top band and menu bar.
  Bildhalter(Hintergrund_oben);
  Hintergrund_oben->Move(0, 0);
  Bildhalter(Menubalken);
  Menubalken->Move(0, tw(84));
  Btn_Start->Move(tw(96), tw(84), tw(40), tw(17));
  Btn_Stop->Move(tw(136), tw(84), tw(38), tw(17));
  Btn_Zurueck->Move(tw(172), tw(84), tw(81), tw(17));
  Bildhalter(pic_Minimieren);
  pic_Minimieren->Move(tw(752), tw(84));
  pic_Minimieren->setToolTipText(QStringLiteral("minimieren"));
  Bildhalter(pic_Minimieren_A, false);
  pic_Minimieren_A->Move(tw(744), tw(64));
  Bildhalter(pic_Minimieren_B, false);
  pic_Minimieren_B->Move(tw(760), tw(64));
  btn_Ende->Move(tw(768), tw(84), tw(17), tw(17));
  btn_Ende->setToolTipText(QStringLiteral("schließen"));
  Timer1->setInterval(100);
  Timer1->setEnabled(false);

  // Set-up screen.
  Titelzeile(lbl_Info(3), 276, 260, 94, 16, QStringLiteral("Spieler Anzahl"));
  Titelzeile(lbl_Info(0), 216, 300, 156, 16, QStringLiteral("Fragen pro Spieler"));
  Titelzeile(lbl_Info(1), 196, 340, 177, 18, QStringLiteral("Zeit pro Frage in Sekunden"));
  Titelzeile(lbl_Info(2), 264, 380, 109, 16, QStringLiteral("Musik und Sound"));
  Option(lbl_Spielerzahl(0), 428, 260, 7, 16, QStringLiteral("1"));
  Option(lbl_Spielerzahl(1), 500, 260, 7, 16, QStringLiteral("2"));
  // The digits' boxes follow their text, which is why the scaling step changes just their font
  // size and position.
  for (int i = 0; i < 2; ++i) lbl_Spielerzahl(i)->setAutoSize(true);
  const double Spalten[] = {428, 500, 564};
  // These captions are also the data: the click handlers read the number of questions and the
  // seconds back from the label's text, so they must stay plain digits.
  const char* Fragen[] = {"10", "25", "50"};
  const char* Zeiten[] = {"10", "20", "30"};
  for (int i = 0; i < 3; ++i) {
    Option(lbl_Fragenzahl(i), Spalten[i], 300, 25, 21, QString::fromLatin1(Fragen[i]));
    Option(lbl_Zeit(i), Spalten[i], 340, 25, 21, QString::fromLatin1(Zeiten[i]));
  }
  Option(lbl_AusAn, 428, 380, 37, 21, QStringLiteral("An"));
  // Marker 0 belongs to the row of questions, 1 to the seconds and 2 to the players, hence the
  // order 300, 340, 260. The click handlers use the same numbering.
  const double Markenhoehen[] = {300, 340, 260};
  for (int i = 0; i < 3; ++i) {
    Bildhalter(pic_Auswahlpunkt(i));
    pic_Auswahlpunkt(i)->setPicture(quizbild::Auswahlpunkt());
    pic_Auswahlpunkt(i)->Move(tw(392), tw(Markenhoehen[i]));
  }
  Bildhalter(pic_SoundAn);
  pic_SoundAn->setPicture(quizbild::Auswahlpunkt());
  pic_SoundAn->Move(tw(396), tw(376));
  Bildhalter(pic_SoundAus, false);
  pic_SoundAus->setPicture(quizbild::Sound_Aus());
  pic_SoundAus->Move(tw(392), tw(376));

  // Question area, in pixels.
  plat::PictureBox* F = Fragen_Container;
  // From here on the container's children are placed in plain pixels, without tw(). The container
  // itself stands on the window and still moves in twips.
  F->setScaleMode(plat::ScaleMode::Pixels);
  F->setBorderStyle(0);
  F->Move(0, tw(100), tw(797), tw(485));
  F->hide();
  Bildhalter(pic_Gebiet);
  pic_Gebiet->setBackColor(Weiss);
  pic_Gebiet->setPicture(quizbild::Gebiet());
  pic_Gebiet->Move(92, 32);
  lbl_Frage->Move(92, 72, 319, 16);
  Schrift(lbl_Frage, 8.25, true, true);
  lbl_Frage->setCaption(QStringLiteral("Frage"));
  lbl_Frage->setBackColor(Weiss);
  lbl_Frage->setWordWrap(true);
  lbl_Frage->setUseMnemonic(false);
  // Rows lie 36 pixels apart and the labels are 33 high, which leaves a gap of 3.
  const double Zeilen[] = {164, 200, 236, 272};
  for (int i = 0; i < 4; ++i) {
    plat::Label* a = lbl_Antwort(i);
    a->Move(92, Zeilen[i], 320, 33);
    Schrift(a, 8.25);
    a->setCaption(QStringLiteral("Antwort"));
    a->setBackColor(Weiss);
    a->setUseMnemonic(false);
    a->setMousePointer(plat::vbArrowQuestion);
    pic_Fragepunkt(i)->Move(68, Zeilen[i], 12, 12);
    pic_Fragepunkt(i)->setPicture(quizbild::Fragepunkt());
    pic_Haken(i)->Move(60, Zeilen[i], 28, 30);
    pic_Haken(i)->setPicture(quizbild::Haken());
    pic_Kreuz(i)->Move(60, Zeilen[i], 30, 30);
    pic_Kreuz(i)->setPicture(quizbild::Kreuz());
    // The three marks of a row share the place left of the answer, so all start hidden;
    // Markierungen_setzen shows the question markers when a question is displayed.
    for (plat::PictureBox* p : {pic_Fragepunkt(i), pic_Haken(i), pic_Kreuz(i)}) {
      p->setBorderStyle(0);
      p->hide();
    }
  }
  lbl_Restzeit->Move(692, 32, 31, 32);
  Beschriftung(lbl_Restzeit, QStringLiteral("30"), 20.25, plat::vbCenter);
  lbl_Restzeit->setFontBold(true);
  pic_Zeit_Punkt(0)->Move(696, 12, 16, 16);
  // The ring's dots take the size of the dot bitmap, which grows with the design.
  Bildhalter(pic_Zeit_Punkt(0), false);
  pic_Zeit_Punkt(0)->setPicture(quizbild::Zeitpunkt());
  Bildhalter(pic_Hintergrund, false);
  pic_Hintergrund->Move(480, 124, 237, 209);
  Line1->setPoints(100, 436, 752, 436);
  Line1->setBorderWidth(2);
  lbl_Fragenr->Move(96, 440, 317, 21);
  Beschriftung(lbl_Fragenr, QStringLiteral("1. Frage für Spieler 1:"), 9);
  lbl_Fragenr->setFontBold(true);
  lbl_Fragenr->setFontItalic(true);
  lbl_Fragenr->setForeColor(Grau);
  lbl_Spieler(0)->Move(488, 440, 287, 20);
  lbl_Spieler(1)->Move(488, 460, 289, 20);
  for (int i = 0; i < 2; ++i) {
    Beschriftung(lbl_Spieler(i), QStringLiteral("Spieler %1").arg(i + 1), 9.75, plat::vbRightJustify);
    lbl_Spieler(i)->setFontBold(true);
    lbl_Spieler(i)->setFontItalic(true);
    lbl_Spieler(i)->setForeColor(Grau);
  }
  btn_Weiter->Move(96, 460, 62, 23);

  // The article information, above the question area.
  Info->Move(tw(92), tw(412), tw(321), tw(77));
  Info->setBorderStyle(0);
  Info->setAutoRedraw(true);
  Info->setBackColor(plat::sysColor::Window);
  Info->setForeColor(plat::sysColor::WindowText);
  Schrift(Info, 8.25);
  Info->hide();
}

// The layout is finished before Show, so the page appears at its final size. The set-up choices
// then go through the same click handlers as the user's, which keeps markers, captions and the
// game's variables in step.
void frm_QuizFrage::Form_Load() {
  Form_an_Aufloesung_anpassen();
  lbl_Spieler(1)->setVisible(Spielerzahl != 1);
  Show();
  // The set-up screen always starts with one player, 10 questions of 30
  // seconds and sound on; only the last call plays the click sound.
  Sound_an = false;
  lbl_Spielerzahl_Click(0);
  lbl_Fragenzahl_Click(0);
  lbl_Zeit_Click(2);
  // This handler toggles, so Sound_an has to be false beforehand: false becomes true here, and
  // with it the caption "An" and the tick appear.
  lbl_AusAn_Click();
}

// Fits the design to the current resolution. The order matters, because later controls are placed
// from earlier ones: top band, menu bar, container, answers, seconds label, ring, and then the
// score lines, the line and the height of Info, which need the ring's dot 9.
void frm_QuizFrage::Form_an_Aufloesung_anpassen() {
  const double S = Skalierung;
  plat::Screen::setMousePointer(plat::vbDefault);
  Move(Left(), Top(), tw(Design_Breite), tw(Design_Hoehe));
  setBackColor(Weiss);

  Hintergrund_oben->setPicture(Bitmap_Laden(QStringLiteral("quiz_oben.bmp")));
  Hintergrund_oben->Move(0, 0);
  Menubalken->setPicture(Bitmap_Laden(QStringLiteral("menubalken.bmp")));
  Menubalken->Move(0, Hintergrund_oben->Top() + Hintergrund_oben->Height());
  Knopf_Bilder_Laden(Btn_Start, QStringLiteral("menu_start"));
  Btn_Start->Move(tw(190.6 * S), Menubalken->Top());
  Knopf_Bilder_Laden(Btn_Stop, QStringLiteral("menu_stop"));
  Btn_Stop->Move(Btn_Start->Left() + Btn_Start->Width(), Menubalken->Top());
  Knopf_Bilder_Laden(Btn_Zurueck, QStringLiteral("menu_zurueck"));
  Btn_Zurueck->Move(Btn_Stop->Left() + Btn_Stop->Width(), Menubalken->Top());

  const double Bereich_oben = Menubalken->Top() + Menubalken->Height();
  Fragen_Container->Move(0, Bereich_oben, Width(), Height() - Bereich_oben);
  Fragen_Container->setBackColor(Weiss);

  for (int i = 0; i < 4; ++i) {
    Skalieren(lbl_Antwort(i));
    for (plat::Control* c :
         {static_cast<plat::Control*>(pic_Kreuz(i)), static_cast<plat::Control*>(pic_Haken(i)),
          static_cast<plat::Control*>(pic_Fragepunkt(i))})
      Position_Skalieren(c);
  }
  plat::Label* Antwort0 = lbl_Antwort(0);
  Skalieren(lbl_Frage);
  pic_Gebiet->setLeft(Antwort0->Left());

  // A container position in pixels becomes a window position in twips; this works because the
  // container's left edge is at 0. With Antwort0 at 92 and 15 twips per pixel, Info starts at 82
  // pixels, or 1230 twips.
  Info->Move(tw(Antwort0->Left() - 10), Info->Top() * S, Info->Width() * S, Info->Height() * S);
  Info->setFontSize(Info->FontSize() * S);

  Knopf_Bilder_Laden(btn_Weiter, QStringLiteral("weiter"));
  btn_Weiter->Move(Antwort0->Left(), 390 * S);

  Skalieren(lbl_Restzeit);
  Skalieren(lbl_Fragenr);
  // Top and size stay as they are: Frage_Bild_zeigen places each picture anew from the ring's
  // dots.
  pic_Hintergrund->setLeft(pic_Hintergrund->Left() * S);

  // Needs lbl_Restzeit already scaled, since the ring is measured from that label.
  Ring_aufbauen();

  // Dots 8 and 9 are the ring's rightmost. The left edge of dot 9 serves as the common right
  // margin of the score lines, Line1 and the question picture.
  plat::PictureBox* Punkt9 = pic_Zeit_Punkt(9);
  for (int i = 0; i < 2; ++i) {
    plat::Label* l = lbl_Spieler(i);
    l->Move(l->Left(), l->Top() * S, l->Width() * S, l->Height() * S);
    // Comes after the Move, because the right alignment needs the scaled width.
    l->setLeft(Punkt9->Left() - l->Width());
    l->setFontSize(l->FontSize() * S);
  }

  for (int i = 0; i < 4; ++i) {
    Skalieren(lbl_Info(i));
    Rechts_einpassen(lbl_Info(i));
  }
  for (int i = 0; i < 3; ++i) {
    Skalieren(lbl_Fragenzahl(i));
    Skalieren(lbl_Zeit(i));
  }
  lbl_AusAn->setFontSize(lbl_AusAn->FontSize() * S);
  Position_Skalieren(lbl_AusAn);

  for (int i = 0; i < 2; ++i) {
    plat::Label* l = lbl_Spielerzahl(i);
    l->setFontSize(l->FontSize() * S);
    l->Move(l->Left() * S, lbl_Info(3)->Top());
  }
  // Caption row of each marker: questions beside lbl_Info(0), seconds beside lbl_Info(1), players
  // beside lbl_Info(3).
  const int Zeile_der_Marke[] = {0, 1, 3};
  for (int i = 0; i < 3; ++i)
    pic_Auswahlpunkt(i)->Move(pic_Auswahlpunkt(i)->Left() * S, lbl_Info(Zeile_der_Marke[i])->Top());
  // Tick and cross differ in width, so each is set by its own width to end where the caption
  // begins.
  for (plat::PictureBox* p : {pic_SoundAn.get(), pic_SoundAus.get()})
    p->Move(lbl_AusAn->Left() - p->Width(), lbl_Info(2)->Top());

  Knopf_Bilder_Laden(btn_Ende, QStringLiteral("navi_v"));
  btn_Ende->Move(tw(782.81 * S), tw(93.75 * S));
  pic_Minimieren->setPicture(Bitmap_Laden(QStringLiteral("navi_min_a.bmp")));
  pic_Minimieren_A->setPicture(pic_Minimieren->picture());
  pic_Minimieren_B->setPicture(Bitmap_Laden(QStringLiteral("navi_min_b.bmp")));
  pic_Minimieren->Move(tw(765.62 * S), tw(93.75 * S));

  // The line runs 4 design pixels above the first score line, in container pixels.
  const double Linie_y = lbl_Spieler(0)->Top() - 4 * S;
  Line1->setPoints(Antwort0->Left(), Linie_y, Punkt9->Left(), Linie_y);
  // Replaces the height set above so that Info ends 5 pixels over the line. Linie_y counts from
  // the container, Info's top from the window, so the container's top is added: with the line at
  // 436, the container at 100 and Info at 412, the height is 436 - 5 + 100 - 412 = 119 pixels.
  Info->setHeight(tw(Linie_y - 5 + px(Fragen_Container->Top()) - px(Info->Top())));
}

// Eleven copies of the hidden template dot on an ellipse around the seconds
// label: dot 1 straight above it, then anticlockwise in tenths of a turn, so
// that dot 11 lies on dot 1.
void frm_QuizFrage::Ring_aufbauen() {
  plat::Label* L = lbl_Restzeit;
  const double Lx = L->Left(), Ly = L->Top(), Lw = L->Width(), Lh = L->Height();
  const double w = 16, h = 16;
  for (int i = 0; i <= 10; ++i) {
    // A tenth of a turn per dot, starting from a quarter turn, which is straight up. The label's
    // width and height are the two radii. Unscaled, with the label at (692, 32) and 31 x 32 in
    // size, dot 1 lands at about (699.5, 8) and dot 6, opposite, at (699.5, 72).
    const double a = i * (6.283 / 10) + 1.5707;
    // A dot that already exists is reused, so a repeated call just moves the ring.
    plat::PictureBox* Punkt =
        pic_Zeit_Punkt.exists(i + 1) ? pic_Zeit_Punkt(i + 1) : pic_Zeit_Punkt.Load(i + 1);
    Punkt->Move(Lx + Lw / 2 + Lw * std::cos(a) - (w / 2) * Skalierung,
                Ly + Lh / 2 - Lh * std::sin(a) - (h / 2) * Skalierung);
    Punkt->show();
  }
}

// ===================== Set-up options =====================

void frm_QuizFrage::Klick_Sound() { Quiz_Sound(QStringLiteral("richtig"), plat::SND_ASYNC); }

// The row's marker moves so that its right edge meets the chosen caption.
void frm_QuizFrage::Auswahlpunkt_setzen(int Punkt, plat::Label* Beschriftung) {
  plat::PictureBox* Marke = pic_Auswahlpunkt(Punkt);
  // Captions are placed in twips but the picture is measured in pixels, hence the factor. At 15
  // twips per pixel, a caption at 6420 and a picture 28 wide put the marker at 6420 - 420 = 6000.
  Marke->setLeft(Beschriftung->Left() - Marke->picture().width() * Twips_pro_Pixel);
}

// Index counts from 0, so label 0 stands for one player and label 1 for two.
void frm_QuizFrage::lbl_Spielerzahl_Click(int Index) {
  Spielerzahl = Index + 1;
  Auswahlpunkt_setzen(2, lbl_Spielerzahl(Index));
  Klick_Sound();
}

void frm_QuizFrage::lbl_Fragenzahl_Click(int Index) {
  Auswahlpunkt_setzen(0, lbl_Fragenzahl(Index));
  // toInt yields 0 for a text that is no number.
  Fragen_pro_Spieler = lbl_Fragenzahl(Index)->Caption().toInt();
  Klick_Sound();
}

void frm_QuizFrage::lbl_Zeit_Click(int Index) {
  Auswahlpunkt_setzen(1, lbl_Zeit(Index));
  Zeit_pro_Frage = lbl_Zeit(Index)->Caption().toInt();
  Klick_Sound();
}

// Keeps the flag, the caption and the two marks in agreement; every change of the sound option
// goes through here. It plays nothing itself.
void frm_QuizFrage::Sound_Schalter(bool An) {
  Sound_an = An;
  lbl_AusAn->setCaption(An ? QStringLiteral("An") : QStringLiteral("Aus"));
  pic_SoundAn->setVisible(An);
  pic_SoundAus->setVisible(!An);
}

// The click comes after the switch, so it is heard when the sound goes on and stays silent when it
// goes off.
void frm_QuizFrage::lbl_AusAn_Click() {
  Sound_Schalter(!Sound_an);
  Klick_Sound();
}

void frm_QuizFrage::pic_SoundAn_Click() { Sound_Schalter(false); }

void frm_QuizFrage::pic_SoundAus_Click() {
  Sound_Schalter(true);
  Klick_Sound();
}

// ===================== Minimise =====================

void frm_QuizFrage::pic_Minimieren_MouseMove(double X, double Y) {
  Minimieren_Hover(pic_Minimieren, pic_Minimieren_A, pic_Minimieren_B, X, Y);
}

// Hands over the hidden box A along with the visible one; the layout step gave both the same
// picture.
void frm_QuizFrage::pic_Minimieren_MouseDown() {
  Seite_Minimieren(*this, QStringLiteral("Quiz"), pic_Minimieren, pic_Minimieren_A);
}
