// Installing an update of 10 000 current-events notes (and 10 000 links to
// articles) into Lexikon.mdb: the check of update.mdb, the rewrite of both
// tables in one transaction and the commit.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/sys/Installation.h"
#include "service/Module1.h"
#include "tools/builder/Installation.h"
#include "tools/builder/UpdateArchive.h"

namespace {

constexpr int kNotes = 10000;

struct Fixture {
  QTemporaryDir dir;

  Fixture() {
    const QString folder = dir.filePath(QStringLiteral("inst"));
    tools::InstallationBuilder b(folder, tools::Content::SettingsOnly);
    b.withBitmaps(false);
    b.build();
    std::vector<tools::UpdateNote> notes;
    for (int i = 0; i < kNotes; ++i)
      notes.push_back({i + 1,
                       QStringLiteral("01.03.2025"),
                       QStringLiteral("Meldung %1").arg(i),
                       QStringLiteral("<B_F>Neu<D> Eine Meldung über das Thema %1 mit etwas Text.").arg(i),
                       {qint64(1 + i % 50)}});
    // update.mdb as the extraction leaves it in the folder "update".
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("update")));
    tools::writeUpdateDatabase(QDir(folder).filePath(QStringLiteral("update/update.mdb")), notes);
    plat::setAppPath(folder);
  }
};

void BM_Datenbank_Aktualisieren(benchmark::State& state) {
  static Fixture f;
  for (auto _ : state) Datenbank_Aktualisieren();
  state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(BM_Datenbank_Aktualisieren)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
