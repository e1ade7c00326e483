// The main window on a section of 200 000 headwords and on an English–German
// dictionary of 412 000 (206 000 per direction, real words where the word
// lists are installed): a section switch (Neues_Buch: selection, topic-page
// menu, bitmaps, list and first article), keystrokes of the incremental
// search field and the resident memory of the program on the dictionary.
//
// Given a folder (bench_mainwindow [benchmark flags] <Ordner>), the benchmarks
// run on that installation instead, for instance one written by
// "Installation_Erstellen <Ordner> --scale-english 206000".
#include <benchmark/benchmark.h>
#include <malloc.h>
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

#include "mainwindow/core/Kernbuch_Zugang.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/forms/PictureBox.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Dictionary.h"
#include "tools/builder/Generated.h"
#include "tools/builder/Installation.h"

namespace {

constexpr int kHeadwords = 200000;
constexpr int kPerDirection = 206000;

double residentMB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return 0;
}

// Words typed letter by letter into the field, each from an empty field:
// words of the lists with umlauts and ß, a long phrase of the dictionary and
// a beginning that no headword has. [0] English, [1] German.
std::array<QStringList, 2> Tippwoerter_Lesen() {
  const tools::Dictionary d = tools::Dictionary::installed();
  std::array<QStringList, 2> w = {
      QStringList{"house", "through", "knowledge", "café", "Zurich", "qxzv"},
      QStringList{"Straße", "Fußball", "Übergröße", "schön", "Mädchen", "Abhörmaßnahme", "Qxzv"}};
  for (int arg : {0, 1}) {
    for (int n = arg; n < 400; n += 2) {
      if (d.entry(n).druckwort.count(u' ') < 3) continue;
      w[size_t(arg)] << d.entry(n).druckwort;
      break;
    }
  }
  return w;
}

std::array<QStringList, 2> Tippwoerter_;
const QStringList& Tippwoerter(int arg) { return Tippwoerter_[size_t(arg)]; }

QString Vorhandener_Ordner;

// One installation for all benchmarks, started as the program starts.
struct Installation {
  QTemporaryDir dir;
  Installation() {
    QString folder = Vorhandener_Ordner;
    if (folder.isEmpty()) {
      folder = dir.filePath(QStringLiteral("inst"));
      tools::InstallationBuilder b(folder, tools::Content::SettingsOnly);
      b.addGeneratedHeadwords(kHeadwords);
      b.addGeneratedDictionary(kPerDirection);
      b.build();
    }
    Tippwoerter_ = Tippwoerter_Lesen();
    malloc_trim(0);  // the builder's memory is not the program's
    plat::Screen::setSizeForTests(800, 600);
    plat::setAppPath(folder);
    Pfade_Setzen();
    Aufloesung_Pruefen();
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    Kernbuch_Inneres().Load();
  }
};

Installation& installation() {
  static Installation i;
  return i;
}

void BM_Neues_Buch(benchmark::State& state) {
  installation();
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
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
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  QStringList texte;
  for (int n : {123, 98765, 177777, 4242, 150001}) {
    const QString wort = tools::generatedHeadword(n);
    for (int l = 1; l <= 8; ++l) texte << wort.left(l);
  }
  int i = 0;
  for (auto _ : state) k.Suchwort->setText(texte[i++ % texte.size()]);
}
BENCHMARK(BM_Suchwort_Taste)->Unit(benchmark::kMillisecond);

const QString& richtung(int arg) {
  static const QString englisch = QStringLiteral("Englisch"), deutsch = QStringLiteral("Deutsch");
  return arg == 0 ? englisch : deutsch;
}

void Englisch_Oeffnen(const QString& r) {
  Englisch_Richtung = r;
  Kernbuch_Inneres().setTag(QStringLiteral("Englischlex"));
  Kernbuch_Inneres().Neues_Buch();
}

