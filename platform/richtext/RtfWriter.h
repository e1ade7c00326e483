// Writes a QTextDocument, or a range of it, as an RTF document in Windows-1252 with a font and
// a colour table; every character outside ASCII is escaped, so the result is plain ASCII.
// What it writes, readRtf reads back with the same formatting.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace plat {

// Paper size and margins in twips, written as \paperw, \paperh, \margl ... (0: not written).
struct RtfPageSetup {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

QByteArray writeRtf(const QTextDocument& doc, const RtfPageSetup& page = {});
// The text between two document positions. An empty range gives a document without text.
QByteArray writeRtf(const QTextDocument& doc, int from, int to);

}  // namespace plat
