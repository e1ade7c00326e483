#include "platform/sys/Drives.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QStorageInfo>
#include <algorithm>

#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {

const QString kSection = QStringLiteral("Laufwerke");

// Ignores case and outer blanks; an unknown word gives nullopt, and drives() then skips the entry.
std::optional<DriveType> typeNamed(const QString& word) {
  const QString w = word.trimmed();
  if (w.compare(QLatin1String("Festplatte"), Qt::CaseInsensitive) == 0) return DriveType::Fixed;
  if (w.compare(QLatin1String("CDROM"), Qt::CaseInsensitive) == 0 ||
      w.compare(QLatin1String("CD-ROM"), Qt::CaseInsensitive) == 0)
    return DriveType::CdRom;
  if (w.compare(QLatin1String("Wechsellaufwerk"), Qt::CaseInsensitive) == 0) return DriveType::Removable;
  return std::nullopt;
}

// Mounted removable media, looked up at most every two seconds: a drive scan
// asks for every letter, and discs change at a human pace.
QStringList mountedMedia() {
  static QMutex mutex;
  static QElapsedTimer age;
  static QStringList folders;
  QMutexLocker lock(&mutex);
  // The timer is invalid until the first call, which forces the first look-up.
  if (!age.isValid() || age.elapsed() > 2000) {
    folders.clear();
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
      const QString root = v.rootPath();
      if (v.isValid() &&
          (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))))
        folders.append(root);
    }
    // Letters are handed out in this order, so sorting keeps them from depending on the order of
    // mounting.
    std::sort(folders.begin(), folders.end());
    age.start();
  }
  return folders;
}

// Accepts a letter and a colon with at most one slash behind: "d:" and "D:/" give D, while "D:\x"
// and "D" give nullopt.
std::optional<QChar> rootLetter(const QString& root) {
  if (root.size() < 2 || root.size() > 3 || root[1] != u':') return std::nullopt;
  if (root.size() == 3 && root[2] != u'\\' && root[2] != u'/') return std::nullopt;
  const QChar l = root[0].toUpper();
  if (l < u'A' || l > u'Z') return std::nullopt;
  return l;
}

}  // namespace

QList<Drive> drives() {
  QList<Drive> out;
  bool hasC = false, hasCdRom = false;
  for (const auto& [key, value] : installationEntries(kSection)) {
    const QString k = key.trimmed().toUpper();
    if (k.size() != 1 || k[0] < u'A' || k[0] > u'Z') continue;
    // Without a semicolon semi is -1, and left(-1) returns the whole value as the type.
    // "CDROM;CD1" gives the type "CDROM" and the folder "CD1".
    const qsizetype semi = value.indexOf(u';');
    const auto type = typeNamed(value.left(semi));
    if (!type || std::any_of(out.begin(), out.end(), [&](const Drive& d) { return d.letter == k[0]; }))
      continue;
    const QString folder = semi < 0 ? QString() : value.mid(semi + 1).trimmed();
    // An empty folder stays empty instead of becoming the installation folder, since empty means
    // no disc.
    out.append({k[0], *type, folder.isEmpty() ? QString() : mapPath(installationFolder(folder))});
    hasC = hasC || k[0] == u'C';
    hasCdRom = hasCdRom || *type == DriveType::CdRom;
  }
  if (!hasC) out.append({u'C', DriveType::Fixed, QDir::homePath()});
  if (!hasCdRom) {
    char16_t letter = u'D';
    for (const QString& folder : mountedMedia()) {
      // Skips letters the file has taken: with D: a hard disk there, the first medium becomes E:.
      // Media left over after Z: get no drive.
      while (letter <= u'Z' &&
             std::any_of(out.begin(), out.end(), [&](const Drive& d) { return d.letter == QChar(letter); }))
        ++letter;
      if (letter > u'Z') break;
      out.append({QChar(letter), DriveType::CdRom, folder});
    }
  }
  std::sort(out.begin(), out.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
  return out;
}

DriveType driveType(const QString& root) {
  const auto letter = rootLetter(root);
  if (!letter) return DriveType::NoRootDir;
  for (const Drive& d : drives())
    if (d.letter == *letter) return d.type;
  return DriveType::NoRootDir;
}

QString driveFolder(QChar letter) {
  const QChar l = letter.toUpper();
  for (const Drive& d : drives())
    if (d.letter == l) return d.folder;
  return {};
}

std::optional<DiskSpace> diskSpace(const QString& root) {
  const auto letter = rootLetter(root);
  if (!letter) return std::nullopt;
  const QString folder = driveFolder(*letter);
  // A drive without a disc ends here, before QStorageInfo is asked about an empty path.
  if (folder.isEmpty() || !QDir(folder).exists()) return std::nullopt;
  const QStorageInfo info(folder);
  if (!info.isValid() || info.bytesTotal() <= 0) return std::nullopt;
  return DiskSpace{quint64(info.bytesAvailable()), quint64(info.bytesTotal()), quint64(info.bytesFree())};
}

}  // namespace plat
