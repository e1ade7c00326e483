// Wave sounds share one channel: each call ends the sound that plays.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestMedia.h"
#include "platform/mm/Mci.h"
#include "platform/mm/RecordingBackend.h"
#include "platform/mm/WaveSound.h"

using namespace plat;

namespace {
// Checks sndPlaySound against a backend that records commands, so that the tests can compare the
// exact sequence a call sends. SetUp writes the sound files and installs the recorder; opened
// builds the open command expected in the log. The backend setting is shared by the whole program,
// so TearDown has to reset it. The recorder belongs to that setting from then on, and recorder_ is
// only a view of it that must not be used after the reset.
class WaveSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* name : {"mus1.wav", "richtig.wav", "gong.wav"})
      ASSERT_TRUE(mmtest::writeSineWave(path(name), 500));
    ASSERT_TRUE(mmtest::writeBytes(path("frage.mp3"), "ID3 an mpeg sound"));
    recorder_ = new mm::RecordingBackend;
    mm::setBackend(std::unique_ptr<mm::MediaBackend>(recorder_));
  }
  void TearDown() override { mm::setBackend(nullptr); }
  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  QString opened(const QString& name) const { return "open sound waveaudio " + mciQuote(path(name)); }

  QTemporaryDir dir_;
  mm::RecordingBackend* recorder_ = nullptr;
};

TEST_F(WaveSounds, StartingASoundEndsTheOneThatPlays) {
  EXPECT_TRUE(sndPlaySound(path("mus1.wav"), SND_ASYNC | SND_LOOP));
  EXPECT_TRUE(sndPlaySound(path("richtig.wav"), SND_ASYNC));
  EXPECT_EQ(recorder_->openDevices(), 1);
  EXPECT_TRUE(sndPlaySound(QString(), SND_ASYNC));
  EXPECT_EQ(recorder_->openDevices(), 0);
  // The loop flag turns into "repeat", and the sound that plays is closed before the next one is
  // opened.
  EXPECT_EQ(recorder_->log(), QStringList({opened("mus1.wav"), "play sound repeat", "close sound",
                                           opened("richtig.wav"), "play sound", "close sound"}));
}

TEST_F(WaveSounds, SynchronousSoundReturnsWhenItHasPlayed) {
  ASSERT_TRUE(sndPlaySound(path("mus1.wav"), SND_ASYNC | SND_LOOP));
  // Drops the commands of the looping sound, so the log begins with the close that the next call
  // causes.
  recorder_->clearLog();
  EXPECT_TRUE(sndPlaySound(path("gong.wav"), SND_SYNC));
  // The wait between play and close is what holds the caller until the sound has ended.
  EXPECT_EQ(recorder_->log(),
            QStringList({"close sound", opened("gong.wav"), "play sound", "wait sound", "close sound"}));
  EXPECT_EQ(recorder_->openDevices(), 0);
}

TEST_F(WaveSounds, SoundsThatCannotPlayStillEndTheCurrentOne) {
  struct Case {
    const char* name;
    quint32 flags;
  };
  for (const Case& c : {Case{"fehlt.wav", SND_ASYNC}, Case{"fehlt.wav", SND_ASYNC | SND_NODEFAULT},
                        Case{"frage.mp3", SND_ASYNC}, Case{"gong.wav", SND_SYNC | SND_LOOP},
                        Case{"gong.wav", SND_ASYNC | 0x0004}}) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.flags));
    // A looping sound is started anew for each case, so a device count of 0 proves that the
    // refused call ended it and opened nothing itself.
    ASSERT_TRUE(sndPlaySound(path("mus1.wav"), SND_ASYNC | SND_LOOP));
    EXPECT_FALSE(sndPlaySound(path(c.name), c.flags));
    EXPECT_EQ(recorder_->openDevices(), 0);
  }
}

TEST_F(WaveSounds, StoppingWithNothingPlayingSucceedsQuietly) {
  EXPECT_TRUE(sndPlaySound(QString(), SND_ASYNC));
  EXPECT_TRUE(sndPlaySound(QString(""), SND_SYNC));
  // With no sound open, not even a close is sent.
  EXPECT_TRUE(recorder_->log().isEmpty());
}

TEST_F(WaveSounds, TheChannelLeavesMultimediaDevicesAlone) {
  // This device has its own alias, apart from the name "sound" that the channel uses, so ending a
  // sound does not reach it.
  ASSERT_EQ(mciSendString("open " + mciQuote(path("mus1.wav")) + " type waveaudio alias media1"), 0);
  ASSERT_EQ(mciSendString("play media1"), 0);
  EXPECT_TRUE(sndPlaySound(path("richtig.wav"), SND_ASYNC));
  EXPECT_TRUE(sndPlaySound(QString(), SND_ASYNC));
  QString mode;
  EXPECT_EQ(mciSendString("status media1 mode", &mode), 0);
  EXPECT_EQ(mode, "playing");
  // Closes media1 while the recorder is still installed.
  mciSendString("close all");
}
}  // namespace
