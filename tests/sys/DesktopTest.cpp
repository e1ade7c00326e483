/*
 * Checks the platform layer's counterparts of Windows desktop and system calls against Qt and
 * Linux: clipboard formats, the pointer's display count, raising a window by its title, and memory
 * and processor data. The clipboard and the pointer count are shared by the whole process, so
 * their tests end with an empty clipboard and a count of 0. Memory figures are first computed from
 * fixed text with exact results; the live machine is held only to plausible bounds.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/sys/Clipboard.h"
#include "platform/sys/Desktop.h"
#include "platform/sys/SystemInfo.h"

using namespace plat;

namespace {

// Each set call replaces the whole clipboard, so a format from an earlier call must be gone after
// the next one.
TEST(Clipboard, TextRtfAndPicture) {
  setClipboardText("Diagnose\r\nZeile 2");
  EXPECT_EQ(clipboardText(), QStringLiteral("Diagnose\r\nZeile 2"));
  EXPECT_TRUE(clipboardRtf().isEmpty());

  const QByteArray rtf = "{\\rtf1\\ansi Gr\\'fc\\'dfe}";
  // RTF given alone brings no plain text with it; a text version exists only when passed as the
  // second argument.
  setClipboardRtf(rtf);
  EXPECT_EQ(clipboardRtf(), rtf);
  EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());

  setClipboardRtf(rtf, QStringLiteral("Grüße"));
  EXPECT_EQ(clipboardRtf(), rtf);
  EXPECT_EQ(clipboardText(), QStringLiteral("Grüße"));

  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  setClipboardImage(picture);
  EXPECT_EQ(clipboardImage().size(), QSize(8, 4));
  EXPECT_EQ(clipboardImage().pixelColor(3, 2), QColor(Qt::red));
  EXPECT_TRUE(clipboardRtf().isEmpty());

  clearClipboard();
  EXPECT_TRUE(clipboardText().isEmpty());
  EXPECT_TRUE(clipboardImage().isNull());
}

// As in Windows, the call returns the new count and the pointer is visible while that is 0 or
// more. The count runs -1, -2, -1, 0, 1, 0 here. The blank cursor must be set once on the way
// below 0: a second one at -2 would still hide the pointer after the return to 0.
TEST(Desktop, PointerDisplayCountsLikeShowCursor) {
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ShowCursor(false), -1);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
  EXPECT_EQ(ShowCursor(false), -2);
  EXPECT_EQ(ShowCursor(true), -1);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ShowCursor(true), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ShowCursor(true), 1);
  EXPECT_EQ(ShowCursor(false), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Desktop, BringsAnOwnWindowToTheFrontByItsTitle) {
  QWidget viewer;
  viewer.setWindowTitle("3D_Objekte");
  viewer.show();
  EXPECT_TRUE(bringWindowToFront("3D_Objekte", true));
  EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a widget when its window flags change, so it has to be shown again after the flag is
  // set.
  EXPECT_TRUE(viewer.isVisible());
  // The title must match in full; a mere beginning of it finds nothing.
  EXPECT_FALSE(bringWindowToFront("3D_Objekt", false));
  viewer.hide();
  EXPECT_FALSE(bringWindowToFront("3D_Objekte", false));
}

TEST(SystemInfo, MemoryFromMeminfo) {
  const QByteArray meminfo =
      "MemTotal:       16314976 kB\nMemFree:          812344 kB\nMemAvailable:    8157488 kB\n"
      "Buffers:          123456 kB\nCached:          6000000 kB\nSwapTotal:       2097148 kB\n"
      "SwapFree:        1048574 kB\n";
  // The kB figures become bytes, and the page file figures are memory plus swap. The load is the
  // share not available: 8157488 of 16314976 kB, which is 50 percent.
  const MemoryStatus m = memoryStatusFromMeminfo(meminfo);
  EXPECT_EQ(m.totalPhys, 16314976ull * 1024);
  EXPECT_EQ(m.availPhys, 8157488ull * 1024);
  EXPECT_EQ(m.totalPageFile, (16314976ull + 2097148ull) * 1024);
  EXPECT_EQ(m.availPageFile, (8157488ull + 1048574ull) * 1024);
  EXPECT_EQ(m.memoryLoad, 50);

  // Without a MemAvailable line, free, buffers and cached are added up: 100 + 50 + 250 = 400 kB of
  // 1000, a load of 60 percent.
  const MemoryStatus old =
      memoryStatusFromMeminfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n");
  EXPECT_EQ(old.availPhys, 400u * 1024);
  EXPECT_EQ(old.memoryLoad, 60);
}

TEST(SystemInfo, FactsOfThisMachineArePlausible) {
  const MemoryStatus m = globalMemoryStatus();
  EXPECT_GT(m.totalPhys, 64ull << 20);
  EXPECT_GT(m.availPhys, 0u);
  EXPECT_LE(m.availPhys, m.totalPhys);
  EXPECT_GE(m.totalPageFile, m.totalPhys);
  EXPECT_LE(m.availPageFile, m.totalPageFile);
  EXPECT_GE(m.memoryLoad, 0);
  EXPECT_LE(m.memoryLoad, 100);

  const ProcessorInfo p = systemInfo();
  EXPECT_GE(p.numberOfProcessors, 1);
  EXPECT_FALSE(p.architecture.isEmpty());
  if (p.architecture == "x86_64") {
    EXPECT_EQ(p.processorType, 586);
    EXPECT_GT(p.processorLevel, 0);
  }
}

}  // namespace
