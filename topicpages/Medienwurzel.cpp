/*
 * Resolves a location token to a media root and joins root, folder and a checked file name into a
 * path.
 */
#include "topicpages/Medienwurzel.h"

#include "markup/Medien_Pfade.h"
#include "platform/core/Error.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

std::optional<QString> Medienwurzel(const QString& Ort) {
  if (Ort == QLatin1String("HDD:")) return App_Pfad;
  Medium_Suchen(Ort);
  // Tested before Medien_Pfad is used: after a cancelled search there is no root to return.
  if (CD_Suche_abgebrochen) return std::nullopt;
  return Medien_Pfad;
}

QString Mediendatei_Pfad(const QString& Wurzel, const QString& Ordner, const QString& Datei) {
  if (!Dateiname_zulaessig(Datei))
    throw plat::Error(QStringLiteral("Der Dateiname „%1“ ist nicht zulässig.").arg(Datei), 52);
  return Pfad_Bereinigen(Wurzel + Ordner + Datei);
}
