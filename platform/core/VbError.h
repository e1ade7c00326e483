// The run-time errors that the number and string helpers raise, with the
// numbers and German texts of the system's language run-time, so that a
// handler can tell them apart by plat::Error::number().
#pragma once

#include "platform/core/Error.h"

namespace plat {

enum VbErrorNumber {
  kInvalidCall = 5,    // "Ungültiger Prozeduraufruf oder ungültiges Argument"
  kOverflow = 6,       // "Überlauf"
  kTypeMismatch = 13,  // "Typen unverträglich"
};

Error vbError(VbErrorNumber number);

}  // namespace plat
