// The command strings of the multimedia interface, run through the recording backend.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

#include "TestMedia.h"
#include "platform/core/Handles.h"
#include "platform/mm/Mci.h"
#include "platform/mm/RecordingBackend.h"

using namespace plat;

// Covers the rules for quotes. Inside a quoted word two quotes stand for one, so "say ""hi"".wav"
// gives say "hi".wav. A quote in the middle of an unquoted word is an ordinary character. A quoted
// word may be empty, but it needs its closing quote, and a blank or the end of the command must
// follow that quote.
TEST(MciTokenizer, SplitsAtBlanksAndKeepsQuotedWordsWhole) {
  struct Case {
    QString command;
    int error;
    QStringList words;
  };
  const std::vector<Case> cases = {
      {"play media1", 0, {"play", "media1"}},
      {"  put media0 window at 0 0  320\t240 ", 0, {"put", "media0", "window", "at", "0", "0", "320", "240"}},
      {"open \"C:\\Mein Lexikon\\a.wav\" alias m", 0, {"open", "C:\\Mein Lexikon\\a.wav", "alias", "m"}},
      {"open \"say \"\"hi\"\".wav\" alias m", 0, {"open", "say \"hi\".wav", "alias", "m"}},
      {"open \"\" alias m", 0, {"open", "", "alias", "m"}},
      {"open a\"b.wav", 0, {"open", "a\"b.wav"}},
      {"", 0, {}},
      {"open \"a b.wav alias m", mcierr::NoClosingQuote, {}},
      {"open \"a\"b alias m", mcierr::ExtraCharacters, {}},
  };
  for (const Case& c : cases) {
    QStringList words;
    EXPECT_EQ(mciTokenize(c.command, words), c.error) << c.command.toStdString();
    // After an error the contents of the word list are left open, so no caller should rely on
    // them.
    if (!c.error) {
      EXPECT_EQ(words, c.words) << c.command.toStdString();
    }
  }
}

TEST(MciTokenizer, QuotedPathComesBackUnchanged) {
  // The last path is the telling one: if mciQuote did not double its quotes, the word would end
  // after /x/a and the rest would be read as a second alias.
  for (const QString path :
       {"/a/b.wav", "/a b/c d.wav", "/x/\"q\".wav", "/x/\"", "/x/a\" alias evil \"b.wav"}) {
    QStringList words;
    ASSERT_EQ(mciTokenize("open " + mciQuote(path) + " alias m", words), 0);
    EXPECT_EQ(words, QStringList({"open", path, "alias", "m"})) << path.toStdString();
  }
}

TEST(MciErrors, EveryNumberTheInterpreterReturnsHasAGermanText) {
  // Shows first how the text for an unknown number begins, because the loop below recognises a
  // missing text by that beginning.
  const QString unknown = mciGetErrorString(99999);
  EXPECT_TRUE(unknown.startsWith("Unbekannter Fehler"));
  // The list is kept by hand: a number added to mcierr is tested only once it stands here too.
  for (int code : {mcierr::UnrecognizedKeyword,
                   mcierr::UnrecognizedCommand,
                   mcierr::InvalidDeviceName,
                   mcierr::DeviceOpen,
                   mcierr::MissingCommandString,
                   mcierr::MissingStringArgument,
                   mcierr::BadInteger,
                   mcierr::MissingParameter,
                   mcierr::UnsupportedFunction,
                   mcierr::FileNotFound,
                   mcierr::Internal,
                   mcierr::CannotUseAll,
                   mcierr::ExtensionNotFound,
                   mcierr::OutOfRange,
                   mcierr::FlagsNotCompatible,
                   mcierr::DuplicateAlias,
                   mcierr::BadConstant,
                   mcierr::MissingDeviceName,
                   mcierr::NoClosingQuote,
                   mcierr::DuplicateFlags,
                   mcierr::InvalidFile,
                   mcierr::ExtraCharacters,
                   mcierr::DeviceNotInstalled,
                   mcierr::NoWindow,
                   mcierr::CreateWindow}) {
    const QString text = mciGetErrorString(code);
    EXPECT_FALSE(text.startsWith("Unbekannter")) << code;
  }
  EXPECT_EQ(mciGetErrorString(mcierr::DuplicateAlias), "Der angegebene Alias wird bereits verwendet.");
}

