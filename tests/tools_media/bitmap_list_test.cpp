// The bitmap list: names the windows load are there, pairs are complete, and the sizes fit the
// places the layouts give the controls.
#include <gtest/gtest.h>

#include <QSet>

#include "tools/media/BitmapList.h"

namespace {

using tools::BitmapEntry;
using tools::BitmapFolder;
using tools::BitmapState;
using tools::findBitmap;

const BitmapEntry& entry(const char* name) {
  const BitmapEntry* s = findBitmap(name);
  if (!s) throw std::runtime_error(std::string("not in the list: ") + name);
  return *s;
}

TEST(BitmapList, NamesAreUniqueBmpFilesWithSizes) {
  QSet<QString> seen;
  for (const BitmapEntry& s : tools::bitmapList()) {
    EXPECT_TRUE(s.name.endsWith(".bmp")) << s.name.toStdString();
    EXPECT_FALSE(seen.contains(s.name.toLower())) << "twice: " << s.name.toStdString();
    seen.insert(s.name.toLower());
    EXPECT_GT(s.width, 0) << s.name.toStdString();
    EXPECT_GT(s.height, 0) << s.name.toStdString();
  }
}

TEST(BitmapList, EveryTwoStateButtonHasBothPicturesOfOneSize) {
  for (const BitmapEntry& s : tools::bitmapList()) {
    if (s.state != BitmapState::Normal && s.state != BitmapState::Pointed) continue;
    const QString other = tools::partnerName(s);
    const BitmapEntry* partner = findBitmap(other);
    ASSERT_NE(partner, nullptr) << s.name.toStdString() << " lacks " << other.toStdString();
    EXPECT_EQ(partner->name, other) << "letter case of " << other.toStdString();
    EXPECT_NE(partner->state, s.state);
    EXPECT_EQ(QSize(partner->width, partner->height), QSize(s.width, s.height)) << s.name.toStdString();
    EXPECT_EQ(partner->folder, s.folder);
  }
}

TEST(BitmapList, NamesTheWindowsLoadAreListed) {
  // A sample from every window, written as the windows write them.
  const char* names[] = {"menubalken.bmp",
                         "navi_v_a.bmp",
                         "navi_v_b.bmp",
                         "ja_a.bmp",
                         "nein_b.bmp",
                         "info_akzeptieren_a.bmp",
                         "cd_wiederholen_b.bmp",
                         "cd_abbrechen_a.bmp",
                         "cd_bilder_b.bmp",
                         "navi_min_a.bmp",
                         "navi_min_b.bmp",
                         "kernbuch_oben.bmp",
                         "menu_2A.bmp",
                         "menu_5B.bmp",
                         "navi_zurueck_a.bmp",
                         "navi_verlauf_b.bmp",
                         "navi_vor_a.bmp",
                         "navi_start_b.bmp",
                         "edit_kopieren_a.bmp",
                         "p_play_a.bmp",
                         "p_pause_b.bmp",
                         "p_stop_a.bmp",
                         "kernbuch_lexikon_a.bmp",
                         "kernbuch_auswahl_b.bmp",
                         "kernbuch_eingabefeld.bmp",
                         "trennlinie.bmp",
                         "pfeil_oben_a.bmp",
                         "pfeil_unten_b.bmp",
                         "pfeil_gml_weg.bmp",
                         "pfeil_gml_her.bmp",
                         "symbol_dia.bmp",
                         "symbol_zusatztext.bmp",
                         "symbol_sound.bmp",
                         "symbol_video.bmp",
                         "symbol_3d.bmp",
                         "edit_v_a.bmp",
                         "edit_n_a.bmp",
                         "edit_f_b.bmp",
                         "edit_k_a.bmp",
                         "edit_u_b.bmp",
                         "edit_groesser_a.bmp",
                         "edit_kleiner_b.bmp",
                         "edit_drucken_a.bmp",
                         "edit_speichern_b.bmp",
                         "edit_farbe1.bmp",
                         "edit_farbe4.bmp",
                         "gliederung.bmp",
                         "medien_a.bmp",
                         "medien_n.bmp",
                         "internetlinks_b.bmp",
                         "internetlinks_n.bmp",
                         "sonstiges.bmp",
                         "bilder_kaestchen.bmp",
                         "auswahl_bild_m.bmp",
                         "auswahl_3D_a.bmp",
                         "auswahl_aktuell_b.bmp",
                         "suche_starten_a.bmp",
                         "speichern_b.bmp",
                         "drucken_a.bmp",
                         "seite_vor_b.bmp",
                         "seite_zurueck_a.bmp",
                         "r_loeschen_a.bmp",
                         "r_alleloeschen_b.bmp",
                         "r_zusammensetzen_a.bmp",
                         "r_speichern_b.bmp",
                         "r_drucken_a.bmp",
                         "themenseite_oben.bmp",
                         "menu_zurueck_a.bmp",
                         "pfeil_links_b.bmp",
                         "pfeil_rechts_a.bmp",
                         "quiz_oben.bmp",
                         "menu_start_a.bmp",
                         "menu_stop_b.bmp",
                         "weiter_a.bmp",
                         "q_punkt.bmp",
                         "q_kreuz.bmp",
                         "q_haken.bmp",
                         "schrift1.bmp",
                         "s_oben.bmp",
                         "s_menubalken.bmp",
                         "navi_update_b.bmp",
                         "s_suche.bmp",
                         "s_eingabefeld.bmp",
                         "s_finden_a.bmp",
                         "s_grafik.bmp",
                         "s_themen.bmp",
                         "s_lexika.bmp",
                         "s_lexikon_0_a.bmp",
                         "s_lexikon_9_b.bmp",
                         "s_wasgeschah.bmp",
                         "s_quiz.bmp",
                         "s_zumquiz.bmp",
                         "s_kalenderblatt.bmp",
                         "kalendarium_oben.bmp",
                         "start.bmp"};
  for (const char* n : names) EXPECT_NE(findBitmap(n), nullptr) << n;
  // The media filter writes the 3D mask in lower case; the path mapper finds the one file.
  ASSERT_NE(findBitmap("auswahl_3d_m.bmp"), nullptr);
  EXPECT_EQ(findBitmap("auswahl_3d_m.bmp")->name, "auswahl_3D_m.bmp");
  EXPECT_EQ(findBitmap("nicht_vorhanden.bmp"), nullptr);
}

TEST(BitmapList, EverySectionHasItsSixPictures) {
  // Prefix of the section's pictures and prefix of its section button (English and foreign
  // words take the main section's button).
  const struct {
    const char* prefix;
    const char* button;
  } sections[] = {{"kernbuch_", "kernbuch_"},     {"computerlex_", "computerlex_"},
                  {"englischlex_", "kernbuch_"},  {"fremdwoerterlex_", "kernbuch_"},
                  {"laenderlex_", "laenderlex_"}, {"personenlex_", "personenlex_"},
                  {"tierlex_", "tierlex_"},       {"medizinlex_", "medizinlex_"},
                  {"boersenlex_", "boersenlex_"}, {"olympialex_", "olympialex_"}};
  for (const auto& s : sections) {
    const QString p = s.prefix, q = s.button;
    for (const QString& n : {p + "oben.bmp", q + "lexikon_a.bmp", q + "lexikon_b.bmp", p + "auswahl_a.bmp",
                             p + "auswahl_b.bmp", p + "eingabefeld.bmp"})
      EXPECT_NE(findBitmap(n), nullptr) << n.toStdString();
  }
  EXPECT_EQ(findBitmap("englischlex_lexikon_a.bmp"), nullptr);
  EXPECT_EQ(findBitmap("fremdwortlex_oben.bmp"), nullptr);
}

TEST(BitmapList, LargeFolderIsScaledSupportFolderIsNot) {
  EXPECT_EQ(tools::bitmapSize(entry("menubalken.bmp"), false), QSize(800, 18));
  EXPECT_EQ(tools::bitmapSize(entry("menubalken.bmp"), true), QSize(1024, 23));
  EXPECT_EQ(tools::bitmapSize(entry("navi_v_a.bmp"), true), QSize(22, 22));  // 21.76 rounded
  EXPECT_EQ(tools::bitmapSize(entry("start.bmp"), true), tools::bitmapSize(entry("start.bmp"), false));
  EXPECT_EQ(entry("start.bmp").folder, BitmapFolder::Support);
  EXPECT_EQ(entry("schrift2.bmp").folder, BitmapFolder::Support);
}

// The heights of banner and menu bar decide where a page's content begins: the topic page puts
// its picture at 112 and its buttons on the menu bar at 93.75 (120 at 1024 x 768).
TEST(BitmapList, TopBandHoldsTheButtonRowOfThePages) {
  for (const char* banner : {"kernbuch_oben.bmp", "themenseite_oben.bmp", "quiz_oben.bmp", "s_oben.bmp"}) {
    const BitmapEntry& b = entry(banner);
    const int barTop = b.height, barBottom = b.height + entry("menubalken.bmp").height;
    EXPECT_EQ(barBottom, 112) << banner;
    EXPECT_LE(barTop, 94) << banner;
    EXPECT_GE(barBottom, 93.75 + entry("navi_v_a.bmp").height) << banner;
    EXPECT_EQ(tools::bitmapSize(b, true).height(), 120) << banner;
    EXPECT_EQ(b.width, 800) << banner;
  }
}

// The menu buttons stand side by side from x 192.96 on: each must end where the next begins.
TEST(BitmapList, MenuButtonsFitBetweenTheirPlaces) {
  const double lefts[] = {192.96, 274.21, 331.25, 397.65, 630.6};
  const char* buttons[] = {"menu_2A.bmp", "menu_3A.bmp", "menu_4A.bmp", "menu_5A.bmp"};
  for (int i = 0; i < 4; ++i) EXPECT_LE(lefts[i] + entry(buttons[i]).width, lefts[i + 1] + 0.5) << buttons[i];
  // The row of small buttons: back, history, forward at 630.6, 647.65, 664.84; start, minimise,
  // close at 748.5, 765.62, 782.81, the last ending inside the 800-pixel window.
  EXPECT_LE(630.6 + entry("navi_zurueck_a.bmp").width, 647.65 + 0.1);
  EXPECT_LE(748.5 + entry("navi_start_a.bmp").width, 765.62 + 0.1);
  EXPECT_LE(782.81 + entry("navi_v_a.bmp").width, 800.0);
}

// The headword column is 156.25 pixels wide: its buttons, field and arrows stay inside it, and
// the list rows end 2 pixels left of the arrows at 135.93.
TEST(BitmapList, HeadwordColumnPicturesFitTheColumn) {
  for (const char* n :
       {"kernbuch_lexikon_a.bmp", "tierlex_auswahl_a.bmp", "kernbuch_eingabefeld.bmp", "trennlinie.bmp"})
    EXPECT_LE(7.81 + entry(n).width, 156.25) << n;
  EXPECT_LE(135.93 + entry("pfeil_oben_a.bmp").width, 156.25);
  EXPECT_LE(147.65 + entry("kernbuch_lexikon_a.bmp").height, 168.75 + 0.5);  // btn_Suche below it
  EXPECT_LE(189.84 + entry("kernbuch_eingabefeld.bmp").height, 215.62);      // Trennlinie1 below it
  // The search field starts 50 pixels in and is 4.68 pixels lower than the frame.
  EXPECT_GT(entry("kernbuch_eingabefeld.bmp").width - 39.06, 50.0);
}

// Thirteen editor buttons of the first one's width end at the editor's right edge, which lies at
// the page arrows' right edge; they must start right of the article page's left edge.
TEST(BitmapList, EditorButtonsFitTheEditorBar) {
  const double editorRight = 618.75 + entry("pfeil_oben_a.bmp").width;
  EXPECT_GT(editorRight - 13 * entry("edit_n_a.bmp").width, 156.25);
  EXPECT_LE(entry("edit_n_a.bmp").height, entry("menubalken.bmp").height);
  EXPECT_LE(782.5 + entry("edit_v_a.bmp").width, 800.0);
}

// The selection box (137 x 21) shows "Auswahl" and up to seven icons one slot apart.
TEST(BitmapList, SelectionBoxHoldsSevenIcons) {
  const BitmapEntry& icon = entry("auswahl_bild_a.bmp");
  const double wordWidth = 40;  // "Auswahl" in 8.25 point MS Sans Serif
  EXPECT_LE((1.56 + icon.width) * 7 + wordWidth + icon.width, 137.0);
  EXPECT_LE(1.5 + icon.height, 21.0);
}

// The extra column's headings span the column (643.75 to 800) and the thumbnail boxes stand
// 11.71 pixels apart.
TEST(BitmapList, ExtraColumnPicturesFitTheColumn) {
  for (const char* n :
       {"gliederung.bmp", "medien_a.bmp", "medien_n.bmp", "internetlinks_b.bmp", "sonstiges.bmp"})
    EXPECT_LE(entry(n).width, 156.25) << n;
  EXPECT_LE(entry("bilder_kaestchen.bmp").width, 11.71);
  EXPECT_LE(entry("symbol_sound.bmp").width, 660.93 - 650);  // symbol before the row text
}

}  // namespace
