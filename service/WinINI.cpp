#include "service/WinINI.h"

#include "platform/core/Ansi.h"
#include "platform/core/Strings.h"
#include "platform/sys/Files.h"

void WinINI::oeffne(const QString& iniFile) {
  QString Text = plat::fromAnsi(plat::readFile(iniFile));
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Zeilen_ = Text.split(u'\n');
  // A last line end closes the last line; it starts no further one.
  if (!Zeilen_.isEmpty() && Zeilen_.last().isEmpty()) Zeilen_.removeLast();
  Position_ = 0;
}

QString WinINI::findeTag(const QString& tagName) {
  const QString Kopf = QStringLiteral("[") + tagName + QStringLiteral("]");
  while (Position_ < Zeilen_.size() && plat::Trim(Zeilen_[Position_]) != Kopf) ++Position_;
  if (Position_ >= Zeilen_.size()) return {};
  QString Abschnitt = Kopf + QStringLiteral("\r\n");
  for (++Position_; Position_ < Zeilen_.size(); ++Position_) {
    const QString& Zeile = Zeilen_[Position_];
    if (plat::LTrim(Zeile).startsWith(u'[')) {
      ++Position_;
      break;
    }
    Abschnitt += Zeile + QStringLiteral("\r\n");
  }
  return Abschnitt;
}

void WinINI::schliesse() {
  Zeilen_.clear();
  Position_ = 0;
}
