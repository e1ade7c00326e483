/*
 * Carries out text commands such as "open a.wav alias x" and "play x from 0 wait" on media devices
 * and returns an error code and, for open and status, a text answer. mciSendString() hands the
 * command to one session object, which splits it, picks the verb and reads the other words from
 * left to right through Words. Opened devices are kept under a lower-case name that the later
 * commands use. The playing itself is done by the backend; the code here checks words and ranges
 * first, and the order of these checks decides which error the caller gets.
 */
#include "platform/mm/Mci.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "platform/core/Handles.h"
#include "platform/mm/MediaBackend.h"
#include "platform/mm/WaveFile.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {
using mm::DeviceType;
using mm::PlayMode;

// The words of a command after its verb (and device name), taken from the left.
class Words {
 public:
  // Keeps a reference to the list, which must therefore outlive this object.
  Words(const QStringList& words, qsizetype first) : words_(words), next_(first) {}
  bool atEnd() const { return next_ >= words_.size(); }
  QString take() { return atEnd() ? QString() : words_[next_++]; }
  QString takeKeyword() { return take().toLower(); }
  int takeNumber(qint64& value) {
    bool ok = false;
    // At the end of the command take() gives an empty string, which is no number, so a missing
    // number is reported as a bad integer too.
    value = take().toLongLong(&ok);
    return ok ? mcierr::None : mcierr::BadInteger;
  }
  int takeText(std::optional<QString>& value) {
    // A value that is already there means the keyword came twice; this is reported even when its
    // text is missing.
    if (value) return mcierr::DuplicateFlags;
    if (atEnd()) return mcierr::MissingStringArgument;
    value = take();
    return mcierr::None;
  }

 private:
  const QStringList& words_;
  qsizetype next_;
};

// "wait" and "notify", which every command takes. Returns false when keyword is neither.
bool commonFlag(const QString& keyword, int& error) {
  // True means only that the word was recognized; "notify" is recognized but reported as
  // unsupported, so callers must look at error as well. When the result is false, error is left as
  // it was.
  if (keyword == u"wait")
    error = mcierr::None;
  else if (keyword == u"notify")
    error = mcierr::UnsupportedFunction;
  else
    return false;
  return true;
}

// Checks that only common flags follow.
int onlyCommonFlags(Words& words) {
  while (!words.atEnd()) {
    int error = 0;
    if (!commonFlag(words.takeKeyword(), error)) return mcierr::UnrecognizedKeyword;
    if (error) return error;
  }
  return mcierr::None;
}

std::optional<DeviceType> typeOfExtension(const QString& file) {
  static const QStringList video = {"mp3", "mpg", "mpeg", "mpe", "m1v", "mp2",
                                    "mpa", "avi", "wmv",  "wma", "asf"};
  // The part after the last dot, in lower case: "a.b.MP3" gives "mp3". Sound formats other than
  // wav count as MpegVideo here.
  const QString extension = QFileInfo(file).suffix().toLower();
  if (extension == u"wav") return DeviceType::WaveAudio;
  if (video.contains(extension)) return DeviceType::MpegVideo;
  return std::nullopt;
}

QString modeText(PlayMode mode) {
  switch (mode) {
    case PlayMode::Playing:
      return QStringLiteral("playing");
    case PlayMode::Paused:
      return QStringLiteral("paused");
    case PlayMode::Stopped:
      return QStringLiteral("stopped");
    case PlayMode::NotReady:
      break;
  }
  return QStringLiteral("not ready");
}

struct OpenDevice {
  // Copies of this struct share one player, which lives until the last copy is gone.
  std::shared_ptr<mm::MediaDevice> media;
  DeviceType type = DeviceType::WaveAudio;
  bool hasWindow = false;
  quint32 id = 0;
};

// What "open" asks for, before it is checked.
struct OpenWords {
  // Optional fields tell "not given" from any given value, which is how repeated keywords are
  // noticed.
  QString element;
  std::optional<QString> type, alias, style;
  std::optional<qint64> parent;
};

