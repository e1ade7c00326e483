/*
 * Builds the error object for a number without throwing it; the caller throws.
 */
#include "platform/core/VbError.h"

namespace plat {

Error vbError(VbErrorNumber number) {
  switch (number) {
    case kInvalidCall:
      return Error(QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"), number);
    case kOverflow:
      return Error(QStringLiteral("Überlauf"), number);
    case kTypeMismatch:
      return Error(QStringLiteral("Typen unverträglich"), number);
  }
  // Reached by a value without a case above: 9 gives "Laufzeitfehler 9".
  return Error(QStringLiteral("Laufzeitfehler %1").arg(int(number)), number);
}

}  // namespace plat
