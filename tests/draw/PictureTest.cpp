// Loading pictures from files, and the errors for missing and broken files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <random>

#include "platform/core/Error.h"
#include "platform/draw/Picture.h"
#include "platform/sys/Files.h"

using namespace plat;

namespace {

QImage checker(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  return image;
}

struct PictureFiles : ::testing::Test {
  QTemporaryDir dir;
  QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

}  // namespace

TEST_F(PictureFiles, LoadsBmpExactlyAndJpgClosely) {
  ASSERT_TRUE(checker(16, 8).save(file("karte.bmp"), "BMP"));
  ASSERT_TRUE(checker(16, 8).save(file("foto.jpg"), "JPG", 95));
  const Picture bmp = loadPicture(file("karte.bmp"));
  ASSERT_EQ(bmp.size(), QSize(16, 8));
  EXPECT_EQ(bmp.image().pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(bmp.image().pixel(5, 1), qRgb(255, 0, 0));
  EXPECT_EQ(bmp.image().format(), QImage::Format_RGB32);
  EXPECT_EQ(bmp.image().devicePixelRatio(), 1.0);

  const Picture jpg = loadPicture(file("foto.jpg"));
  ASSERT_EQ(jpg.size(), QSize(16, 8));
  EXPECT_GT(qRed(jpg.image().pixel(13, 2)), 180);  // lossy, but the squares keep their colour
  EXPECT_LT(qRed(jpg.image().pixel(1, 1)), 80);
}

// 24-bit BMPs are read directly; every width (rows padded to four bytes) and
// a cut-off file come out as the general reader gives them.
TEST_F(PictureFiles, TwentyFourBitBmpsGiveThePixelsOfTheGeneralReader) {
  std::mt19937 rng(7);
  for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(3, 2), QSize(5, 7), QSize(17, 4)}) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        image.setPixel(x, y, qRgb(rng() % 256, rng() % 256, rng() % 256));
    const QString path = file("bild.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_EQ(written.read(30).at(28), 24) << "Qt writes 24 bits per pixel";
    EXPECT_EQ(loadPicture(path).image(), image) << size.width() << " x " << size.height();
  }
  // Cut off inside the pixels: what the general reader makes of it (the rows
  // it could not read are left undefined, so only the size is compared).
  QFile whole(file("bild.bmp"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  QFile cut(file("kurz.bmp"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(bytes.left(bytes.size() - 10));
  cut.close();
  QImageReader reader(cut.fileName());
  reader.setDecideFormatFromContent(true);
  const QImage general = reader.read();
  try {
    const QImage loaded = loadPicture(cut.fileName()).image();
    EXPECT_FALSE(general.isNull());
    EXPECT_EQ(loaded.size(), general.size());
  } catch (const Error& e) {
    EXPECT_TRUE(general.isNull()) << e.what();
  }
}

TEST_F(PictureFiles, FormatComesFromTheContentNotTheName) {
  ASSERT_TRUE(checker(4, 4).save(file("eigentlich_png.bmp"), "PNG"));
  EXPECT_EQ(loadPicture(file("eigentlich_png.bmp")).size(), QSize(4, 4));
  // Qt writes no GIF: a 1 x 1 GIF with its one pixel transparent, byte by byte.
  static const char gif[] =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
      "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
      "D\x01\x00;";
  QFile out(file("bild.dat"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(gif, sizeof gif - 1);
  out.close();
  const Picture transparent = loadPicture(out.fileName());
  ASSERT_EQ(transparent.size(), QSize(1, 1));
  EXPECT_EQ(transparent.image().format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(qAlpha(transparent.image().pixel(0, 0)), 0);
}

TEST_F(PictureFiles, AMissingFileIsAnErrorNamingTheFile) {
  const QString path = file("fehlt.bmp");
  try {
    loadPicture(path);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 53);
    EXPECT_EQ(e.text(), QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(path));
  }
  // A folder is no picture file either.
  EXPECT_THROW(loadPicture(dir.path()), Error);
}

// Only a regular file up to the picture cap is read: a device, a FIFO without
// a writer (which must not block) and a larger file give German messages.
TEST_F(PictureFiles, LoadsOnlyRegularFilesUpToThePictureCap) {
  const QString fifo = file("rohr.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString big = file("gross.bmp");
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kMaxPictureFileBytes + 1));
  }
  const std::pair<QString, QString> cases[] = {
      {"/dev/zero", "„/dev/zero“ ist keine gewöhnliche Datei und kann nicht gelesen werden."},
      {fifo, "„" + fifo + "“ ist keine gewöhnliche Datei und kann nicht gelesen werden."},
      {big, "Die Datei „" + big + "“ ist zu groß (mehr als 64 MB)."},
  };
  for (const auto& [path, text] : cases) {
    SCOPED_TRACE(path.toStdString());
    try {
      loadPicture(path);
      ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), text);
    }
  }
  // A path as the programs build it: backslashes and another letter case.
  ASSERT_TRUE(checker(16, 8).save(file("Karte.bmp"), "BMP"));
  EXPECT_EQ(loadPicture(dir.path() + "\\KARTE.BMP").size(), QSize(16, 8));
}

TEST_F(PictureFiles, ABrokenFileIsAnErrorNamingTheFile) {
  QFile broken(file("kaputt.jpg"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("Dies ist kein Bild.");
  broken.close();
  try {
    loadPicture(broken.fileName());
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 481);
    EXPECT_EQ(e.text(), QStringLiteral("Die Datei „%1“ kann nicht geladen werden.").arg(broken.fileName()));
  }
}

TEST(Picture, TheEmptyPathGivesNoPicture) {
  const Picture none = loadPicture(QString());
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(none.width(), 0);
  EXPECT_EQ(none.height(), 0);
  EXPECT_TRUE(Picture().isNull());
}
