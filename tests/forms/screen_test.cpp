// Screen and units: twips per pixel from the logical dpi, screen sizes in
// pixels and twips, the in-process overrides, and the offscreen platform's
// screen configuration (checked in a child process, as one process cannot
// change its screens).
#include <QProcess>
#include <QTemporaryDir>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;

TEST_F(FormsTest, TwipsPerPixelFollowTheLogicalDpi) {
  EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelX(), 15);  // the offscreen screen has 96 dpi
  Screen::setDpiForTests(120);
  EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelX(), 12);
  EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelY(), 12);
  // Controls convert with the current value: 120 twips are 10 pixels now.
  PictureBox box;
  QWidget* child = new QWidget(&box);
  props(child).Move(120, 240, 1200, 600);
  EXPECT_EQ(child->geometry(), QRect(10, 20, 100, 50));
}

TEST_F(FormsTest, ScreenSizeInPixelsAndTwipsAndItsTestOverride) {
  Screen::setSizeForTests(1024, 768);
  EXPECT_EQ(Screen::pixelWidth(), 1024);
  EXPECT_EQ(Screen::pixelHeight(), 768);
  EXPECT_DOUBLE_EQ(Screen::Width(), 1024 * 15);
  EXPECT_DOUBLE_EQ(Screen::Height(), 768 * 15);
  Screen::setSizeForTests(0, 0);
  EXPECT_EQ(Screen::pixelWidth(), QGuiApplication::primaryScreen()->geometry().width());
}

// Runs in the child process only.
TEST(ScreenChild, ReportsTheConfiguredScreen) {
  if (qEnvironmentVariableIsEmpty("FORMS_SCREEN_CHILD")) GTEST_SKIP() << "runs in the child process";
  EXPECT_EQ(Screen::pixelWidth(), 1024);
  EXPECT_EQ(Screen::pixelHeight(), 768);
  EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelX(), 12);
}

TEST(ScreenConfig, OffscreenConfigFileGivesTheScreenSizeAndDpi) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString config = dir.filePath("screen.json");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 120}]})");
  file.close();

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("FORMS_SCREEN_CHILD", "1");
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
  env.insert("QT_ENABLE_HIGHDPI_SCALING", "0");  // what initApplicationEnvironment() sets
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScreenChild.*"});
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
  EXPECT_TRUE(child.readAllStandardOutput().contains("[  PASSED  ] 1 test"));
}
