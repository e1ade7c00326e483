// The headword list's database work on 200 000 rows: opening the selection
// ordered by its sort key, positioning on an ID, and the incremental search's
// prefix search (as FindFirst on the open selection and as a query); and the
// translation of the plain statements every one of these runs.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>

#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"

using namespace plat;

namespace {

constexpr int kRows = 200000;

// Gives 4 to 12 letters. The first comes from the 26 plain ones, so umlauts and ß occur only
// further in. The sequence depends on the generator alone, and a fixed seed yields the same words
// in every run.
QString randomWord(std::mt19937& rng) {
  static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzäöüß");
  QString w;
  const int len = 4 + int(rng() % 9);
  for (int i = 0; i < len; ++i) w += letters[int(rng() % (i == 0 ? 26 : letters.size()))];
  return w;
}

// The folding of the sort key: lower case, umlauts to their base letters, ß to ss.
QString sortKey(const QString& word) {
  // Lower case has to come first, as the replacements know only small umlauts. "Größe" becomes
  // "grosse", one letter longer than the word.
  QString k = word.toLower();
  k.replace(QString::fromUtf8("ä"), "a")
      .replace(QString::fromUtf8("ö"), "o")
      .replace(QString::fromUtf8("ü"), "u");
  return k.replace(QString::fromUtf8("ß"), "ss");
}

struct Fixture {
  // Declared before db so that it is destroyed after it: the database handle is released before
  // the folder is deleted.
  QTemporaryDir dir;
  std::shared_ptr<Database> db;
  qint64 idNearEnd = 0;

  Fixture() {
    const QString file = dir.filePath("Lexikon.mdb");
    db = Database::create(file, "Bench-Kennwort");
    db->Execute(
        "CREATE TABLE Lexikon_Druckwort (ID COUNTER PRIMARY KEY, Druckwort TEXT(100), vorname TEXT(50), "
        "Druckwort_Anhang TEXT(100), Sorthaupt TEXT(100), Kernbuch YESNO, Tierlex YESNO)");
    std::mt19937 rng(1234);
    // One transaction around all the inserts; committing each of the 200 000 rows separately would
    // dominate the setup time.
    Transaction fill(db);
    for (int i = 0; i < kRows; ++i) {
      QString w = randomWord(rng);
      w[0] = w[0].toUpper();
      // Kernbuch is true in every row, so the selection covers the whole table. Tierlex is true
      // for each seventh row, 28 572 in all.
      db->Execute(
          "INSERT INTO Lexikon_Druckwort (Druckwort, Sorthaupt, Kernbuch, Tierlex) VALUES (?, ?, ?, ?)",
          {w, sortKey(w), true, i % 7 == 0});
    }
    fill.commit();
    // Indexing after the fill builds each index once instead of updating it with every insert.
    db->Execute("CREATE INDEX Sorthaupt ON Lexikon_Druckwort (Sorthaupt)");
    db->Execute("CREATE INDEX Druckwort ON Lexikon_Druckwort (Druckwort)");
    db.reset();
    // The benchmarks use a database opened from the file, not the one that created it. The
    // password in the connect string must equal the one given to create.
    db = Database::open(file, false, false, ";pwd=Bench-Kennwort");
    auto rs = db->OpenRecordset(kSelection);
    rs->MoveLast();
    // Ten rows before the last, index 199 989 counted from 0, so a search running from the start
    // has nearly the whole selection to pass.
    rs->Move(-10);
    idNearEnd = rs->Field("ID").toLongLong();
  }
  static constexpr const char* kSelection =
      "SELECT * FROM Lexikon_Druckwort WHERE kernbuch=True ORDER BY Sorthaupt;";
};

// Built on the first call. The benchmarks call it before their timing loop, which keeps the long
// setup out of the results.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// One to four letters, as while typing, so the number of matching rows varies widely. All are in
// the folded form of the sort key.
const QStringList& prefixes() {
  static const QStringList p = {"abc", "mar", "zet", "q", "ber", "stra", "hau", "xy", "ol", "kin"};
  return p;
}

void BM_OpenSelectionAndMoveLast(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    auto rs = f.db->OpenRecordset(Fixture::kSelection);
    // Going to the last row makes the measurement cover reaching the end of the selection, not
    // just preparing the statement.
    rs->MoveLast();
    benchmark::DoNotOptimize(rs->Field("Druckwort"));
  }
}
BENCHMARK(BM_OpenSelectionAndMoveLast)->Unit(benchmark::kMillisecond);

