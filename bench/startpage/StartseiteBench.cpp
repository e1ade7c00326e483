// The start of the encyclopedia as far as the drawn start page, on the full
// sample installation at 1024 x 768: the main window loaded and opened on
// "Kernbuch", unloaded again, and the start page loaded (layout, topic rows,
// today's page) and drawn; and the start page's load alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "mainwindow/core/Hauptfenster_Start.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "startpage/Anmelden.h"
#include "startpage/frm_Startseite.h"
#include "tools/builder/Installation.h"

namespace {

struct Installation {
  QTemporaryDir dir;
  Installation() {
    const QString folder = dir.filePath(QStringLiteral("inst"));
    tools::InstallationBuilder b(folder, tools::Content::Sample);
    b.build();
    plat::Screen::setSizeForTests(1024, 768);
    plat::setAppPath(folder);
    Pfade_Setzen();
    Aufloesung_Pruefen();
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    Hauptfenster_Anmelden();
    Startseite_Anmelden();
    Startseite_anzeigen = true;
  }
};

Installation& installation() {
  static Installation i;
  return i;
}

void BM_Start_bis_Startseite(benchmark::State& state) {
  installation();
  for (auto _ : state) {
    Hauptfenster_Starten();
    frm_Startseite_().Seite->grab();
    state.PauseTiming();
    frm_Startseite_().Unload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Start_bis_Startseite)->Unit(benchmark::kMillisecond);

void BM_Startseite_Laden(benchmark::State& state) {
  installation();
  for (auto _ : state) {
    frm_Startseite_().Load();
    frm_Startseite_().Seite->grab();
    state.PauseTiming();
    frm_Startseite_().Unload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Startseite_Laden)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plat::Form::discardAll();
  return 0;
}
