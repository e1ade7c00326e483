/*
 * Paints scenes from a title and writes them as pictures, previews, slides, panorama strips and
 * hotspot pictures; it also writes plain hover pictures and simple 3D objects as OBJ text.
 * sceneImage() checks the size, seeds an Rng from title and variant and calls one of five scene
 * painters, which take their random values from that generator. paintScene() adds the title band,
 * the writers paint their extras on top, and save() chooses the format by suffix. 3D objects take
 * a separate path from mesh() to write3DObject().
 */
#include "tools/media/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/core/Error.h"
#include "tools/media/BitmapWriter.h"
#include "tools/media/Drawing.h"
#include "tools/media/FileOutput.h"

namespace tools {
namespace {

using draw::mix;

// A small random generator seeded from the text, so that a title always gives the same scene
// (qHash is seeded per process and would not).
class Rng {
 public:
  // The variant goes into the start value, so variants 0 and 5 both give a landscape but are
  // seeded differently. An extra next() call inside a scene shifts the values drawn after it and
  // so changes existing pictures.
  Rng(const QString& text, int variant) {
    state_ = 2166136261u ^ uint32_t(variant * 16777619);
    for (char c : text.toUtf8()) state_ = (state_ ^ uint8_t(c)) * 16777619u;
    // The shifts and xors in next() map 0 to 0, so the generator would return nothing but 0 from
    // then on.
    if (state_ == 0) state_ = 1;
  }
  double next() {  // 0 <= result < 1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ % 100000u) / 100000.0;
  }

 private:
  uint32_t state_;
};

void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// base and amplitude are fractions of the height: 0.62 and 0.08 keep the ridge between 54 and 70 %
// from the top. The sine depends on x relative to the height, not the width, so a wide panorama
// gets more hills and not stretched ones.
void hills(QPainter& p, const QRectF& r, Rng& rng, const QColor& colour, double base, double amplitude) {
  QPainterPath path(QPointF(r.left(), r.bottom()));
  const double phase = rng.next() * 6.283, wave = 1.5 + rng.next() * 2.5;
  for (double x = 0; x <= r.width(); x += 4) {
    const double y =
        r.height() * (base - amplitude * std::sin(phase + wave * x / std::max(1.0, r.height() * 2)));
    path.lineTo(r.left() + x, r.top() + y);
  }
  path.lineTo(r.right(), r.bottom());
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

// r has to start at the origin, as sceneImage() passes it: this scene and the ones below take
// positions from width and height without adding left or top.
void landscape(QPainter& p, const QRectF& r, Rng& rng) {
  sky(p, r, QColor(120, 176, 236), QColor(226, 240, 252));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 214, 90));
  p.drawEllipse(QPointF(r.width() * (0.15 + 0.7 * rng.next()), r.height() * 0.22), r.height() * 0.09,
                r.height() * 0.09);
  // Painted from far to near, each row lower and darker than the one it partly covers.
  hills(p, r, rng, QColor(120, 170, 90), 0.62, 0.08);
  hills(p, r, rng, QColor(80, 140, 70), 0.72, 0.06);
  hills(p, r, rng, QColor(50, 110, 50), 0.82, 0.04);
  for (int i = 0; i < 6; ++i) {
    const double x = r.width() * rng.next(), y = r.height() * (0.7 + 0.1 * rng.next()), s = r.height() * 0.06;
    p.setBrush(QColor(30, 90, 40));
    p.drawPolygon(QPolygonF({{x, y - 2 * s}, {x + s * 0.7, y}, {x - s * 0.7, y}}));
  }
}

void sea(QPainter& p, const QRectF& r, Rng& rng) {
  sky(p, QRectF(0, 0, r.width(), r.height() * 0.55), QColor(150, 200, 245), QColor(235, 245, 255));
  sky(p, QRectF(0, r.height() * 0.55, r.width(), r.height() * 0.45), QColor(40, 110, 180),
      QColor(20, 60, 120));
  p.setPen(QPen(QColor(200, 225, 250), std::max(1.0, r.height() / 150)));
  for (int i = 0; i < 10; ++i) {
    const double x = r.width() * rng.next(), y = r.height() * (0.6 + 0.35 * rng.next());
    p.drawLine(QPointF(x, y), QPointF(x + r.width() * 0.06, y));
  }
  const double bx = r.width() * (0.2 + 0.5 * rng.next()), by = r.height() * 0.62, s = r.height() * 0.12;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 60, 30));
  p.drawPolygon(
      QPolygonF({{bx - s, by}, {bx + s, by}, {bx + s * 0.7, by + s * 0.3}, {bx - s * 0.7, by + s * 0.3}}));
  p.setBrush(QColor(250, 250, 245));
  p.drawPolygon(QPolygonF({{bx, by - s * 1.6}, {bx, by - s * 0.1}, {bx + s * 0.9, by - s * 0.1}}));
}

