#include "platform/mm/QtMediaBackend.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <functional>

#include "platform/mm/MciErrors.h"

namespace plat::mm {
namespace {
// A medium on a slow disc may take a while; after this the open succeeds "not ready".
constexpr int kLoadTimeoutMs = 10000;
// Safety net for a wait in case the player misses a signal.
constexpr int kWaitPollMs = 100;

// The picture of a video device. It unhooks itself from the player when it goes,
// also when its parent widget is destroyed while the device is still open.
class ChildVideoWidget : public QVideoWidget {
 public:
  ChildVideoWidget(QMediaPlayer* player, QWidget* parent) : QVideoWidget(parent), player_(player) {
    player_->setVideoOutput(this);
  }
  ~ChildVideoWidget() override { release(); }
  void release() {
    if (player_) player_->setVideoOutput(nullptr);
    player_ = nullptr;
  }

 private:
  QMediaPlayer* player_;
};

class QtMediaDevice : public MediaDevice {
 public:
  explicit QtMediaDevice(const OpenRequest& request);
  ~QtMediaDevice() override { close(); }
  int load(const QString& file);

  void play(std::optional<qint64> fromMs, bool repeat) override;
  void stop() override;
  void pause() override;
  void resume() override;
  PlayMode mode() const override { return mode_; }
  qint64 positionMs() const override;
  qint64 lengthMs() const override { return qMax<qint64>(0, player_.duration()); }
  void setWindowRect(const QRect& rect) override;
  void waitWhilePlaying() override;
  void close() override;

 private:
  void onStatus(QMediaPlayer::MediaStatus status);
  void start();
  // Runs events other than user input until done() holds, a player signal or the poll
  // re-checking it; at most timeoutMs when that is positive.
  void runUntil(const std::function<bool()>& done, int timeoutMs);

  QAudioOutput audio_;
  QMediaPlayer player_;  // after audio_, so that it goes first
  QPointer<ChildVideoWidget> video_;
  PlayMode mode_ = PlayMode::NotReady;
  bool loaded_ = false;
  bool invalid_ = false;
  bool atEnd_ = false;
  bool closed_ = false;
};

QtMediaDevice::QtMediaDevice(const OpenRequest& request) {
  player_.setAudioOutput(&audio_);
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](auto s) { onStatus(s); });
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this] {
    invalid_ = !loaded_;
    if (mode_ == PlayMode::Playing) mode_ = PlayMode::Stopped;
  });
  if (request.parent && request.type == DeviceType::MpegVideo) {
    video_ = new ChildVideoWidget(&player_, request.parent);
    video_->setGeometry(request.parent->rect());
    video_->hide();
  }
}

void QtMediaDevice::onStatus(QMediaPlayer::MediaStatus status) {
  switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferedMedia:
      if (!loaded_ && mode_ == PlayMode::NotReady) mode_ = PlayMode::Stopped;
      loaded_ = true;
      break;
    case QMediaPlayer::EndOfMedia:
      atEnd_ = true;
      mode_ = PlayMode::Stopped;
      break;
    case QMediaPlayer::InvalidMedia:
      invalid_ = !loaded_;
      if (mode_ == PlayMode::Playing) mode_ = PlayMode::Stopped;
      break;
    default:
      break;
  }
}

void QtMediaDevice::runUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return;
  QEventLoop loop;
  const auto check = [&] {
    if (done()) loop.quit();
  };
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop, check);
  QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &loop, check);
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, &loop, check);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, check);
  poll.start(kWaitPollMs);
  if (timeoutMs > 0) QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int QtMediaDevice::load(const QString& file) {
  player_.setSource(QUrl::fromLocalFile(file));
  runUntil([this] { return loaded_ || invalid_; }, kLoadTimeoutMs);
  return invalid_ ? mcierr::InvalidFile : mcierr::None;
}

void QtMediaDevice::start() {
  if (video_) {
    video_->show();
    video_->raise();
  }
  player_.play();
  mode_ = PlayMode::Playing;
}

void QtMediaDevice::play(std::optional<qint64> fromMs, bool repeat) {
  if (closed_) return;
  if (fromMs) {
    player_.setPosition(*fromMs);
    atEnd_ = false;
  } else if (atEnd_) {
    return;
  }
  player_.setLoops(repeat ? QMediaPlayer::Infinite : QMediaPlayer::Once);
  start();
}

void QtMediaDevice::stop() {
  if (mode_ == PlayMode::Playing || mode_ == PlayMode::Paused) {
    player_.pause();  // QMediaPlayer::stop would rewind; MCI's stop keeps the place
    mode_ = PlayMode::Stopped;
  }
}

void QtMediaDevice::pause() {
  if (mode_ != PlayMode::Playing) return;
  player_.pause();
  mode_ = PlayMode::Paused;
}

void QtMediaDevice::resume() {
  if (closed_ || atEnd_) return;
  if (mode_ == PlayMode::Paused || mode_ == PlayMode::Stopped) start();
}

qint64 QtMediaDevice::positionMs() const {
  const qint64 length = lengthMs();
  if (atEnd_) return length;
  // MPEG streams may report times that begin after zero; keep the answer within the medium.
  const qint64 position = qMax<qint64>(0, player_.position());
  return length > 0 ? qMin(position, length) : position;
}

void QtMediaDevice::setWindowRect(const QRect& rect) {
  if (video_) video_->setGeometry(rect);
}

void QtMediaDevice::waitWhilePlaying() {
  if (player_.loops() == QMediaPlayer::Infinite) return;
  runUntil([this] { return mode_ != PlayMode::Playing; }, 0);
}

void QtMediaDevice::close() {
  if (closed_) return;
  closed_ = true;
  mode_ = PlayMode::NotReady;
  if (video_) {
    video_->release();
    // Once the application is being destroyed, widgets can no longer be deleted safely;
    // the parent (or the end of the process) takes the picture with it.
    if (!QCoreApplication::closingDown()) delete video_.data();
  }
  player_.stop();
  player_.setSource(QUrl());
}
}  // namespace

std::shared_ptr<MediaDevice> QtMediaBackend::open(const OpenRequest& request, int& error) {
  auto device = std::make_shared<QtMediaDevice>(request);
  error = device->load(request.file);
  if (error) return nullptr;
  return device;
}

}  // namespace plat::mm
