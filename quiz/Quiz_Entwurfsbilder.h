// The pictures that the quiz page keeps in its design instead of reading them
// from files: the selection marker and the sound-off cross of the set-up
// screen, the countdown dot, the answer marks, the question marker and the
// empty category band. Sizes in pixels as the window's design has them.
#pragma once

#include "platform/draw/Picture.h"

namespace quizbild {

plat::Picture Auswahlpunkt();  // dark-blue tick, 28 x 32
plat::Picture Sound_Aus();     // dark-blue cross, 30 x 32
plat::Picture Zeitpunkt();     // blue dot, 16 x 16
plat::Picture Haken();         // tick, 28 x 30
plat::Picture Kreuz();         // cross, 30 x 30
plat::Picture Fragepunkt();    // question marker, 12 x 12
plat::Picture Gebiet();        // category band, 417 x 35

}  // namespace quizbild
