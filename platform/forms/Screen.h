// The screen as the windows measure it: its size in pixels and twips, the
// twips per pixel (1440 / logical dpi, 15 at 96 dpi) and the mouse pointer
// shown over the whole program (VB's Screen object). High-DPI scaling is held
// off, so one design pixel is one screen pixel.
#pragma once

#include <QCursor>
#include <QPixmap>

namespace plat {

// Call before the QApplication is created: switches Qt's high-DPI scaling off
// so that the designs keep their pixel sizes.
void initApplicationEnvironment();

class Screen {
 public:
  // Size of the primary screen in pixels.
  static int pixelWidth();
  static int pixelHeight();
  // Size in twips (VB's Screen.Width and Screen.Height).
  static double Width() { return pixelWidth() * TwipsPerPixelX(); }
  static double Height() { return pixelHeight() * TwipsPerPixelY(); }
  static double TwipsPerPixelX();
  static double TwipsPerPixelY();

  // The pointer over the whole program (vbDefault lets each control show its own).
  static int MousePointer();
  static void setMousePointer(int pointer);

  // Tests measure screens that the test process cannot have: a size in pixels
  // and a logical dpi override the real screen; 0 restores the real value.
  // Windows created afterwards use the new twips per pixel.
  static void setSizeForTests(int widthPx, int heightPx);
  static void setDpiForTests(double dpi);
};

// The shape of a VB mouse pointer value (vbCustom takes the icon; an unknown
// value gives the arrow).
QCursor cursorFor(int pointer, const QPixmap& customIcon = QPixmap());

}  // namespace plat
