// Reads one section of an INI file as text, header and lines as they stand,
// for the diagnosis sheet. One object reads one file at a time, from its start.
#pragma once

#include <QString>
#include <QStringList>

class WinINI {
 public:
  // Opens the file for reading from its start; throws plat::Error when it cannot be read.
  void oeffne(const QString& iniFile);
  // The section "[tagName]" read on from the current position: its header and
  // every line up to the next header, each ending with CR LF; empty when no
  // line (blanks around it removed) is exactly the header.
  QString findeTag(const QString& tagName);
  void schliesse();

 private:
  QStringList Zeilen_;
  qsizetype Position_ = 0;
};
