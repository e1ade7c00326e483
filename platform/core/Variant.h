// Values from the database travel as QVariant; an invalid QVariant is Null,
// which is not the empty text. Read values through these helpers, which say
// what the caller wants of a Null.
#pragma once

#include <QVariant>

namespace plat {

inline QVariant Null() { return QVariant(); }
inline bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// As text; Null gives the empty text.
QString asText(const QVariant& v);
// As a whole number; Null gives 0.
qint64 asLong(const QVariant& v);
// As a Yes/No value: any non-zero number is true; Null gives false.
bool asBool(const QVariant& v);
// As a floating-point number; Null gives 0.
double asDouble(const QVariant& v);

}  // namespace plat
