/*
 * Holds the one backend that the media commands share, creating the Qt one on first use when none
 * is set.
 */
#include "platform/mm/MediaBackend.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/mm/Mci.h"
#include "platform/mm/QtMediaBackend.h"
#include "platform/mm/WaveSound.h"

namespace plat::mm {
namespace {
std::unique_ptr<MediaBackend>& current() {
  static std::unique_ptr<MediaBackend> backend;
  return backend;
}
}  // namespace

void setBackend(std::unique_ptr<MediaBackend> backend) {
  // Both calls must come before the assignment, which destroys the old backend while its devices
  // could still be playing.
  mciSendString(QStringLiteral("close all"));
  sndPlaySound(QString(), SND_ASYNC);
  current() = std::move(backend);
}

MediaBackend& backend() {
  if (!current()) current() = std::make_unique<QtMediaBackend>();
  return *current();
}

bool onUserInterfaceThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace plat::mm
