// The start of the encyclopedia in a process of its own, from the process
// start to the first page drawn, on the full sample installation at the
// screen's size (1024 x 768 under Xvfb or offscreen). Each iteration starts
// this program again with "--kind": the child runs the start as Lexikon does
// and writes the clock (CLOCK_MONOTONIC, shared by both processes) after each
// step; the parent reports the steps as counters in milliseconds.
//
// BM_Programmstart runs the program's own Main; BM_Programmstart_Schritte
// runs its steps one by one, for the breakdown. BM_Programmstart_gegen_Qt
// starts, in turn, the program and a bare Qt Widgets program that shows two
// windows (a screen-sized one and a dialog-sized one with a label) and reports
// both times and their ratio. Under Xvfb with a window manager the same runs
// go through bench/startup/auf_Xvfb.sh. BM_Datenbanken_nacheinander
// and BM_Datenbanken_zugleich time the three database opens in-process, one
// after another and all at once.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "apps/Lexikon_Anmeldungen.h"
#include "platform/db/Database.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WindowSystem.h"
#include "platform/sys/Installation.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Hintergrund.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Installation.h"

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// ----------------------------------------------------------------- child --

// The clock and the main thread's processor time, which the machine's load
// does not stretch.
void mark(const char* step) {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  std::printf("%s %.4f %.4f\n", step, nowMs(), double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
}

// Marks "Gezeichnet" once the first page other than the background has been
// painted and flushed (the zero timer runs after the paint pass), then ends.
class FirstPaint : public QObject {
 public:
  // Whether a paint of this window is the first page.
  explicit FirstPaint(std::function<bool(QWidget*)> page) : page_(std::move(page)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || done_ || !o->isWidgetType()) return false;
    if (!page_(static_cast<QWidget*>(o)->window())) return false;
    done_ = true;
    QTimer::singleShot(0, [] {
      mark("Gezeichnet");
      std::fflush(stdout);
      _exit(0);
    });
    return false;
  }

 private:
  std::function<bool(QWidget*)> page_;
  bool done_ = false;
};

bool notBackground(QWidget* window) {
  auto* w = qobject_cast<plat::FormWindow*>(window);
  return w && w->form() != &frm_Hintergrund_();
}

// The bare program: a screen-sized window behind a dialog-sized one with a
// label, as the encyclopedia shows its background and then its first page.
int bareChild(int argc, char** argv) {
  mark("main");
  QApplication app(argc, argv);
  mark("Qt");
  QWidget background;
  QWidget page;
  FirstPaint paint([&page](QWidget* w) { return w == &page; });
  app.installEventFilter(&paint);
  background.setGeometry(QGuiApplication::primaryScreen()->geometry());
  background.show();
  page.resize(800, 600);
  QLabel label(QStringLiteral("Lexikon"), &page);
  label.move(20, 20);
  page.show();
  return app.exec();
}

int child(int argc, char** argv, const QString& folder, bool steps) {
  mark("main");
  plat::setProgramIcon(QStringLiteral(":/Programmsymbole/lexikon"));
  Lexikon_Anmeldungen();
  plat::initApplicationEnvironment();
  plat::Application app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  plat::setAppPath(folder);
  FirstPaint paint(notBackground);
  app.installEventFilter(&paint);
  mark("Qt");
  if (!steps) {
    if (!Main()) return 1;
    mark("Main");
    return app.exec();
  }
  Datenbanken_Vorbereiten();
  Hintergrund_Anzeigen();
  mark("Hintergrund");
  Pfade_Setzen();
  Aufloesung_Pruefen();
  Konstanten_Setzen();
  Aufrufe.Quiz_Datenbank_vorbereiten();
  mark("Konstanten");
  Schriften_Vorbereiten();
  mark("Schriften");
  Datenbanken_Oeffnen();
  mark("Datenbanken");
  Verlauf_Laden();
  mark("Verlauf");
  Aufrufe.Hauptfenster_Starten();
  mark("Hauptfenster_Starten");
  return app.exec();
}

// ---------------------------------------------------------------- parent --

const QString& sampleFolder() {
  static QTemporaryDir dir;
  static const QString folder = [] {
    const QString f = dir.filePath(QStringLiteral("inst"));
    tools::InstallationBuilder(f, tools::Content::Sample).build();
    return f;
  }();
  return folder;
}

QString self;

struct Marke {
  QString name;
  double ms = 0;     // the clock
  double cpuMs = 0;  // the child's main thread
};

