// The globals that the encyclopedia's windows share, set up at start. Each
// keeps the name, the type and the start value the windows rely on; all of
// them stand, with their start values, in the one list mod_Variablen.def.
// The state of a folder above this one (the page renderer's tables, the quiz
// game) lives in that folder and is reset through Zuruecksetzen_Anmelden.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <utility>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/mod_Konstanten.h"

// --- Types of the list with a comma in their name ---
struct Verlauf_Eintrag {
  double Eintrag = 0;  // article ID, or the topic page's ID for code 8
  quint8 Lexikon = 0;  // the section's Verlauf_Code
  QString Text;        // what the history menu shows
  QString Zusatz;      // direction for code 2, section key for code 8
  bool operator==(const Verlauf_Eintrag&) const = default;
};
using Verlaufsliste = std::array<Verlauf_Eintrag, Verlauf_Plaetze>;
using Medienliste = std::array<bool, 7>;
using Farbtabelle = std::array<long, 11>;
using Sprungzielliste = std::array<float, 201>;

// The globals, declared from their list with their start values.
#define Globale(Typ, Name, ...) inline Typ Name{__VA_ARGS__};
#include "shell/mod_Variablen.def"
#undef Globale

// Puts every global of this header back to its start value: recordsets and
// databases released, texts and numbers as at the program's start. Tests call
// it between cases so that no case sees what another left behind.
// The resets handed in through Zuruecksetzen_Anmelden run first.
void Variablen_Zuruecksetzen();

// Puts one global of such a list back to its start value (an atomic one by
// store).
template <class T, class S>
void Auf_Startwert(T& Wert, S&& Start) {
  if constexpr (requires { Wert.store(Start.load()); })
    Wert.store(Start.load());
  else
    Wert = std::forward<S>(Start);
}

// A folder above this one hands in the reset of its own state once (from a
// namespace-scope initialiser next to that state, so that every program and
// test that holds the state holds its reset); returns true.
bool Zuruecksetzen_Anmelden(void (*Zuruecksetzen)());
