// The two flags that callers set around one call only: Nicht_Verlauf (open an
// entry without a history entry) and Listenposition_halten (switch the section
// without moving the list). Each guard sets its flag and clears it again
// however the call ends.
#pragma once

#include "shell/mod_Variablen.h"

class Ohne_Verlauf {
 public:
  Ohne_Verlauf() { Nicht_Verlauf = true; }
  ~Ohne_Verlauf() { Nicht_Verlauf = false; }
  Ohne_Verlauf(const Ohne_Verlauf&) = delete;
  Ohne_Verlauf& operator=(const Ohne_Verlauf&) = delete;
};

class Liste_Halten {
 public:
  Liste_Halten() { Listenposition_halten = true; }
  ~Liste_Halten() { Listenposition_halten = false; }
  Liste_Halten(const Liste_Halten&) = delete;
  Liste_Halten& operator=(const Liste_Halten&) = delete;
};
