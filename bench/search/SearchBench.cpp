// The full-text search on 100 000 generated articles of German prose (about
// 650 words each): one word, a prefix pattern and two words, each through the
// full-text index and through the plain scan over every row, in the same run.
// Before timing, both paths must give the same rows in the same order.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "search/Volltext_Abfrage.h"
#include "tools/builder/Installation.h"
#include "tools/builder/Schema.h"

namespace {

constexpr int kArtikel = 100000;
constexpr int kWoerter = 650;

// The installation is written into a temporary folder, or once into the folder
// that LEXIKON_BENCH_ORDNER names and taken from there on later runs.
struct Installation {
  QTemporaryDir dir;
  std::shared_ptr<plat::Database> db;
  Installation() {
    const QString ordner = qEnvironmentVariable("LEXIKON_BENCH_ORDNER");
    const QString folder = ordner.isEmpty() ? dir.filePath(QStringLiteral("inst")) : ordner;
    tools::InstallationBuilder b(folder, tools::Content::SettingsOnly);
    const QString passwort = QStringLiteral(";pwd=") + b.setting(tools::passwordKey(tools::Db::Lexikon));
    const QString datei = folder + QStringLiteral("/Lexikon.mdb");
    if (!ordner.isEmpty() && QFileInfo::exists(datei)) {
      db = plat::Database::open(datei, false, true, passwort);
      return;
    }
    b.withBitmaps(false);
    b.addGeneratedHeadwords(kArtikel, QStringLiteral("kernbuch"), kWoerter);
    QElapsedTimer t;
    t.start();
    b.build();
    std::fprintf(stderr, "Installation mit %d Artikeln in %lld s geschrieben.\n", kArtikel,
                 static_cast<long long>(t.elapsed() / 1000));
    db = plat::Database::open(datei, false, true, passwort);
  }
};

Installation& installation() {
  static Installation i;
  return i;
}

struct Suche {
  const char* wort1;
  const char* wort2;
};
// Words of about 1 to 2 % of the articles, as a rarer word of an encyclopedia.
const Suche kSuchen[] = {{"Größebahnhof", ""}, {"Größebr*", ""}, {"Kirchegesellschaft", "Wasserwetter"}};

QList<qint64> Treffer(const Suche& s, bool index) {
  const Volltext_Abfrage a =
      Volltext_Abfrage_Bauen(QStringLiteral("Kernbuch"), QString::fromUtf8(s.wort1),
                             QString::fromUtf8(s.wort2), false, index ? installation().db.get() : nullptr);
  auto rs = installation().db->OpenRecordset(a.Sql, plat::dbOpenDynaset, a.Werte);
  QList<qint64> ids;
  for (; !rs->Eof(); rs->MoveNext()) ids << plat::asLong(rs->Field(QStringLiteral("ID")));
  return ids;
}

void BM_Volltextsuche(benchmark::State& state, bool index) {
  const Suche& s = kSuchen[state.range(0)];
  const QList<qint64> soll = Treffer(s, !index);
  qsizetype n = 0;
  for (auto _ : state) {
    const QList<qint64> ids = Treffer(s, index);
    if (ids != soll) {
      state.SkipWithError("Index und Durchlauf liefern verschiedene Treffer");
      return;
    }
    n = ids.size();
  }
  state.SetLabel(std::string(s.wort1) + (*s.wort2 ? std::string(" Und ") + s.wort2 : std::string()));
  state.counters["Treffer"] = double(n);
}

void BM_Mit_Index(benchmark::State& state) { BM_Volltextsuche(state, true); }
void BM_Ohne_Index(benchmark::State& state) { BM_Volltextsuche(state, false); }

BENCHMARK(BM_Mit_Index)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ohne_Index)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  installation();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
