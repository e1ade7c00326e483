// The written bitmap files: every list entry in both resolution folders and in Support, as a
// loadable 24-bit BMP of its size, with visible two states and matching filter masks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/core/Error.h"
#include "tools/media/BitmapWriter.h"

namespace {

using tools::BitmapEntry;
using tools::BitmapFolder;
using tools::BitmapState;

// Writes the complete bitmap set once into a temporary folder and lets the fixture's tests read
// the files back from there. These tests walk through the bitmap list, derive partner and mask
// names from each entry and compare sizes, depth and pixels. They only read the shared folder, so
// their order does not matter. The painter tests compare pictures in memory, and the writer tests
// use temporary folders of their own.
class BitmapFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The fixture owns this object; deleting it after the last test also removes the folder with
    // all written files.
    dir_ = new QTemporaryDir;
    // The style has to be complete before the next call, which paints with it.
    style_.programTitle = "Testlexikon";
    written_ = tools::writeWindowBitmaps(dir_->path(), style_);
  }
  static void TearDownTestSuite() { delete dir_; }

  static QString path(const QString& folder, const QString& name) {
    return QDir(dir_->path()).filePath(folder + "/" + name);
  }

  static inline QTemporaryDir* dir_ = nullptr;
  static inline tools::MediaStyle style_;
  static inline int written_ = 0;
};

int bitsPerPixel(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // The colour depth is a 16-bit little-endian number at offset 28 of a BMP, so 30 bytes are
  // needed. It is read from the file because a loaded QImage may use another depth. The result -1
  // for an unreadable file can never equal 24.
  const QByteArray header = f.read(30);
  if (header.size() < 30 || !header.startsWith("BM")) return -1;
  return qFromLittleEndian<quint16>(header.constData() + 28);
}

TEST_F(BitmapFiles, EveryListedFileIsALoadable24BitBmpOfItsSize) {
  int expected = 0;
  for (const BitmapEntry& s : tools::bitmapList()) {
    // The list stays empty for an entry of any other folder, which is then neither looked for nor
    // counted. A Resolution entry counts twice, once for each size.
    QStringList folders;
    if (s.folder == BitmapFolder::Resolution) folders = {"Support_800x600", "Support_1024x768"};
    if (s.folder == BitmapFolder::Support) folders = {"Support"};
    for (const QString& folder : folders) {
      ++expected;
      const QString file = path(folder, s.name);
      QImageReader reader(file);
      ASSERT_EQ(reader.format(), "bmp") << file.toStdString();
      const QImage image = reader.read();
      ASSERT_FALSE(image.isNull()) << file.toStdString();
      EXPECT_EQ(image.size(), tools::bitmapSize(s, folder == "Support_1024x768")) << file.toStdString();
      EXPECT_EQ(bitsPerPixel(file), 24) << file.toStdString();
    }
  }
  // The loop finds missing files; comparing the totals also shows when the writer reports more
  // files than the list asks for.
  EXPECT_EQ(written_, expected);
  // Pictures that stand for design pictures are no installation files.
  EXPECT_FALSE(QFile::exists(path("Support_800x600", "design_notiz.bmp")));
  EXPECT_FALSE(QFile::exists(path("Support", "design_notiz.bmp")));
}

TEST_F(BitmapFiles, LargeFolderHoldsTheScaledSizes) {
  const QImage small(path("Support_800x600", "navi_v_a.bmp"));
  const QImage large(path("Support_1024x768", "navi_v_a.bmp"));
  EXPECT_EQ(small.size(), QSize(17, 17));
  // The factor is 1024 / 800 = 1.28, and 17 x 1.28 = 21.76 is rounded to 22.
  EXPECT_EQ(large.size(), QSize(22, 22));
  EXPECT_EQ(QImage(path("Support_1024x768", "kernbuch_oben.bmp")).width(), 1024);
}

// Share of pixels that differ clearly between two images of one size.
double differingShare(const QImage& a, const QImage& b) {
  // Both images must have the same size, since b is read at a's coordinates. Two missing files
  // both have the size 0 x 0; their share is 0 / 0, not a number, and fails any greater-than
  // check.
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      // The differences of the three channels are added: 20 in each makes 60 and does not count
      // yet, 61 does.
      if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
        ++differ;
    }
  return double(differ) / (a.width() * a.height());
}

TEST_F(BitmapFiles, PointedAtStateIsVisiblyHighlighted) {
  for (const BitmapEntry& s : tools::bitmapList()) {
    // Starting from the normal state only, each pair is compared once.
    if (s.state != BitmapState::Normal) continue;
    for (const QString folder : {"Support_800x600", "Support_1024x768"}) {
      const QImage normal(path(folder, s.name));
      const QImage pointed(path(folder, tools::partnerName(s)));
      ASSERT_EQ(normal.size(), pointed.size()) << s.name.toStdString();
      EXPECT_GT(differingShare(normal, pointed), 0.15) << folder.toStdString() << "/" << s.name.toStdString();
    }
  }
}