// Arg 0: the English headwords, 1: the German ones.
void BM_Neues_Buch_Englisch(benchmark::State& state) {
  installation();
  for (auto _ : state) Englisch_Oeffnen(richtung(int(state.range(0))));
  state.SetLabel(richtung(int(state.range(0))).toStdString());
  state.counters["Zeilen"] = RS_Auswahl->RecordCount();
}
BENCHMARK(BM_Neues_Buch_Englisch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Pages the dictionary's database reads from the file (and decrypts) since
// the last call.
double Seiten_gelesen() {
  int gelesen = 0, hoechstens = 0;
  sqlite3_db_status(DB_Lexikon->handle(), SQLITE_DBSTATUS_CACHE_MISS, &gelesen, &hoechstens, 1);
  return gelesen;
}

// Both directions, each searched, and the general encyclopedia in turn: the
// pages read per round show whether the page cache holds what a switch needs.
void BM_Wechsel_reihum(benchmark::State& state) {
  installation();
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  double gelesen = 0;
  int runden = 0;
  for (auto _ : state) {
    for (int r : {0, 1}) {
      Englisch_Oeffnen(richtung(r));
      for (const QString& wort : Tippwoerter(r)) k.Suchwort->setText(wort);
    }
    k.setTag(QStringLiteral("Kernbuch"));
    k.Neues_Buch();
    const double runde = Seiten_gelesen();
    if (runden++ > 0) gelesen += runde;  // the first round fills the cache
  }
  state.counters["Seiten_gelesen"] = runden > 1 ? gelesen / (runden - 1) : 0;
}
BENCHMARK(BM_Wechsel_reihum)->Unit(benchmark::kMillisecond);

// One letter per iteration (manual time: clearing the field between words is
// not counted); the median and the worst letter are reported.
void BM_Suchwort_Taste_Englisch(benchmark::State& state) {
  installation();
  Englisch_Oeffnen(richtung(int(state.range(0))));
  frm_Kernbuch_Inneres& k = Kernbuch_Inneres();
  QStringList texte;
  for (const QString& wort : Tippwoerter(int(state.range(0))))
    for (int l = 1; l <= std::min<qsizetype>(wort.size(), 15); ++l) texte << wort.left(l);
  std::vector<double> zeiten;
  QString schlechtester;
  size_t i = 0;
  for (auto _ : state) {
    const QString& text = texte[int(i++ % size_t(texte.size()))];
    if (text.size() == 1) k.Suchwort->setText(QString());
    const auto start = std::chrono::steady_clock::now();
    k.Suchwort->setText(text);
    const auto dauer = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(dauer).count());
    if (zeiten.empty() || ms(dauer) > *std::max_element(zeiten.begin(), zeiten.end())) schlechtester = text;
    zeiten.push_back(ms(dauer));
  }
  std::sort(zeiten.begin(), zeiten.end());
  state.SetLabel(QStringLiteral("%1, am langsamsten „%2“")
                     .arg(richtung(int(state.range(0))), schlechtester)
                     .toStdString());
  state.counters["Median_ms"] = zeiten[zeiten.size() / 2];
  state.counters["Schlechteste_ms"] = zeiten.back();
}
BENCHMARK(BM_Suchwort_Taste_Englisch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The resident memory of the whole program with the main window on the
// dictionary, after both directions were opened and searched.
void BM_Speicher_Englisch(benchmark::State& state) {
  installation();
  for (auto _ : state) {
    for (int r : {0, 1}) {
      Englisch_Oeffnen(richtung(r));
      for (const QString& wort : Tippwoerter(r)) Kernbuch_Inneres().Suchwort->setText(wort);
    }
  }
  state.counters["VmRSS_MB"] = residentMB();
  // Its largest parts: the decrypted pages of the three databases, the
  // drawing surfaces of the picture boxes and the heap as a whole.
  double seiten = 0;
  for (const auto* db : {&DB_Lexikon, &DB_Hotspot, &DB_Support}) {
    int belegt = 0, hoechstens = 0;
    if (*db) sqlite3_db_status((*db)->handle(), SQLITE_DBSTATUS_CACHE_USED, &belegt, &hoechstens, 0);
    seiten += belegt;
  }
  double flaechen = 0;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* box = qobject_cast<plat::PictureBox*>(w)) flaechen += double(box->canvas().bytes());
  state.counters["Seitencache_MB"] = seiten / 1048576;
  state.counters["Zeichenflaechen_MB"] = flaechen / 1048576;
  state.counters["Heap_MB"] = double(mallinfo2().uordblks) / 1048576;
}
BENCHMARK(BM_Speicher_Englisch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc > 1 && argv[argc - 1][0] != '-') Vorhandener_Ordner = QString::fromLocal8Bit(argv[--argc]);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plat::Form::discardAll();
  return 0;
}
