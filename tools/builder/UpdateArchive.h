// The update archive update.zip of the service program's update: it holds
// update.mdb (unencrypted) with new rows of `Aktuell` and `Artikel_Aktuell`.
#pragma once

#include <QString>
#include <vector>

namespace tools {

struct UpdateNote {
  qint64 id;
  QString datumtext;
  QString ueberschrift;
  QString info;  // markup
  std::vector<qint64> articleIds;
};

// The notes of the sample update, for articles of the sample installation.
std::vector<UpdateNote> sampleUpdateNotes();

// Writes update.mdb (unencrypted) with the notes, link rows numbered from 1,
// at mdbPath, which must not exist yet. Throws plat::Error.
void writeUpdateDatabase(const QString& mdbPath, const std::vector<UpdateNote>& notes);

// Writes update.mdb with the notes (link rows numbered from 1) into a zip
// archive at zipPath, stored uncompressed, which keeps it above the service
// program's minimum archive length. Throws plat::Error.
void writeUpdateArchive(const QString& zipPath, const std::vector<UpdateNote>& notes);

}  // namespace tools
