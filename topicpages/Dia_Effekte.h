// The strips of the slide show's seven transitions: for a picture of W x H
// pixels, the rectangles (in the picture, which are also their place in the
// strip window) in drawing order, in groups; the player waits the effect's
// number of 8 ms ticks before each group. No groups: the picture is drawn at
// once (effect 0 or outside 1 to 7, or a picture too small for the effect's
// step).
#pragma once

#include <QList>
#include <QRect>

struct Dia_Uebergang {
  int Wartetakte = 0;           // 8 ms ticks before each group
  QList<QList<QRect>> Gruppen;  // one strip per group, four bands for effect 7
};

Dia_Uebergang Dia_Streifen(int Effekt, int W, int H);
