#include "shell/mod_Variablen.h"

#include <iterator>
#include <vector>

namespace {

using Ruecksetzung = void (*)();

std::vector<Ruecksetzung>& Angemeldete() {
  static std::vector<Ruecksetzung> Liste;
  return Liste;
}

// One reset per global, in the order of the list.
constexpr Ruecksetzung Eigene[] = {
#define Globale(Typ, Name, ...) [] { Auf_Startwert(Name, Typ{__VA_ARGS__}); },
#include "shell/mod_Variablen.def"
#undef Globale
};

}  // namespace

bool Zuruecksetzen_Anmelden(void (*Zuruecksetzen)()) {
  Angemeldete().push_back(Zuruecksetzen);
  return true;
}

void Variablen_Zuruecksetzen() {
  for (Ruecksetzung r : Angemeldete()) r();
  // Backwards, so that every recordset goes before the database it was opened on.
  for (auto r = std::rbegin(Eigene); r != std::rend(Eigene); ++r) (*r)();
}
