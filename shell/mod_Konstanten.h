// Constants of the encyclopedia.
#pragma once

#include <QString>

// The size of the history list and the number of entries it keeps.
inline constexpr int Verlauf_Plaetze = 22;
inline constexpr int Verlauf_Hoechstzahl = 19;
// Highlight words that no text contains: no highlight.
inline const QString Kein_Suchbegriff = QStringLiteral("xxyxx");
// The placeholder section key that makes the next section switch open the
// English dictionary again, in its new direction; it names no section.
inline const QString Lexikon_wechseln = QStringLiteral("Lexikon wechseln!");
// The line break of every multi-line message.
inline const QString Zeilenumbruch = QStringLiteral("\r\n");
