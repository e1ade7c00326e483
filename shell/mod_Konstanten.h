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
// The Arial sizes (points) that the main window, its article page and the
// start page first draw with: plain, bold, italic, bold italic. Their faces
// are loaded at the start while the databases' keys are derived.
inline constexpr double Startschriften_normal[] = {5, 7, 7.5, 8, 8.5, 9, 9.75, 10.5, 12, 13.5, 14.25};
inline constexpr double Startschriften_fett[] = {8.5, 9, 10.5, 12};
inline constexpr double Startschriften_kursiv[] = {8, 8.5};
inline constexpr double Startschriften_fett_kursiv[] = {8.5};
// The line break of every multi-line message.
inline const QString Zeilenumbruch = QStringLiteral("\r\n");
