// A backend for tests: it plays nothing, writes every call its devices receive to a
// log in one normalised line each, and simulates the playing time, which advances
// only through advance(), so that sequences and positions can be checked exactly.
#pragma once

#include <QHash>
#include <QStringList>
#include <memory>

#include "platform/mm/MediaBackend.h"

namespace plat::mm {

// Log lines, with the alias as the device's name ("sound" for the wave sound):
//   open media1 waveaudio "/abs/path.wav"      (+ " parent" for a video in a window)
//   play media1 | play media1 from 0 | play media1 repeat
//   stop media1 | pause media1 | resume media1 | close media1 | wait media1
//   put media1 window at 0 0 320 240
class RecordingBackend : public MediaBackend {
 public:
  RecordingBackend();
  std::shared_ptr<MediaDevice> open(const OpenRequest& request, int& error) override;

  QStringList log() const;
  void clearLog();
  // Simulated length of a file; otherwise a wave file's header decides, else 10 s.
  void setLength(const QString& file, qint64 ms);
  // Lets every playing device play for ms milliseconds.
  void advance(qint64 ms);
  // Devices opened and not yet closed.
  int openDevices() const;

  struct State;

 private:
  std::shared_ptr<State> state_;  // shared with the devices, which may outlive the backend
};

}  // namespace plat::mm
