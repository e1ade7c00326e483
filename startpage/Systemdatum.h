// Today's date for the start page and the calendar sheet: the day and month
// keys of their tables ("05", "03") come from it.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

// The system date, or the test's own date while one is set.
QDate Systemdatum();
inline std::function<QDate()> Systemdatum_fuer_Tests;

// A day or month number as the two-character key of the tables ("05").
QString Schluessel(int Zahl);
