#include "shell/frm_Hintergrund.h"

frm_Hintergrund& frm_Hintergrund_() {
  static frm_Hintergrund Fenster;
  return Fenster;
}

frm_Hintergrund::frm_Hintergrund() : Form(QStringLiteral("frm_Hintergrund")) {}

void frm_Hintergrund::Design() {
  setBorderStyle(0);
  setShowInTaskbar(false);
  setBackColor(plat::rgb(0, 0, 0));
  // The whole screen at once: the window system may maximise it only later,
  // and the start picture is centred before that.
  Move(0, 0, plat::Screen::Width(), plat::Screen::Height());
  setWindowState(plat::vbMaximized);
  tmp_Pic->setVisible(false);
  tmp_Pic->setBorderStyle(0);
  tmp_Pic->setAutoSize(true);
  tmp_Pic->setAutoRedraw(true);
  Info->setAutoSize(true);
  Info->setCaption(QStringLiteral("Das Lexikon wird initialisiert. Etwas Geduld bitte..."));
  Info->setForeColor(plat::rgb(255, 255, 255));
  Info->setBackColor(plat::rgb(0, 0, 0));
  Info->setAlignment(plat::vbCenter);
  Info->setFontName(QStringLiteral("Arial"));
  Info->setFontSize(9.75);
}
