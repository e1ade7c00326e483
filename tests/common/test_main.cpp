// Test main: one QApplication on the offscreen platform for every test binary.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/Screen.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  plat::initApplicationEnvironment();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