// Runs one child start; the steps in order with the clock after each.
QList<Marke> runChild(const char* mode) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const double start = nowMs();
  const QString folder = qstrcmp(mode, "nackt") == 0 ? QStringLiteral("-") : sampleFolder();
  p.start(self, {QStringLiteral("--kind"), folder, QString::fromLatin1(mode)});
  p.waitForFinished(60000);
  QList<Marke> marks{{QStringLiteral("Start"), start, 0}};
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() == 3)
      marks.append({QString::fromLatin1(parts[0]), parts[1].toDouble(), parts[2].toDouble()});
  }
  return marks;
}

// With cpu, each step's processor time of the main thread is reported too
// ("..._cpu"): what the step costs itself, apart from waiting and the load.
void reportStart(benchmark::State& state, const char* mode, bool cpu) {
  sampleFolder();
  for (auto _ : state) {
    const auto marks = runChild(mode);
    if (marks.constLast().name != QLatin1String("Gezeichnet")) {
      state.SkipWithError("the child ended before it drew its first page");
      return;
    }
    for (int i = 1; i < marks.size(); ++i) {
      const QString name = QStringLiteral("%1_%2").arg(i, 2, 10, QChar(u'0')).arg(marks[i].name);
      state.counters[name.toStdString()] += marks[i].ms - marks[i - 1].ms;
      if (cpu)
        state.counters[(name + QStringLiteral("_cpu")).toStdString()] += marks[i].cpuMs - marks[i - 1].cpuMs;
    }
    state.SetIterationTime((marks.constLast().ms - marks.first().ms) / 1e3);
  }
  for (auto& [name, c] : state.counters) c = benchmark::Counter(c.value, benchmark::Counter::kAvgIterations);
}

double startMs(const QList<Marke>& marks) {
  return marks.constLast().name == QLatin1String("Gezeichnet") ? marks.constLast().ms - marks.first().ms : -1;
}

void BM_Programmstart(benchmark::State& state) { reportStart(state, "main", false); }
BENCHMARK(BM_Programmstart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Programmstart_Schritte(benchmark::State& state) { reportStart(state, "steps", true); }
BENCHMARK(BM_Programmstart_Schritte)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The program and the bare Qt program in turn, so that both see the same load.
void BM_Programmstart_gegen_Qt(benchmark::State& state) {
  sampleFolder();
  std::vector<double> programm, nackt;
  for (auto _ : state) {
    const double a = startMs(runChild("main")), b = startMs(runChild("nackt"));
    if (a < 0 || b < 0) {
      state.SkipWithError("a child ended before it drew its first page");
      return;
    }
    programm.push_back(a);
    nackt.push_back(b);
    state.SetIterationTime(a / 1e3);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["Programm_ms"] = median(programm);
  state.counters["Qt_zwei_Fenster_ms"] = median(nackt);
  state.counters["Verhaeltnis"] = median(programm) / median(nackt);
}
BENCHMARK(BM_Programmstart_gegen_Qt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The three files of the start with their passwords.
std::vector<plat::Database::OpenRequest> startFiles() {
  plat::setAppPath(sampleFolder());
  std::vector<plat::Database::OpenRequest> r;
  for (const char* name : {"Lexikon", "Hotspot", "Support"})
    r.push_back(
        {sampleFolder() + u'/' + QString::fromLatin1(name) + QStringLiteral(".mdb"), false, false,
         QStringLiteral(";pwd=") + plat::setting(QString::fromLatin1(name) + QStringLiteral("_Passwort"))});
  return r;
}

void BM_Datenbanken_nacheinander(benchmark::State& state) {
  const auto files = startFiles();
  for (auto _ : state)
    for (const auto& f : files)
      benchmark::DoNotOptimize(plat::Database::open(f.path, f.exclusive, f.readOnly, f.connect));
}
BENCHMARK(BM_Datenbanken_nacheinander)->Unit(benchmark::kMillisecond);

void BM_Datenbanken_zugleich(benchmark::State& state) {
  const auto files = startFiles();
  for (auto _ : state) benchmark::DoNotOptimize(plat::Database::openAll(files));
}
BENCHMARK(BM_Datenbanken_zugleich)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && qstrcmp(argv[1], "--kind") == 0) {
    int childArgc = 1;
    if (qstrcmp(argv[3], "nackt") == 0) return bareChild(childArgc, argv);
    return child(childArgc, argv, QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "steps") == 0);
  }
  QApplication app(argc, argv);  // the builder draws the bitmaps
  self = QCoreApplication::applicationFilePath();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
