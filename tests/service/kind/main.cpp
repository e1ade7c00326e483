// Helper process of the crash test: installs the update of an installation
// and kills itself at its Nth change of a file (write, truncate, sync or
// delete), before that change is made. Without a kill point it reports how
// many changes a whole installation takes.
//   service_update_kind <installation folder> <N, or 0 for none>
#define SQLITE_HAS_CODEC 1
#include <signal.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "platform/core/Error.h"
#include "platform/sys/Installation.h"
#include "service/Module1.h"

namespace {

long Aenderungen = 0;
long Todespunkt = 0;

void Zaehlen() {
  if (++Aenderungen == Todespunkt) kill(getpid(), SIGKILL);
}

// A file of the counting VFS: the real file follows this header in memory.
struct Datei {
  sqlite3_file basis;
  sqlite3_file* echt() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
sqlite3_vfs* Original = nullptr;

Datei* D(sqlite3_file* f) { return reinterpret_cast<Datei*>(f); }
const sqlite3_io_methods* M(sqlite3_file* f) { return D(f)->echt()->pMethods; }

int Schliessen(sqlite3_file* f) { return M(f)->xClose(D(f)->echt()); }
int Lesen(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return M(f)->xRead(D(f)->echt(), p, n, o); }
int Schreiben(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  Zaehlen();
  return M(f)->xWrite(D(f)->echt(), p, n, o);
}
int Kuerzen(sqlite3_file* f, sqlite3_int64 n) {
  Zaehlen();
  return M(f)->xTruncate(D(f)->echt(), n);
}
int Sichern(sqlite3_file* f, int flags) {
  Zaehlen();
  return M(f)->xSync(D(f)->echt(), flags);
}
int Groesse(sqlite3_file* f, sqlite3_int64* n) { return M(f)->xFileSize(D(f)->echt(), n); }
int Sperren(sqlite3_file* f, int l) { return M(f)->xLock(D(f)->echt(), l); }
int Entsperren(sqlite3_file* f, int l) { return M(f)->xUnlock(D(f)->echt(), l); }
int Reserviert(sqlite3_file* f, int* r) { return M(f)->xCheckReservedLock(D(f)->echt(), r); }
int Steuern(sqlite3_file* f, int op, void* a) { return M(f)->xFileControl(D(f)->echt(), op, a); }
int Sektor(sqlite3_file* f) { return M(f)->xSectorSize(D(f)->echt()); }
int Merkmale(sqlite3_file* f) { return M(f)->xDeviceCharacteristics(D(f)->echt()); }

const sqlite3_io_methods Methoden = {1,       Schliessen, Lesen,      Schreiben, Kuerzen, Sichern,  Groesse,
                                     Sperren, Entsperren, Reserviert, Steuern,   Sektor,  Merkmale, nullptr,
                                     nullptr, nullptr,    nullptr,    nullptr,   nullptr};

int Oeffnen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* aus) {
  Datei* d = D(f);
  d->basis.pMethods = nullptr;
  const int rc = Original->xOpen(Original, name, d->echt(), flags, aus);
  if (rc == SQLITE_OK && d->echt()->pMethods) d->basis.pMethods = &Methoden;
  return rc;
}

int Loeschen(sqlite3_vfs*, const char* name, int sync) {
  Zaehlen();
  return Original->xDelete(Original, name, sync);
}

sqlite3_vfs Zaehler;

void Zaehler_Anmelden() {
  Original = sqlite3_vfs_find(nullptr);
  Zaehler = *Original;
  Zaehler.zName = "zaehler";
  Zaehler.szOsFile = int(sizeof(Datei)) + Original->szOsFile;
  Zaehler.xOpen = Oeffnen;
  Zaehler.xDelete = Loeschen;
  sqlite3_vfs_register(&Zaehler, 1);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 3;
  Zaehler_Anmelden();
  plat::setAppPath(QString::fromLocal8Bit(argv[1]));
  Todespunkt = atol(argv[2]);
  try {
    Datenbank_Aktualisieren();
  } catch (const plat::Error& e) {
    std::fprintf(stderr, "%s\n", e.text().toUtf8().constData());
    return 2;
  }
  std::printf("%ld\n", Aenderungen);
  return 0;
}
