/*
 * Computes where and in what order a transition's strips go, without drawing. Dia_Streifen walks
 * the picture in 25ths, one loop per effect, and appends groups of rectangles; the caller plays
 * them in list order. An effect whose step is zero leaves the list empty.
 */
#include "topicpages/Dia_Effekte.h"

#include "platform/core/Numbers.h"

namespace {

// The nearest whole pixel, halves to the even one.
int near(double v) { return int(plat::Round(v)); }

void Streifen(Dia_Uebergang& u, double x, double y, double w, double h) {
  u.Gruppen.append({QRect(near(x), near(y), near(w), near(h))});
}

}  // namespace

Dia_Uebergang Dia_Streifen(int Effekt, int W, int H) {
  Dia_Uebergang u;
  const double sx = W / 25.0;
  // Rows advance by whole pixels: H = 600 gives 24, H = 12 gives 0.48, rounded to 0.
  const int sy = near(H / 25.0);
  // A step of zero would never reach the picture's end: such a picture is drawn at once.
  const bool x_Schritt = sx > 0;
  const bool y_Schritt = sy > 0;
  switch (Effekt) {
    case 1:
      if (!x_Schritt) break;
      u.Wartetakte = 4;
      // x stays fractional and is rounded per strip, so the error does not add up: W = 640 starts
      // strips at 0, 26, 51, 77.
      for (double x = 0; x <= W; x += sx) Streifen(u, x, 0, near(sx), H);
      break;
    case 2:
      if (!x_Schritt) break;
      u.Wartetakte = 5;
      for (double x = W; x >= 0; x -= sx) Streifen(u, x, 0, near(sx), H);
      break;
    case 3:
      if (!y_Schritt) break;
      u.Wartetakte = 4;
      for (int y = 0; y <= H; y += sy) Streifen(u, 0, y, W, sy);
      break;
    case 4:
      if (!y_Schritt) break;
      u.Wartetakte = 4;
      for (int y = H; y >= 0; y -= sy) Streifen(u, 0, y, W, sy);
      break;
    case 5: {
      if (!x_Schritt) break;
      u.Wartetakte = 2;
      double x = 0;
      for (; x <= W; x += sx) Streifen(u, x, 0, near(W / 50.0), H);
      // Fills the gaps backwards: for W = 800 the first pass ends with x = 832, so this one runs
      // 816, 784 down to 16.
      for (x -= W / 50.0; x >= W / 50.0; x -= sx) Streifen(u, x, 0, near(W / 50.0), H);
      break;
    }
    case 6: {
      if (!y_Schritt) break;
      u.Wartetakte = 2;
      int y = 0;
      for (; y <= H; y += sy) Streifen(u, 0, y, W, near(H / 50.0));
      for (y = near(y - H / 50.0); y >= near(H / 50.0); y -= sy) Streifen(u, 0, y, W, near(H / 50.0));
      break;
    }
    case 7: {
      if (!x_Schritt) break;
      u.Wartetakte = 4;
      double x = 0;
      int y = 0;
      // One pixel more than the step, so that neighbouring frames overlap despite rounding.
      const int Band_H = near(H / 25.0 + 1);
      const int Band_W = near(W / 25.0 + 1);
      while (x <= W / 2.0) {
        u.Gruppen.append({QRect(near(x), y, near(W - x), Band_H), QRect(near(W - x - sx), y, Band_W, H - y),
                          QRect(near(x), near(H - y - H / 25.0), near(W - x), Band_H),
                          QRect(near(x), y, Band_W, H - y)});
        x += sx;
        y = near(y + H / 25.0);
      }
      break;
    }
    default:
      break;
  }
  return u;
}
