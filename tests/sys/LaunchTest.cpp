/*
 * Tests starting programs and opening pages, partly for real and partly through recorders. The
 * real starts run touch and wait for the file it creates, since the program runs detached and
 * gives no result to check. While a recorder lives it takes the calls, so tests can look at the
 * mapped path and the arguments without starting anything.
 */
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include "SysTestSupport.h"
#include "platform/sys/Launch.h"

using namespace plat;

namespace {

using Launch = InstallationFixture;

// The started program runs detached; wait (bounded) for what it leaves behind.
bool appears(const QString& file) {
  // Looks every 20 ms and gives up after about 10 seconds, so a program that never ran fails the
  // test instead of hanging it.
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(file)) {
    if (t.elapsed() > 10000) return false;
    QThread::msleep(20);
  }
  return true;
}

TEST_F(Launch, ArgumentsWithBlanksAndQuotesArriveWhole) {
  const QString name = path("Ordner mit Leerzeichen/a \"b\" & $c;.txt");
  mkdir("Ordner mit Leerzeichen");
  ASSERT_TRUE(startProgram("touch", {name}));
  EXPECT_TRUE(appears(name));
  // This file would appear if the argument were split at the blank or the quote.
  EXPECT_FALSE(QFileInfo::exists(path("Ordner mit Leerzeichen/a")));
}

TEST_F(Launch, WorkingFolderAndMappedProgramPath) {
  mkdir("Arbeit");
  const QString touch = findProgram("touch");
  ASSERT_FALSE(touch.isEmpty());
  mkdir("Bin");
  ASSERT_TRUE(QFile::copy(touch, path("Bin/werkzeug")));
  ASSERT_TRUE(QFile::setPermissions(path("Bin/werkzeug"), QFile::ReadOwner | QFile::ExeOwner));
  // The path must lose .exe and match werkzeug in spite of its case. neu.txt is relative, so it
  // lands in Arbeit only if the working folder was set.
  ASSERT_TRUE(startProgram(path() + "\\bin\\WERKZEUG.exe", {"neu.txt"}, path() + "\\arbeit"));
  EXPECT_TRUE(appears(path("Arbeit/neu.txt")));
}

TEST_F(Launch, MissingOrNonExecutableProgramsDoNotStart) {
  write("daten.txt", "kein Programm");
  EXPECT_EQ(findProgram(path("daten.txt")), QString());
  EXPECT_FALSE(startProgram(path("daten.txt")));
  EXPECT_FALSE(startProgram(path() + "\\fehlt.exe"));
  EXPECT_FALSE(startProgram("kein-solches-programm-xyz"));
  EXPECT_FALSE(startProgram(""));
}

TEST_F(Launch, RecorderTakesProgramStarts) {
  ProgramStartRecorder recorder;
  write("Service", "");
  // Service is an empty file, not a program; the recorder answers in place of a real start.
  EXPECT_TRUE(startProgram(path() + "\\\\service.exe", {"update"}));
  ASSERT_EQ(recorder.starts().size(), 1);
  EXPECT_EQ(recorder.starts()[0].program, path("Service"));
  EXPECT_EQ(recorder.starts()[0].arguments, QStringList{"update"});
  {
    // The inner recorder takes over while it lives and makes starts fail, but still notes them.
    // The outer one keeps its single entry.
    ProgramStartRecorder failing(false);
    EXPECT_FALSE(startProgram("xcopy", {"D:\\MM_Medien"}));
    EXPECT_EQ(failing.starts().size(), 1);
  }
  EXPECT_EQ(recorder.starts().size(), 1);
}

TEST_F(Launch, BrowserRecorderTakesPagesAndAddresses) {
  write("Support/Start.html", "<HTML>");
  BrowserRecorder browser;
  EXPECT_FALSE(findBrowser().isEmpty());
  EXPECT_TRUE(openInBrowser(path() + "\\support\\start.html"));
  // The blanks around the address are dropped, while the one inside the query must survive.
  EXPECT_TRUE(openInBrowser("  http://127.0.0.1:8931/search?q=Lexikon Suche&hl=de "));
  EXPECT_TRUE(openInBrowser("mailto:info@example.org"));
  ASSERT_EQ(browser.opened().size(), 3);
  EXPECT_EQ(browser.opened()[0], QUrl::fromLocalFile(path("Support/Start.html")));
  EXPECT_EQ(browser.opened()[1].host(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(browser.opened()[1].query(QUrl::FullyDecoded), QStringLiteral("q=Lexikon Suche&hl=de"));
  EXPECT_EQ(browser.opened()[2].scheme(), QStringLiteral("mailto"));
}

TEST_F(Launch, WithoutABrowserNothingOpens) {
  BrowserRecorder none(false);
  EXPECT_EQ(findBrowser(), QString());
  EXPECT_FALSE(openInBrowser("http://127.0.0.1/"));
}

}  // namespace
