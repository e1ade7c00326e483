// Checks of a list of globals with their start values (shell/mod_Variablen.def
// and the like): Verstellen puts a global on a value other than its start
// value, Gleich compares it with one. A test runs both over the list itself, so
// a global added to the list is checked without anyone remembering it.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace startwerte {

inline void Verstellen(QString& Wert, const QString& Start) { Wert = Start + QStringLiteral("verstellt"); }
inline void Verstellen(bool& Wert, bool Start) { Wert = !Start; }

template <class T>
requires std::is_arithmetic_v<T>
void Verstellen(T& Wert, T Start) { Wert = T(Start + 1); }

template <class T>
void Verstellen(std::atomic<T>& Wert, const std::atomic<T>& Start) {
  Wert.store(Start.load() + 1);
}

// A set pointer stays (the start's real databases and recordsets); an empty one
// gets a stand-in that owns nothing and is never used: enough to see that the
// reset lets it go.
template <class T>
void Verstellen(std::shared_ptr<T>& Wert, const std::shared_ptr<T>& Start) {
  alignas(T) static unsigned char Platz[sizeof(T)];
  if (Wert == Start) Wert = std::shared_ptr<T>(std::shared_ptr<T>(), reinterpret_cast<T*>(Platz));
}

// The start table with its last element changed: a reset that covered only
// part of the table shows.
template <class T, std::size_t N>
void Verstellen(std::array<T, N>& Wert, const std::array<T, N>& Start) {
  Wert = Start;
  Verstellen(Wert[N - 1], Start[N - 1]);
}

template <class T, class S>
bool Gleich(const T& Wert, const S& Start) {
  if constexpr (requires { Wert.load(); })
    return Wert.load() == Start.load();
  else
    return Wert == Start;
}

}  // namespace startwerte

// The two expansions of a list row Globale(Typ, Name, start value): define
// Globale as one of them, include the list, undefine Globale (with
// namespace startwerte in use, so that a test may add its own Verstellen).
#define Startwert_Verstellen(Typ, Name, ...) \
  Verstellen(Name, Typ{__VA_ARGS__});        \
  ASSERT_FALSE(Gleich(Name, Typ{__VA_ARGS__})) << #Name;
#define Startwert_Pruefen(Typ, Name, ...) EXPECT_TRUE(Gleich(Name, Typ{__VA_ARGS__})) << #Name;
