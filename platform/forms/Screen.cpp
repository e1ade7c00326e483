/*
 * Reports screen size, twips per pixel and the program-wide pointer, and maps pointer values to Qt
 * cursors. One static Overrides object is asked first, Qt's primary screen second. Without a
 * screen the size is 0 but the dpi 96, so the twips calculation never divides by zero.
 */
#include "platform/forms/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>

#include "platform/forms/VbConstants.h"

namespace plat {

namespace {

// Size and dpi count as overrides only above 0; pointer is simply the current setting.
struct Overrides {
  int width = 0;
  int height = 0;
  double dpi = 0;
  int pointer = vbDefault;
};

Overrides& overrides() {
  static Overrides o;
  return o;
}

QScreen* primary() { return QGuiApplication::primaryScreen(); }

double logicalDpiX() {
  if (overrides().dpi > 0) return overrides().dpi;
  QScreen* s = primary();
  return s && s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY() {
  if (overrides().dpi > 0) return overrides().dpi;
  QScreen* s = primary();
  return s && s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
}

}  // namespace

void initApplicationEnvironment() {
  // Qt reads these variables while the application object is created, so later changes come too
  // late. The two factors are removed so that scaling set in the user's environment does not
  // enlarge the windows.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

int Screen::pixelWidth() {
  if (overrides().width > 0) return overrides().width;
  QScreen* s = primary();
  return s ? s->geometry().width() : 0;
}

int Screen::pixelHeight() {
  if (overrides().height > 0) return overrides().height;
  QScreen* s = primary();
  return s ? s->geometry().height() : 0;
}

// An inch has 1440 twips: 120 dpi gives 12 twips per pixel, 144 dpi gives 10.
double Screen::TwipsPerPixelX() { return 1440.0 / logicalDpiX(); }
double Screen::TwipsPerPixelY() { return 1440.0 / logicalDpiY(); }

int Screen::MousePointer() { return overrides().pointer; }

void Screen::setMousePointer(int pointer) {
  // One override level of our own, so repeated settings never stack up.
  if (overrides().pointer != vbDefault) QApplication::restoreOverrideCursor();
  overrides().pointer = pointer;
  // vbDefault pushes no cursor, which is why the restore above is skipped when the old value was
  // vbDefault.
  if (pointer != vbDefault) QApplication::setOverrideCursor(cursorFor(pointer));
}

void Screen::setSizeForTests(int widthPx, int heightPx) {
  overrides().width = widthPx;
  overrides().height = heightPx;
}

void Screen::setDpiForTests(double dpi) { overrides().dpi = dpi; }

QCursor cursorFor(int pointer, const QPixmap& customIcon) {
  switch (pointer) {
    case vbCrosshair:
      return QCursor(Qt::CrossCursor);
    case vbIbeam:
      return QCursor(Qt::IBeamCursor);
    case vbSizeAll:
      return QCursor(Qt::SizeAllCursor);
    case vbSizeNS:
      return QCursor(Qt::SizeVerCursor);
    case vbSizeWE:
      return QCursor(Qt::SizeHorCursor);
    case vbHourglass:
      return QCursor(Qt::WaitCursor);
    case vbNoDrop:
      return QCursor(Qt::ForbiddenCursor);
    case vbArrowHourglass:
      return QCursor(Qt::BusyCursor);
    case vbArrowQuestion:
      return QCursor(Qt::WhatsThisCursor);
    case vbCustom:
      // The hot spot is the icon's top left pixel; without the zeros Qt would take its centre.
      return customIcon.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(customIcon, 0, 0);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace plat
