// Shared set-up for the forms tests: the fixed-width test font, no screen
// overrides, the pointer parked in a corner, every form unloaded and
// deferred deletions done after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QTest>

#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"

namespace formstest {

inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A picture of one colour, for picture buttons and boxes.
inline plat::Picture solidPicture(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return plat::Picture(image);
}

// The colour of one pixel of what a widget shows.
inline QColor pixelOf(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setSizeForTests(0, 0);
    plat::Screen::setDpiForTests(0);
    // The pointer of an earlier test must not rest over this test's window.
    QCursor::setPos(QPoint(799, 799));
  }
  void TearDown() override {
    plat::ReleaseCapture();
    plat::Form::discardAll();
    flushDeletes();
    plat::resetEndForTests();
    plat::Screen::setMousePointer(plat::vbDefault);
    plat::TextMetrics::useTestFont(false);
  }
};

}  // namespace formstest