namespace {
// A step of a script: a command with its expected result and answer, or "~advance N",
// which lets the simulated media play for N ms. Placeholders: %WAV% (a 1 s wave file),
// %BLANK% and %QUOTE% (wave files with a blank and with quotes in their names),
// %TRICK% (a wave file whose name reads like more keywords), %MPG%, %MP3%, %NOWAVE%
// (a .wav that is no wave file), %MISSING%, %XYZ% (unknown extension), %PARENT%
// (handle of a widget), %LABEL% (handle of a non-widget object). Quoted with mciQuote,
// except where a script writes %RAW_BLANK%.
struct Step {
  QString command;
  // With an error number the answer must be empty, and the field answer is not looked at.
  int error = 0;
  QString answer = "*";  // "*": not checked
};
// The log lines go through the same placeholders as the commands. They must also name the closing
// of devices the script leaves open, since run sends "close all" before it compares. Status
// queries and rejected commands do not appear in them.
struct Script {
  const char* name;
  std::vector<Step> steps;
  QStringList log;  // empty: not checked
};

class MciScripts : public ::testing::Test {
 protected:
  // Makes the files behind the placeholders and installs a fresh recorder, so each test starts
  // with an empty log and no devices.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(mmtest::writeSineWave(path("x.wav"), 1000));
    ASSERT_TRUE(mmtest::writeSineWave(path("Mein Lexikon.wav"), 1000));
    ASSERT_TRUE(mmtest::writeSineWave(path("sag \"hallo\".wav"), 1000));
    // Quotes are allowed in file names here. Put into a command without doubling them, this name
    // would end at x.wav and go on as a type and an alias.
    ASSERT_TRUE(mmtest::writeSineWave(path("x.wav\" type mpegvideo alias evil \"y.wav"), 1000));
    ASSERT_TRUE(mmtest::writeBytes(path("film.mpg"), "not decoded by the recording backend"));
    ASSERT_TRUE(mmtest::writeBytes(path("lied.mp3"), "not decoded by the recording backend"));
    // The extension promises a wave file but the contents do not begin with a RIFF header, which
    // is what the InvalidFile case needs.
    ASSERT_TRUE(mmtest::writeBytes(path("kein.wav"), "ID3 this is no RIFF file"));
    ASSERT_TRUE(mmtest::writeBytes(path("x.xyz"), "?"));
    recorder_ = new mm::RecordingBackend;
    // Ownership passes to the interpreter; recorder_ stays as a plain pointer for reading the log
    // and moving the clock.
    mm::setBackend(std::unique_ptr<mm::MediaBackend>(recorder_));
    // The file holds no real film, so its length is given here. The repeat script counts on it:
    // 4500 ms played of 4000 ms leaves position 500.
    recorder_->setLength(path("film.mpg"), 4000);
    parent_.resize(320, 240);
  }
  // Destroys the recorder while the parent widget and the folder still exist, as members go after
  // TearDown.
  void TearDown() override { mm::setBackend(nullptr); }

  QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  // Turns the placeholders of a command or log line into real paths and handles. Paths are quoted
  // in both, because the recorder writes them quoted as well.
  QString expand(QString text) {
    const QList<std::pair<QString, QString>> names = {
        {"%WAV%", "x.wav"},
        {"%BLANK%", "Mein Lexikon.wav"},
        {"%QUOTE%", "sag \"hallo\".wav"},
        {"%MPG%", "film.mpg"},
        {"%MP3%", "lied.mp3"},
        {"%NOWAVE%", "kein.wav"},
        {"%MISSING%", "fehlt.wav"},
        {"%XYZ%", "x.xyz"},
        {"%TRICK%", "x.wav\" type mpegvideo alias evil \"y.wav"}};
    // Goes in without quotes, so that the blank in the name splits it into two words.
    text.replace("%RAW_BLANK%", path("Mein Lexikon.wav"));
    for (const auto& [key, name] : names) text.replace(key, mciQuote(path(name)));
    text.replace("%PARENT%", QString::number(handleOf(&parent_)));
    text.replace("%LABEL%", QString::number(handleOf(&notAWidget_)));
    return text;
  }
  // Runs one script from a cleared log. Commands are checked one by one with their error and
  // answer, and the log is compared at the end.
  void run(const Script& script) {
    SCOPED_TRACE(script.name);
    recorder_->clearLog();
    for (const Step& step : script.steps) {
      const QString command = expand(step.command);
      if (command.startsWith("~advance ")) {
        // "~advance " has 9 characters, so the number begins at index 9: "~advance 400" moves the
        // clock by 400 ms and sends no command.
        recorder_->advance(command.mid(9).toLongLong());
        continue;
      }
      // Filled beforehand, so that a failing command which left the string alone would be noticed:
      // it has to come back empty.
      QString answer = "unchanged";
      EXPECT_EQ(mciSendString(command, &answer), step.error) << command.toStdString();
      if (step.error) {
        EXPECT_EQ(answer, "") << command.toStdString();
      } else if (step.answer != "*") {
        EXPECT_EQ(answer, step.answer) << command.toStdString();
      }
    }
    // Comes before the comparison, so the closings are part of the log, and it frees the aliases
    // for the next script, which often uses the same ones.
    EXPECT_EQ(mciSendString("close all"), 0);
    if (!script.log.isEmpty()) {
      QStringList expected;
      for (const QString& line : script.log) expected << expand(line);
      EXPECT_EQ(recorder_->log(), expected);
    }
  }

