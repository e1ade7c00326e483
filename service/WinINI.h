// Reads one section of an INI file as text, header and lines as they stand,
// for the diagnosis sheet. It finds sections as the profile functions do
// (plat::IniFile: names without regard to case, any line end), so that the
// sheet shows what the system check reads and repairs.
#pragma once

#include <QString>

#include "platform/sys/IniFile.h"

class WinINI {
 public:
  // Reads the file; throws plat::Error when it cannot be read.
  void oeffne(const QString& iniFile);
  // The first section "[tagName]": its header (blanks around it removed) and
  // every line up to the next header, each ending with CR LF; empty when the
  // file has no such section.
  QString findeTag(const QString& tagName);
  void schliesse();

 private:
  plat::IniFile Datei_;
};
