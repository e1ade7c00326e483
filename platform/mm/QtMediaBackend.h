// The real backend: each device is a QMediaPlayer with an audio output of its own
// and, for a video opened with a parent, a QVideoWidget as a child of that widget.
#pragma once

#include "platform/mm/MediaBackend.h"

namespace plat::mm {

class QtMediaBackend : public MediaBackend {
 public:
  // Waits (events other than user input run) until the medium has loaded, so that a
  // file the player cannot read fails here, as an MCI open does.
  std::shared_ptr<MediaDevice> open(const OpenRequest& request, int& error) override;
};

}  // namespace plat::mm
