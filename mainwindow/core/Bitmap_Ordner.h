// The bitmap folder rule of the window layouts lives in the shell
// (Bitmap_Ordner, Bitmap_Pfad, Bitmap_Laden); this header only forwards there.
#pragma once

#include "shell/Dialograhmen.h"
