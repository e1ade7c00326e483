/*
 * Reads and writes INI files by way of IniFile, which works on the whole content in memory. Both
 * directions first turn the given name into a real path with profileFile, which puts a bare name
 * into the folder from windowsDirectory. A read that fails yields the default; a write loads the
 * old content, changes it and stores it in one go. The Windows folder is asked of the settings on
 * each call, so nothing is cached here.
 */
#include "platform/sys/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/Error.h"
#include "platform/sys/Files.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"

namespace plat {

QString windowsDirectory() {
  const QString configured = setting(QStringLiteral("Windows_Verzeichnis"), QString()).trimmed();
  if (configured.isEmpty()) return {};
  // The loop below spares a lone "/", which would otherwise become an empty text and read as no
  // folder.
  QString mapped = mapPath(QDir::cleanPath(installationFolder(configured)));
  while (mapped.size() > 1 && mapped.endsWith(u'/')) mapped.chop(1);
  return mapped;
}

QString systemDirectory() {
  const QString windows = windowsDirectory();
  if (windows.isEmpty()) return {};
  // The order matters: "system32" wins when both folders exist.
  for (const char* name : {"system32", "system"}) {
    const QString candidate = mapPath(windows + u'/' + QLatin1String(name));
    if (QFileInfo(candidate).isDir()) return candidate;
  }
  return windows + QStringLiteral("/system32");
}

QString profileFile(const QString& file) {
  if (!file.contains(u'\\') && !file.contains(u'/') && !file.contains(u':')) {
    const QString windows = windowsDirectory();
    return windows.isEmpty() ? QString() : mapPath(windows + u'/' + file);
  }
  return mapPath(file);
}

QString getPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file) {
  // Only the default loses its blanks, "abc  " becoming "abc"; a value found in the file is
  // returned as IniFile gives it.
  QString fallback = defaultValue;
  while (fallback.endsWith(u' ')) fallback.chop(1);
  QByteArray content;
  if (!tryStep([&] { content = readFile(profileFile(file), kMaxTextFileBytes); })) return fallback;
  return IniFile(content).value(section, key).value_or(fallback);
}

bool writePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file) {
  return writePrivateProfileStrings({{section, key, value}}, file);
}

bool writePrivateProfileStrings(const QList<ProfileEntry>& entries, const QString& file) {
  const QString path = profileFile(file);
  QByteArray content;
  QFile existing(path);
  // A file that does not exist leaves content empty, and the write below then creates it.
  if (existing.exists()) {
    // A file marked read-only is not replaced, though its folder (or root) would let us.
    const QFileInfo info(path);
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!info.isWritable() || !(info.permissions() & writeBits) ||
        !tryStep([&] { content = readFile(path, kMaxTextFileBytes); }))
      return false;
  }
  IniFile ini(content);
  // A refused entry returns before writeFile, so the file on disk keeps its old content.
  for (const ProfileEntry& e : entries)
    if (!ini.setValue(e.section, e.key, e.value)) return false;
  return tryStep([&] { writeFile(path, ini.content()); });
}

QString getProfileString(const QString& section, const QString& key, const QString& defaultValue) {
  return getPrivateProfileString(section, key, defaultValue, QStringLiteral("win.ini"));
}

bool writeProfileString(const QString& section, const QString& key, const QString& value) {
  return writePrivateProfileString(section, key, value, QStringLiteral("win.ini"));
}

}  // namespace plat
