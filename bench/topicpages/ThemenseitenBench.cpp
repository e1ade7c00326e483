// The frame-rate paths of the topic pages and the slide show on a 1024 x 768
// screen: one step of each transition (a strip or a cycle of bands of a
// 1024 x 768 picture, copied and refreshed), one panorama step (shift, one
// strip loaded and painted) and the hover check of a pointer move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "mainwindow/core/Kernbuch_Zugang.h"
#include "platform/draw/Picture.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Installation.h"
#include "topicpages/Anmelden.h"
#include "topicpages/Dia_Effekte.h"
#include "topicpages/frm_Diashow.h"
#include "topicpages/frm_HotSpot.h"

namespace {

// The sample installation, started as the program starts.
struct Installation {
  QTemporaryDir dir;
  Installation() {
    const QString folder = dir.filePath(QStringLiteral("inst"));
    tools::InstallationBuilder b(folder);
    b.build();
    plat::Screen::setSizeForTests(1024, 768);
    plat::setAppPath(folder);
    Pfade_Setzen();
    Aufloesung_Pruefen();
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    Themenseiten_Anmelden();
    Kernbuch_Inneres().Load();
  }
};

Installation& installation() {
  static Installation i;
  return i;
}

void Seite_Oeffnen(const char* Titel) {
  installation();
  if (!Kernbuch_Inneres().isLoaded()) Kernbuch_Inneres().Load();
  Kernbuch_Inneres().Themenseite_anzeigen(QString::fromUtf8(Titel), false);
}

void BM_Uebergang_Schritt(benchmark::State& state) {
  installation();
  const int Effekt = int(state.range(0));
  frm_Diashow& d = frm_Diashow_();
  d.Show();
  QImage Bild(1024, 768, QImage::Format_RGB32);
  for (int y = 0; y < Bild.height(); ++y)
    for (int x = 0; x < Bild.width(); ++x) Bild.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  const plat::Picture Dia(Bild);
  d.Dia_Fenster->Move(0, 0, 1024, 768);
  d.Dia_Fenster->setVisible(true);
  const Dia_Uebergang u = Dia_Streifen(Effekt, 1024, 768);
  qsizetype i = 0;
  for (auto _ : state) d.Streifen_Zeichnen(u.Gruppen[i++ % u.Gruppen.size()], Dia);
  d.Hide();
}
BENCHMARK(BM_Uebergang_Schritt)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

void BM_Panorama_Schritt(benchmark::State& state) {
  Seite_Oeffnen("Alpenpanorama");
  frm_HotSpot& s = frm_HotSpot_();
  for (auto _ : state) {
    if (s.Panorama_Versatz >= 1200) {
      state.PauseTiming();
      s.Panorama_Versatz = 0;
      s.Panorama_Zeichnen();
      state.ResumeTiming();
    }
    s.Panorama_Rechts();
  }
}
BENCHMARK(BM_Panorama_Schritt)->Unit(benchmark::kMillisecond);

// A pointer move and a tick of the check over the page's last hotspot.
void BM_Hover_Pruefen(benchmark::State& state) {
  Seite_Oeffnen("Die Alpen entdecken");
  frm_HotSpot& s = frm_HotSpot_();
  for (auto _ : state) {
    s.HotSpot_Pic_MouseMove(0, 0, 700, 300);
    s.Hover_Pruefen();
  }
}
BENCHMARK(BM_Hover_Pruefen)->Unit(benchmark::kMicrosecond);

// The same with a full list of 251 hotspots, the pointer on the last one.
void BM_Hover_Pruefen_251(benchmark::State& state) {
  Seite_Oeffnen("Die Alpen entdecken");
  frm_HotSpot& s = frm_HotSpot_();
  const frm_HotSpot::Hotspot_Eintrag Letzter = s.Hotspots[size_t(s.Hotspot_Anzahl - 1)];
  for (int i = 0; i < frm_HotSpot::Hotspot_Hoechstzahl - 1; ++i) s.Hotspots[size_t(i)] = {0, 1, 0, 1, 1};
  s.Hotspots[frm_HotSpot::Hotspot_Hoechstzahl - 1] = Letzter;
  s.Hotspot_Anzahl = frm_HotSpot::Hotspot_Hoechstzahl;
  for (auto _ : state) {
    s.HotSpot_Pic_MouseMove(0, 0, 700, 300);
    s.Hover_Pruefen();
  }
}
BENCHMARK(BM_Hover_Pruefen_251)->Unit(benchmark::kMicrosecond);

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
