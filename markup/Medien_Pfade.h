// Checks on the file names that markup and media requests bring along: they
// come from the database, so a name may only reach files inside the media
// folder it is meant for.
#pragma once

#include <QString>

// Whether a file name from markup or a request stays inside its media folder:
// not empty, no ".." part, no drive or colon, no leading separator.
bool Dateiname_zulaessig(const QString& Datei);
