#include "shell/frm_Minimieren.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <utility>

#include "shell/frm_Beenden.h"
#include "shell/frm_Hintergrund.h"
#include "shell/mod_Variablen.h"

namespace {

// The window of a page by its name in Aktive_Seite; nullptr for any other name.
plat::Form* Seite_von(const QString& Name) {
  const char* Fenster = Name == QLatin1String("Startseite") ? "frm_Startseite"
                        : Name == QLatin1String("Lexikon")  ? "frm_Kernbuch"
                        : Name == QLatin1String("Hotspot")  ? "frm_HotSpot"
                        : Name == QLatin1String("Quiz")     ? "frm_QuizFrage"
                                                            : nullptr;
  return Fenster ? plat::Form::find(QString::fromLatin1(Fenster)) : nullptr;
}

}  // namespace

frm_Minimieren& frm_Minimieren_() {
  static frm_Minimieren Fenster;
  return Fenster;
}

frm_Minimieren::frm_Minimieren() : Form(QStringLiteral("frm_Minimieren")) {
  // Qt closes every window when the session ends; this one must not refuse.
  if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(App, &QGuiApplication::commitDataRequest, App,
                     [this](QSessionManager&) { Sitzung_endet(); });
}

void frm_Minimieren::Sitzung_endet() {
  Sitzung_endet_ = true;
  // The session manager closes the windows within the current call.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [this] { Sitzung_endet_ = false; }, Qt::QueuedConnection);
}

void frm_Minimieren::Design() {
  setBorderStyle(2);
  setShowInTaskbar(true);  // it stands in the task bar for the minimised page
  setCaption(QStringLiteral("Lexikon"));
  setWindowState(plat::vbMaximized);
}

void frm_Minimieren::Form_Load() {
  plat::Screen::setMousePointer(plat::vbDefault);
  setCaption(Programm_Titel);
  Hide();
}

void frm_Minimieren::Form_Resize() {
  // Only the window the user sees in the task bar restores a page.
  if (!windowIfLoaded() || !windowIfLoaded()->isVisible()) return;
  const int Zustand = WindowState();
  if ((Zustand != plat::vbNormal || Minimieren_laeuft) && Zustand != plat::vbMaximized) {
    Minimieren_laeuft = false;
    return;
  }
  plat::Form* Seite = Seite_von(Aktive_Seite);
  if (!Seite) return;
  frm_Hintergrund_().Show();
  Seite->Show();
  Hide();
}

void frm_Minimieren::Form_QueryUnload(bool& Cancel, int UnloadMode) {
  // The session's closing of this window uses the flag up.
  if (std::exchange(Sitzung_endet_, false) || UnloadMode != plat::vbFormControlMenu) return;
  Cancel = true;
  frm_Beenden_().ShowModal();
}

void Seite_Minimieren(plat::Form& Seite, const QString& Name, plat::PictureBox* pic_Minimieren,
                      plat::PictureBox* pic_Minimieren_A) {
  plat::ReleaseCapture();
  pic_Minimieren->setPicture(pic_Minimieren_A->picture());
  Aktive_Seite = Name;
  Minimieren_laeuft = true;
  frm_Minimieren& Leiste = frm_Minimieren_();
  Leiste.setCaption(Programm_Titel);
  Leiste.Hide();
  Leiste.setWindowState(plat::vbMinimized);
  Leiste.Show();
  frm_Hintergrund_().Hide();
  Seite.Hide();
  Minimieren_laeuft = false;
}

void Minimieren_Hover(plat::PictureBox* pic_Minimieren, plat::PictureBox* pic_Minimieren_A,
                      plat::PictureBox* pic_Minimieren_B, double X, double Y) {
  if (X >= 0 && X <= pic_Minimieren->ScaleWidth() && Y >= 0 && Y <= pic_Minimieren->ScaleHeight()) {
    pic_Minimieren->setPicture(pic_Minimieren_B->picture());
    plat::SetCapture(pic_Minimieren);
  } else {
    pic_Minimieren->setPicture(pic_Minimieren_A->picture());
    plat::ReleaseCapture();
  }
}
