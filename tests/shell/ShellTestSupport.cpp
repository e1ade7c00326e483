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

void Bildschirmfoto(QWidget* fenster, const QString& name) {
  QDir().mkpath(QStringLiteral("/tmp/shots"));
  fenster->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(name));
}

namespace {

void Globale_Zuruecksetzen() {
  DB_Lexikon.reset();
  DB_Hotspot.reset();
  DB_Support.reset();
  RS_Memos.reset();
  RS_Referate.reset();
  RS_Verlauf.reset();
  RS_Gliederung.reset();
  RS_Programm.reset();
  RS_Hilfe.reset();
  Programm_Titel.clear();
  Medien_Pfad.clear();
  CD_Suche_abgebrochen = false;
  Keine_Vorschaubilder = false;
  CD_DVD_Selector = 0;
  Antwort_Ja = false;
  Beenden_offen = false;
  Aktive_Seite.clear();
  Minimieren_laeuft = false;
  Verlauf_Anzahl = 0;
  Verlauf_Position = 0;
  Verlauf_Liste.fill(Verlauf_Eintrag{});
}

}  // namespace

void ShellTest::SetUp() {
  plat::TextMetrics::useTestFont(true);
  Globale_Zuruecksetzen();
}

void ShellTest::TearDown() {
  plat::ReleaseCapture();
  plat::Form::discardAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  plat::resetEndForTests();
  plat::Screen::setSizeForTests(0, 0);
  plat::Screen::setDpiForTests(0);
  plat::Screen::setMousePointer(plat::vbDefault);
  plat::setAppPath(QString());
  Globale_Zuruecksetzen();
  plat::TextMetrics::useTestFont(false);
}

}  // namespace shelltest
