/*
 * Grabs a window into an image, stores it as a PNG and answers questions about its pixels. The
 * checks take the image together with the window it came from, because a control's place is found
 * by mapping its origin into that window. The window's layout must therefore not change between
 * the grab and the check.
 */
#include "Bildschirmfoto.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegion>
#include <QSet>

namespace testbild {

QString Fotopfad(const QString& name) {
  const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/shots");
  QDir().mkpath(ordner);
  return QStringLiteral("%1/%2.png").arg(ordner, name);
}

QImage Bildschirmfoto(QWidget* fenster, const QString& name) {
  const QImage foto = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // A failed save marks the test as failed but does not stop it; the picture is still returned.
  EXPECT_TRUE(foto.save(Fotopfad(name))) << name.toStdString();
  return foto;
}

int Farben(const QImage& foto) {
  QSet<QRgb> farben;
  for (int y = 0; y < foto.height(); y += 2)
    for (int x = 0; x < foto.width(); x += 2) farben.insert(foto.pixel(x, y) | 0xFF000000u);
  return int(farben.size());
}

QImage Ausschnitt(const QImage& foto, QWidget* fenster, const QWidget& control) {
  return foto.copy(QRect(control.mapTo(fenster, QPoint(0, 0)), control.size()));
}

::testing::AssertionResult ZeigtKnopf(const QImage& foto, QWidget* fenster,
                                      const plat::PictureButton& knopf) {
  if (knopf.picture().isNull()) return ::testing::AssertionFailure() << "the button has no picture";
  const QRect ort(knopf.mapTo(fenster, QPoint(0, 0)), knopf.size());
  if (!foto.rect().contains(ort))
    return ::testing::AssertionFailure() << "the button lies outside the window";
  const QImage& soll = knopf.picture().image();
  const QImage ist = foto.copy(ort);
  // The loop below reads both images at the same coordinates, so they must be equal in size.
  if (ist.size() != soll.size())
    return ::testing::AssertionFailure() << "the button is not its picture's size";
  // Where a picture is transparent the background shows, and what the
  // container clips is not drawn; the other pixels must be drawn as they are.
  const QRegion sichtbar = knopf.visibleRegion();
  int opak = 0, falsch = 0;
  for (int y = 0; y < soll.height(); ++y)
    for (int x = 0; x < soll.width(); ++x) {
      const QRgb p = soll.pixel(x, y);
      if (qAlpha(p) != 255 || !sichtbar.contains(QPoint(x, y))) continue;
      ++opak;
      // Only opaque pixels get here, so the alpha of the screenshot's pixel is set to 255 to
      // compare the colours alone.
      if ((ist.pixel(x, y) | 0xFF000000u) != p) ++falsch;
    }
  // Without this, a button with nothing to compare would pass with 0 wrong pixels. It is also
  // reached when every opaque pixel is clipped.
  if (opak == 0) return ::testing::AssertionFailure() << "the button's picture is wholly transparent";
  if (falsch > 0)
    return ::testing::AssertionFailure()
           << falsch << " of " << opak << " pixels differ from the button's picture";
  return ::testing::AssertionSuccess();
}

}  // namespace testbild