// The selection box ANDs the mask and ORs the icon: the mask is black exactly where the icon is
// not black, so that no background colour shows through the icon and none is lost around it.
TEST_F(BitmapFiles, FilterMasksCoverExactlyTheirIcons) {
  for (const BitmapEntry& s : tools::bitmapList()) {
    if (s.state != BitmapState::Active && s.state != BitmapState::Inactive) continue;
    // Six characters are the state letter with its underscore and extension: "auswahl_bild_a.bmp"
    // becomes "auswahl_bild_m.bmp". Both states lead to the same mask, so their icons must have
    // the same outline.
    const QString mask = s.name.left(s.name.size() - 6) + "_m.bmp";
    for (const QString folder : {"Support_800x600", "Support_1024x768"}) {
      const QImage icon = QImage(path(folder, s.name)).convertToFormat(QImage::Format_RGB32);
      const QImage m = QImage(path(folder, mask)).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(icon.size(), m.size()) << mask.toStdString();
      int shape = 0;
      for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
          // RGB32 pixels carry 0xFF in the top byte; without masking it out, black would not
          // compare equal to 0.
          const bool inIcon = (icon.pixel(x, y) & 0xFFFFFF) != 0;
          const QRgb mp = m.pixel(x, y) & 0xFFFFFF;
          EXPECT_TRUE(mp == 0 || mp == 0xFFFFFF) << mask.toStdString() << " has grey at " << x << "," << y;
          EXPECT_EQ(inIcon, mp == 0) << folder.toStdString() << "/" << s.name.toStdString() << " at " << x
                                     << "," << y;
          shape += inIcon;
        }
      // An all-black icon with an all-white mask would pass the pixel checks, so more than a tenth
      // of the area must belong to the icon.
      EXPECT_GT(shape, icon.width() * icon.height() / 10) << s.name.toStdString();
    }
  }
}

TEST(BitmapPainter, SameInputGivesTheSamePicture) {
  const tools::MediaStyle style;
  for (const char* n :
       {"ja_a.bmp", "tierlex_oben.bmp", "s_grafik.bmp", "auswahl_video_a.bmp", "schrift4.bmp"}) {
    const BitmapEntry* s = tools::findBitmap(n);
    // An unknown name gives a null pointer, which must not reach the dereferences below.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(tools::paintBitmap(*s, true, style), tools::paintBitmap(*s, true, style)) << n;
  }
}

TEST(BitmapPainter, SectionPicturesTakeTheColoursPassedIn) {
  tools::MediaStyle style;
  const QImage before = tools::paintBitmap(*tools::findBitmap("tierlex_oben.bmp"), false, style);
  const QImage mainBefore = tools::paintBitmap(*tools::findBitmap("kernbuch_oben.bmp"), false, style);
  // Only the colours of one section are replaced, so its banner must change in more than half of
  // its pixels while the main section's banner stays identical.
  style.colours.insert("Tierlex", {QColor(250, 200, 200), QColor(220, 60, 60), QColor(120, 0, 0)});
  const QImage after = tools::paintBitmap(*tools::findBitmap("tierlex_oben.bmp"), false, style);
  EXPECT_GT(differingShare(before, after), 0.5);
  EXPECT_EQ(tools::paintBitmap(*tools::findBitmap("kernbuch_oben.bmp"), false, style), mainBefore);
  // The left end of the banner is the section's third colour.
  const QColor left = after.pixelColor(0, 40);
  // The tolerance accepts 108 to 132 for the red value of 120.
  EXPECT_NEAR(left.red(), 120, 12);
  EXPECT_NEAR(left.green(), 0, 12);
}

TEST(BitmapWriter, DesignPicturesAndExtraQuizCategories) {
  QTemporaryDir dir;
  EXPECT_EQ(tools::writeDesignPictures(dir.filePath("design"), true, tools::MediaStyle()), 3);
  // 28 x 1.28 = 35.84 and 32 x 1.28 = 40.96 are rounded up. The test does not create the "design"
  // folder itself, so the writer has to.
  EXPECT_EQ(QImage(dir.filePath("design/design_auswahlpunkt.bmp")).size(), QSize(36, 41));  // 28 x 32 scaled
  tools::writeQuizCategoryBitmap(dir.path(), 17, "Musik");
  EXPECT_EQ(QImage(dir.filePath("schrift17.bmp")).size(), QSize(417, 35));
}

TEST(BitmapWriter, UnwritableTargetIsReportedInGerman) {
  QTemporaryDir dir;
  // An ordinary file stands where the target path needs a folder, so saving fails whatever rights
  // the user has.
  QFile blocker(dir.filePath("Datei"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  try {
    tools::saveBmp(QImage(4, 4, QImage::Format_RGB888), dir.filePath("Datei/bild.bmp"));
    // Reached only if saveBmp returns without throwing.
    FAIL() << "no error";
  } catch (const plat::Error& e) {
    EXPECT_TRUE(e.text().contains("konnte nicht")) << e.what();
  }
}

}  // namespace
