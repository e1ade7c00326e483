// Screenshots of windows for the tests: saved into the test program's own
// build folder for a look, and checked for what the layout should have drawn.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/forms/PictureButton.h"

namespace testbild {

// The path shots/<name>.png in the test program's build folder (created).
QString Fotopfad(const QString& name);

// Saves a picture of a window as shots/<name>.png in the test program's build
// folder and returns it (RGB32).
QImage Bildschirmfoto(QWidget* fenster, const QString& name);

// How many colours a picture shows (sampled every second pixel).
int Farben(const QImage& foto);

// The part of `foto` (a picture of `fenster`) that `control` covers.
QImage Ausschnitt(const QImage& foto, QWidget* fenster, const QWidget& control);

// Whether `foto` of `fenster` shows the button's normal picture at the place
// the layout gave the button.
::testing::AssertionResult ZeigtKnopf(const QImage& foto, QWidget* fenster, const plat::PictureButton& knopf);

}  // namespace testbild
