// Rewrites Installation.ini of a built installation, for tests of settings
// that change after the installation was written (a wrong or missing password).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// Replaces the text `alt` (which must be there) by `neu` in the file.
inline void Installationsdatei_Ersetzen(const QString& ordner, const QByteArray& alt, const QByteArray& neu) {
  QFile ini(ordner + QStringLiteral("/Installation.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  QByteArray text = ini.readAll();
  ini.close();
  ASSERT_TRUE(text.contains(alt)) << alt.constData();
  text.replace(alt, neu);
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write(text);
}
