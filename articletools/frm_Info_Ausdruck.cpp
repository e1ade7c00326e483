/*
 * Shows a small box without buttons that a timer unloads, or a dedication that stays until it is
 * clicked. Form_Load chooses between them by comparing Sondermodus_Kennung with a stored setting.
 * The two timers do the same thing but start at different moments: Timer1 at loading, for the
 * box's own text, and Timer2 just before showing, for a caller's text.
 */
#include "articletools/frm_Info_Ausdruck.h"

#include "platform/sys/Installation.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// The dedication of the hidden mode.
const char* const Widmungstext =
    "Für alle, die dieses Lexikon\r\nmit Geduld und Neugier\r\ngefüllt haben.\r\n\r\n"
    "Danke für jede Stunde,\r\njedes Bild und jedes Wort.";

}  // namespace

frm_Info_Ausdruck& frm_Info_Ausdruck_() {
  static frm_Info_Ausdruck Fenster;
  return Fenster;
}

frm_Info_Ausdruck::frm_Info_Ausdruck() : Form(QStringLiteral("frm_Info_Ausdruck")) {
  Timer1.Timer = [this] { Unload(); };
  Timer2.Timer = [this] { Unload(); };
  // The panel and the label on it both need a handler, as either may receive the click. In the
  // plain box a click does nothing.
  Info_Pic_A.MouseDown = [this](int, int, double, double) {
    if (Widmung_) Widmung_Beenden();
  };
  Label1.Click = [this] {
    if (Widmung_) Widmung_Beenden();
  };
}

void frm_Info_Ausdruck::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Info"));
  Titelleiste_Entwerfen(Info_Titel_A);
  Info_Titel_A->setFontSize(9);
  Koerper_Entwerfen(Info_Pic_A, 201, 97);
  Beschriftung_Entwerfen(Info_Label_A, 4, 8, 188, 82, 8.25, plat::vbCenter);
  // The dedication's parts lie out of sight until the hidden mode shows them.
  Beschriftung_Entwerfen(Label1, 110, 20, 200, 110, 9, plat::vbCenter);
  Label1->setVisible(false);
  etw1->Move(Entwurf(10), Entwurf(20), Entwurf(90), Entwurf(110));
  etw1->setBorderStyle(0);
  etw1->setVisible(false);
  // Both clocks stay off until there is something to show.
  for (plat::Timer* t : {Timer1.get(), Timer2.get()}) {
    t->setInterval(3000);
    t->setEnabled(false);
  }
}

void frm_Info_Ausdruck::Form_Load() { Infobox_Einrichten(); }

void frm_Info_Ausdruck::Infobox_Einrichten() {
  plat::Screen::setMousePointer(plat::vbDefault);
  // The form object is reused, so the state of an earlier dedication has to be reset.
  Widmung_ = false;
  Titelleiste_Aufbauen(Info_Titel_A, false);
  Info_Titel_A->setFontSize(9 * Skalierung);
  Skalieren(Info_Label_A);
  const QString Kennung = plat::setting(QStringLiteral("Sondermodus_Kennung"), QString());
  // Without the isEmpty test two empty values would count as a match, and the plain box would turn
  // into the dedication. The early return skips Timer1, which is why the dedication does not close
  // by itself.
  if (!Sondermodus_Kennung.isEmpty() && Sondermodus_Kennung == Kennung) {
    Widmung_Zeigen();
    return;
  }
  Panel_Einpassen(*this, Info_Titel_A, Info_Pic_A);
  Titel_Beschriften(Info_Titel_A, QStringLiteral(" Info.."), plat::rgb(255, 255, 255));
  Timer1->setEnabled(true);
}

// A larger panel with the picture on the left and the text beside it; the
// title bar is as wide as the window.
void frm_Info_Ausdruck::Widmung_Zeigen() {
  Widmung_ = true;
  // The panel gets its larger size before the window is fitted to it, and the title bar then takes
  // its width from the fitted window. AutoSize goes off first so that this width holds.
  Info_Pic_A->Move(0, 0, Entwurf(321), Entwurf(150));
  Panel_Einpassen(*this, Info_Titel_A, Info_Pic_A);
  Info_Titel_A->setAutoSize(false);
  Info_Titel_A->setWidth(Width());
  Titel_Beschriften(Info_Titel_A, QStringLiteral(" Widmung.."), plat::rgb(255, 255, 255));
  Info_Label_A->setVisible(false);
  Skalieren(Label1);
  Label1->setCaption(QString::fromUtf8(Widmungstext));
  Label1->setVisible(true);
  Skalieren(etw1);
  etw1->setBackColor(plat::sysColor::Window);
  etw1->setAutoRedraw(true);
  // A little tree: trunk and three rounds of leaves.
  const double w = etw1->ScaleWidth(), h = etw1->ScaleHeight();
  // Coordinates are shares of the box's width and height, so the drawing scales with it. Later
  // boxes cover earlier ones: the lowest leaves reach down to 0.60 and hide the top of the trunk
  // at 0.55.
  etw1->FillBox(w * 0.44, h * 0.55, w * 0.56, h * 0.95, plat::rgb(120, 80, 40));
  etw1->FillBox(w * 0.15, h * 0.30, w * 0.85, h * 0.60, plat::rgb(60, 140, 60));
  etw1->FillBox(w * 0.25, h * 0.12, w * 0.75, h * 0.35, plat::rgb(80, 170, 80));
  etw1->FillBox(w * 0.38, h * 0.02, w * 0.62, h * 0.15, plat::rgb(110, 190, 90));
  etw1->setVisible(true);
}

void frm_Info_Ausdruck::Widmung_Beenden() {
  // Cleared before unloading, so that the next load shows the plain box.
  Sondermodus_Kennung.clear();
  Unload();
}

void frm_Info_Ausdruck::Zeigen_mit_Text(plat::Form* Besitzer, const QString& Text) {
  Hide();
  // Has to follow Hide, since loading the form starts Timer1, which would close the box by a clock
  // begun before the text was set.
  Timer1->setEnabled(false);
  Info_Label_A->setFontSize(7 * Skalierung);
  Info_Label_A->setCaption(Text);
  // Started last, so that the 3 seconds count from the showing.
  Timer2->setEnabled(true);
  ShowModal(Besitzer);
}
