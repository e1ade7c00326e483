/*
 * Builds one message box in design measures and scales it when it loads. Both buttons unload it,
 * so each showing starts again from the designed state, and Info_vorbereiten has to fill in title
 * and message before ShowModal.
 */
#include "quiz/frm_QuizInfo.h"

#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {
const long Weiss = plat::rgb(255, 255, 255);
}

frm_QuizInfo& frm_QuizInfo_() {
  static frm_QuizInfo Fenster;
  return Fenster;
}

frm_QuizInfo::frm_QuizInfo() : Form(QStringLiteral("frm_QuizInfo")) {
  btn_Weiter.MouseDown = [this](int, int, double, double) { Unload(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
}

void frm_QuizInfo::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Quiz-Info"));
  Move(0, 0, Entwurf(302), Entwurf(141));
  Titelleiste_Entwerfen(Titel);
  Titel->setFontSize(9);
  Schliessen_Entwerfen(btn_Schliessen);
  Knopf_Entwerfen(btn_Schliessen, 284, 0, 17, 17);
  Beschriftung_Entwerfen(lbl_Text, 8, 28, 289, 77, 9.75, plat::vbCenter);
  lbl_Text->setBackStyle(1);
  lbl_Text->setBackColor(Weiss);
  // With mnemonics on, an & in a message would vanish and underline the letter after it.
  lbl_Text->setUseMnemonic(false);
  lbl_Text->setCaption(QStringLiteral("Info-Text"));
  Knopf_Entwerfen(btn_Weiter, 124, 112, 62, 23);
}

void frm_QuizInfo::Form_Load() {
  Titelleiste_Aufbauen(Titel, false);
  Titel->setTop(0);
  Titel_Beschriften(Titel, QStringLiteral(" Quiz-Info"), Weiss);
  // Grows the form by Skalierung before the close button is placed, since that step takes the
  // scaled Width().
  Move(Left(), Top(), Width() * Skalierung, Height() * Skalierung);
  setBackColor(Weiss);
  Skalieren(lbl_Text);
  Knopf_Bilder_Laden(btn_Weiter, QStringLiteral("weiter"));
  Position_Skalieren(btn_Weiter);
  Schliessen_Platzieren(btn_Schliessen, Width());
  Titel->setHeight(Titel->Height() - Twips_pro_Pixel);
}

// The drawn caption is cleared, the bar's picture stays.
void frm_QuizInfo::Info_vorbereiten(const QString& oben, const QString& unten) {
  // AutoRedraw is on while Cls runs, so that the clearing reaches the lasting image; otherwise the
  // old title would stay under the new one.
  Titel->setAutoRedraw(true);
  Titel->Cls();
  Titel->setAutoRedraw(false);
  Titel_Beschriften(Titel, QStringLiteral(" ") + oben, Weiss);
  lbl_Text->setCaption(unten);
}
