// The shared small procedures: cleaning paths, shortening texts, the caption
// of a title bar and the multimedia timer's tick counter.
#include <QImage>
#include <thread>
#include <vector>

#include "ShellTestSupport.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

using namespace shelltest;

namespace {

struct Pfadfall {
  const char* ein;
  const char* aus;
};

class PfadBereinigen : public ::testing::TestWithParam<Pfadfall> {};

TEST_P(PfadBereinigen, MakesEveryRunOfBackslashesOne) {
  const QString ein = QString::fromUtf8(GetParam().ein);
  EXPECT_EQ(Pfad_Bereinigen(ein), QString::fromUtf8(GetParam().aus));
}

INSTANTIATE_TEST_SUITE_P(Faelle, PfadBereinigen,
                         ::testing::Values(Pfadfall{R"(C:\\Support)", R"(C:\Support)"},
                                           Pfadfall{R"(C:\\\Support)", R"(C:\Support)"},
                                           Pfadfall{R"(C:\\\\Support\\\\\bild.bmp)",
                                                    R"(C:\Support\bild.bmp)"},
                                           Pfadfall{R"(C:\Lexikon\Support)", R"(C:\Lexikon\Support)"},
                                           Pfadfall{R"(/opt/lexikon\Support)", R"(/opt/lexikon\Support)"},
                                           Pfadfall{R"(\\server\freigabe)", R"(\server\freigabe)"},
                                           Pfadfall{"a//b", "a//b"}, Pfadfall{"", ""}));

// Text_Kuerzen in the fixed-width test font: 8.25 points are 5 pixels a character.
struct Kuerzfall {
  const char* name;
  int Breite;  // of the box in pixels
  const char* Text;
  const char* Ergebnis;
};

class TextKuerzen : public ShellTest, public ::testing::WithParamInterface<Kuerzfall> {};

TEST_P(TextKuerzen, CutsToTheLongestPrefixThatFitsWithTheDots) {
  const Kuerzfall& f = GetParam();
  plat::PictureBox Box;
  Box.setScaleMode(plat::ScaleMode::Pixels);
  Box.setFontSize(8.25);
  Box.resize(f.Breite, 20);
  ASSERT_EQ(Box.TextWidth(QStringLiteral("abcd")), 20);
  EXPECT_EQ(Text_Kuerzen(QString::fromUtf8(f.Text), &Box), QString::fromUtf8(f.Ergebnis));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TextKuerzen,
    ::testing::Values(Kuerzfall{"Passt", 100, "Schmetterling", "Schmetterling"},
                      // 20 characters are 100 pixels; 0.99 of 102 pixels still holds them.
                      Kuerzfall{"PasstGenau", 102, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
                      // 0.99 x 101 = 99.99: the dots count, so 17 characters remain.
                      Kuerzfall{"EtwasZuBreit", 101, "abcdefghijklmnopqrst", "abcdefghijklmnopq.."},
                      Kuerzfall{"Umlaute", 40, "Überschrift", "Übers.."}, Kuerzfall{"Leer", 50, "", ""},
                      Kuerzfall{"SchmalerAlsEinZeichen", 5, "Haus", "H.."}),
    [](const ::testing::TestParamInfo<Kuerzfall>& i) { return std::string(i.param.name); });

class TitelBeschriften : public ShellTest {};

TEST_F(TitelBeschriften, DrawsTheCaptionOnePixelInIntoTheKeptImage) {
  Twips_pro_Pixel = 15;
  plat::PictureBox Titel;
  QImage blau(200, 18, QImage::Format_RGB32);
  blau.fill(QColor(0, 0, 128));
  Titel.setAutoSize(true);
  Titel.setPicture(plat::Picture(blau));
  Titel.setFontSize(10);

  Titel_Beschriften(&Titel, QStringLiteral(" Info"), plat::rgb(255, 255, 255));

  EXPECT_FALSE(Titel.AutoRedraw());
  // Covering the bar later redraws it from the kept image: the caption is in it.
  Titel.Cls();
  const QImage bild = Titel.canvas().persistentImage();
  // Glyph edges are smoothed: light pixels on the dark bar are the caption's.
  const auto weiss = [&](int x, int y) { return qGray(bild.pixel(x, y)) > 160; };
  int weisse = 0, amRand = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (weiss(x, y)) {
        ++weisse;
        if (x == 0 || y == 0) ++amRand;
      }
  EXPECT_GT(weisse, 10);
  EXPECT_EQ(amRand, 0);
  // " Info" starts with a blank: the first glyph begins one character cell in.
  const int Zelle = plat::TextMetrics::testCharWidth(10);
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x <= Zelle; ++x) EXPECT_FALSE(weiss(x, y)) << x << "," << y;
}

TEST(MMTakt, EveryCallFromAnyThreadCountsOnce) {
  MM_Takt = 0;
  std::vector<std::thread> Faeden;
  for (int t = 0; t < 4; ++t)
    Faeden.emplace_back([] {
      for (int i = 0; i < 10000; ++i) MM_Takt_Rueckruf(1, 0);
    });
  for (auto& f : Faeden) f.join();
  EXPECT_EQ(MM_Takt.load(), 40000);
  MM_Takt = 0;
}

}  // namespace
