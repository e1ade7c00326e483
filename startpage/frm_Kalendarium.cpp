// The calendar window: design, layout by resolution, print, close, the links
// of the sheet and its page scrolling. The sheet's content and the day and
// month lists are in Kalenderblatt.cpp.
#include "startpage/frm_Kalendarium.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "platform/sys/Desktop.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "startpage/Seitenrollen.h"

namespace {

// Lays out a modal sheet in design pixels, which tx and ty turn into twips, and runs its buttons,
// links and scrolling. Loading fixes the geometry first and fills in the content afterwards; the
// text then sits in Kalenderblatt_Text, from which scrolling redraws and printing starts. Printing
// and opening an article both hide the dialog, do their work and show it modally again over the
// main window. The renderer keeps one shared set of lines and links, so whoever draws last owns
// it: the sheet is redrawn after an article, and the main window's article on closing.
double tx(double px) { return px * Skalierung * plat::Screen::TwipsPerPixelX(); }
double ty(double px) { return px * Skalierung * plat::Screen::TwipsPerPixelY(); }

}  // namespace

frm_Kalendarium& frm_Kalendarium_() {
  static frm_Kalendarium Fenster;
  return Fenster;
}

// The lambdas keep this, which stays valid because the window is the static object of
// frm_Kalendarium_().
frm_Kalendarium::frm_Kalendarium() : Form(QStringLiteral("frm_Kalendarium")) {
  cmb_Monat.Click = [this] { cmb_Monat_Click(); };
  cmb_Tag.Click = [this] { cmb_Tag_Click(); };
  lbl_Referenz.Click = [this](int i) { lbl_Referenz_Click(i); };
  btn_Drucken.MouseDown = [this](int, int, double, double) { btn_Drucken_MouseDown(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { btn_Schliessen_MouseDown(); };
  Seitenereignisse_Binden(*this);
}

// Sets only what holds at every resolution. Positions given here are unscaled design values;
// Form_an_Aufloesung_anpassen scales them or replaces them on load.
void frm_Kalendarium::Design() {
  Rollbalken_aktiv = false;
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Kalendarium"));
  setBackColor(plat::rgb(255, 224, 136));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  pic_Oben->setAutoSize(true);
  pic_Oben->setBorderStyle(0);
  Block->setShape(0);
  Block->setFillStyle(0);
  Block->setFillColor(plat::rgb(255, 255, 255));
  Block->setBorderColor(plat::rgb(255, 255, 255));
  // Sent to the back, since the block covers the same area as the page and would hide it.
  Block->ZOrder(1);
  Beschriftung_Entwerfen(Info(0), 16, 244, 110, 17, 8.25, plat::vbLeftJustify);
  Info(0)->setCaption(QStringLiteral("Tag"));
  Beschriftung_Entwerfen(Info(1), 16, 272, 110, 17, 8.25, plat::vbLeftJustify);
  Info(1)->setCaption(QStringLiteral("Monat"));
  Line1->hide();
  // Paired by index with listen. Each list starts 4 pixels above its caption (240 against 244, 268
  // against 272), so that the taller box sits level with the text.
  const double oben[] = {240, 268};
  plat::ComboBox* listen[] = {cmb_Tag, cmb_Monat};
  for (int i = 0; i < 2; ++i) {
    listen[i]->setStyle(2);
    listen[i]->setFontName(QStringLiteral("Arial"));
    listen[i]->setFontSize(8.25);
    // 21 pixels: the height a drop-down list takes for this font.
    listen[i]->Move(Entwurf(52), Entwurf(oben[i]), Entwurf(73), Entwurf(21));
  }
  // The order counts: the index of a label is what lbl_Referenz_Click receives, and it follows the
  // order of the sheet's sections.
  const char* const Referenzen[] = {"Was geschah am ... ?", "Namenstage", "Geburtstage", "Todestage"};
  for (int i = 0; i <= 3; ++i) {
    plat::Label* l = lbl_Referenz(i);
    Beschriftung_Entwerfen(l, 16, 0, 110, 17, 8.25, plat::vbLeftJustify);
    l->setCaption(QString::fromUtf8(Referenzen[i]));
    l->setMousePointer(plat::vbArrowQuestion);
  }
  Knopf_Entwerfen(btn_Drucken, 0, 0, 77, 23);
  btn_Drucken->setToolTipText(QStringLiteral("drucken"));
  Lexikon_Seite->setBorderStyle(0);
  Seite->setBorderStyle(0);
  Seite->setAutoRedraw(true);
  Seite->setFontName(QStringLiteral("Arial"));
  S_HG1->setBorderStyle(0);
  S_HG1->hide();
  S_VG1->setBorderStyle(0);
  Timer1->setInterval(300);
  Timer1->setEnabled(true);
}

// The layout goes first because it gives Seite the size, font and colour that the content is drawn
// with.
void frm_Kalendarium::Form_Load() {
  Form_an_Aufloesung_anpassen();
  Form_initialisieren();
}

void frm_Kalendarium::Form_an_Aufloesung_anpassen() {
  const double S = Skalierung;
  const long farbe = frm_Kernbuch_().Seiten_Farbe;
  plat::Screen::setMousePointer(plat::vbDefault);
  Move(Left(), Top(), tx(546.88), ty(460));
  Titelleiste_Aufbauen(Titel, true);
  Titel->Move(0, 0);
  Schliessen_Platzieren(btn_Schliessen, Width());
  Titel_Beschriften(Titel, QStringLiteral(" Kalendarium"), plat::rgb(255, 255, 255));
  pic_Oben->setPicture(Bitmap_Laden(QStringLiteral("kalendarium_oben.bmp")));
  pic_Oben->Move(0, Titel->Height());
  // Lower edge of the top picture. It can be read only now, as pic_Oben takes its height from the
  // bitmap just loaded.
  const double B = pic_Oben->Top() + pic_Oben->Height();
  for (plat::Control* c : std::initializer_list<plat::Control*>{Info(0), Info(1), cmb_Tag, cmb_Monat})
    Skalieren(c);
  Line1->setPoints(tx(140), B, tx(140), Height());

  Lexikon_Seite->Move(tx(140) + 5 * S, B + ty(5));
  Lexikon_Seite->setHeight(Height() - Lexikon_Seite->Top());
  Lexikon_Seite->setWidth(Width() - Lexikon_Seite->Left() - tx(5));
  Lexikon_Seite->setBackColor(farbe);
  Knopf_Bilder_Laden(btn_Artikel_Oben, QStringLiteral("pfeil_oben"));
  for (int i = 0; i <= 1; ++i) Knopf_Bilder_Laden(btn_Artikel_Unten(i), QStringLiteral("pfeil_unten"));
  // Leaves one and a half arrow widths free at the right: 24 pixels for an arrow 16 wide.
  Seite->Move(0, 0, Width() - Lexikon_Seite->Left() - tx(5) - 1.5 * btn_Artikel_Oben->Width(),
              Lexikon_Seite->Height() - ty(5));
  Seite->setBackColor(farbe);
  Seite->setFontSize(9 * S);
  for (int i = 0; i <= 3; ++i) {
    plat::Label* l = lbl_Referenz(i);
    Skalieren(l);
    l->setForeColor(Lexikon_Farbe3);
    // Steps of one and a half label heights, read after Skalieren. With labels 17 pixels high at
    // Skalierung 1 the offsets are 18, 43.5, 69 and 94.5 pixels below the page's top.
    l->setTop(Lexikon_Seite->Top() + ty(18) + 1.5 * i * l->Height());
  }
  Rollbalken_Anordnen(Seitenhost(), Seite, farbe);
  // The page stood 5 design pixels short of the window's edge while the scroll controls were
  // arranged; from here on it reaches the edge.
  Lexikon_Seite->setWidth(Width() - Lexikon_Seite->Left());
  Block->Move(Lexikon_Seite->Left(), B, Width() - Lexikon_Seite->Left(), Height() - B);
  Knopf_Bilder_Laden(btn_Drucken, QStringLiteral("drucken"));
  // Centred in the column left of the page: a button 77 wide in a column of 140 starts at 31.5.
  btn_Drucken->Move((Lexikon_Seite->Left() - btn_Drucken->Width()) / 2, Height() - ty(75));
}

Seiten_Steuerelemente frm_Kalendarium::Seitenhost() { return Seiten_Steuerelemente_von(*this); }

Seiten_Scrollen frm_Kalendarium::Scrollen() {
  // The callback redraws the whole sheet whatever the Anlass, and reads Kalenderblatt_Text at the
  // time of the call, so a newly chosen day needs no new binding.
  return {Seitenhost(), Timer1.get(), Rollbalken_aktiv, [this](Seiten_Scrollen::Anlass) {
            Seite_Darstellen(Seite, Kalenderblatt_Text, QString(), Seitenhost(), false, true, -1);
          }};
}

void frm_Kalendarium::btn_Artikel_MouseUp() { Pfeil_Loslassen(Timer1); }

void frm_Kalendarium::Timer1_Timer() { Pfeil_Wiederholen(Scrollen(), Timer1); }

// Runs with errors ignored: the calendar comes back whatever the preview did.
void frm_Kalendarium::btn_Drucken_MouseDown() {
  frm_Kernbuch& k = frm_Kernbuch_();
  plat::tryStep([&] { Hide(); });
  plat::tryStep([&] { Aufrufe.Kalenderblatt_Drucken(&k, Kalenderblatt_Text); });
  ShowModal(&k);
}

// The main window draws its article again: the renderer's shared lines and
// links hold the sheet now.
void frm_Kalendarium::btn_Schliessen_MouseDown() {
  frm_Kernbuch_().Artikel_Anzeigen();
  Unload();
}

void frm_Kalendarium::Seite_MouseMove(double X, double Y) {
  // The question arrow appears over any link, including those that Seite_MouseDown answers only
  // with a beep.
  Seite->setMousePointer(Link_Treffer(X, Y).isEmpty() ? plat::vbArrow : plat::vbArrowQuestion);
}

// An article opens in the article window over the main window's headword
// column, drawn without links; jumps and media links are not followed here.
void frm_Kalendarium::Seite_MouseDown(double X, double Y) {
  const QString ziel = Link_Treffer(X, Y);
  if (ziel.isEmpty()) return;
  // Article links carry their ID after the prefix: "XXX1234" gives 1234, read from the fourth
  // character on.
  if (plat::Left(ziel, 3) != QLatin1String("XXX")) {
    plat::Beep();
    return;
  }
  frm_Kernbuch& k = frm_Kernbuch_();
  Hide();
  // Must be set before the article is drawn, which then gets no links of its own.
  Links_Gesperrt = true;
  try {
    Aufrufe.Artikel_Anzeigen(long(plat::Val(plat::Mid(ziel, 4))));
    const QPointF Ecke = k.Stichwortspalte_Ecke();
    Aufrufe.Artikel_Move(Ecke.x(), Ecke.y() + ty(20));
    Aufrufe.Artikel_Zeigen(&k);
  } catch (const std::exception& e) {
    plat::showError(e);
  }
  // Placed after the catch so that a reported error releases the links too, and before
  // Blatt_Zeigen, which needs them for the sheet.
  Links_Gesperrt = false;
  plat::DoEvents();
  // The article has replaced the shared link areas; without this redraw Link_Treffer would answer
  // for the article instead of the sheet.
  Blatt_Zeigen();
  ShowModal(&k);
}