  QTemporaryDir dir_;
  // Not owned. The pointer is valid until the next setBackend call, so a test that replaces the
  // backend must set it anew.
  mm::RecordingBackend* recorder_ = nullptr;
  QWidget parent_;
  // Has a handle like a widget but cannot be the parent of a window, so opening a video in it must
  // fail with CreateWindow.
  QObject notAWidget_;
};

// The positions follow from the simulated clock, which counts for a medium only while it plays. In
// the first script 400 ms are played, 300 ms pass while stopped, and 100 ms more give 500. In the
// second, 5000 ms on a 1000 ms wave stop at 1000, and a plain play there does not start again;
// "from 0" does. In the third, 200 ms before the pause, 100 after resume and 100 after play give
// 400.
TEST_F(MciScripts, PlaybackStates) {
  // The log shows what reaches the backend. A play with wait arrives as two entries, play and then
  // wait, and the alias is in lower case however the command spelled it.
  const std::vector<Script> scripts = {
      {"stop keeps the place and play resumes there",
       {{"open %WAV% type waveaudio alias media1"},
        {"status media1 mode", 0, "stopped"},
        {"status media1 length", 0, "1000"},
        {"play media1"},
        {"~advance 400"},
        {"status media1 mode", 0, "playing"},
        {"stop media1"},
        {"~advance 300"},
        {"status media1 mode", 0, "stopped"},
        {"status media1 position", 0, "400"},
        {"play media1"},
        {"~advance 100"},
        {"status media1 position", 0, "500"}},
       {"open media1 waveaudio %WAV%", "play media1", "stop media1", "play media1", "close media1"}},
      {"a medium at its end stays there until play from",
       {{"open %WAV% type waveaudio alias media2"},
        {"play media2"},
        {"~advance 5000"},
        {"status media2 mode", 0, "stopped"},
        {"status media2 position", 0, "1000"},
        {"play media2"},
        {"status media2 mode", 0, "stopped"},
        {"play media2 from 0"},
        {"status media2 mode", 0, "playing"},
        {"status media2 position", 0, "0"}},
       {}},
      {"pause and resume, and play after a pause",
       {{"open %WAV% type waveaudio alias media3"},
        {"play media3"},
        {"~advance 200"},
        {"pause media3"},
        {"status media3 mode", 0, "paused"},
        {"~advance 200"},
        {"status media3 position", 0, "200"},
        {"resume media3"},
        {"~advance 100"},
        {"status media3 position", 0, "300"},
        {"pause media3"},
        {"play media3"},
        {"~advance 100"},
        {"status media3 position", 0, "400"}},
       {}},
      {"close and open again start from the beginning",
       {{"close media1", mcierr::InvalidDeviceName},
        {"open %WAV% type waveaudio alias media1"},
        {"play media1"},
        {"~advance 300"},
        {"close media1"},
        {"status media1 mode", mcierr::InvalidDeviceName},
        {"open %WAV% type waveaudio alias media1"},
        {"status media1 position", 0, "0"},
        {"play media1"},
        {"~advance 50"},
        {"status media1 position", 0, "50"}},
       {"open media1 waveaudio %WAV%", "play media1", "close media1", "open media1 waveaudio %WAV%",
        "play media1", "close media1"}},
      {"repeat starts again at the beginning",
       {{"open %MPG% type mpegvideo alias media"},
        {"play media repeat"},
        {"~advance 4500"},
        {"status media mode", 0, "playing"},
        {"status media position", 0, "500"}},
       {"open media mpegvideo %MPG%", "play media repeat", "close media"}},
      {"play wait returns when the medium has played",
       {{"open %WAV% type waveaudio alias w"}, {"play w wait"}, {"status w mode", 0, "stopped"}},
       {"open w waveaudio %WAV%", "play w", "wait w", "close w"}},
      {"keywords and aliases in any case",
       {{"OPEN %WAV% TYPE WaveAudio ALIAS Media1"},
        {"PLAY MEDIA1"},
        {"Status media1 Mode", 0, "playing"},
        {"status media1 ready", 0, "true"}},
       {"open media1 waveaudio %WAV%", "play media1", "close media1"}},
  };
  // A failed expectation does not end the loop; the trace in run names the script it belongs to.
  for (const Script& s : scripts) run(s);
}

