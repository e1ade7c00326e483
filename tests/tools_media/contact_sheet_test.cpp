// Renders a contact sheet of typical bitmaps (both states, both sizes) for a look by eye:
// /tmp/tools_media_sheet.png (1024 x 768 sizes) and /tmp/tools_media_sheet_800.png.
#include <gtest/gtest.h>

#include <QPainter>

#include "common/Bildschirmfoto.h"
#include "tools/media/BitmapPainter.h"
#include "tools/media/Drawing.h"

namespace {

// Lays the bitmaps out in rows, small ones enlarged, each with its name under it.
QImage sheetOf(const QStringList& names, bool large, int zoom) {
  // One style serves the whole sheet, so bitmaps differ by name and size, not by style.
  tools::MediaStyle style;
  style.programTitle = "Lexikon 2024";
  // The canvas has a fixed size and only its height is trimmed at the end. Painting below 2600 is
  // clipped without an error, so a much longer name list needs a taller canvas.
  QImage sheet(1400, 2600, QImage::Format_RGB32);
  sheet.fill(QColor(210, 210, 210));
  QPainter p(&sheet);
  // x and y are the top left corner for the next bitmap; rowHeight is the tallest scaled image
  // placed in the current row so far.
  int x = 10, y = 10, rowHeight = 0;
  for (const QString& name : names) {
    const tools::BitmapEntry* entry = tools::findBitmap(name);
    // An unknown name fails the test but does not end the loop. Nothing has moved x yet, so the
    // remaining bitmaps close up without a hole.
    if (!entry) {
      ADD_FAILURE() << name.toStdString();
      continue;
    }
    QImage image = tools::paintBitmap(*entry, large, style);
    // Narrow bitmaps grow by whole factors without smoothing, which keeps their pixels sharp. Wide
    // ones shrink to 60 percent, so 1024 becomes 614. Widths from 400 to 680 stay as they are.
    if (image.width() < 400)
      image = image.scaled(image.size() * zoom);
    else if (image.width() > 680)
      image = image.scaled(image.size() * 0.6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The wrap is decided before drawing, with the scaled width: at x = 900 an image 614 wide
    // would end at 1514, beyond 1390, and starts a new row. The extra 22 pixels hold the caption,
    // which reaches 18 below its image.
    if (x + image.width() > sheet.width() - 10) {
      x = 10;
      y += rowHeight + 22;
      rowHeight = 0;
    }
    p.drawImage(x, y, image);
    p.setPen(Qt::black);
    p.setFont(tools::draw::font(11));
    p.drawText(QRect(x, y + image.height() + 2, std::max(image.width(), 120), 16), Qt::AlignLeft, name);
    // The step is at least 142, while a caption box of a narrow image is 120 wide, so neighbouring
    // names do not run into each other.
    x += std::max(image.width(), 130) + 12;
    rowHeight = std::max(rowHeight, image.height());
  }
  p.end();
  // The 30 pixels below the last row leave room for its caption. The minimum keeps the copy inside
  // the canvas, because QImage::copy would pad the excess with empty pixels.
  return sheet.copy(0, 0, sheet.width(), std::min(sheet.height(), y + rowHeight + 30));
}

TEST(ContactSheet, RendersTypicalBitmapsIntoOnePng) {
  // The order counts: the small sheet takes the first 52 names, up to cd_bilder_b.bmp. The eight
  // from menubalken.bmp on appear on the large sheet only, so a name inserted further up pushes
  // another one off the small sheet.
  const QStringList names = {"ja_a.bmp",
                             "ja_b.bmp",
                             "suche_starten_a.bmp",
                             "suche_starten_b.bmp",
                             "navi_v_a.bmp",
                             "navi_v_b.bmp",
                             "navi_zurueck_a.bmp",
                             "navi_verlauf_b.bmp",
                             "navi_start_a.bmp",
                             "navi_min_a.bmp",
                             "navi_update_a.bmp",
                             "menu_2A.bmp",
                             "menu_2B.bmp",
                             "menu_4A.bmp",
                             "tierlex_lexikon_a.bmp",
                             "tierlex_lexikon_b.bmp",
                             "kernbuch_auswahl_a.bmp",
                             "kernbuch_eingabefeld.bmp",
                             "pfeil_oben_a.bmp",
                             "pfeil_unten_b.bmp",
                             "pfeil_links_a.bmp",
                             "p_play_a.bmp",
                             "p_pause_b.bmp",
                             "p_stop_a.bmp",
                             "edit_f_a.bmp",
                             "edit_k_b.bmp",
                             "edit_u_a.bmp",
                             "edit_groesser_a.bmp",
                             "edit_drucken_a.bmp",
                             "edit_speichern_a.bmp",
                             "edit_kopieren_a.bmp",
                             "edit_farbe2.bmp",
                             "symbol_sound.bmp",
                             "symbol_video.bmp",
                             "symbol_3d.bmp",
                             "symbol_dia.bmp",
                             "symbol_zusatztext.bmp",
                             "bilder_kaestchen.bmp",
                             "pfeil_gml_weg.bmp",
                             "auswahl_bild_a.bmp",
                             "auswahl_internetlink_b.bmp",
                             "auswahl_3D_m.bmp",
                             "gliederung.bmp",
                             "medien_b.bmp",
                             "r_zusammensetzen_a.bmp",
                             "r_zusammensetzen_b.bmp",
                             "s_lexikon_2_a.bmp",
                             "s_lexikon_2_b.bmp",
                             "q_punkt.bmp",
                             "q_kreuz.bmp",
                             "q_haken.bmp",
                             "cd_bilder_b.bmp",
                             "menubalken.bmp",
                             "s_wasgeschah.bmp",
                             "s_kalenderblatt.bmp",
                             "schrift3.bmp",
                             "personenlex_oben.bmp",
                             "kalendarium_oben.bmp",
                             "s_grafik.bmp",
                             "start.bmp"};
  const QImage large = sheetOf(names, true, 2);
  // A failed save ends the test here, before the second sheet is drawn. Failures counted inside
  // sheetOf do not, so a sheet with a name left out is still written.
  ASSERT_TRUE(large.save(testbild::Fotopfad(QStringLiteral("tools_media_sheet")), "PNG"));
  // The 800 x 600 sizes, three times enlarged: the small captions must stay legible.
  const QImage small = sheetOf(names.mid(0, 52), false, 3);
  ASSERT_TRUE(small.save(testbild::Fotopfad(QStringLiteral("tools_media_sheet_800")), "PNG"));
}

}  // namespace
