/*
 * Builds a small update database from a list of notes and packs it as the single entry of a zip
 * archive. sampleUpdateNotes makes the notes and finds their article IDs by headword in a sample
 * installation; writeUpdateArchive then writes the database into a temporary folder and hands its
 * path to zipFile. Failures of the lookup, the temporary folder and the zip library end as
 * plat::Error with a German message. The temporary folder has to outlive the zip step.
 */
#include "tools/builder/UpdateArchive.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/Error.h"
#include "tools/builder/DbWriter.h"
#include "tools/builder/Installation.h"

namespace tools {

namespace {

// Searches the rows one after the other and returns the ID of the first whose Druckwort equals the
// headword exactly, case included. A missing headword throws, so no note can carry an ID of 0 for
// an article that was not found.
qint64 idOf(const InstallationBuilder& sample, const QString& headword) {
  for (const Row& row : sample.rows(Db::Lexikon, QStringLiteral("Lexikon_Druckwort"))) {
    // ID and match are gathered over the whole row before they are judged, so the order of the
    // fields within a row does not matter.
    qint64 id = 0;
    bool match = false;
    for (const auto& [field, value] : row) {
      if (field == QLatin1String("ID")) id = value.toLongLong();
      if (field == QLatin1String("Druckwort")) match = value.toString() == headword;
    }
    if (match) return id;
  }
  throw plat::Error(QStringLiteral("Das Stichwort „%1“ fehlt im Beispiel.").arg(headword));
}

// Always throws, which lets the callers go on without a return after it. A null archive means that
// opening failed, and the message then carries no reason.
[[noreturn]] void zipFailed(const QString& zipPath, zip_t* archive) {
  // The text belongs to the archive, so it must be copied into a QString before zip_discard frees
  // it. Discarding drops the pending changes and writes nothing.
  const QString reason = archive ? QString::fromLocal8Bit(zip_strerror(archive)) : QString();
  if (archive) zip_discard(archive);
  throw plat::Error(
      QStringLiteral("Das Archiv „%1“ konnte nicht geschrieben werden. %2").arg(zipPath, reason));
}

void zipFile(const QString& zipPath, const QString& file, const char* entry) {
  // Makes the target folder if needed and removes an earlier archive, so the new one starts
  // without old entries.
  QDir().mkpath(QFileInfo(zipPath).path());
  QFile::remove(zipPath);
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) zipFailed(zipPath, nullptr);
  // Start 0 and length -1 mean the whole file. The library reads it only when the archive is
  // closed, so the file must still exist at zip_close.
  zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
  if (!source) zipFailed(zipPath, archive);
  const zip_int64_t index = zip_file_add(archive, entry, source, ZIP_FL_OVERWRITE);
  if (index < 0) {
    // The archive takes over the source only when adding succeeds. After a failure it still
    // belongs to the caller and has to be freed here.
    zip_source_free(source);
    zipFailed(zipPath, archive);
  }
  // zip_close does the actual writing and frees the archive on success. When it fails the archive
  // stays allocated, so zipFailed may still ask it for the reason and discard it.
  if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) < 0 || zip_close(archive) < 0)
    zipFailed(zipPath, archive);
}

}  // namespace

std::vector<UpdateNote> sampleUpdateNotes() {
  // Serves here only as a list of headwords with their IDs, so the notes follow the sample when
  // its IDs shift. Renaming one of the headwords below makes idOf throw.
  const InstallationBuilder sample(QDir::tempPath(), Content::Sample);
  return {
      {101,
       "02.01.2025",
       "Neuer Höhenrekord",
       "<B_F>Neue Messung der Zugspitze<D><NZ>Eine neue Vermessung bestätigt die Höhe von 2962 Metern.",
       {idOf(sample, "Zugspitze"), idOf(sample, "Alpen")}},
      {102,
       "10.01.2025",
       "Neue Planetenbilder",
       "Eine Raumsonde hat neue Bilder der äußeren Planeten zur Erde geschickt.",
       {idOf(sample, "Sonnensystem")}},
      {103,
       "20.01.2025",
       "Winterspiele",
       "Die nächsten Olympischen Winterspiele werfen ihre Schatten voraus.",
       {idOf(sample, "Olympische Spiele"), idOf(sample, "Biathlon")}},
  };
}

void writeUpdateDatabase(const QString& mdbPath, const std::vector<UpdateNote>& notes) {
  std::vector<Row> aktuell, links;
  // Counts on across all notes instead of starting again for each. With the sample, note 101 gets
  // link rows 1 and 2, note 102 row 3, and note 103 rows 4 and 5.
  qint64 linkId = 0;
  for (const UpdateNote& n : notes) {
    aktuell.push_back(
        {{"ID", n.id}, {"Datumtext", n.datumtext}, {"Ueberschrift", n.ueberschrift}, {"Info", n.info}});
    // A note without articles gets its row in Aktuell and no link row.
    for (qint64 a : n.articleIds)
      links.push_back({{"ID", ++linkId}, {"Artikel_ID", a}, {"Aktuell_ID", n.id}});
  }
  const TableDef* aktuellDef = findTable(Db::Update, QStringLiteral("Aktuell"));
  const TableDef* linksDef = findTable(Db::Update, QStringLiteral("Artikel_Aktuell"));
  // The tables are passed as pointers to the local row vectors, which therefore have to live until
  // the call returns. Names and fields come from the table definitions, so the field names used in
  // the rows above must match them.
  writeDatabaseFile(mdbPath, QString(),
                    {{aktuellDef->name, &aktuellDef->fields, &aktuell, aktuellDef},
                     {linksDef->name, &linksDef->fields, &links, linksDef}});
}

void writeUpdateArchive(const QString& zipPath, const std::vector<UpdateNote>& notes) {
  // Removes its folder with the database when the function ends, also when an exception leaves it.
  // By then zipFile has closed the archive and no longer needs the file.
  QTemporaryDir temp;
  if (!temp.isValid()) throw plat::Error(QStringLiteral("Es konnte kein temporärer Ordner angelegt werden."));
  const QString mdb = temp.filePath(QStringLiteral("update.mdb"));
  writeUpdateDatabase(mdb, notes);
  zipFile(zipPath, mdb, "update.mdb");
}

}  // namespace tools