// Without a type the extension decides: .mp3 opens as mpegvideo and .wav as waveaudio, while an
// unknown extension is an error. Window options belong to video: wave audio does not know them,
// and style child needs a parent, whose handle must be that of a widget. An alias is compared
// without regard to case, so MEDIA1 collides with media1.
TEST_F(MciScripts, OpeningDevices) {
  // Most failing commands use the same alias m. That works because a failed open leaves no device
  // behind, which the status query at the end of the file script confirms. The unquoted name with
  // a blank fails because its second part, Lexikon.wav, stands where a keyword is expected. Extra
  // blanks in a command do not reach the log: two of them before 318 are written as one.
  const std::vector<Script> scripts = {
      {"the type follows from the extension, and open answers a device id",
       {{"open %MP3% alias media"}, {"open %WAV% alias media1"}},
       {"open media mpegvideo %MP3%", "open media1 waveaudio %WAV%", "close media", "close media1"}},
      {"a video in a child window, placed within its parent",
       {{"open %MPG% type mpegvideo alias mediavideo style child parent %PARENT%"},
        {"put mediavideo window at 0 0 320 240"},
        {"open %MPG% type mpegvideo alias media0 style child parent  %PARENT%"},
        {"put media0 window at 0 0  318 238"},
        {"play mediavideo"}},
       {"open mediavideo mpegvideo %MPG% parent", "put mediavideo window at 0 0 320 240",
        "open media0 mpegvideo %MPG% parent", "put media0 window at 0 0 318 238", "play mediavideo",
        "close mediavideo", "close media0"}},
      {"file names with blanks and quotes are one word each",
       {{"open %BLANK% type waveaudio alias media1"}, {"open %QUOTE% type waveaudio alias media2"}},
       {"open media1 waveaudio %BLANK%", "open media2 waveaudio %QUOTE%", "close media1", "close media2"}},
      {"a file name that reads like keywords cannot change the command",
       {{"open %TRICK% type waveaudio alias media1"}, {"status evil mode", mcierr::InvalidDeviceName}},
       {"open media1 waveaudio %TRICK%", "close media1"}},
      {"an unquoted name with a blank does not parse, as with MCI",
       {{"open %RAW_BLANK% type waveaudio alias media1", mcierr::UnrecognizedKeyword}},
       {}},
      {"an open alias is not opened again",
       {{"open %WAV% type waveaudio alias media1"},
        {"open %MP3% type mpegvideo alias MEDIA1", mcierr::DuplicateAlias},
        {"open %WAV%"},
        {"open %WAV%", mcierr::DeviceOpen},
        {"open %WAV% alias all", mcierr::CannotUseAll}},
       {}},
      {"files and types that do not open",
       {{"open %MISSING% type waveaudio alias m", mcierr::FileNotFound},
        {"open %NOWAVE% type waveaudio alias m", mcierr::InvalidFile},
        {"open %XYZ% alias m", mcierr::ExtensionNotFound},
        {"open %WAV% type sequencer alias m", mcierr::DeviceNotInstalled},
        {"open %WAV% type", mcierr::MissingStringArgument},
        {"open %WAV% alias m alias n", mcierr::DuplicateFlags},
        {"open", mcierr::MissingDeviceName},
        {"open %WAV% shareable alias m", mcierr::UnrecognizedKeyword},
        {"open %WAV% alias m notify", mcierr::UnsupportedFunction},
        {"status m mode", mcierr::InvalidDeviceName}},
       {}},
      {"window options that do not fit",
       {{"open %WAV% type waveaudio alias m style child parent %PARENT%", mcierr::UnrecognizedKeyword},
        {"open %MPG% type mpegvideo alias m style child", mcierr::MissingParameter},
        {"open %MPG% type mpegvideo alias m style popup parent %PARENT%", mcierr::UnsupportedFunction},
        {"open %MPG% type mpegvideo alias m style blue parent %PARENT%", mcierr::BadConstant},
        {"open %MPG% type mpegvideo alias m style child parent zwölf", mcierr::BadInteger},
        {"open %MPG% type mpegvideo alias m style child parent 7", mcierr::CreateWindow},
        {"open %MPG% type mpegvideo alias m style child parent %LABEL%", mcierr::CreateWindow}},
       {}},
  };
  for (const Script& s : scripts) run(s);
}

