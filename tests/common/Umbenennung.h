// Renames a file for the length of a scope (e.g. takes a disc's marker file
// away) and gives it its name back when the scope ends, also when a test's
// assertion or an exception leaves it early, so later tests find the
// installation whole.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

namespace testbild {

class Umbenennung {
 public:
  Umbenennung(const QString& von, const QString& nach) : von_(von), nach_(nach) {
    EXPECT_TRUE(QFile::rename(von_, nach_)) << von_.toStdString();
  }
  ~Umbenennung() { EXPECT_TRUE(QFile::rename(nach_, von_)) << von_.toStdString(); }
  Umbenennung(const Umbenennung&) = delete;
  Umbenennung& operator=(const Umbenennung&) = delete;

 private:
  QString von_;
  QString nach_;
};

}  // namespace testbild