void city(QPainter& p, const QRectF& r, Rng& rng) {
  sky(p, r, QColor(90, 60, 140), QColor(250, 170, 100));
  double x = 0;
  // Each building takes 5 to 12 % of the width plus a gap of 2 pixels; the last one may run past
  // the right edge.
  while (x < r.width()) {
    const double w = r.width() * (0.05 + 0.07 * rng.next()), h = r.height() * (0.25 + 0.4 * rng.next());
    const QRectF b(x, r.height() - h, w, h);
    p.fillRect(b, QColor(40, 36, 70));
    // Each window cell draws one random value and is lit above 0.45, so about 55 % are. The number
    // of cells depends on the picture size, so later buildings can differ between two sizes of the
    // same title.
    for (double wy = b.top() + 6; wy < b.bottom() - 6; wy += r.height() / 22)
      for (double wx = b.left() + 4; wx < b.right() - 6; wx += r.width() / 60)
        if (rng.next() > 0.45)
          p.fillRect(QRectF(wx, wy, r.width() / 160 + 1, r.height() / 90 + 1), QColor(255, 220, 120));
    x += w + 2;
  }
}

void abstract(QPainter& p, const QRectF& r, Rng& rng) {
  sky(p, r, QColor(246, 244, 236), QColor(222, 228, 240));
  const QColor colours[] = {QColor(230, 90, 70), QColor(70, 130, 210), QColor(250, 190, 60),
                            QColor(90, 170, 110)};
  p.setPen(Qt::NoPen);
  // Odd numbers are circles around the point, even ones rectangles with the point as top left
  // corner. As the four colours take turns, circles get only the blue and the green, rectangles
  // only the red and the yellow.
  for (int i = 0; i < 9; ++i) {
    QColor c = colours[i % 4];
    c.setAlphaF(0.55f);
    p.setBrush(c);
    const double s = r.height() * (0.12 + 0.25 * rng.next());
    const QPointF at(r.width() * rng.next(), r.height() * 0.75 * rng.next());
    if (i % 2)
      p.drawEllipse(at, s, s);
    else
      p.drawRect(QRectF(at, QSizeF(s * 1.4, s)));
  }
}

void mountains(QPainter& p, const QRectF& r, Rng& rng) {
  sky(p, r, QColor(16, 24, 64), QColor(70, 90, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 235));
  for (int i = 0; i < 40; ++i)
    p.drawEllipse(QPointF(r.width() * rng.next(), r.height() * 0.5 * rng.next()), 1.0, 1.0);
  p.drawEllipse(QPointF(r.width() * 0.8, r.height() * 0.18), r.height() * 0.07, r.height() * 0.07);
  // Starts outside the left edge, and each peak moves on by only 0.6 of its width, so neighbours
  // overlap and the foot of the range has no gaps.
  double x = -r.width() * 0.1;
  while (x < r.width()) {
    const double w = r.width() * (0.2 + 0.2 * rng.next()), h = r.height() * (0.35 + 0.3 * rng.next());
    const QPointF top(x + w / 2, r.height() - h);
    p.setBrush(QColor(60, 70, 100));
    p.drawPolygon(QPolygonF({{x, r.height()}, top, {x + w, r.height()}}));
    p.setBrush(QColor(235, 240, 250));
    // At 22 % of the height below the tip, each flank is 0.11 w from the middle. The snow reaches
    // 0.12 w and so covers the slope with a small overhang.
    p.drawPolygon(QPolygonF({top, top + QPointF(w * 0.12, h * 0.22), top + QPointF(-w * 0.12, h * 0.22)}));
    x += w * 0.6;
  }
}

