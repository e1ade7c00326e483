// Picture writers for the media tree MM_Medien: scenes drawn with a title (Bilder, Slideshow,
// Quiz\Bilder) with their "vor_" previews, panoramas cut into strips and topic-page pictures
// with visible hotspot regions and hover pictures (Hotspot), and 3D objects (3DObjekte).
// The same arguments give the same file. Failures throw plat::Error.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace tools {

// A scene (sky, land or sea, shapes; `variant` picks one of several) with the title in a band
// at its foot and an optional second line.
QImage paintScene(const QString& title, const QSize& size, int variant, const QString& subtitle = {});

// Writes a scene as ".jpg"/".jpeg" (quality 85) or ".bmp" (24 bits), chosen by the file's suffix.
void writePicture(const QString& path, const QString& title, const QSize& size = {400, 300}, int variant = 0,
                  const QString& subtitle = {});

// The preview file's name the extra column loads for a picture: "vor_" in front of its name.
QString previewFileName(const QString& fileName);

// Writes the picture and, in the same folder, its preview (the same scene, longest side 120).
void writePictureWithPreview(const QString& path, const QString& title, const QSize& size = {400, 300},
                             int variant = 0);

// A slide of a slide show: a scene with the slide's number in a corner.
void writeSlide(const QString& path, const QString& title, int number, const QSize& size = {400, 300});

// A panorama `width` pixels wide and 450 high, cut into strips 50 pixels wide named
// stripBase & k & extension (k = 0, 1, ...) in folder, as a STRIPE page tag names them
// ("<STRIPE HDD:" & stripBase & "0" & extension & ", LEN=" & width & ">").
// width must be a multiple of 50 and at least 800. Returns the number of strips.
int writePanorama(const QString& folder, const QString& stripBase, const QString& extension, int width,
                  const QString& title);

// A clickable region of a topic page, in pixels of its picture.
struct HotspotRegion {
  QRect rect;
  QString label;
};

// A topic-page picture (800 x 450 unless told) on a scene whose regions are drawn as framed,
// labelled areas.
void writeHotspotPicture(const QString& path, const QString& title, const QVector<HotspotRegion>& regions,
                         const QSize& size = {800, 450}, int variant = 0);

// A small hover picture with a label, shown while the pointer rests on a region.
void writeHoverPicture(const QString& path, const QString& label, const QSize& size = {140, 70});

// Planet: a ringed planet of some six hundred faces with smooth normals.
enum class Shape3D { Cube, Pyramid, Planet };

// A 3D object for the outside viewer, in the Wavefront OBJ text form (vertices "v x y z",
// normals "vn x y z" where the shape is smooth, faces "f a b c" or "f a//n b//n c//n"), with
// the object's name as a comment and object line, UTF-8.
void write3DObject(const QString& path, const QString& name, Shape3D shape);

}  // namespace tools