// The devices by alias (in lower case). A child of the application, so that its
// players go before Qt does.
class MciSession : public QObject {
 public:
  explicit MciSession(QObject* parent) : QObject(parent) {
    // Closes the devices when the application quits; the destructor's second call then finds an
    // empty table.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &MciSession::closeAll);
  }
  ~MciSession() override { closeAll(); }

  int execute(const QString& command, QString& answer);
  // In the order they were opened, so that what "close all" does is repeatable.
  void closeAll() {
    // Empties the table before closing anything, so a command that runs meanwhile no longer finds
    // these devices.
    QList<OpenDevice> devices = std::exchange(devices_, {}).values();
    // QHash has no fixed order; the ids grow with each opening, so sorting by them restores it.
    std::sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (const OpenDevice& device : devices) device.media->close();
  }

 private:
  int open(Words& words, QString& answer);
  int openChecked(const OpenWords& request, QString& answer);
  int close(const QString& name, Words& words);
  int play(const OpenDevice& device, Words& words);
  int put(const OpenDevice& device, Words& words);
  int status(const OpenDevice& device, Words& words, QString& answer);

  QHash<QString, OpenDevice> devices_;
  quint32 nextId_ = 1;
};

int MciSession::execute(const QString& command, QString& answer) {
  QStringList list;
  if (const int error = mciTokenize(command, list)) return error;
  if (list.isEmpty()) return mcierr::MissingCommandString;
  const QString verb = list[0].toLower();
  // Handled apart from the other verbs, because its second word is a file and not the name of an
  // open device.
  if (verb == u"open") {
    Words words(list, 1);
    return open(words, answer);
  }
  static const QStringList deviceVerbs = {"close", "play", "stop", "pause", "resume", "put", "status"};
  // An unknown verb is reported before a missing device name.
  if (!deviceVerbs.contains(verb)) return mcierr::UnrecognizedCommand;
  if (list.size() < 2) return mcierr::MissingDeviceName;
  const QString name = list[1].toLower();
  Words words(list, 2);
  if (verb == u"close") return close(name, words);
  // Only close, dealt with above, accepts "all".
  if (name == u"all") return mcierr::CannotUseAll;
  if (!devices_.contains(name)) return mcierr::InvalidDeviceName;
  const OpenDevice device = devices_.value(name);  // a copy keeps it alive while play waits
  if (verb == u"play") return play(device, words);
  if (verb == u"put") return put(device, words);
  if (verb == u"status") return status(device, words, answer);
  // What remains is stop, pause and resume, which take no words of their own.
  if (const int error = onlyCommonFlags(words)) return error;
  if (verb == u"stop")
    device.media->stop();
  else if (verb == u"pause")
    device.media->pause();
  else
    device.media->resume();
  return mcierr::None;
}

int MciSession::open(Words& words, QString& answer) {
  if (words.atEnd()) return mcierr::MissingDeviceName;
  OpenWords request;
  request.element = words.take();
  while (!words.atEnd()) {
    const QString keyword = words.takeKeyword();
    int error = 0;
    if (keyword == u"type")
      error = words.takeText(request.type);
    else if (keyword == u"alias")
      error = words.takeText(request.alias);
    else if (keyword == u"style")
      error = words.takeText(request.style);
    else if (keyword == u"parent") {
      qint64 handle = 0;
      // A repeated "parent" is refused without reading its number.
      error = request.parent ? mcierr::DuplicateFlags : words.takeNumber(handle);
      request.parent = handle;
    } else if (!commonFlag(keyword, error)) {
      error = mcierr::UnrecognizedKeyword;
    }
    if (error) return error;
  }
  return openChecked(request, answer);
}