void titleBand(QPainter& p, const QRectF& r, const QString& title, const QString& subtitle) {
  // At a picture height of 450 the band is 72 high, or 99 with a subtitle. The title then gets a
  // line of about 61, and the subtitle's box begins slightly inside that line.
  const double h = std::max(18.0, r.height() * (subtitle.isEmpty() ? 0.16 : 0.22));
  const QRectF band(0, r.height() - h, r.width(), h);
  p.fillRect(band, QColor(20, 28, 60, 170));
  const double line = subtitle.isEmpty() ? h : h * 0.62;
  draw::text(p, QRectF(h * 0.3, band.top(), r.width() - h * 0.6, line), title, QColor(255, 255, 255),
             line * 0.6, true, Qt::AlignLeft | Qt::AlignVCenter);
  if (!subtitle.isEmpty())
    draw::text(p, QRectF(h * 0.3, band.top() + line * 0.85, r.width() - h * 0.6, h - line * 0.9), subtitle,
               QColor(220, 226, 245), (h - line) * 0.8, false, Qt::AlignLeft | Qt::AlignVCenter);
}

QImage sceneImage(const QString& title, const QSize& size, int variant) {
  // Checked before the image is allocated. This is also where a panorama wider than 8000 is
  // refused.
  if (size.width() < 16 || size.height() < 16 || size.width() > 8000 || size.height() > 4000)
    throw plat::Error(
        QString("Die Bildgröße %1 x %2 ist nicht möglich.").arg(size.width()).arg(size.height()));
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);  // edge pixels the scene covers only in part blend with this
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size.width(), size.height());
  Rng rng(title, variant);
  // The added 5 serves negative variants, whose remainder is negative in C++: -1 becomes 4 and
  // gives the mountains.
  switch (((variant % 5) + 5) % 5) {
    case 0:
      landscape(p, r, rng);
      break;
    case 1:
      sea(p, r, rng);
      break;
    case 2:
      city(p, r, rng);
      break;
    case 3:
      abstract(p, r, rng);
      break;
    default:
      mountains(p, r, rng);
      break;
  }
  return image;
}

// Upper and lower case suffixes count alike. An unknown suffix throws before a folder or file is
// made.
void save(const QImage& image, const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "jpg" || suffix == "jpeg")
    saveImage(image.convertToFormat(QImage::Format_RGB888), path, "JPG", 85);
  else if (suffix == "bmp")
    saveBmp(image, path);
  else
    throw plat::Error(QString("Für %1 ist kein Bildformat bekannt (jpg oder bmp).").arg(path));
}

}  // namespace

QImage paintScene(const QString& title, const QSize& size, int variant, const QString& subtitle) {
  QImage image = sceneImage(title, size, variant);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  titleBand(p, QRectF(0, 0, size.width(), size.height()), title, subtitle);
  return image;
}

void writePicture(const QString& path, const QString& title, const QSize& size, int variant,
                  const QString& subtitle) {
  save(paintScene(title, size, variant, subtitle), path);
}

QString previewFileName(const QString& fileName) { return "vor_" + fileName; }

void writePictureWithPreview(const QString& path, const QString& title, const QSize& size, int variant) {
  const QImage picture = paintScene(title, size, variant);
  save(picture, path);
  const QFileInfo info(path);
  // Fits the picture into 120 x 120 without distortion: 640 x 480 becomes 120 x 90.
  save(picture.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation),
       info.dir().filePath(previewFileName(info.fileName())));
}

