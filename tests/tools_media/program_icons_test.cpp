// The programs' icons: every size in the programs' resources, each the
// drawing tool's own output, square, with transparent corners and a drawn
// middle.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "tools/media/ProgramIcons.h"

namespace {

TEST(ProgramIcons, TheResourcesHoldTheDrawnIconsAtEverySize) {
  for (const tools::ProgramIcon which : {tools::ProgramIcon::Lexikon, tools::ProgramIcon::Service})
    for (const int size : tools::programIconSizes()) {
      const QString name =
          QStringLiteral(":/Programmsymbole/%1_%2.png").arg(tools::programIconStem(which)).arg(size);
      QImage stored(name);
      // Stops at a missing resource, because the pixel reads below need an image.
      ASSERT_FALSE(stored.isNull()) << name.toStdString();
      EXPECT_EQ(stored.size(), QSize(size, size));
      // A fixed format gives plain alpha values, and the comparison with the painted icon then
      // does not hinge on how the PNG was decoded.
      stored = stored.convertToFormat(QImage::Format_ARGB32);
      EXPECT_EQ(qAlpha(stored.pixel(0, 0)), 0) << "corner of " << name.toStdString();
      QSet<QRgb> colours;
      // Samples the middle half of the centre row, for size 64 the columns 16 to 47 of row 32. An
      // empty or single-coloured icon yields too few colours.
      for (int x = size / 4; x < size * 3 / 4; ++x) colours.insert(stored.pixel(x, size / 2));
      EXPECT_GT(colours.size(), 2) << name.toStdString();
      EXPECT_EQ(stored, tools::paintProgramIcon(which, size))
          << "rewrite apps/icons with Programmsymbole_Erstellen";
    }
  EXPECT_NE(tools::paintProgramIcon(tools::ProgramIcon::Lexikon, 64),
            tools::paintProgramIcon(tools::ProgramIcon::Service, 64));
}

}  // namespace
