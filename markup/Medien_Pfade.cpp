/*
 * Passes the name check unchanged to the platform layer, adding no rules.
 */
#include "markup/Medien_Pfade.h"

#include "platform/sys/Files.h"

bool Dateiname_zulaessig(const QString& Datei) { return plat::isNameInsideFolder(Datei); }
