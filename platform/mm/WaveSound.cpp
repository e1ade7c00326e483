/*
 * Checks a request and hands the file to a single channel object, which holds the current device.
 * Once on the user-interface thread, sndPlaySound() silences the channel before it looks at file
 * and flags, so a refused call has ended the old sound too. The channel opens its device through
 * mm::backend() and, for a synchronous call, waits in it.
 */
#include "platform/mm/WaveSound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "platform/mm/MediaBackend.h"
#include "platform/mm/WaveFile.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"

namespace plat {
namespace {
// The one channel. A child of the application, so that its player goes before Qt does.
class SoundChannel : public QObject {
 public:
  explicit SoundChannel(QObject* parent) : QObject(parent) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SoundChannel::stop);
  }
  ~SoundChannel() override { stop(); }

  void stop() {
    // The member is emptied before close() runs, so a stop() reached from within close() finds
    // nothing to close.
    if (auto device = std::exchange(current_, nullptr)) device->close();
  }
  bool play(const QString& file, bool loop, bool wait) {
    int error = 0;
    auto device =
        mm::backend().open({QStringLiteral("sound"), mm::DeviceType::WaveAudio, file, nullptr}, error);
    if (!device) return false;
    current_ = device;
    device->play(std::nullopt, loop);
    if (wait) {
      device->waitWhilePlaying();  // holds its own reference: a call meanwhile may replace current_
      if (current_ == device) stop();
    }
    return true;
  }

 private:
  std::shared_ptr<mm::MediaDevice> current_;
};

SoundChannel& channel() {
  static QPointer<SoundChannel> instance;
  // The QPointer turns null when the application deletes the channel, so a later call does not use
  // a dangling pointer.
  if (!instance) instance = new SoundChannel(QCoreApplication::instance());
  return *instance;
}
}  // namespace

bool sndPlaySound(const QString& file, quint32 flags) {
  if (!mm::onUserInterfaceThread()) return false;
  channel().stop();
  if (file.isEmpty()) return true;
  // SND_SYNC is 0 and needs no bit in the mask; a synchronous call is one without SND_ASYNC.
  if (flags & ~(SND_ASYNC | SND_NODEFAULT | SND_LOOP)) return false;
  const bool async = flags & SND_ASYNC;
  const bool loop = flags & SND_LOOP;
  if (loop && !async) return false;
  const QString real = mapPath(file);
  if (!fileExists(real) || !mm::isRiffWave(real)) return false;
  return channel().play(QFileInfo(real).absoluteFilePath(), loop, !async);
}

}  // namespace plat
