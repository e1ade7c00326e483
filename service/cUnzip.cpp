/*
 * Keeps the entry list and selection of an archive and hands both runs to the platform's zip
 * functions. Directory fills the list, from which Unzip builds the names to extract. Both catch
 * just ZipRefused and keep its text; other errors pass through to the caller.
 */
#include "service/cUnzip.h"

#include "platform/core/Error.h"
#include "platform/forms/Application.h"

void cUnzip::setZipFile(const QString& sFile) {
  zipFile_ = sFile;
  entries_.clear();
}

const cUnzip::Entry& cUnzip::entry(int lIndex) const {
  if (lIndex < 1 || lIndex > entries_.size())
    throw plat::Error(QStringLiteral("Index außerhalb des gültigen Bereichs (Eintrag %1).").arg(lIndex), 9);
  return entries_[lIndex - 1];
}

QString cUnzip::Filename(int lIndex) const {
  const QString& name = entry(lIndex).zip.name;
  // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name; "a/b.txt" gives
  // mid(2), "b.txt".
  return name.mid(name.lastIndexOf(u'/') + 1);
}

QString cUnzip::FileDirectory(int lIndex) const {
  const QString& name = entry(lIndex).zip.name;
  // qMax turns the -1 of a name without a slash into 0, as left(-1) would return the whole name.
  return name.left(qMax(0, int(name.lastIndexOf(u'/')))).replace(u'/', u'\\');
}

quint64 cUnzip::FileSize(int lIndex) const { return entry(lIndex).zip.size; }
quint32 cUnzip::FileCRC(int lIndex) const { return entry(lIndex).zip.crc; }
QString cUnzip::FileCompressionMethod(int lIndex) const { return entry(lIndex).zip.method; }
bool cUnzip::FileEncrypted(int lIndex) const { return entry(lIndex).zip.encrypted; }
bool cUnzip::FileSelected(int lIndex) const { return entry(lIndex).selected; }
void cUnzip::setFileSelected(int lIndex, bool on) {
  // Called for its range check, which throws before the list is written.
  entry(lIndex);
  entries_[lIndex - 1].selected = on;
}

void cUnzip::Directory() {
  refused_.clear();
  try {
    for (const plat::ZipEntry& e : plat::listZip(zipFile_)) entries_.push_back({e, true});
  } catch (const plat::ZipRefused& e) {
    refused_ = e.text();
  }
}

bool cUnzip::Unzip() {
  if (zipFile_.isEmpty()) return false;
  QStringList names;
  bool all = true;
  for (const Entry& e : entries_) {
    plat::DoEvents();
    if (e.selected)
      names << e.zip.name;
    else
      all = false;
  }
  // An empty name list stands for the whole archive, so a run with nothing selected has to return
  // before extractZip.
  if (all)
    names.clear();
  else if (names.isEmpty())
    return true;
  refused_.clear();
  try {
    plat::extractZip(zipFile_, folder_, names, overwrite_, {}, [this](const QString& file) {
      if (Progress) Progress(1, QStringLiteral("  inflating: ") + file);
    });
    return true;
  } catch (const plat::ZipRefused& e) {
    refused_ = e.text();
    return false;
  }
}
