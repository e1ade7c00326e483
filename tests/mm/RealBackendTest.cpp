// The Qt Multimedia backend with real files: a wave sound and an MPEG video play to
// their end, also on a machine without a sound card.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>

#include "TestMedia.h"
#include "common/Bildschirmfoto.h"
#include "platform/core/Handles.h"
#include "platform/mm/Mci.h"
#include "platform/mm/MediaBackend.h"
#include "platform/mm/WaveSound.h"

using namespace plat;

namespace {
// Drives MCI command strings and sndPlaySound against the real player, with media files made in a
// temporary directory for each test. A test typically opens a file under an alias, sends commands
// such as play, stop or put, and reads mode, position or length back through status, which turns a
// failed command into a text like "error 5" so that a failed comparison shows the code. Waits for
// playback go through QTest::qWaitFor, which keeps the Qt event loop running while it polls. The
// video tests depend on ffmpeg and skip themselves when it cannot make their file.
QString status(const QString& alias, const QString& item) {
  QString answer;
  const int error = mciSendString("status " + alias + " " + item, &answer);
  return error ? QStringLiteral("error %1").arg(error) : answer;
}

class RealBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces a backend that an earlier test may have installed, such as a recording one, so that
    // the commands reach the real player.
    mm::setBackend(nullptr);
    ASSERT_TRUE(dir_.isValid());
  }
  // Runs even when a failed ASSERT has left the test body early, so no device or sound carries
  // over into the next test. The files are still there at this point, since dir_ is destroyed
  // later.
  void TearDown() override {
    mciSendString("close all");
    sndPlaySound(QString(), SND_ASYNC);
  }
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // A one-second MPEG-1 test picture; MPEG-1 allows no 10 frames per second, so 25.
  bool makeVideo(const QString& file) const {
    // The result is empty when ffmpeg is not on the search path; the caller then skips its test
    // instead of failing it.
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) return false;
    QProcess process;
    process.start(ffmpeg, {"-y", "-loglevel", "error", "-f", "lavfi", "-i",
                           "testsrc=duration=1:size=160x120:rate=25", "-c:v", "mpeg1video", file});
    // waitForFinished is false both when the program did not start and when it needs more than 30
    // seconds. The size check also rejects a run that ended with code 0 but left an empty file.
    return process.waitForFinished(30000) && process.exitCode() == 0 && QFileInfo(file).size() > 0;
  }

  // The same test picture as a Windows Media video (WMV 8 in an ASF file), as the sample's WMV test has it.
  bool makeWmv(const QString& file) const {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) return false;
    QProcess process;
    // The container is named with -f asf, so it does not depend on the file name's ending.
    process.start(ffmpeg, {"-y", "-loglevel", "error", "-f", "lavfi", "-i",
                           "testsrc=duration=1:size=160x120:rate=25", "-c:v", "wmv2", "-f", "asf", file});
    return process.waitForFinished(30000) && process.exitCode() == 0 && QFileInfo(file).size() > 0;
  }

  QTemporaryDir dir_;
};

TEST_F(RealBackend, WaveSoundPlaysToItsEndAndAgainFromTheStart) {
  // The blanks in the name show that mciQuote keeps the path together as one word of the command.
  const QString file = path("ton mit blank.wav");
  ASSERT_TRUE(mmtest::writeSineWave(file, 300));
  ASSERT_EQ(mciSendString("open " + mciQuote(file) + " type waveaudio alias media1"), 0);
  EXPECT_EQ(status("media1", "ready"), "true");
  // 300 ms at 22050 samples per second are exactly 6615 samples, so the length comes back without
  // rounding.
  EXPECT_EQ(status("media1", "length"), "300");
  ASSERT_EQ(mciSendString("play media1"), 0);
  EXPECT_EQ(status("media1", "mode"), "playing");
  EXPECT_TRUE(QTest::qWaitFor([] { return status("media1", "mode") == "stopped"; }, 10000));
  EXPECT_EQ(status("media1", "position"), "300");

  ASSERT_EQ(mciSendString("play media1"), 0);  // at its end: nothing plays
  EXPECT_EQ(status("media1", "mode"), "stopped");
  // Only "from 0" takes the sound back to its start; the plain play above stayed at the end.
  ASSERT_EQ(mciSendString("play media1 from 0"), 0);
  EXPECT_EQ(status("media1", "mode"), "playing");
  EXPECT_TRUE(QTest::qWaitFor([] { return status("media1", "mode") == "stopped"; }, 10000));
  EXPECT_EQ(mciSendString("close media1"), 0);
}

