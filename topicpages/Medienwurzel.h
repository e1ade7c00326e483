// Where the topic page, the slide show and the video window find their media:
// the root of the media tree for a location token ("HDD:" is the installation
// folder and needs no disc search) and the file in a media folder under it.
#pragma once

#include <QString>
#include <optional>

// The media root for a location token as the request wrote it: exactly "HDD:"
// gives App_Pfad; any other token goes to Medium_Suchen and gives Medien_Pfad,
// or nothing when the user cancelled the disc prompt.
std::optional<QString> Medienwurzel(const QString& Ort);

// The path of a file in a media folder (Ordner_Hotspot, ...) under a root,
// as the platform's file functions take it. The name comes from the database: one that would leave the folder
// is an error.
QString Mediendatei_Pfad(const QString& Wurzel, const QString& Ordner, const QString& Datei);
