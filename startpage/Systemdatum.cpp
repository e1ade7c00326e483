/*
 * Supplies the current date, which a test hook can replace, and two-digit day and month keys: 5
 * becomes "05".
 */
#include "startpage/Systemdatum.h"

QDate Systemdatum() { return Systemdatum_fuer_Tests ? Systemdatum_fuer_Tests() : QDate::currentDate(); }

QString Schluessel(int Zahl) { return QStringLiteral("%1").arg(Zahl, 2, 10, QLatin1Char('0')); }
