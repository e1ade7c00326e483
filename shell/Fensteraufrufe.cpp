/*
 * Keeps the program-wide list of window-call entries: an entry adds itself when constructed and
 * removes itself when destroyed, so Alle lists them in construction order.
 */
#include "shell/Fensteraufrufe.h"

#include "platform/core/Error.h"

namespace {

// The local static is built on first use, so the list exists before any global entry registers.
std::vector<Fensteraufruf_Basis*>& Eintraege() {
  static std::vector<Fensteraufruf_Basis*> Liste;
  return Liste;
}

}  // namespace

Fensteraufruf_Basis::Fensteraufruf_Basis(const char* Name) : Name_(QString::fromLatin1(Name)) {
  Eintraege().push_back(this);
}

Fensteraufruf_Basis::~Fensteraufruf_Basis() { std::erase(Eintraege(), this); }

const std::vector<Fensteraufruf_Basis*>& Fensteraufruf_Basis::Alle() { return Eintraege(); }

void Fensteraufruf_Basis::Nicht_angemeldet() const {
  // Keeps only the part before the dot: "frm_Suchen.ShowModal" gives "frm_Suchen".
  const QString Fenster = Name_.section(QLatin1Char('.'), 0, 0);
  throw plat::Error(
      QStringLiteral("Das Fenster „%1“ steht in diesem Programm nicht zur Verfügung.").arg(Fenster));
}