int MciSession::openChecked(const OpenWords& request, QString& answer) {
  std::optional<DeviceType> type;
  // A given type wins over the extension; the extension counts only when there is none.
  if (!request.type)
    type = typeOfExtension(request.element);
  else if (request.type->compare(u"waveaudio", Qt::CaseInsensitive) == 0)
    type = DeviceType::WaveAudio;
  else if (request.type->compare(u"mpegvideo", Qt::CaseInsensitive) == 0)
    type = DeviceType::MpegVideo;
  else
    return mcierr::DeviceNotInstalled;
  if (!type) return mcierr::ExtensionNotFound;
  // These two words belong to video windows, so a wave device treats them as unknown.
  if (*type == DeviceType::WaveAudio && (request.style || request.parent)) return mcierr::UnrecognizedKeyword;
  if (request.style) {
    const QString style = request.style->toLower();
    // Only child windows are supported, and "child" needs a parent. A parent without a style is
    // accepted.
    if (style == u"popup" || style == u"overlapped") return mcierr::UnsupportedFunction;
    if (style != u"child") return mcierr::BadConstant;
    if (!request.parent) return mcierr::MissingParameter;
  }
  // Without an alias the file name as written becomes the device name: "open C:\A.wav" is later
  // addressed as "c:\a.wav".
  const QString name = request.alias.value_or(request.element).toLower();
  // Refused as a name because "close all" could then not be told from closing that one device.
  if (name == u"all") return mcierr::CannotUseAll;
  if (devices_.contains(name)) return request.alias ? mcierr::DuplicateAlias : mcierr::DeviceOpen;
  const QFileInfo file(mapPath(request.element));
  if (!fileExists(file.filePath())) return mcierr::FileNotFound;
  // The content is checked for wave devices only, so a file of another kind opened with "type
  // waveaudio" fails here.
  if (*type == DeviceType::WaveAudio && !mm::isRiffWave(file.filePath())) return mcierr::InvalidFile;
  QWidget* parent = nullptr;
  if (request.parent) {
    // The handle must belong to a living widget; a handle for anything else is an error and does
    // not fall back to opening without a window.
    parent = qobject_cast<QWidget*>(objectOf(qintptr(*request.parent)));
    if (!parent) return mcierr::CreateWindow;
  }
  int error = 0;
  auto media = mm::backend().open({name, *type, file.absoluteFilePath(), parent}, error);
  // Makes sure that a failed open never returns 0, even when the backend gave no reason.
  if (!media) return error ? error : mcierr::Internal;
  if (devices_.contains(name)) {  // opened by a command that ran while this one loaded
    // Closes the newcomer and keeps the entry that was there first; inserting would have replaced
    // it.
    media->close();
    return mcierr::DuplicateAlias;
  }
  // Ids are given only to devices that did open, and are not used again after closing: the first
  // is 1, the next 2.
  const quint32 id = nextId_++;
  devices_.insert(name, {media, *type, parent != nullptr, id});
  answer = QString::number(id);
  return mcierr::None;
}

int MciSession::close(const QString& name, Words& words) {
  // Checked before anything is closed, so "close x foo" leaves x open.
  if (const int error = onlyCommonFlags(words)) return error;
  if (name == u"all") {
    closeAll();
    return mcierr::None;
  }
  if (!devices_.contains(name)) return mcierr::InvalidDeviceName;
  // Takes the entry out first, so the name is already free while the device closes.
  devices_.take(name).media->close();
  return mcierr::None;
}