void writeSlide(const QString& path, const QString& title, int number, const QSize& size) {
  // The slide number doubles as the variant, so successive slides go through the five scenes: 1 is
  // the sea, 5 the landscape.
  QImage image = paintScene(title, size, number);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double d = std::max(20.0, size.height() * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawEllipse(QRectF(size.width() - d * 1.2, d * 0.2, d, d));
  draw::text(p, QRectF(size.width() - d * 1.2, d * 0.2, d, d), QString::number(number), QColor(20, 28, 60),
             d * 0.55, true);
  p.end();
  save(image, path);
}

int writePanorama(const QString& folder, const QString& stripBase, const QString& extension, int width,
                  const QString& title) {
  if (width < 800 || width % 50 != 0)
    throw plat::Error(
        QString("Ein Panorama muss mindestens 800 Pixel breit sein und aus Streifen zu 50 Pixeln "
                "bestehen (Breite %1).")
            .arg(width));
  QImage image = sceneImage(title, {width, 450}, 0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Numbered posts every 400 pixels show where the view stands while it scrolls.
  for (int x = 200, n = 1; x < width; x += 400, ++n) {
    p.fillRect(QRectF(x - 2, 300, 4, 70), QColor(90, 60, 30));
    // Set in each round because draw::text() leaves its own pen behind.
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(255, 250, 230));
    p.drawRoundedRect(QRectF(x - 40, 270, 80, 34), 6, 6);
    draw::text(p, QRectF(x - 40, 270, 80, 34), QString("Punkt %1").arg(n), QColor(60, 40, 20), 16, true);
  }
  // The band covers only the first 800 pixels, which is why the scene comes from sceneImage() and
  // not from paintScene().
  titleBand(p, QRectF(0, 0, 800, 450), title, "Panorama: mit den Pfeilen unter dem Bild verschieben");
  p.end();
  const int strips = width / 50;
  // Strip k holds the columns k * 50 to k * 50 + 49, so a width of 800 gives strips 0 to 15.
  // Cutting comes last, so posts and band continue across the strip borders.
  for (int k = 0; k < strips; ++k)
    save(image.copy(k * 50, 0, 50, 450), QDir(folder).filePath(stripBase + QString::number(k) + extension));
  return strips;
}

void writeHotspotPicture(const QString& path, const QString& title, const QVector<HotspotRegion>& regions,
                         const QSize& size, int variant) {
  QImage image = paintScene(title, size, variant);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Later regions cover earlier ones where they overlap. The pen is 2 wide and the frame inset by
  // 1, so the stroke ends at the region's edge. A region 50 high allows a label of 20 pixels; from
  // 75 up it stays at 30.
  for (const HotspotRegion& r : regions) {
    p.setPen(QPen(QColor(30, 50, 150), 2));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(r.rect).adjusted(1, 1, -1, -1), 8, 8);
    draw::text(p, QRectF(r.rect).adjusted(6, 4, -6, -4), r.label, QColor(20, 30, 110),
               std::min(30.0, r.rect.height() * 0.4), true);
  }
  p.end();
  save(image, path);
}

// The frame's stroke is 2 wide and centred 3 above the lower edge: at height 60 it ends at 58,
// leaving rows 58 and 59 free. A size with a zero side gives a null image, which saveImage()
// rejects.
void writeHoverPicture(const QString& path, const QString& label, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(255, 255, 255));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size.width(), size.height());
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(255, 248, 200));
  g.setColorAt(1, QColor(250, 222, 130));
  p.setPen(QPen(QColor(170, 120, 20), 2));
  p.setBrush(g);
  // The topic page cuts off the bottom two rows; the frame stays clear of them.
  p.drawRoundedRect(r.adjusted(1, 1, -1, -3), 6, 6);
  draw::text(p, r.adjusted(6, 2, -6, -4), label, QColor(90, 50, 0), r.height() * 0.32, true);
  p.end();
  save(image, path);
}

