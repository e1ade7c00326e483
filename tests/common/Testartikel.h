// Article markup for the page tests: n short lines, one anchor among them.
#pragma once

#include <QString>

// An article of n lines ("Zeile 1" ...), with anchor 1 at line `anker` when given.
inline QString Zeilen(int n, int anker = -1) {
  QString t;
  for (int i = 0; i < n; ++i) {
    if (i > 0) t += QStringLiteral("<NZ>");
    if (i == anker) t += QStringLiteral("<REF_1>");
    t += QStringLiteral("Zeile %1").arg(i + 1);
  }
  return t;
}
