/*
 * Simulates media devices on a clock that is moved by hand: opening a file fixes its length, and
 * the device then changes mode and position by arithmetic alone. The backend and its devices share
 * one State; devices append their log lines to it, and the backend keeps weak references there for
 * advance() and openDevices(). A device is therefore kept alive by its caller, and the State lasts
 * as long as either side needs it. setLength() has to come before open(), because a device takes
 * its length when it is made.
 */
#include "platform/mm/RecordingBackend.h"

#include <QFileInfo>
#include <vector>

#include "platform/mm/MciTokenizer.h"
#include "platform/mm/WaveFile.h"

namespace plat::mm {
namespace {
constexpr qint64 kDefaultLengthMs = 10000;
class RecordedDevice;
}  // namespace

struct RecordingBackend::State {
  QStringList log;
  QHash<QString, qint64> lengths;
  // Weak, so that the list does not keep a dropped device alive; its entry stays and is skipped
  // once lock() yields nothing.
  std::vector<std::weak_ptr<RecordedDevice>> devices;
};

namespace {
class RecordedDevice : public MediaDevice {
 public:
  RecordedDevice(std::shared_ptr<RecordingBackend::State> state, QString name, qint64 length)
      : state_(std::move(state)), name_(std::move(name)), length_(length) {}

  void play(std::optional<qint64> fromMs, bool repeat) override {
    QString line = QStringLiteral("play ") + name_;
    if (fromMs) line += QStringLiteral(" from %1").arg(*fromMs);
    if (repeat) line += QStringLiteral(" repeat");
    record(line);
    // The line is logged before this test, so a call on a closed device still shows in the log but
    // changes nothing.
    if (closed_) return;
    // A start beyond the end is clamped: from 12000 in a medium of 10000 ms gives 10000.
    if (fromMs)
      position_ = qMin(*fromMs, length_);
    else if (position_ >= length_)
      return;  // at its end: nothing plays until "from"
    repeat_ = repeat;
    mode_ = PlayMode::Playing;
  }
  void stop() override {
    record(QStringLiteral("stop ") + name_);
    if (mode_ == PlayMode::Playing || mode_ == PlayMode::Paused) mode_ = PlayMode::Stopped;
  }
  void pause() override {
    record(QStringLiteral("pause ") + name_);
    if (mode_ == PlayMode::Playing) mode_ = PlayMode::Paused;
  }
  void resume() override {
    record(QStringLiteral("resume ") + name_);
    // stop() keeps the position, so a stopped device goes on from where it stood; one at its end
    // stays as it is.
    if ((mode_ == PlayMode::Paused || mode_ == PlayMode::Stopped) && position_ < length_)
      mode_ = PlayMode::Playing;
  }
  PlayMode mode() const override { return mode_; }
  qint64 positionMs() const override { return position_; }
  qint64 lengthMs() const override { return length_; }
  void setWindowRect(const QRect& r) override {
    record(QStringLiteral("put %1 window at %2 %3 %4 %5")
               .arg(name_)
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height()));
  }
  void waitWhilePlaying() override {
    record(QStringLiteral("wait ") + name_);
    // Takes no real time but skips the rest: at 4000 of 10000 ms it advances by 6000 and ends
    // Stopped. A repeating device has no end to wait for and is left alone.
    if (mode_ == PlayMode::Playing && !repeat_) advance(length_ - position_);
  }
  void close() override {
    if (closed_) return;
    record(QStringLiteral("close ") + name_);
    closed_ = true;
    mode_ = PlayMode::NotReady;
  }

  bool isOpen() const { return !closed_; }
  void advance(qint64 ms) {
    if (mode_ != PlayMode::Playing || ms <= 0) return;
    position_ += ms;
    if (position_ < length_) return;
    // The remainder carries into the next round: 9000 + 2500 in a medium of 10000 ms gives 1500.
    // The length test keeps the modulo from dividing by zero.
    if (repeat_ && length_ > 0) {
      position_ %= length_;
    } else {
      position_ = length_;
      mode_ = PlayMode::Stopped;
    }
  }

 private:
  void record(const QString& line) { state_->log << line; }

  std::shared_ptr<RecordingBackend::State> state_;
  QString name_;
  qint64 length_;
  qint64 position_ = 0;
  PlayMode mode_ = PlayMode::Stopped;
  bool repeat_ = false;
  bool closed_ = false;
};

QString typeName(DeviceType type) {
  return type == DeviceType::WaveAudio ? QStringLiteral("waveaudio") : QStringLiteral("mpegvideo");
}
}  // namespace

RecordingBackend::RecordingBackend() : state_(std::make_shared<State>()) {}

std::shared_ptr<MediaDevice> RecordingBackend::open(const OpenRequest& request, int& error) {
  error = 0;
  const QString file = QFileInfo(request.file).absoluteFilePath();
  // Keyed by absolute path, as in setLength(). -1 means no entry, so a length set to 0 is kept and
  // not replaced by the header's.
  qint64 length = state_->lengths.value(file, -1);
  if (length < 0) length = waveDurationMs(file).value_or(kDefaultLengthMs);
  QString line = QStringLiteral("open %1 %2 %3").arg(request.name, typeName(request.type), mciQuote(file));
  if (request.parent) line += QStringLiteral(" parent");
  state_->log << line;
  auto device = std::make_shared<RecordedDevice>(state_, request.name, length);
  state_->devices.push_back(device);
  return device;
}

QStringList RecordingBackend::log() const { return state_->log; }
void RecordingBackend::clearLog() { state_->log.clear(); }

void RecordingBackend::setLength(const QString& file, qint64 ms) {
  state_->lengths.insert(QFileInfo(file).absoluteFilePath(), ms);
}

void RecordingBackend::advance(qint64 ms) {
  for (const auto& weak : state_->devices)
    if (auto device = weak.lock()) device->advance(ms);
}

int RecordingBackend::openDevices() const {
  int count = 0;
  for (const auto& weak : state_->devices)
    if (auto device = weak.lock(); device && device->isOpen()) ++count;
  return count;
}

}  // namespace plat::mm
