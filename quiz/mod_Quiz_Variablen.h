// The quiz's own state: its question store and the game under way, used by
// the quiz's windows and procedures alone. Other windows start a game through
// the quiz's registry entries. Variablen_Zuruecksetzen puts it back too.
#pragma once

#include <QString>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#define Globale(Typ, Name, ...) extern Typ Name;
#include "quiz/mod_Quiz_Variablen.def"
#undef Globale

// Puts every global above back to its start value.
void Quiz_Variablen_Zuruecksetzen();
