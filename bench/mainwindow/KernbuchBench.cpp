// The main window on a section of 200 000 headwords: a section switch
// (Neues_Buch: selection, topic-page menu, bitmaps, list and first article)
// and one keystroke of the incremental search field.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Generated.h"
#include "tools/builder/Installation.h"

namespace {

constexpr int kHeadwords = 200000;

// One installation for all benchmarks, started as the program starts.
struct Installation {
  QTemporaryDir dir;
  Installation() {
    const QString folder = dir.filePath(QStringLiteral("inst"));
    tools::InstallationBuilder b(folder, tools::Content::SettingsOnly);
    b.addGeneratedHeadwords(kHeadwords);
    b.build();
    plat::Screen::setSizeForTests(800, 600);
    plat::setAppPath(folder);
    Pfade_Setzen();
    Aufloesung_Pruefen();
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    frm_Kernbuch_().Load();
  }
};

Installation& installation() {
  static Installation i;
  return i;
}

void BM_Neues_Buch(benchmark::State& state) {
  installation();
  frm_Kernbuch& k = frm_Kernbuch_();
  for (auto _ : state) {
    k.setTag(QStringLiteral("Kernbuch"));
    k.Neues_Buch();
  }
  state.counters["Zeilen"] = RS_Auswahl->RecordCount();
}
BENCHMARK(BM_Neues_Buch)->Unit(benchmark::kMillisecond);

// Typing through the prefixes of headwords spread over the selection, one
// change of the field per iteration.
void BM_Suchwort_Taste(benchmark::State& state) {
  installation();
  frm_Kernbuch& k = frm_Kernbuch_();
  QStringList texte;
  for (int n : {123, 98765, 177777, 4242, 150001}) {
    const QString wort = tools::generatedHeadword(n);
    for (int l = 1; l <= 8; ++l) texte << wort.left(l);
  }
  int i = 0;
  for (auto _ : state) k.Suchwort->setText(texte[i++ % texte.size()]);
}
BENCHMARK(BM_Suchwort_Taste)->Unit(benchmark::kMillisecond);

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
