// The playing side of the multimedia commands: a backend opens one device per
// medium, and the command interpreter and the wave sounds drive it. The real
// backend plays through Qt Multimedia; tests install the recording backend.
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class QWidget;

namespace plat::mm {

enum class DeviceType { WaveAudio, MpegVideo };
enum class PlayMode { NotReady, Playing, Paused, Stopped };

struct OpenRequest {
  QString name;  // the alias, for logs
  DeviceType type = DeviceType::WaveAudio;
  QString file;               // an existing local file
  QWidget* parent = nullptr;  // video only: the widget the picture is shown in
};

// One open medium. All calls come from the user-interface thread.
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;
  // Plays from fromMs, or on from the current position; a device standing at its end
  // then plays nothing. With repeat it starts again at the beginning when it ends.
  virtual void play(std::optional<qint64> fromMs, bool repeat) = 0;
  // Both halt where the medium stands; the next play goes on from there.
  virtual void stop() = 0;
  virtual void pause() = 0;
  // Goes on after a pause or stop, repeating if the last play did.
  virtual void resume() = 0;
  virtual PlayMode mode() const = 0;
  virtual qint64 positionMs() const = 0;
  virtual qint64 lengthMs() const = 0;
  // Video: the picture's place in pixels within its parent widget.
  virtual void setWindowRect(const QRect& rect) = 0;
  // Returns once the device no longer plays (its end, a stop, a close), letting
  // events other than user input run meanwhile.
  virtual void waitWhilePlaying() = 0;
  // Ends playback for good; the device does nothing afterwards.
  virtual void close() = 0;
};

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // Opens the medium, or returns nullptr with error set to an MCI error number.
  virtual std::shared_ptr<MediaDevice> open(const OpenRequest& request, int& error) = 0;
};

// Replaces the backend (nullptr: back to the real one). Every open device and the
// wave sound are closed first, since they belong to the old backend.
void setBackend(std::unique_ptr<MediaBackend> backend);
MediaBackend& backend();

// Whether the caller runs on the application's thread, the only one that may use media.
bool onUserInterfaceThread();

}  // namespace plat::mm
