// The drawing state of a picture box: a persistent image (AutoRedraw drawing
// and the background picture) and a temporary layer over it, the scale mode,
// font, colours, current position, and the VB drawing methods. The picture
// box widget owns one canvas, paints composited() and repaints on changed().
// All images are in device pixels with a device pixel ratio of 1.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <optional>

#include "platform/draw/Color.h"
#include "platform/draw/Picture.h"
#include "platform/draw/TextMetrics.h"

namespace plat {

// VB's ScaleMode values that the windows use.
enum class ScaleMode { Twips = 1, Pixels = 3 };
// VB's FillStyle: solid fills a box's inside with FillColor; transparent
// (the default) leaves it. Hatched styles are not provided.
enum class FillStyle { Solid = 0, Transparent = 1 };

// Layers and their rules:
// - The persistent image holds the BackColor, the Picture at (0, 0) and
//   everything drawn while autoRedraw() is true. The temporary layer holds
//   what is drawn while autoRedraw() is false; it is shown over the
//   persistent image. composited() is both.
// - cls() with autoRedraw() true: the persistent image becomes BackColor +
//   Picture and the temporary layer is emptied. With autoRedraw() false: only
//   the temporary layer is emptied; persistent drawing stays. Both set
//   CurrentX and CurrentY to 0.
// - setBackColor() and setPicture() erase everything drawn (both layers), as
//   VB erases persistent graphics when BackColor or Picture is set; the new
//   persistent image is BackColor + Picture. The current position stays.
// - resize() keeps both layers at the top left; new area is BackColor + Picture.
// Coordinates and sizes are in the scale mode's units (twips or pixels),
// converted to pixels with twipsPerPixelX/Y and rounded to the nearest pixel
// (halves up) where drawing touches the image.
class Canvas : public QObject {
  Q_OBJECT

 public:
  explicit Canvas(int widthPx = 0, int heightPx = 0, QObject* parent = nullptr);

  // --- size and scale ---
  void resize(int widthPx, int heightPx);
  void resize(QSize sizePx) { resize(sizePx.width(), sizePx.height()); }
  QSize pixelSize() const { return persistent_.size(); }
  int pixelWidth() const { return persistent_.width(); }
  int pixelHeight() const { return persistent_.height(); }

  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  // The screen's twips per pixel per axis (15 at 96 dpi); also sets the font
  // resolution (1440 / y dots per inch). Drawing done so far stays.
  void setTwipsPerPixel(double x, double y);
  double twipsPerPixelX() const { return tppX_; }
  double twipsPerPixelY() const { return tppY_; }
  double dpi() const { return 1440.0 / tppY_; }

  // Inner size in scale units.
  double scaleWidth() const { return fromPixelsX(pixelWidth()); }
  double scaleHeight() const { return fromPixelsY(pixelHeight()); }
  // Scale units <-> pixels, unrounded. The one place where units are converted.
  double toPixelsX(double v) const;
  double toPixelsY(double v) const;
  double fromPixelsX(double px) const;
  double fromPixelsY(double px) const;

  // --- layers ---
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  void cls();
  // What the widget shows: the persistent image with the temporary layer over it (RGB32).
  QImage composited() const;
  // The persistent image alone (RGB32), VB's Image.
  const QImage& persistentImage() const { return persistent_; }
  // The persistent image as a picture, for paintPicture() or a BitBlt source.
  Picture image() const { return Picture(persistent_); }
  // Grows by one with every change of what composited() shows.
  quint64 revision() const { return revision_; }
  // Memory of the layers; the temporary one exists once something was drawn into it.
  qsizetype bytes() const;

  // --- colours (Windows RGB values, see Color.h) ---
  long foreColor() const { return foreColor_; }
  void setForeColor(long color) { foreColor_ = color; }
  long backColor() const { return backColor_; }
  void setBackColor(long color);  // erases, see above
  long fillColor() const { return fillColor_; }
  void setFillColor(long color) { fillColor_ = color; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle style) { fillStyle_ = style; }
  // Pen width of line() and box() in pixels (at least 1).
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }

  // --- font ---
  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; }
  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(double points) { font_.size = points; }
  void setFontBold(bool on) { font_.bold = on; }
  void setFontItalic(bool on) { font_.italic = on; }
  void setFontUnderline(bool on) { font_.underline = on; }
  void setFontStrikethrough(bool on) { font_.strikethrough = on; }
  // The measurer of the current font at this canvas's resolution (kept
  // between calls while font, resolution and test font mode stay).
  const TextMetrics& metrics() const;

  // --- text ---
  double currentX() const { return currentX_; }
  double currentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }
  // VB's Print: draws text in ForeColor, transparent background, the cell's
  // top at CurrentY and its left at CurrentX. Lines of the text after a CR LF
  // (or lone CR or LF) start at x = 0 one line lower.
  // newline false (Print text;): CurrentX moves behind the last line's text,
  //   CurrentY stays on that line.
  // newline true (Print text): CurrentX becomes 0 and CurrentY moves one line
  //   (textHeight()) below the last line's top.
  void print(const QString& text, bool newline = true);
  // Width (widest line) and height (lines x line height) in scale units,
  // in the current font; textHeight() of the empty text is one line.
  double textWidth(const QString& text) const;
  double textHeight(const QString& text = QString()) const;

  // --- graphics (color omitted: ForeColor) ---
  // Line (x1, y1)-(x2, y2): DrawWidth 1 draws from the first point up to but
  // not including the last one, as GDI does. CurrentX/Y become (x2, y2).
  void line(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt);
  // Line -(x2, y2): from the current position.
  void lineTo(double x2, double y2, std::optional<long> color = std::nullopt);
  // Line ..., B: the outline of the box with both corners included; with
  // FillStyle Solid the inside is first filled with FillColor.
  void box(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt);
  // Line ..., BF: the box filled in the colour, both corners included.
  void fillBox(double x1, double y1, double x2, double y2, std::optional<long> color = std::nullopt);

  // --- pictures ---
  const Picture& picture() const { return picture_; }
  // The background picture, drawn at (0, 0) at its own size; erases (see
  // above). The owner sizes the box to picture().size() for AutoSize.
  void setPicture(const Picture& picture);
  // PaintPicture pic, x, y, [w, h, srcX, srcY, srcW, srcH], all in scale
  // units: the source rectangle (default: the whole picture) is painted
  // stretched (nearest pixel, no smoothing) to the destination rectangle
  // (default: the source size). Negative sizes (mirroring) are not provided.
  void paintPicture(const Picture& pic, double x, double y, std::optional<double> w = std::nullopt,
                    std::optional<double> h = std::nullopt, double srcX = 0, double srcY = 0,
                    std::optional<double> srcW = std::nullopt, std::optional<double> srcH = std::nullopt);

 signals:
  // What composited() shows has changed; the widget should repaint.
  void changed();

 private:
  friend bool BitBlt(Canvas&, int, int, int, int, const Canvas&, int, int, quint32);
  friend bool BitBlt(Canvas&, int, int, int, int, const Picture&, int, int, quint32);
  friend bool ScrollDC(Canvas&, int, int, std::optional<QRect>, std::optional<QRect>, QRect*);
  // What a BitBlt reads: the persistent image with AutoRedraw, else what is shown.
  QImage sourceImage() const;
  // Writes RGB32 pixels at pos into the layer the current mode draws to.
  void writePixels(QPoint pos, const QImage& pixels);
  QImage& target();          // the layer the current mode draws to
  void allocateTemporary();  // transparent, at the persistent image's size
  void touched();            // revision + changed()
  void resetPersistent();    // BackColor + Picture
  void clearTemporary();
  void eraseAll();         // both layers, for BackColor and Picture
  int px(double v) const;  // scale units x -> whole pixels
  int py(double v) const;
  QRect pixelBox(double x1, double y1, double x2, double y2) const;

  QImage persistent_;  // RGB32
  QImage temporary_;   // ARGB32_Premultiplied, transparent where nothing is drawn; null until drawn into
  bool temporaryEmpty_ = true;
  Picture picture_;
  ScaleMode scaleMode_ = ScaleMode::Twips;
  double tppX_ = 15.0;
  double tppY_ = 15.0;
  bool autoRedraw_ = false;
  long foreColor_ = sysColor::ButtonText;
  long backColor_ = sysColor::ButtonFace;
  long fillColor_ = 0;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  Font font_;
  double currentX_ = 0;
  double currentY_ = 0;
  quint64 revision_ = 0;
  mutable std::optional<TextMetrics> metrics_;
};

// Raster operations of BitBlt, with their Windows values.
enum RasterOp : quint32 {
  SRCCOPY = 0x00CC0020,    // dest = src
  SRCPAINT = 0x00EE0086,   // dest = dest OR src
  SRCAND = 0x008800C6,     // dest = dest AND src
  SRCINVERT = 0x00660046,  // dest = dest XOR src
};

// BitBlt: copies w x h pixels from (sx, sy) of the source to (dx, dy) of the
// destination, combining them per pixel on the 24 RGB bits by the raster
// operation (exactly, as GDI does: a white mask pixel ANDed keeps the
// destination, a black one clears it for the sprite ORed after it).
// Positions and sizes are pixels, whatever the scale modes.
// The destination layer is the one its AutoRedraw mode draws to; with
// AutoRedraw false the operation combines with what is shown (composited) and
// the result is shown over it. A source canvas gives its persistent image with
// AutoRedraw true and composited() with false. Source and destination may be
// the same canvas. Pixels outside either image are left out.
// Returns false (and draws nothing) for an unknown raster operation.
bool BitBlt(Canvas& dest, int dx, int dy, int w, int h, const Canvas& src, int sx, int sy, quint32 rop);
bool BitBlt(Canvas& dest, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, quint32 rop);

// A rectangle from Windows' left, top, right, bottom (right and bottom excluded).
inline QRect rectLTRB(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

// ScrollDC: shifts the pixels of the scroll rectangle by (dx, dy), writing
// only inside the clip rectangle (both default to the whole canvas). The strip
// that the shift uncovers keeps its old pixels for the caller to repaint;
// update, when given, receives the bounding rectangle of that strip (empty
// when nothing was uncovered). Works on the layer the AutoRedraw mode draws
// to, as BitBlt. Pixels throughout.
bool ScrollDC(Canvas& canvas, int dx, int dy, std::optional<QRect> scroll = std::nullopt,
              std::optional<QRect> clip = std::nullopt, QRect* update = nullptr);

}  // namespace plat
