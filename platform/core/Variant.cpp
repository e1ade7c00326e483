/*
 * Tests for Null first and otherwise leaves the conversion to Qt, except that asBool interprets
 * texts itself.
 */
#include "platform/core/Variant.h"

namespace plat {

QString asText(const QVariant& v) { return isNull(v) ? QString() : v.toString(); }

qint64 asLong(const QVariant& v) { return isNull(v) ? 0 : v.toLongLong(); }

bool asBool(const QVariant& v) {
  if (isNull(v)) return false;
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    // "-1" is true; a text that is no number, such as "yes", converts to 0 and is false.
    return s.toDouble() != 0.0;
  }
  return v.toDouble() != 0.0;
}

double asDouble(const QVariant& v) { return isNull(v) ? 0.0 : v.toDouble(); }

}  // namespace plat
