// Shared set-up of the shell's tests: installations built with exactly the rows
// a test needs, the start steps up to the databases, the fixed-width test font,
// and a clean slate of windows and globals after every test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/Bildschirmfoto.h"
#include "platform/forms/Forms.h"
#include "tools/builder/Installation.h"

namespace shelltest {

using Anpassung = std::function<void(tools::InstallationBuilder&)>;

// An installation with the settings rows and the window bitmaps, changed by
// `anpassen` before it is written. Builds without anpassen are shared by the tests.
class Installation {
 public:
  explicit Installation(const Anpassung& anpassen = {}, bool mitBitmaps = true);
  const QString& Ordner() const { return ordner_; }

 private:
  QTemporaryDir dir_;
  QString ordner_;
};

// The shared installation with the default settings (built once per process).
const QString& Standardinstallation();

// Makes `ordner` the installation folder and runs Pfade_Setzen,
// Aufloesung_Pruefen and Konstanten_Setzen for a screen of w x h pixels.
void Vorbereiten(const QString& ordner, int w = 800, int h = 600);

using testbild::Bildschirmfoto;
using testbild::Farben;
using testbild::ZeigtKnopf;

// Test font, a clean slate of windows, globals and screen overrides.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace shelltest