// A rejected command must change nothing. After the failed pause and close the wave still answers
// "stopped", and the log of the play script holds a single play, the valid one, though seven were
// refused before it.
TEST_F(MciScripts, CommandErrors) {
  // The limits are tested on both sides. A 1000 ms wave can be played from 1000 but not from 1001
  // or -1. A window may lie at -5, but its width may not be negative or too large for an int.
  // Repeat is for video, and it excludes wait because the end would never come. Placing needs a
  // video with a parent: the wave has no such command, and the video without a parent has no
  // window.
  const std::vector<Script> scripts = {
      {"unknown commands, devices and items",
       {{"", mcierr::MissingCommandString},
        {"   ", mcierr::MissingCommandString},
        {"record media1", mcierr::UnrecognizedCommand},
        {"play", mcierr::MissingDeviceName},
        {"play nix", mcierr::InvalidDeviceName},
        {"stop all", mcierr::CannotUseAll},
        {"open \"unclosed alias m", mcierr::NoClosingQuote},
        {"open %WAV% type waveaudio alias w"},
        {"open %MPG% type mpegvideo alias v"},
        {"status w", mcierr::MissingParameter},
        {"status w volume", mcierr::UnrecognizedKeyword},
        {"status w mode extra", mcierr::UnrecognizedKeyword},
        {"stop w now", mcierr::UnrecognizedKeyword},
        {"stop w wait"},
        {"pause w notify", mcierr::UnsupportedFunction},
        {"close w extra", mcierr::UnrecognizedKeyword},
        {"status w mode", 0, "stopped"}},
       {}},
      {"play options",
       {{"open %WAV% type waveaudio alias w"},
        {"open %MPG% type mpegvideo alias v"},
        {"play w from x", mcierr::BadInteger},
        {"play w from", mcierr::BadInteger},
        {"play w from 1001", mcierr::OutOfRange},
        {"play w from -1", mcierr::OutOfRange},
        {"play w from 1 from 2", mcierr::DuplicateFlags},
        {"play w repeat", mcierr::UnrecognizedKeyword},
        {"play v repeat wait", mcierr::FlagsNotCompatible},
        {"status w mode", 0, "stopped"},
        {"play w from 1000"},
        {"status w position", 0, "1000"}},
       {"open w waveaudio %WAV%", "open v mpegvideo %MPG%", "play w from 1000", "close w", "close v"}},
      {"window placement",
       {{"open %WAV% type waveaudio alias w"},
        {"open %MPG% type mpegvideo alias v"},
        {"open %MPG% type mpegvideo alias c style child parent %PARENT%"},
        {"put w window at 0 0 320 240", mcierr::UnrecognizedCommand},
        {"put v window at 0 0 320 240", mcierr::NoWindow},
        {"put c window at 0 0 320", mcierr::BadInteger},
        {"put c window at 0 0 320 x", mcierr::BadInteger},
        {"put c window at 0 0 -1 240", mcierr::OutOfRange},
        {"put c window at 0 0 99999999999 240", mcierr::OutOfRange},
        {"put c window", mcierr::MissingParameter},
        {"put c destination at 0 0 1 1", mcierr::UnrecognizedKeyword},
        {"put c", mcierr::MissingParameter},
        {"put c window at -5 10 100 80"}},
       {"open w waveaudio %WAV%", "open v mpegvideo %MPG%", "open c mpegvideo %MPG% parent",
        "put c window at -5 10 100 80", "close w", "close v", "close c"}},
  };
  for (const Script& s : scripts) run(s);
}

