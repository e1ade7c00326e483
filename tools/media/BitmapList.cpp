#include "tools/media/BitmapList.h"

#include <QHash>
#include <cmath>

namespace tools {
namespace {

using List = std::vector<BitmapEntry>;
using K = BitmapKind;
using G = Glyph;

struct Section {
  const char* key;
  const char* prefix;     // bitmap prefix of the section
  const char* title;      // German name on its banner and section button
  bool ownSectionButton;  // English and foreign words take the main section's section button
};

const Section kSections[] = {
    {"Kernbuch", "kernbuch_", "Allgemeines Lexikon", true},
    {"Computerlex", "computerlex_", "Computerlexikon", true},
    {"Englischlex", "englischlex_", "Englisch-Wörterbuch", false},
    {"Fremdwortlex", "fremdwoerterlex_", "Fremdwörterlexikon", false},
    {"Laenderlex", "laenderlex_", "Länderlexikon", true},
    {"Personenlex", "personenlex_", "Personenlexikon", true},
    {"Tierlex", "tierlex_", "Tierlexikon", true},
    {"Medizinlex", "medizinlex_", "Medizinlexikon", true},
    {"Boersenlex", "boersenlex_", "Börsenlexikon", true},
    {"Olympialex", "olympialex_", "Olympia-Lexikon", true},
};

void add(List& l, const QString& name, BitmapFolder folder, int w, int h, K kind, BitmapState state, G glyph,
         const QString& caption = {}, const QString& section = {}, unsigned tint = 0) {
  l.push_back({name, folder, w, h, kind, state, glyph, caption, section, tint});
}

// A picture in both resolution folders.
void one(List& l, const QString& name, int w, int h, K kind, G glyph, const QString& caption = {},
         const QString& section = {}, unsigned tint = 0) {
  add(l, name, BitmapFolder::Resolution, w, h, kind, BitmapState::Single, glyph, caption, section, tint);
}

// A two-state button: stem + "_a.bmp" (normal) and stem + "_b.bmp" (pointed at).
void pair(List& l, const QString& stem, int w, int h, K kind, G glyph, const QString& caption = {},
          const QString& section = {}, const QString& normal = "_a.bmp", const QString& pointed = "_b.bmp") {
  add(l, stem + normal, BitmapFolder::Resolution, w, h, kind, BitmapState::Normal, glyph, caption, section);
  add(l, stem + pointed, BitmapFolder::Resolution, w, h, kind, BitmapState::Pointed, glyph, caption, section);
}

// Frame of every dialog and the bars of the pages.
void frame(List& l) {
  one(l, "menubalken.bmp", 800, 18, K::Bar, G::None);
  pair(l, "navi_v", 17, 17, K::BarButton, G::Close);
  // frm_Info, frm_Beenden
  pair(l, "ja", 62, 23, K::Button, G::None, "Ja");
  pair(l, "nein", 62, 23, K::Button, G::None, "Nein");
  // frm_Info_Auswahl
  pair(l, "info_akzeptieren", 62, 23, K::Button, G::None, "Okay");
  // frm_CD_Suchen
  pair(l, "cd_wiederholen", 77, 23, K::Button, G::None, "Wiederholen");
  pair(l, "cd_abbrechen", 77, 23, K::Button, G::None, "Abbrechen");
  pair(l, "cd_bilder", 77, 23, K::Button, G::None, "Keine Bilder");
  // Minimise picture of the pages frm_Kernbuch, frm_HotSpot, frm_Startseite, frm_QuizFrage
  pair(l, "navi_min", 17, 17, K::BarButton, G::Minimise);
}

// frm_Kernbuch: top band, headword column, article page, editor bar, media window templates.
void mainWindow(List& l) {
  for (const Section& s : kSections) {
    const QString p = s.prefix;
    one(l, p + "oben.bmp", 800, 94, K::Banner, G::None, QString::fromUtf8(s.title), s.key);
    if (s.ownSectionButton)
      pair(l, p + "lexikon", 141, 21, K::Button, G::Menu, QString::fromUtf8(s.title), s.key);
    pair(l, p + "auswahl", 141, 21, K::Button, G::Menu, "Suchen", s.key);
    one(l, p + "eingabefeld.bmp", 141, 22, K::Field, G::None, "Suchwort", s.key);
  }
  // Menu bar buttons: btn_Menu(1) to btn_Menu(4) at x 192.96, 274.21, 331.25, 397.65.
  pair(l, "menu_2", 81, 17, K::BarButton, G::None, "Artikel", {}, "A.bmp", "B.bmp");
  pair(l, "menu_3", 57, 17, K::BarButton, G::None, "Extras", {}, "A.bmp", "B.bmp");
  pair(l, "menu_4", 66, 17, K::BarButton, G::None, "Themen", {}, "A.bmp", "B.bmp");
  pair(l, "menu_5", 50, 17, K::BarButton, G::None, "Hilfe", {}, "A.bmp", "B.bmp");
  // Navigation buttons (also frm_HotSpot) and the start-page button.
  pair(l, "navi_zurueck", 17, 17, K::BarButton, G::Left);
  pair(l, "navi_verlauf", 17, 17, K::BarButton, G::History);
  pair(l, "navi_vor", 17, 17, K::BarButton, G::Right);
  pair(l, "navi_start", 17, 17, K::BarButton, G::Home);
  // Floating media windows (also frm_HotSpot; play, pause and stop also frm_Video).
  pair(l, "edit_kopieren", 15, 17, K::BarButton, G::Copy);
  pair(l, "p_play", 45, 17, K::Button, G::Play);
  pair(l, "p_pause", 45, 17, K::Button, G::Pause);
  pair(l, "p_stop", 45, 17, K::Button, G::Stop);
  // Headword column; the arrows also serve the article page, frm_Artikel, frm_Speichern,
  // frm_Lesezeichen, frm_Referate_Assistent, frm_Startseite and frm_Kalendarium.
  one(l, "trennlinie.bmp", 141, 2, K::Separator, G::None);
  pair(l, "pfeil_oben", 15, 14, K::Button, G::Up);
  pair(l, "pfeil_unten", 15, 15, K::Button, G::Down);
  // Symbols of the media kinds in the media rows.
  one(l, "symbol_dia.bmp", 10, 10, K::Symbol, G::SlideShow);
  one(l, "symbol_zusatztext.bmp", 10, 10, K::Symbol, G::Text);
  one(l, "symbol_sound.bmp", 10, 10, K::Symbol, G::Sound);
  one(l, "symbol_video.bmp", 10, 10, K::Symbol, G::Video);
  one(l, "symbol_3d.bmp", 10, 10, K::Symbol, G::Object3D);
  // Arrows that hide and show the extra column (the media page's close arrow too).
  one(l, "pfeil_gml_weg.bmp", 12, 12, K::Symbol, G::HideColumn);
  one(l, "pfeil_gml_her.bmp", 12, 12, K::Symbol, G::ShowColumn);
  // Article editor bar (the formatting buttons also frm_Referate_Assistent).
  pair(l, "edit_v", 17, 17, K::BarButton, G::Close);
  pair(l, "edit_n", 11, 17, K::BarButton, G::Plain);
  pair(l, "edit_f", 11, 17, K::BarButton, G::Bold);
  pair(l, "edit_k", 11, 17, K::BarButton, G::Italic);
  pair(l, "edit_u", 11, 17, K::BarButton, G::Underline);
  pair(l, "edit_groesser", 11, 17, K::BarButton, G::Bigger);
  pair(l, "edit_kleiner", 11, 17, K::BarButton, G::Smaller);
  pair(l, "edit_drucken", 11, 17, K::BarButton, G::Print);
  pair(l, "edit_speichern", 11, 17, K::BarButton, G::Save);
  one(l, "edit_farbe1.bmp", 11, 17, K::BarButton, G::Swatch, {}, {}, 0x0000FF);
  one(l, "edit_farbe2.bmp", 11, 17, K::BarButton, G::Swatch, {}, {}, 0x00FF00);
  one(l, "edit_farbe3.bmp", 11, 17, K::BarButton, G::Swatch, {}, {}, 0xFF0000);
  one(l, "edit_farbe4.bmp", 11, 17, K::BarButton, G::Swatch, {}, {}, 0x000000);
}

// frm_Kernbuch: headings of the extra column, picture boxes and the selection box icons
// (the masks also frm_Filtern).
void extraColumn(List& l) {
  one(l, "gliederung.bmp", 156, 16, K::Heading, G::None, "Gliederung");
  pair(l, "medien", 156, 16, K::Heading, G::Right, "Medien");
  one(l, "medien_n.bmp", 156, 16, K::Heading, G::None, "Medien");
  pair(l, "internetlinks", 156, 16, K::Heading, G::Right, "Internetlinks");
  one(l, "internetlinks_n.bmp", 156, 16, K::Heading, G::None, "Internetlinks");
  one(l, "sonstiges.bmp", 156, 16, K::Heading, G::None, "Sonstiges");
  one(l, "bilder_kaestchen.bmp", 10, 10, K::Symbol, G::Box);
  const struct {
    const char* stem;
    G glyph;
  } icons[] = {{"auswahl_bild", G::Picture},    {"auswahl_sound", G::Sound},
               {"auswahl_video", G::Video},     {"auswahl_3D", G::Object3D},
               {"auswahl_zusatztext", G::Text}, {"auswahl_internetlink", G::Internet},
               {"auswahl_aktuell", G::Current}};
  // 10 wide: seven slots of icon width + 1.56 after the word "Auswahl" must fit the 137-pixel box.
  for (const auto& i : icons) {
    const QString stem = i.stem;
    add(l, stem + "_m.bmp", BitmapFolder::Resolution, 10, 12, K::FilterIcon, BitmapState::Mask, i.glyph);
    add(l, stem + "_a.bmp", BitmapFolder::Resolution, 10, 12, K::FilterIcon, BitmapState::Active, i.glyph);
    add(l, stem + "_b.bmp", BitmapFolder::Resolution, 10, 12, K::FilterIcon, BitmapState::Inactive, i.glyph);
  }
}

// frm_Suchen, frm_Spezielle_Suche, frm_Filtern, frm_Speichern, frm_Drucken, frm_Kalendarium,
// frm_Referate_Assistent.
void dialogs(List& l) {
  pair(l, "suche_starten", 77, 23, K::Button, G::None, "Suche starten");
  pair(l, "speichern", 77, 23, K::Button, G::None, "Speichern");
  pair(l, "drucken", 77, 23, K::Button, G::None, "Drucken");
  pair(l, "seite_zurueck", 23, 23, K::Button, G::Left);
  pair(l, "seite_vor", 23, 23, K::Button, G::Right);
  pair(l, "r_loeschen", 138, 23, K::Button, G::None, "Eintrag löschen");
  pair(l, "r_alleloeschen", 138, 23, K::Button, G::None, "Alle löschen");
  pair(l, "r_zusammensetzen", 138, 23, K::Button, G::None, "Referat zusammensetzen");
  pair(l, "r_speichern", 138, 23, K::Button, G::None, "Referat speichern");
  pair(l, "r_drucken", 138, 23, K::Button, G::None, "Referat drucken");
  // frm_Kalendarium header
  one(l, "kalendarium_oben.bmp", 547, 100, K::Picture, G::None, "Kalendarium");
}

// frm_HotSpot (menu_zurueck also frm_QuizFrage).
void topicPage(List& l) {
  one(l, "themenseite_oben.bmp", 800, 94, K::Banner, G::None, "Themenseiten");
  pair(l, "menu_zurueck", 81, 17, K::BarButton, G::Left, "Zurück");
  pair(l, "pfeil_links", 21, 21, K::Button, G::Left);
  pair(l, "pfeil_rechts", 21, 21, K::Button, G::Right);
}

// frm_QuizFrage, frm_QuizInfo; the category bands and the start picture lie in Support.
void quiz(List& l) {
  one(l, "quiz_oben.bmp", 800, 94, K::Banner, G::None, "Multimedia Quiz");
  pair(l, "menu_start", 40, 17, K::BarButton, G::None, "Start");
  pair(l, "menu_stop", 38, 17, K::BarButton, G::None, "Stop");
  pair(l, "weiter", 62, 23, K::Button, G::Right, "Weiter");
  one(l, "q_punkt.bmp", 16, 16, K::Mark, G::Dot);
  one(l, "q_kreuz.bmp", 30, 30, K::Mark, G::Cross);
  one(l, "q_haken.bmp", 28, 30, K::Mark, G::Tick);
  // Category bands "schrift" & B_ID & ".bmp" for the categories 1 to 6 of the sample quiz.
  const char* categories[] = {"Geschichte",     "Geografie",    "Natur & Tiere", "Wissenschaft & Technik",
                              "Kunst & Kultur", "Sport & Spiel"};
  for (int i = 0; i < 6; ++i)
    add(l, QString("schrift%1.bmp").arg(i + 1), BitmapFolder::Support, 417, 35, K::Picture,
        BitmapState::Single, G::None, QString::fromUtf8(categories[i]));
}

// frm_Startseite
void startPage(List& l) {
  one(l, "s_oben.bmp", 800, 94, K::Banner, G::None, "Startseite");
  one(l, "s_menubalken.bmp", 800, 18, K::Bar, G::None);
  pair(l, "navi_update", 17, 17, K::BarButton, G::Update);
  one(l, "s_suche.bmp", 160, 19, K::Heading, G::None, "Suchen");
  one(l, "s_eingabefeld.bmp", 84, 21, K::Field, G::None);
  pair(l, "s_finden", 73, 21, K::Button, G::Right, "Finden");
  one(l, "s_grafik.bmp", 800, 489, K::Picture, G::None);
  one(l, "s_themen.bmp", 160, 19, K::Heading, G::None, "Themenseiten");
  one(l, "s_lexika.bmp", 160, 19, K::Heading, G::None, "Lexika");
  // btn_Lexikon(i): the section of index i as the start page opens it.
  const struct {
    const char* key;
    const char* caption;
  } buttons[] = {{"Kernbuch", "Lexikon"},
                 {"Personenlex", "Personenlexikon"},
                 {"Laenderlex", "Länderlexikon"},
                 {"Tierlex", "Tierlexikon"},
                 {"Medizinlex", "Medizinlexikon"},
                 {"Computerlex", "Computerlexikon"},
                 {"Boersenlex", "Börsenlexikon"},
                 {"Englischlex", "Englisch-Wörterbuch"},
                 {"Fremdwortlex", "Fremdwörterlexikon"},
                 {"Olympialex", "Olympia-Lexikon"}};
  for (int i = 0; i < 10; ++i)
    pair(l, QString("s_lexikon_%1").arg(i), 117, 21, K::Button, G::Right,
         QString::fromUtf8(buttons[i].caption), buttons[i].key);
  one(l, "s_wasgeschah.bmp", 250, 20, K::Heading, G::None, "Was geschah heute?");
  one(l, "s_quiz.bmp", 250, 20, K::Heading, G::None, "Quizfrage des Tages");
  one(l, "s_zumquiz.bmp", 100, 16, K::Heading, G::Right, "Zum Quiz");
  one(l, "s_kalenderblatt.bmp", 250, 56, K::Picture, G::None, "Kalenderblatt");
}

// frm_Hintergrund's start picture and the pictures that stand for those kept in the
// windows' design (quiz selection marker and sound-off cross, the memo symbol `Notiz`).
void supportAndDesign(List& l) {
  add(l, "start.bmp", BitmapFolder::Support, 480, 300, K::Picture, BitmapState::Single, G::None);
  add(l, "design_auswahlpunkt.bmp", BitmapFolder::Design, 28, 32, K::Mark, BitmapState::Single, G::Tick);
  add(l, "design_soundaus.bmp", BitmapFolder::Design, 30, 32, K::Mark, BitmapState::Single, G::Cross);
  add(l, "design_notiz.bmp", BitmapFolder::Design, 10, 10, K::Symbol, BitmapState::Single, G::Memo);
}

List build() {
  List l;
  frame(l);
  mainWindow(l);
  extraColumn(l);
  dialogs(l);
  topicPage(l);
  quiz(l);
  startPage(l);
  supportAndDesign(l);
  return l;
}

}  // namespace

const std::vector<BitmapEntry>& bitmapList() {
  static const List list = build();
  return list;
}

const BitmapEntry* findBitmap(const QString& name) {
  static const QHash<QString, const BitmapEntry*> index = [] {
    QHash<QString, const BitmapEntry*> h;
    for (const BitmapEntry& s : bitmapList()) h.insert(s.name.toLower(), &s);
    return h;
  }();
  return index.value(name.toLower(), nullptr);
}

QSize bitmapSize(const BitmapEntry& entry, bool large) {
  if (!large || entry.folder != BitmapFolder::Resolution) return {entry.width, entry.height};
  return {int(std::lround(entry.width * 1.28)), int(std::lround(entry.height * 1.28))};
}

QString partnerName(const BitmapEntry& entry) {
  if (entry.state != BitmapState::Normal && entry.state != BitmapState::Pointed) return {};
  const bool normal = entry.state == BitmapState::Normal;
  QString n = entry.name;
  const QString from = normal ? "_a.bmp" : "_b.bmp";
  if (n.endsWith(from)) return n.left(n.size() - from.size()) + (normal ? "_b.bmp" : "_a.bmp");
  // The main window's menu buttons end in "A.bmp" / "B.bmp" without the underscore.
  return n.left(n.size() - 5) + (normal ? "B.bmp" : "A.bmp");
}

}  // namespace tools
