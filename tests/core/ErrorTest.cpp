// tryStep: a failing step is dropped, the next one runs, and the dropped error
// is written as one line on standard error that names the step.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/core/Error.h"

using namespace plat;

namespace {

// The lines written to standard error while f runs.
QStringList StderrOf(const std::function<void()>& f) {
  testing::internal::CaptureStderr();
  f();
  return QString::fromStdString(testing::internal::GetCapturedStderr()).split(u'\n', Qt::SkipEmptyParts);
}

int Schrittzeile = 0;

void Zwei_Schritte(QStringList& Gelaufen) {
  Schrittzeile = __LINE__ + 1;
  tryStep([] { throw Error(QStringLiteral("Das Bild fehlt.\r\nDatei: a.bmp")); });
  Gelaufen << QStringLiteral("danach");
}

TEST(TryStepTest, ADroppedErrorIsOneLineNamingTheStepAndTheRunGoesOn) {
  QStringList Gelaufen;
  const QStringList Zeilen = StderrOf([&] { Zwei_Schritte(Gelaufen); });
  EXPECT_EQ(Gelaufen, QStringList{"danach"});
  ASSERT_EQ(Zeilen.size(), 1);
  EXPECT_TRUE(Zeilen[0].startsWith(QStringLiteral("Fehler übergangen in "))) << Zeilen[0].toStdString();
  EXPECT_TRUE(Zeilen[0].contains(QStringLiteral("Zwei_Schritte"))) << Zeilen[0].toStdString();
  EXPECT_TRUE(Zeilen[0].contains(QStringLiteral("(core/ErrorTest.cpp:%1)").arg(Schrittzeile)))
      << Zeilen[0].toStdString();
  EXPECT_TRUE(Zeilen[0].endsWith(QStringLiteral("Das Bild fehlt. Datei: a.bmp"))) << Zeilen[0].toStdString();
}

TEST(TryStepTest, EachFailureOfAnyKindGetsItsLineAndASuccessNone) {
  bool ok1 = true, ok2 = true, ok3 = false;
  const QStringList Zeilen = StderrOf([&] {
    ok1 = tryStep([] { throw Error(QStringLiteral("eins")); });
    ok2 = tryStep([] { throw std::runtime_error("zwei"); });
    ok3 = tryStep([] {});
  });
  EXPECT_FALSE(ok1);
  EXPECT_FALSE(ok2);
  EXPECT_TRUE(ok3);
  ASSERT_EQ(Zeilen.size(), 2);
  EXPECT_TRUE(Zeilen[0].endsWith(QStringLiteral(": eins")));
  EXPECT_TRUE(Zeilen[1].endsWith(QStringLiteral(": zwei")));
}

// A helper that wraps tryStep passes its caller's location on.
bool Schritt(const std::function<void()>& f, plat::CallSite wo = plat::CallSite::here()) {
  return tryStep(f, wo);
}

TEST(TryStepTest, AWrappingHelperReportsItsCallersLine) {
  const QStringList Zeilen = StderrOf([] { Schritt([] { throw Error(QStringLiteral("x")); }); });
  const int Zeile = __LINE__ - 1;
  ASSERT_EQ(Zeilen.size(), 1);
  EXPECT_TRUE(Zeilen[0].contains(QStringLiteral("ErrorTest.cpp:%1)").arg(Zeile))) << Zeilen[0].toStdString();
}

}  // namespace