TEST_F(RealBackend, StopKeepsThePlace) {
  const QString file = path("lang.wav");
  ASSERT_TRUE(mmtest::writeSineWave(file, 3000));
  ASSERT_EQ(mciSendString("open " + mciQuote(file) + " alias media2"), 0);
  ASSERT_EQ(mciSendString("play media2"), 0);
  // Stopping has to happen in the middle, so this waits for the position to move. An error text
  // becomes 0 in toInt and cannot end the wait by mistake.
  ASSERT_TRUE(QTest::qWaitFor([] { return status("media2", "position").toInt() > 0; }, 10000));
  ASSERT_EQ(mciSendString("stop media2"), 0);
  EXPECT_EQ(status("media2", "mode"), "stopped");
  const int stoppedAt = status("media2", "position").toInt();
  EXPECT_GT(stoppedAt, 0);
  QTest::qWait(200);
  EXPECT_EQ(status("media2", "position").toInt(), stoppedAt);
  // Without "from", play carries on from the place where stop left it.
  ASSERT_EQ(mciSendString("play media2"), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return status("media2", "position").toInt() > stoppedAt; }, 10000));
  EXPECT_GE(status("media2", "position").toInt(), stoppedAt);
}

TEST_F(RealBackend, SynchronousWaveSoundWaitsForItsEnd) {
  const QString file = path("gong.wav");
  ASSERT_TRUE(mmtest::writeSineWave(file, 300));
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(sndPlaySound(file, SND_SYNC));
  // The limit lies below the 300 ms of the sound to leave room for timing differences.
  EXPECT_GE(clock.elapsed(), 200);  // it held the caller for (about) the sound's length
  EXPECT_TRUE(sndPlaySound(file, SND_ASYNC | SND_LOOP));
  // A looping sound has no end of its own, so it takes this call to stop it.
  EXPECT_TRUE(sndPlaySound(QString(), SND_ASYNC));
}

TEST_F(RealBackend, FileThePlayerCannotReadFailsToOpen) {
  const QString file = path("kaputt.mpg");
  ASSERT_TRUE(mmtest::writeBytes(file, QByteArray(4096, 'x')));
  EXPECT_EQ(mciSendString("open " + mciQuote(file) + " type mpegvideo alias media0"), mcierr::InvalidFile);
  // The failed open left no alias behind, so play finds no device of that name.
  EXPECT_EQ(mciSendString("play media0"), mcierr::InvalidDeviceName);
}

