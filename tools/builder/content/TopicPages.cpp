/*
 * Builds the illustrated topic pages and a slide show, together with the pictures, text and sound
 * made for them. A page is a list of rows: the first names the background, and the others give a
 * rectangle with the tags for pointing and clicking. Pages, files and the slide show refer to each
 * other only by names inside these tags, so a name has to be changed wherever it occurs.
 * picturePage serves the pages with a drawn picture, while the panorama fills its rows by hand.
 * addTopicPages runs everything and needs ids to resolve the headwords used in the tags.
 */
#include <QFileInfo>
#include <QVector>

#include "tools/builder/Installation.h"
#include "tools/builder/content/Content.h"
#include "tools/media/Documents.h"
#include "tools/media/Pictures.h"
#include "tools/media/Sounds.h"

namespace tools::content {

namespace {

// The trailing slash lets file names be appended directly. Tags carry the bare name after "HDD:",
// without this folder.
const QString kHotspotFolder = QStringLiteral("MM_Medien/Hotspot/");

// One hotspot of a page picture: its rectangle, label, hover and click tags.
struct Spot {
  // Used twice: for the row's clickable area and for the region drawn in the picture.
  QRect rect;
  // Goes only into the picture; the row does not carry it.
  QString label;
  // Empty when pointing at the spot should show nothing.
  QString hover;
  // May hold several tags in a row, as the eagle's POP followed by SND.
  QString click;
};

// QRect's right() and bottom() name the last pixel inside, so 1 is added to get the outer edge.
// For {40, 60, 160, 120} right() is 199 and bottom() 179, which gives x from 40 to 200 and y from
// 60 to 180.
Hotspot row(const Spot& s) {
  return {.x1 = double(s.rect.left()),
          .x2 = double(s.rect.right() + 1),
          .y1 = double(s.rect.top()),
          .y2 = double(s.rect.bottom() + 1),
          .mouseMov = s.hover,
          .mouseClk = s.click};
}

// A page with one picture: the START row, then a row per hotspot; the picture shows the regions.
void picturePage(InstallationBuilder& b, const char* titel, const char* table, const char* lexikon, int sort,
                 const QVector<Spot>& spots) {
  // Derived from the page name: "TS_Alpen" gives "ts_alpen.jpg". The START tag and the file
  // written below both use it, so they cannot disagree.
  const QString file = QStringLiteral("%1.jpg").arg(QString::fromLatin1(table).toLower());
  // Titles are decoded as UTF-8 because they may hold umlauts, as in "Länder Europas". Page and
  // section names go through Latin-1 and must therefore stay plain ASCII.
  TopicPage page{.titel = QString::fromUtf8(titel),
                 .seitenname = QString::fromLatin1(table),
                 .lexikon = QString::fromLatin1(lexikon),
                 .sort = sort};
  page.rows.push_back({.zusatz = QStringLiteral("<START HDD:%1>").arg(file)});
  QVector<HotspotRegion> regions;
  // Rows and drawn regions come from the same loop, so what the user sees matches what can be
  // clicked.
  for (const Spot& s : spots) {
    page.rows.push_back(row(s));
    regions.push_back({s.rect, s.label});
  }
  b.addTopicPage(page);
  const QString title = page.titel;
  // The writer holds copies of title and regions and so does not depend on this function's locals.
  b.addFile(kHotspotFolder + file,
            [title, regions](const QString& p) { writeHotspotPicture(p, title, regions); });
}

// Writes one small labelled picture for a PIC tag. The file name must equal the one in the tag,
// since nothing here checks that they match.
void hover(InstallationBuilder& b, const char* file, const char* label) {
  const QString l = QString::fromUtf8(label);
  b.addFile(kHotspotFolder + QString::fromLatin1(file), [l](const QString& p) { writeHoverPicture(p, l); });
}

void alpsPage(InstallationBuilder& b, const Ids& ids) {
  // Gives the id as decimal text, ready to be joined into a tag.
  const auto id = [&](const char* h) { return QString::number(ids(QString::fromUtf8(h))); };
  // A pop-up shows its article's text as it stands, so it gets a plain one of
  // its own, in no section's list.
  const qint64 popUp = b.addHeadword(
      {.druckwort = QStringLiteral("Steinadler im Flug"),
       .sections = {},
       .artikel = QStringLiteral("Der Steinadler segelt ohne Flügelschlag über die Grate und späht nach "
                                 "Murmeltieren. Seine Flügel messen über zwei Meter.")});
  // The spots form a grid with columns at x 40, 230, 420 and 610 and rows at y 60 and 260. A hover
  // picture sits 10 below its box: 60 + 120 + 10 = 190, and 260 + 120 + 10 = 390. The eagle's
  // second one starts at the box's right edge, 420 + 160 = 580. Moving a box means adjusting these
  // numbers by hand.
  picturePage(b, "Die Alpen entdecken", "TS_Alpen", "kernbuch", 10,
              {{{40, 60, 160, 120},
                "Zugspitze",
                "<PIC HDD:hover_zugspitze.jpg,40,190>",
                "<L_" + id("Zugspitze") + ">"},
               {{230, 60, 160, 120},
                "Gletscher",
                "<PIC HDD:hover_gletscher.jpg,230,190>",
                "<FST \"HDD:ts_gletscher.rtf\">"},
               {{420, 60, 160, 120},
                "Steinadler",
                "<PIC HDD:hover_adler.jpg,420,190><PIC HDD:hover_ruf.jpg,580,190>",
                "<POP " + QString::number(popUp) + ",430,190><SND \"HDD:adler.wav\" \"Ruf des Adlers\">"},
               {{610, 60, 150, 120}, "Almwirtschaft", "", "<FIX " + id("Alpen") + ",380,40,400,380>"},
               {{40, 260, 160, 120},
                "Mont Blanc",
                "<PIC HDD:hover_montblanc.jpg,40,390>",
                "<TXT " + id("Mont Blanc") + ">"},
               {{230, 260, 160, 120}, "Panorama", "", "<THE TS_Panorama>"},
               {{420, 260, 160, 120},
                "Bild und Klang",
                "",
                "<PIC \"HDD:alpen.jpg\" \"Die Alpen im Sommer\"><MP3 \"HDD:alphorn.mp3\" \"Ein Alphorn\">"},
               {{610, 260, 150, 120}, "Diaschau", "", "<DIA \"Dia_Alpen\" \"Diaschau: Die Alpen\">"}});
  // One call for each hover picture named in the tags above. hover_montblanc.jpg is also used by
  // the panorama page, so it must stay even if this page drops it.
  hover(b, "hover_zugspitze.jpg", "Zugspitze, 2962 m");
  hover(b, "hover_gletscher.jpg", "Gletscher");
  hover(b, "hover_adler.jpg", "Steinadler");
  hover(b, "hover_ruf.jpg", "Klick: Ruf");
  hover(b, "hover_montblanc.jpg", "Mont Blanc, 4806 m");
  // This is the text the glacier spot opens through its FST tag.
  b.addFile("MM_Medien/Texte/ts_gletscher.rtf", [](const QString& p) {
    writeRtfDocument(p, "Gletscher der Alpen",
                     {"In den Alpen gibt es rund 4000 Gletscher.",
                      "Der größte ist der Aletschgletscher im Kanton Wallis mit über 20 Kilometern Länge.",
                      "Seit 1850 haben die Alpengletscher mehr als die Hälfte ihres Eises verloren.",
                      "Klicken Sie irgendwo auf die Seite, um diesen Text zu schließen."});
  });
}

void panoramaPage(InstallationBuilder& b, const Ids& ids) {
  const auto id = [&](const char* h) { return QString::number(ids(QString::fromUtf8(h))); };
  // Shares the section kernbuch with the Alps page, hence sort 20 next to that page's 10.
  TopicPage page{.titel = "Alpenpanorama", .seitenname = "TS_Panorama", .lexikon = "kernbuch", .sort = 20};
  // The length 2000 is given again to writePanorama below, and the two must agree. The spots' x
  // values count along this strip, so the last one, ending at 1990, still fits.
  page.rows.push_back({.zusatz = "<STRIPE HDD:pano_alpen0.jpg, LEN=2000>"});
  page.rows.push_back({.x1 = 100, .x2 = 300, .y1 = 100, .y2 = 350, .mouseClk = "<L_" + id("Alpen") + ">"});
  page.rows.push_back(
      {.x1 = 900, .x2 = 1100, .y1 = 80, .y2 = 300, .mouseClk = "<POP " + id("Zugspitze") + ",950,120>"});
  page.rows.push_back({.x1 = 1500,
                       .x2 = 1700,
                       .y1 = 60,
                       .y2 = 260,
                       .mouseMov = "<PIC HDD:hover_montblanc.jpg,600,300>",
                       .mouseClk = "<L_" + id("Mont Blanc") + ">"});
  // Leads back to the Alps page, whose Panorama spot leads here; both tags use the seitenname.
  page.rows.push_back({.x1 = 1800, .x2 = 1990, .y1 = 300, .y2 = 440, .mouseClk = "<THE TS_Alpen>"});
  b.addTopicPage(page);
  // The name without extension only serves to reach the folder: the writer takes the directory of
  // p and passes base name and extension separately. The base must fit the STRIPE tag's
  // pano_alpen0.jpg.
  b.addFile(kHotspotFolder + "pano_alpen", [](const QString& p) {
    writePanorama(QFileInfo(p).path(), "pano_alpen", ".jpg", 2000, "Alpenpanorama");
  });
}

void sectionPages(InstallationBuilder& b, const Ids& ids) {
  // Builds a whole L_ tag, while id below gives the bare number for tags that add coordinates or
  // use another command.
  const auto link = [&](const char* h) { return "<L_" + QString::number(ids(QString::fromUtf8(h))) + ">"; };
  const auto id = [&](const char* h) { return QString::number(ids(QString::fromUtf8(h))); };
  picturePage(b, "Tiere der Savanne", "TS_Savanne", "Tierlex", 10,
              {{{60, 80, 200, 150}, "Löwe", "", link("Löwe") + ""},
               {{300, 80, 200, 150}, "Elefant", "", link("Elefant")},
               {{540, 80, 200, 150}, "Stimmen", "", "<SND \"HDD:loewe.wav\" \"Ein Löwe brüllt\">"},
               {{60, 270, 200, 150}, "Storch", "", "<POP " + id("Storch") + ",300,280>"},
               {{300, 270, 200, 150}, "Pinguin", "", "<TXT " + id("Pinguin") + ">"}});
  // The last spot opens a page that belongs to another section, kernbuch; the THE tag needs only
  // the page name.
  picturePage(b, "Länder Europas", "TS_Europa", "Laenderlex", 10,
              {{{40, 60, 220, 150}, "Deutschland", "", link("Deutschland")},
               {{290, 60, 220, 150}, "Österreich", "", link("Österreich")},
               {{540, 60, 220, 150}, "Schweiz", "", link("Schweiz")},
               {{40, 250, 220, 150}, "Frankreich", "", link("Frankreich")},
               {{290, 250, 220, 150}, "Italien", "", link("Italien")},
               {{540, 250, 220, 150}, "Alpenpanorama", "", "<THE TS_Panorama>"}});
  picturePage(b, "Rund um den Computer", "TS_Computer", "Computerlex", 10,
              {{{60, 100, 200, 140}, "Computer", "", link("Computer")},
               {{300, 100, 200, 140}, "Prozessor", "", link("Prozessor")},
               {{540, 100, 200, 140}, "Internet", "", link("Internet")},
               {{300, 280, 200, 140}, "Algorithmus", "", "<FIX " + id("Algorithmus") + ",420,20,370,400>"}});
}

// The first step names the music, then eight steps show one picture each.
void slideShow(InstallationBuilder& b) {
  // places, titles and the loop bound 8 belong together; a ninth slide needs an entry in both
  // arrays and a higher bound.
  const QPoint places[] = {{0, 0},     {400, 0}, {0, 300},   {400, 300},
                           {200, 150}, {0, 0},   {400, 300}, {200, 150}};
  const char* titles[] = {"Morgen in den Bergen", "Almwiesen",      "Ein Gletscher", "Der Bergsee",
                          "Die Zugspitze",        "Das Matterhorn", "Abendrot",      "Gute Nacht"};
  std::vector<SlideStep> steps{{.aktion = 0, .datei = "HDD:dia_musik.wav"}};
  for (int i = 0; i < 8; ++i) {
    const QString file = QStringLiteral("dia%1.jpg").arg(i + 1);
    // The loop index also serves as effekt, so each slide gets a different one from 0 to 7. The
    // first slide has startHH 5 and startSS 1, the middle six have 0 and 2, and the last has 0 and
    // 20.
    steps.push_back({.aktion = 1,
                     .datei = "HDD:" + file,
                     .posX = places[i].x(),
                     .posY = places[i].y(),
                     .effekt = i,
                     .startHH = i == 0 ? 5 : 0,
                     .startSS = i == 7 ? 20 : (i == 0 ? 1 : 2)});
    const QString title = QString::fromUtf8(titles[i]);
    // Title and index are captured by value because both change with each round. The slide gets i
    // + 1, the same number as in its file name.
    b.addFile("MM_Medien/Slideshow/" + file, [title, i](const QString& p) { writeSlide(p, title, i + 1); });
  }
  // The DIA tag on the Alps page calls the show by this name.
  b.addSlideShow("Dia_Alpen", steps);
  b.addFile("MM_Medien/Slideshow/dia_musik.wav",
            [](const QString& p) { writeWav(p, SoundKind::Melody, 8000, 262); });
}

}  // namespace

void addTopicPages(InstallationBuilder& b, const Ids& ids) {
  alpsPage(b, ids);
  panoramaPage(b, ids);
  sectionPages(b, ids);
  slideShow(b);
}

}  // namespace tools::content
