#include "markup/Medien_Pfade.h"

#include <QRegularExpression>
#include <QStringList>

bool Dateiname_zulaessig(const QString& Datei) {
  if (Datei.trimmed().isEmpty() || Datei.contains(QLatin1Char(':'))) return false;
  if (Datei.startsWith(QLatin1Char('\\')) || Datei.startsWith(QLatin1Char('/'))) return false;
  static const QRegularExpression Trenner(QStringLiteral("[\\\\/]"));
  for (const QString& Teil : Datei.split(Trenner))
    if (Teil.trimmed() == QLatin1String("..")) return false;
  return true;
}
