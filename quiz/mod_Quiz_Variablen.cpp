#include "quiz/mod_Quiz_Variablen.h"

#include <iterator>

#include "shell/mod_Variablen.h"

#define Globale(Typ, Name, ...) Typ Name{__VA_ARGS__};
#include "quiz/mod_Quiz_Variablen.def"
#undef Globale

namespace {

using Ruecksetzung = void (*)();

constexpr Ruecksetzung Eigene[] = {
#define Globale(Typ, Name, ...) [] { Auf_Startwert(Name, Typ{__VA_ARGS__}); },
#include "quiz/mod_Quiz_Variablen.def"
#undef Globale
};

// Defined next to the state, so that whatever links the state resets it too.
[[maybe_unused]] const bool Angemeldet = Zuruecksetzen_Anmelden(&Quiz_Variablen_Zuruecksetzen);

}  // namespace

void Quiz_Variablen_Zuruecksetzen() {
  // Backwards, so that the recordset goes before its database.
  for (auto r = std::rbegin(Eigene); r != std::rend(Eigene); ++r) (*r)();
}
