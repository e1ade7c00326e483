/*
 * Turns builder data into calls of the media writers: a document becomes a function to be run
 * later, and the colour rows become the style from which the window bitmaps are written.
 */
#include "tools/builder/Files.h"

#include <QColor>

#include "tools/builder/Settings.h"
#include "tools/media/BitmapWriter.h"
#include "tools/media/Documents.h"

namespace tools {

namespace {

// A missing column counts as 0, so a row without any colour columns gives black.
int field(const Row& row, const char* name) {
  for (const auto& [n, v] : row)
    if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return v.toInt();
  return 0;
}

QColor colour(const Row& row, int k) {
  return QColor(field(row, qPrintable(QStringLiteral("rot%1").arg(k))),
                field(row, qPrintable(QStringLiteral("gruen%1").arg(k))),
                field(row, qPrintable(QStringLiteral("blau%1").arg(k))));
}

}  // namespace

FileWriter rtfWriter(const QString& title, const QStringList& paragraphs) {
  // Title and paragraphs are captured by value, because the writer may run long after the caller's
  // strings are gone.
  return [title, paragraphs](const QString& path) { writeRtfDocument(path, title, paragraphs); };
}

int writeBitmaps(const QString& folder, const std::vector<Row>& farben, const QString& programTitle) {
  MediaStyle style;
  style.programTitle = programTitle;
  for (const Row& row : farben) {
    const QString section = sectionOfColourIndex(field(row, "ID"));
    // A later row for the same section replaces the earlier one; IDs without a section are passed
    // over.
    if (!section.isEmpty()) style.colours[section] = {colour(row, 1), colour(row, 2), colour(row, 3)};
  }
  return writeWindowBitmaps(folder, style);
}

}  // namespace tools
