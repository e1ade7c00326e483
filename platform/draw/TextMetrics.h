// Text measurement and text drawing in one place, so that every caller (the
// canvas, labels, the page renderer) measures and draws alike. Windows font
// names map to the Liberation faces. In the test font mode every character
// is exactly testCharWidth() pixels wide and every line testLineHeight()
// pixels high, so tests can expect exact cut and wrap positions.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace plat {

// A font as the windows set it: a Windows face name, a fractional point size
// (8.5 x 1.28 = 10.88 is fine) and the styles.
struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const Font&) const = default;
};

// Measures and draws one font at a given resolution (dots per inch: 1440 /
// twips per pixel, 96 at 15 twips per pixel). All results are whole device pixels,
// as GDI measures.
//
// Real mode: the mapped Liberation face at the point size; width = the
// advance of the text, rounded to the nearest pixel; lineHeight = ascent +
// descent of the face, rounded.
// Test mode (useTestFont(true)), from the point size and dpi alone, whatever
// the face and the styles:
//   char width  = max(1, round(size x 0.6 x dpi / 96))        (8.25 pt -> 5 px, 12 pt -> 7 px)
//   lineHeight  = max(1, round(size x dpi / 72 x 1.15))       (8.25 pt -> 13 px, 12 pt -> 18 px)
//   ascent      = round(0.75 x lineHeight)
// round() is to nearest, halves away from zero; one character is one UTF-16
// code unit. Drawing then uses Liberation Mono squeezed into exactly those cells.
class TextMetrics {
 public:
  explicit TextMetrics(const Font& font, double dpi = 96.0);

  // Width of the widest line of text (lines end at CR LF, CR or LF).
  int width(const QString& text) const;
  // Height of text: its number of lines x lineHeight; the empty text is one line.
  int height(const QString& text = QString()) const;
  int lineHeight() const { return lineHeight_; }
  // Distance from a line's top to its baseline.
  int ascent() const { return ascent_; }

  // Draws one line of text (no line breaks) with its cell's top left corner at
  // topLeft (device pixels of the painter), in the painter's pen colour, with a
  // transparent background. Works on any paint device whatever its dpi.
  void draw(QPainter& painter, QPointF topLeft, const QString& line) const;

  // The QFont drawn with, sized in points for a device of this metrics' dpi.
  QFont qfont() const { return qfont_; }
  const Font& font() const { return font_; }
  double dpi() const { return dpi_; }
  // Whether these metrics were made in the test font mode.
  bool testMode() const { return test_; }

  // Switches the fixed-width test font on or off for the whole program
  // (tests switch it on in their set-up). Off at start.
  static void useTestFont(bool on);
  static bool testFontInUse();
  static int testCharWidth(double sizePt, double dpi = 96.0);
  static int testLineHeight(double sizePt, double dpi = 96.0);

  // The installed family for a Windows face name: Arial, MS Sans Serif,
  // Tahoma, Verdana -> Liberation Sans; Times New Roman -> Liberation Serif;
  // Courier New, Courier -> Liberation Mono (case-insensitive). Other names are
  // passed on unchanged for the font system to substitute.
  static QString familyFor(const QString& windowsName);
  // The QFont of a font in the current font mode, without loading its face.
  static QFont qfontFor(const Font& font);
  // Loads each font's face and measures its common letters once, so that the
  // first window drawn with them finds them in the caches of this thread.
  static void prepare(const std::vector<Font>& fonts, double dpi = 96.0);
  // The lines of a text as Print and the measures see them (split at CR LF, CR, LF).
  static QStringList splitLines(const QString& text);

 private:
  Font font_;
  double dpi_;
  bool test_;
  QFont qfont_;
  QFontMetricsF fm_;  // of the real face at dpi_
  int lineHeight_ = 0;
  int ascent_ = 0;
  int charWidth_ = 0;  // test mode only
};

}  // namespace plat