// Returns the same rows as the selection, since Kernbuch is true everywhere; the difference
// between the two times is the cost of the filter.
void BM_OpenTableOrderedAndMoveLast(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    auto rs = f.db->OpenRecordset("SELECT * FROM Lexikon_Druckwort ORDER BY Sorthaupt;");
    rs->MoveLast();
    benchmark::DoNotOptimize(rs->Field("Druckwort"));
  }
}
BENCHMARK(BM_OpenTableOrderedAndMoveLast)->Unit(benchmark::kMillisecond);

void BM_FindFirstIdNearEnd(benchmark::State& state) {
  Fixture& f = fixture();
  // Opened once outside the loop, so the search alone is timed. FindFirst starts from the
  // beginning each time, whatever row the previous round ended on.
  auto rs = f.db->OpenRecordset(Fixture::kSelection);
  for (auto _ : state) {
    rs->FindFirst("ID = ?", {QString::number(f.idNearEnd)});
    if (rs->NoMatch()) state.SkipWithError("ID not found");
    benchmark::DoNotOptimize(rs->Field("Druckwort"));
  }
}
BENCHMARK(BM_FindFirstIdNearEnd)->Unit(benchmark::kMicrosecond);

void findPrefix(benchmark::State& state, const char* column) {
  Fixture& f = fixture();
  auto rs = f.db->OpenRecordset(Fixture::kSelection);
  // The column name is joined into the text and must come from a constant; the prefix is bound as
  // a parameter.
  const QString criterion = QString::fromLatin1(column) + " LIKE ?";
  int i = 0;
  for (auto _ : state) {
    rs->FindFirst(criterion, {prefixes()[i++ % prefixes().size()] + "*"});
    benchmark::DoNotOptimize(rs->NoMatch());
  }
}

// Searches the column the selection is sorted by, so rows sharing a prefix stand next to each
// other.
void BM_FindFirstSorthauptPrefix(benchmark::State& state) { findPrefix(state, "sorthaupt"); }
BENCHMARK(BM_FindFirstSorthauptPrefix)->Unit(benchmark::kMicrosecond);

// Searches the headword as written, with capital and umlauts, while the rows are in sort key
// order: "Häub" is filed under "haub".
void BM_FindFirstDruckwortPrefix(benchmark::State& state) { findPrefix(state, "druckwort"); }
BENCHMARK(BM_FindFirstDruckwortPrefix)->Unit(benchmark::kMicrosecond);

// The emptied search field: every row matches "*".
void BM_FindFirstEverything(benchmark::State& state) {
  Fixture& f = fixture();
  auto rs = f.db->OpenRecordset(Fixture::kSelection);
  for (auto _ : state) {
    rs->FindFirst("druckwort LIKE ?", {"*"});
    benchmark::DoNotOptimize(rs->AbsolutePosition());
  }
}
BENCHMARK(BM_FindFirstEverything)->Unit(benchmark::kMicrosecond);

void BM_FindFirstNoMatch(benchmark::State& state) {
  Fixture& f = fixture();
  auto rs = f.db->OpenRecordset(Fixture::kSelection);
  for (auto _ : state) {
    // Among these random words a start of five q's is expected about 0.01 times, and the fixed
    // seed makes the outcome the same in each run. A hit would end the search early, hence the
    // check.
    rs->FindFirst("sorthaupt LIKE ?", {"qqqqq*"});
    if (!rs->NoMatch()) state.SkipWithError("unexpected match");
  }
}
BENCHMARK(BM_FindFirstNoMatch)->Unit(benchmark::kMicrosecond);

void BM_PrefixQuery(benchmark::State& state) {
  Fixture& f = fixture();
  int i = 0;
  for (auto _ : state) {
    // Unlike the FindFirst benchmarks, each round opens a new recordset, so translating and
    // preparing the statement count towards the time.
    auto rs =
        f.db->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE Sorthaupt LIKE ? ORDER BY Sorthaupt;",
                            dbOpenDynaset, {prefixes()[i++ % prefixes().size()] + "*"});
    benchmark::DoNotOptimize(rs->RecordCount());
  }
}
BENCHMARK(BM_PrefixQuery)->Unit(benchmark::kMicrosecond);

// Jet SQL to the engine's, for the selection and the criterion the list uses most.
void BM_TranslatePlainStatements(benchmark::State& state) {
  // Needs no database: only the fixture's constant text is used, so running this benchmark alone
  // does not build the table.
  const QVariantList id = {qint64(42)};
  for (auto _ : state) {
    benchmark::DoNotOptimize(jet::translate(QString::fromLatin1(Fixture::kSelection), {}));
    benchmark::DoNotOptimize(jet::translate(QStringLiteral("ID = ?"), id));
  }
}
BENCHMARK(BM_TranslatePlainStatements)->Unit(benchmark::kMicrosecond);

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