TEST_F(RealBackend, VideoPlaysInAChildOfItsParent) {
  const QString file = path("Test.mpg");
  if (!makeVideo(file)) GTEST_SKIP() << "ffmpeg is missing or cannot write MPEG-1 here";
  QWidget container;
  container.resize(320, 240);
  container.setStyleSheet("background: black");
  container.show();
  // The parent travels inside the command as the decimal number of its handle.
  const QString open = "open " + mciQuote(file) + " type mpegvideo alias mediavideo style child parent " +
                       QString::number(handleOf(&container));
  ASSERT_EQ(mciSendString(open), 0);
  auto* picture = container.findChild<QVideoWidget*>();
  ASSERT_NE(picture, nullptr);
  // The picture widget exists from the open on but stays hidden until play shows it; put only sets
  // its place and size.
  EXPECT_FALSE(picture->isVisible());
  ASSERT_EQ(mciSendString("put mediavideo window at 0 0 320 240"), 0);
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 320, 240));
  // The picture goes to a native window inside the widget, which grab() cannot see; the
  // frames that reach the widget's sink show that the video is decoded into it.
  int frames = 0;
  QImage lastFrame;
  QObject::connect(picture->videoSink(), &QVideoSink::videoFrameChanged, [&](const QVideoFrame& frame) {
    ++frames;
    lastFrame = frame.toImage();
  });
  ASSERT_EQ(mciSendString("play mediavideo"), 0);
  EXPECT_TRUE(picture->isVisible());
  EXPECT_EQ(status("mediavideo", "mode"), "playing");
  EXPECT_TRUE(QTest::qWaitFor([] { return status("mediavideo", "mode") == "stopped"; }, 15000));
  // The file holds 25 frames; asking for more than 5 lets a slow machine drop some.
  EXPECT_GT(frames, 5);
  // Frames arrive in the size of the file, not in the 320 by 240 of the widget.
  EXPECT_EQ(lastFrame.size(), QSize(160, 120));
  lastFrame.save(testbild::Fotopfad(QStringLiteral("mm_video_frame")));
  ASSERT_EQ(mciSendString("close mediavideo"), 0);
  // Closing the device also removes its picture widget from the parent at once.
  EXPECT_EQ(container.findChild<QVideoWidget*>(), nullptr);
}

// The service program's WMV test needs the player to read Windows Media files.
TEST_F(RealBackend, WindowsMediaVideoPlaysItsFrames) {
  const QString file = path("Test.wmv");
  if (!makeWmv(file)) GTEST_SKIP() << "ffmpeg is missing or cannot write WMV here";
  QWidget container;
  container.resize(160, 120);
  container.show();
  // Windows Media files are opened with the type mpegvideo as well; the device type does not name
  // the file's format.
  ASSERT_EQ(mciSendString("open " + mciQuote(file) + " type mpegvideo alias mediawmv style child parent " +
                          QString::number(handleOf(&container))),
            0);
  auto* picture = container.findChild<QVideoWidget*>();
  ASSERT_NE(picture, nullptr);
  int frames = 0;
  QImage lastFrame;
  QObject::connect(picture->videoSink(), &QVideoSink::videoFrameChanged, [&](const QVideoFrame& frame) {
    ++frames;
    lastFrame = frame.toImage();
  });
  ASSERT_EQ(mciSendString("play mediawmv"), 0);
  EXPECT_TRUE(QTest::qWaitFor([] { return status("mediawmv", "mode") == "stopped"; }, 15000));
  EXPECT_GT(frames, 5);
  EXPECT_EQ(lastFrame.size(), QSize(160, 120));
  lastFrame.save(testbild::Fotopfad(QStringLiteral("mm_wmv_frame")));
  EXPECT_EQ(mciSendString("close mediawmv"), 0);
}

TEST_F(RealBackend, ParentGoingFirstLeavesTheDeviceUsable) {
  const QString file = path("Test.mpg");
  if (!makeVideo(file)) GTEST_SKIP() << "ffmpeg is missing or cannot write MPEG-1 here";
  // Created with new because the test deletes it while the device is still open.
  auto* container = new QWidget;
  container->resize(320, 240);
  container->show();
  ASSERT_EQ(mciSendString("open " + mciQuote(file) + " type mpegvideo alias media0 style child parent " +
                          QString::number(handleOf(container))),
            0);
  ASSERT_EQ(mciSendString("play media0"), 0);
  QTest::qWait(100);
  // Deleting a QWidget deletes its children, so the picture goes too while the video is playing.
  delete container;
  // With the picture gone, put still reports success, and the device can be stopped, asked and
  // closed as usual.
  EXPECT_EQ(mciSendString("put media0 window at 0 0 10 10"), 0);
  EXPECT_EQ(mciSendString("stop media0"), 0);
  EXPECT_EQ(status("media0", "mode"), "stopped");
  EXPECT_EQ(mciSendString("close media0"), 0);
}
}  // namespace
