// File writers of the builder on top of tools_media: RTF documents and the
// window bitmaps in the section colours of the installation's `Lexikon_Farben`.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "tools/builder/Installation.h"

namespace tools {

// An RTF document with a bold title and one paragraph per entry.
FileWriter rtfWriter(const QString& title, const QStringList& paragraphs);

// Writes every bitmap of tools_media's list (both resolution folders and
// Support), the sections coloured by the `Lexikon_Farben` rows. Returns the
// number of files.
int writeBitmaps(const QString& folder, const std::vector<Row>& farben, const QString& programTitle);

}  // namespace tools