int MciSession::play(const OpenDevice& device, Words& words) {
  std::optional<qint64> from;
  bool repeat = false;
  bool wait = false;
  while (!words.atEnd()) {
    const QString keyword = words.takeKeyword();
    int error = 0;
    if (keyword == u"from") {
      qint64 position = 0;
      // When "from" comes twice the second number is not read; the error returns before the
      // position is used.
      error = from ? mcierr::DuplicateFlags : words.takeNumber(position);
      from = position;
    } else if (keyword == u"repeat" && device.type == DeviceType::MpegVideo) {
      // For a wave device "repeat" does not get here and ends as an unrecognized keyword.
      error = repeat ? mcierr::DuplicateFlags : mcierr::None;
      repeat = true;
    } else if (commonFlag(keyword, error)) {
      wait = wait || keyword == u"wait";
    } else {
      error = mcierr::UnrecognizedKeyword;
    }
    if (error) return error;
  }
  if (repeat && wait) return mcierr::FlagsNotCompatible;  // would never return
  // Both ends are allowed: with a length of 5000 ms, 5000 is accepted and 5001 is not.
  if (from && (*from < 0 || *from > device.media->lengthMs())) return mcierr::OutOfRange;
  device.media->play(from, repeat);
  // Returns only when playing has ended; the caller's copy of the device keeps the player alive
  // even if it is closed meanwhile.
  if (wait) device.media->waitWhilePlaying();
  return mcierr::None;
}

int MciSession::put(const OpenDevice& device, Words& words) {
  if (device.type != DeviceType::MpegVideo) return mcierr::UnrecognizedCommand;
  if (words.atEnd()) return mcierr::MissingParameter;
  if (words.takeKeyword() != u"window") return mcierr::UnrecognizedKeyword;
  if (words.atEnd()) return mcierr::MissingParameter;
  if (words.takeKeyword() != u"at") return mcierr::UnrecognizedKeyword;
  // Left, top, width and height, as in "put x window at 0 0 320 240"; all four are required.
  qint64 box[4] = {};
  for (qint64& value : box)
    if (const int error = words.takeNumber(value)) return error;
  if (const int error = onlyCommonFlags(words)) return error;
  // The numbers are read as 64-bit, so one like 3000000000 is refused here instead of being cut
  // down to a wrong int.
  const auto fits = [](qint64 v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  };
  // Left and top may be negative, width and height may not.
  if (!std::all_of(std::begin(box), std::end(box), fits) || box[2] < 0 || box[3] < 0)
    return mcierr::OutOfRange;
  // Comes after the checks of the words, so a malformed command is reported as such even for a
  // device without a window.
  if (!device.hasWindow) return mcierr::NoWindow;
  device.media->setWindowRect(QRect(int(box[0]), int(box[1]), int(box[2]), int(box[3])));
  return mcierr::None;
}

int MciSession::status(const OpenDevice& device, Words& words, QString& answer) {
  if (words.atEnd()) return mcierr::MissingParameter;
  const QString item = words.takeKeyword();
  // Checked before the item itself, so "status x foo notify" reports the unsupported "notify" and
  // not the unknown "foo".
  if (const int error = onlyCommonFlags(words)) return error;
  const mm::MediaDevice& media = *device.media;
  if (item == u"mode")
    answer = modeText(media.mode());
  else if (item == u"position")
    answer = QString::number(media.positionMs());
  else if (item == u"length")
    answer = QString::number(media.lengthMs());
  else if (item == u"ready")
    answer = media.mode() == PlayMode::NotReady ? QStringLiteral("false") : QStringLiteral("true");
  else
    return mcierr::UnrecognizedKeyword;
  return mcierr::None;
}

MciSession& session() {
  // The application owns the session and deletes it; the QPointer then becomes null, and a later
  // call makes a new session instead of using a dangling pointer.
  static QPointer<MciSession> instance;
  if (!instance) instance = new MciSession(QCoreApplication::instance());
  return *instance;
}
}  // namespace

int mciSendString(const QString& command, QString* returnString, qintptr /*callbackWindow*/) {
  // Cleared first, so after an error the caller holds an empty string and no earlier answer.
  if (returnString) returnString->clear();
  // The session's table has no lock, so commands from other threads are refused.
  if (!mm::onUserInterfaceThread()) return mcierr::Internal;
  QString answer;
  const int error = session().execute(command, answer);
  if (returnString && !error) *returnString = answer;
  return error;
}

}  // namespace plat
