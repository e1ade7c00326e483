// A throw-away installation folder for the tests of the system layer: it
// becomes plat::appPath() while the fixture lives.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sys/Installation.h"

class InstallationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    plat::setAppPath(dir_.path());
  }
  void TearDown() override { plat::setAppPath(QString()); }

  QString path(const QString& relative = {}) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + u'/' + relative;
  }

  // Writes a file below the folder, creating its folders.
  void write(const QString& relative, const QByteArray& content) const {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }

  QByteArray read(const QString& relative) const {
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  void mkdir(const QString& relative) const { QDir().mkpath(path(relative)); }

  QTemporaryDir dir_;
};