TEST_F(MciScripts, CloseAllClosesEveryDevice) {
  ASSERT_EQ(mciSendString(expand("open %WAV% alias a")), 0);
  ASSERT_EQ(mciSendString(expand("open %MPG% alias b")), 0);
  // Makes sure that two devices are really open, as the count of 0 after the closing would prove
  // little otherwise.
  ASSERT_EQ(recorder_->openDevices(), 2);
  EXPECT_EQ(mciSendString("close all"), 0);
  EXPECT_EQ(recorder_->openDevices(), 0);
  EXPECT_EQ(mciSendString("status a mode"), mcierr::InvalidDeviceName);
  // With nothing open "close all" still succeeds, unlike closing an alias that is not open. The
  // end of run relies on this when a script has opened no device.
  EXPECT_EQ(mciSendString("close all"), 0);
}

TEST_F(MciScripts, OpenAnswersDistinctDeviceIds) {
  QString first, second;
  ASSERT_EQ(mciSendString(expand("open %WAV% alias a"), &first), 0);
  ASSERT_EQ(mciSendString(expand("open %WAV% alias b"), &second), 0);
  EXPECT_GT(first.toInt(), 0);
  // The ids rise with each opening, so two devices open at once cannot share one.
  EXPECT_GT(second.toInt(), first.toInt());
  // Filled beforehand to show that a command without an answer empties the string.
  QString none = "x";
  EXPECT_EQ(mciSendString("stop a", &none), 0);
  EXPECT_EQ(none, "");
  mciSendString("close all");
}

TEST_F(MciScripts, ReplacingTheBackendClosesItsDevices) {
  ASSERT_EQ(mciSendString(expand("open %WAV% alias a")), 0);
  auto* other = new mm::RecordingBackend;
  // The old recorder is destroyed in this call and recorder_ points to freed memory until the next
  // line sets it anew.
  mm::setBackend(std::unique_ptr<mm::MediaBackend>(other));  // the old recorder is gone now
  recorder_ = other;
  EXPECT_EQ(mciSendString("status a mode"), mcierr::InvalidDeviceName);
  // The alias a can be used again, because its device went with the old backend. The new log
  // therefore holds this one opening and no closing.
  EXPECT_EQ(mciSendString(expand("open %WAV% alias a")), 0);
  EXPECT_EQ(other->log(), QStringList{expand("open a waveaudio %WAV%")});
  mciSendString("close all");
}
}  // namespace

// Names are paths as the programs build them; only a regular file opens, so a
// device or a FIFO without a writer is refused at once.
TEST_F(MciScripts, OpensPathsAsTheProgramsBuildThemAndOnlyRegularFiles) {
  // A pipe without a writer blocks whoever opens it for reading. If the kind of file were checked
  // only after opening, the test would hang here instead of failing.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("rohr.wav")).constData(), 0600), 0);
  // The path has a backslash and capital letters, while the file on disc is x.wav. The recorder
  // must be given the name as it is on the disc.
  EXPECT_EQ(mciSendString("open " + mciQuote(dir_.path() + "\\X.WAV") + " type waveaudio alias media1"), 0);
  // The next line reads the first log entry, so the test stops here if there is none.
  ASSERT_EQ(recorder_->log().size(), 1);
  EXPECT_TRUE(recorder_->log()[0].contains(path("x.wav"))) << recorder_->log()[0].toStdString();
  // The type is given, so the extension plays no part and the refusal comes from the file itself.
  // A device, a pipe and a folder get the same answer as a missing file.
  EXPECT_EQ(mciSendString("open /dev/zero type mpegvideo alias media2"), mcierr::FileNotFound);
  EXPECT_EQ(mciSendString("open " + mciQuote(path("rohr.wav")) + " type waveaudio alias media3"),
            mcierr::FileNotFound);
  EXPECT_EQ(mciSendString("open " + mciQuote(dir_.path()) + " type mpegvideo alias media4"),
            mcierr::FileNotFound);
  EXPECT_EQ(mciSendString("close all"), 0);
}