namespace {

// Numbers start at 1 because OBJ counts that way and write3DObject() prints them unchanged.
struct Mesh {
  struct V {
    double x, y, z;
  };
  std::vector<V> vertices, normals;     // normals empty, or one per vertex
  std::vector<std::vector<int>> faces;  // 1-based vertex numbers
};

// A sphere of radius 1 in rings and segments, and a flat ring around it, both
// with normals per vertex.
Mesh planet() {
  Mesh m;
  const int rings = 14, segments = 28;
  // Gives 15 rows of 28 points from y = 1 down to y = -1; in the first and last row they coincide
  // at the pole. On a unit sphere a point is its own normal, so v goes into both lists.
  for (int r = 0; r <= rings; ++r) {
    const double t = M_PI * r / rings;
    for (int s = 0; s < segments; ++s) {
      const double p = 2 * M_PI * s / segments;
      const Mesh::V v{std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p)};
      m.vertices.push_back(v);
      m.normals.push_back(v);
    }
  }
  // s wraps around to close the sphere: at(1, 28) and at(1, 0) both give 29.
  const auto at = [&](int r, int s) { return r * segments + (s % segments) + 1; };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // Next to a pole one of a cell's two triangles would have two coinciding corners, so the top
      // row leaves out the first and the bottom row the second.
      if (r > 0) m.faces.push_back({at(r, s), at(r, s + 1), at(r + 1, s)});
      if (r < rings - 1) m.faces.push_back({at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
    }
  // The ring: two circles in a plane tilted towards the viewer, facing up.
  const double tilt = 0.45, c = std::cos(tilt), n = std::sin(tilt);
  const int base = int(m.vertices.size());
  for (int s = 0; s < segments * 2; ++s) {
    const double p = M_PI * s / segments;
    // Inner and outer points alternate, so the outer number is always the inner one plus 1. The
    // radius of 1.4 keeps the ring clear of the sphere.
    for (const double radius : {1.4, 2.1}) {
      const double x = radius * std::cos(p), z = radius * std::sin(p);
      m.vertices.push_back({x, -z * n, z * c});
      // (0, c, n) has length 1 and is perpendicular to the tilted plane, as its product with the
      // direction (0, -n, c) is 0.
      m.normals.push_back({0, c, n});
    }
  }
  for (int s = 0; s < segments * 2; ++s) {
    // base is 420 after the sphere: step 0 joins 421, 423, 424 and 422, and step 55 wraps back to
    // 421 and 422.
    const int i = base + 2 * s + 1, j = base + 2 * ((s + 1) % (segments * 2)) + 1;
    m.faces.push_back({i, j, j + 1, i + 1});
  }
  return m;
}

Mesh mesh(Shape3D shape) {
  switch (shape) {
    case Shape3D::Cube:
      return {{{-1, -1, -1},
               {1, -1, -1},
               {1, 1, -1},
               {-1, 1, -1},
               {-1, -1, 1},
               {1, -1, 1},
               {1, 1, 1},
               {-1, 1, 1}},
              {},
              {{1, 2, 3, 4}, {5, 8, 7, 6}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 8, 4}, {4, 8, 5, 1}}};
    case Shape3D::Pyramid:
      return {{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1.5, 0}},
              {},
              {{1, 2, 3, 4}, {1, 5, 2}, {2, 5, 3}, {3, 5, 4}, {4, 5, 1}}};
    case Shape3D::Planet:
      return planet();
  }
  return {};
}

}  // namespace

void write3DObject(const QString& path, const QString& name, Shape3D shape) {
  const Mesh m = mesh(shape);
  QString obj = "# 3D-Objekt: " + name + "\no " + QString(name).replace('\n', ' ') + "\n";
  const auto line = [&](const char* kind, const Mesh::V& v) {
    // arg() writes a decimal point whatever the system's locale, as OBJ needs.
    obj += QString("%1 %2 %3 %4\n").arg(kind).arg(v.x, 0, 'f', 4).arg(v.y, 0, 'f', 4).arg(v.z, 0, 'f', 4);
  };
  for (const Mesh::V& v : m.vertices) line("v", v);
  for (const Mesh::V& n : m.normals) line("vn", n);
  for (const auto& f : m.faces) {
    obj += "f";
    // Vertex and normal share one number because the two lists run parallel. The empty place
    // between the slashes is OBJ's optional texture coordinate.
    for (int i : f) obj += m.normals.empty() ? QString(" %1").arg(i) : QString(" %1//%1").arg(i);
    obj += "\n";
  }
  writeBytes(path, obj.toUtf8());
}

}  // namespace tools
