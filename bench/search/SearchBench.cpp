// The full-text search on 100 000 generated articles of German prose (about
// 650 words each, their plain texts with commas, brackets, quotes and hyphened
// words): one word, a prefix, two words, a word with "?" inside, one with a
// bracket list, words with a hyphen, brackets and a comma, and three that
// begin with a wildcard (these go through the whole list of words), each
// through the word index and through the plain scan over every row, in the
// same run.
// Before timing, both paths must give the same rows in the same order.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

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

// The size of the word index beside the texts, for the record.
void Groessen_Melden(plat::Database& db) {
  const auto summe = [&](const char* sql) {
    auto rs = db.OpenRecordset(QString::fromLatin1(sql), plat::dbOpenSnapshot);
    return plat::asLong(rs->Field(QStringLiteral("n"))) / (1024 * 1024);
  };
  std::fprintf(
      stderr, "Texte %lld MB, Volltextindex %lld MB, Wortliste %lld MB.\n",
      static_cast<long long>(summe("SELECT sum(length(Artikel_NurText)) AS n FROM Volltextsuche")),
      static_cast<long long>(summe("SELECT sum(length(block)) AS n FROM Volltextsuche_Index_segments")),
      static_cast<long long>(summe("SELECT sum(length(Woerter)) AS n FROM Volltextsuche_Index_Woerter")));
}

Installation& installation() {
  static Installation i;
  return i;
}

struct Suche {
  const char* wort1;
  const char* wort2;
};
// Words of about 1 to 2 % of the articles, as a rarer word of an encyclopedia,
// words that carry their punctuation, and patterns with a leading wildcard.
const Suche kSuchen[] = {
    {"Größebahnhof", ""},     {"Größebr*", ""},        {"Kirchegesellschaft", "Wasserwetter"},
    {"Größeb?hnhof", ""},     {"Gr[oö]ßebahnhof", ""}, {"Nord-Süd", ""},
    {"(Bahnhofgebirge)", ""}, {"Bahnhof,", ""},        {"[GK]rößebahnhof", ""},
    {"?rößebahnhof", ""},     {"*ößebahnhof", ""}};
constexpr int kSuchenAnzahl = int(sizeof(kSuchen) / sizeof(kSuchen[0]));

std::shared_ptr<plat::Recordset> Oeffnen(const Suche& s, bool index) {
  const Volltext_Abfrage a =
      Volltext_Abfrage_Bauen(QStringLiteral("Kernbuch"), QString::fromUtf8(s.wort1),
                             QString::fromUtf8(s.wort2), false, index ? installation().db.get() : nullptr);
  return installation().db->OpenRecordset(a.Sql, plat::dbOpenDynaset, a.Werte);
}

// Every hit's ID in the selection's order.
QList<qint64> Treffer(const Suche& s, bool index) {
  auto rs = Oeffnen(s, index);
  const plat::ReadSnapshot lesen(*installation().db);
  QList<qint64> ids;
  for (; !rs->Eof(); rs->MoveNext()) ids << plat::asLong(rs->Field(QStringLiteral("ID")));
  return ids;
}

// The hits of the plain scan, found once for both paths.
const QList<qint64>& Soll(int n) {
  static std::map<int, QList<qint64>> soll;
  if (!soll.contains(n)) soll[n] = Treffer(kSuchen[n], false);
  return soll[n];
}

// Times what the search dialog does (the query built and opened, the
// selection counted and put on its first hit) after checking once that the
// path gives the scan's hits in the scan's order.
void BM_Volltextsuche(benchmark::State& state, bool index) {
  const int n = int(state.range(0));
  const Suche& s = kSuchen[n];
  state.SetLabel(std::string(s.wort1) + (*s.wort2 ? std::string(" Und ") + s.wort2 : std::string()));
  const QList<qint64>& soll = Soll(n);
  if (index && Treffer(s, true) != soll) {
    state.SkipWithError("Index und Durchlauf liefern verschiedene Treffer");
    return;
  }
  for (auto _ : state) {
    auto rs = Oeffnen(s, index);
    if (!(rs->Bof() && rs->Eof())) {
      rs->MoveLast();
      rs->MoveFirst();
    }
    if (rs->RecordCount() != soll.size()) {
      state.SkipWithError("Die Trefferzahl weicht ab");
      return;
    }
  }
  state.counters["Treffer"] = double(soll.size());
}

void BM_Mit_Index(benchmark::State& state) { BM_Volltextsuche(state, true); }
void BM_Ohne_Index(benchmark::State& state) { BM_Volltextsuche(state, false); }

BENCHMARK(BM_Mit_Index)->DenseRange(0, kSuchenAnzahl - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ohne_Index)->DenseRange(0, kSuchenAnzahl - 1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Groessen_Melden(*installation().db);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
