/*
 * Keeps an INI file in memory from oeffne to schliesse for section queries.
 */
#include "service/WinINI.h"

#include "platform/core/Strings.h"
#include "platform/sys/Files.h"

void WinINI::oeffne(const QString& iniFile) { Datei_ = plat::IniFile(plat::readFile(iniFile)); }

QString WinINI::findeTag(const QString& tagName) {
  QStringList Zeilen = Datei_.sectionLines(tagName);
  // Must precede first(), which may not be called on an empty list.
  if (Zeilen.isEmpty()) return {};
  Zeilen.first() = plat::Trim(Zeilen.first());
  return Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void WinINI::schliesse() { Datei_ = plat::IniFile(); }
