/*
 * Builds temporary installations and puts the shell's globals into a known state around each test.
 * SetUp clears the globals, the test then calls Vorbereiten, and TearDown clears everything again.
 * Vorbereiten sets folder and screen size before the three start steps that work from them. The
 * standard installation is built on first use and then shared, so changes to its files outlast a
 * test.
 */
#include "ShellTestSupport.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/draw/TextMetrics.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"

namespace shelltest {

Installation::Installation(const Anpassung& anpassen, bool mitBitmaps) {
  ordner_ = dir_.filePath(QStringLiteral("inst"));
  tools::InstallationBuilder b(ordner_, tools::Content::SettingsOnly);
  b.setProgramDir(QStringLiteral(LEXIKON_BINARY_DIR "/bin"));
  b.withBitmaps(mitBitmaps);
  if (anpassen) anpassen(b);
  b.build();
}

const QString& Standardinstallation() {
  static Installation inst;
  return inst.Ordner();
}

void Vorbereiten(const QString& ordner, int w, int h) {
  plat::setAppPath(ordner);
  plat::Screen::setSizeForTests(w, h);
  Pfade_Setzen();
  Aufloesung_Pruefen();
  Konstanten_Setzen();
}

void ShellTest::SetUp() {
  plat::TextMetrics::useTestFont(true);
  Variablen_Zuruecksetzen();
}

void ShellTest::TearDown() {
  plat::ReleaseCapture();
  plat::Form::discardAll();
  // Objects queued for deleteLater are destroyed here, before the globals are cleared, instead of
  // during the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  plat::resetEndForTests();
  plat::Screen::setSizeForTests(0, 0);
  plat::Screen::setDpiForTests(0);
  plat::Screen::setMousePointer(plat::vbDefault);
  plat::setAppPath(QString());
  Variablen_Zuruecksetzen();
  plat::TextMetrics::useTestFont(false);
}

}  // namespace shelltest
