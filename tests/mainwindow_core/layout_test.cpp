// The main window's layout by resolution: places and sizes of its controls
// against the design values times Skalierung, the bitmap folder, the font
// sizes and the settings that hide buttons.
#include <QImage>
#include <cmath>
#include <functional>

#include "KernbuchTestSupport.h"
#include "platform/core/Vb.h"
#include "platform/draw/Picture.h"

namespace kb {
namespace {

struct Aufloesung {
  int breite, hoehe;
  double s;
  const char* ordner;
};
void PrintTo(const Aufloesung& a, std::ostream* os) { *os << a.breite << "x" << a.hoehe; }

class LayoutTest : public KernbuchTest, public ::testing::WithParamInterface<Aufloesung> {
 protected:
  void SetUp() override {
    KernbuchTest::SetUp();
    breite = GetParam().breite;
    hoehe = GetParam().hoehe;
    Woerter(3);
  }
  double s() const { return GetParam().s; }
  plat::Picture Datei(const QString& name) const {
    return plat::loadPicture(folder + QStringLiteral("/") + QString::fromLatin1(GetParam().ordner) +
                             QStringLiteral("/") + name);
  }
};

struct Platzierung {
  const char* name;
  std::function<QWidget*()> control;
  std::function<QPointF()> soll;  // absolute pixels
};

// The design's own places are design pixels times the scale; a place the
// design gives through another control (the menu bar, whose height is its
// bitmap's, a container, the row above) follows that control. The renderer
// places the headline and the page anew for each article; the layout's own
// places are those it gives when it runs.
TEST_P(LayoutTest, ControlsStandAtTheirDesignPlacesTimesTheScale) {
  Starten();
  K().Form_an_Aufloesung_anpassen();
  EXPECT_DOUBLE_EQ(Grundschrift, 9 * s());
  const double f = s();
  const auto Entwurf = [f](double x, double y) { return [=] { return QPointF(x * f, y * f); }; };
  // On the menu bar, and under it.
  const auto Auf_Menubalken = [f](double x) {
    return [=] { return QPointF(x * f, Platz(K().Menubalken).y()); };
  };
  const auto Unter_Menubalken = [f](double x) {
    return [=] { return QPointF(x * f, Platz(K().Menubalken).y() + K().Menubalken->height()); };
  };
  const std::vector<Platzierung> table = {
      {"btn_Menu(1)", [] { return K().btn_Menu(1); }, Auf_Menubalken(192.96)},
      {"btn_Menu(2)", [] { return K().btn_Menu(2); }, Auf_Menubalken(274.21)},
      {"btn_Menu(3)", [] { return K().btn_Menu(3); }, Auf_Menubalken(331.25)},
      {"btn_Menu(4)", [] { return K().btn_Menu(4); }, Auf_Menubalken(397.65)},
      {"btn_Navigation(0)", [] { return K().btn_Navigation(0); }, Entwurf(630.6, 93.75)},
      {"btn_Navigation(2)", [] { return K().btn_Navigation(2); }, Entwurf(647.65, 93.75)},
      {"btn_Navigation(1)", [] { return K().btn_Navigation(1); }, Entwurf(664.84, 93.75)},
      {"btn_Startseite", [] { return K().btn_Startseite.get(); }, Entwurf(748.5, 93.75)},
      {"pic_Minimieren", [] { return K().pic_Minimieren.get(); }, Entwurf(765.62, 93.75)},
      {"btn_Ende", [] { return K().btn_Ende.get(); }, Entwurf(782.81, 93.75)},
      {"btn_Lexikon", [] { return K().btn_Lexikon.get(); }, Entwurf(7.81, 147.65)},
      {"btn_Suche", [] { return K().btn_Suche.get(); }, Entwurf(7.81, 168.75)},
      {"Eingabefeld", [] { return K().Eingabefeld.get(); }, Entwurf(7.81, 189.84)},
      {"Trennlinie1", [] { return K().Trennlinie1.get(); }, Entwurf(7.81, 215.62)},
      {"Trennlinie2", [] { return K().Trennlinie2.get(); }, Entwurf(7.81, 564.06)},
      {"Trennlinie3", [] { return K().Trennlinie3.get(); }, Entwurf(7.81, 579.68)},
      {"btn_Liste_Oben", [] { return K().btn_Liste_Oben.get(); }, Entwurf(135.93, 224.21)},
      {"Liste(0)", [] { return K().Liste(0); }, Entwurf(15.62, 224.21)},
      {"Liste(1)", [] { return K().Liste(1); },
       [f] { return QPointF(Platz(K().Liste(0))) + QPointF(0, 21 * f); }},
      {"Liste(15)", [] { return K().Liste(15); }, Entwurf(15.62, 539.21)},
      {"Headline", [] { return K().Headline.get(); }, Entwurf(190.62, 146.87)},
      {"Seite", [] { return K().Seite.get(); }, Entwurf(190.62, 184.37)},
      {"btn_Artikel_Oben", [] { return K().btn_Artikel_Oben.get(); }, Entwurf(618.75, 171.09)},
      {"btn_Artikel_Unten(1)", [] { return K().btn_Artikel_Unten(1); }, Entwurf(618.75, 563.28)},
      {"Zusatzcontainer_Ausblenden", [] { return K().Zusatzcontainer_Ausblenden.get(); },
       Entwurf(619.5, 146.09)},
      {"Lexikon_Seite", [] { return K().Lexikon_Seite.get(); }, Unter_Menubalken(156.25)},
      {"Zusatz_Container", [] { return K().Zusatz_Container.get(); }, Unter_Menubalken(643.75)},
      {"pic_Vorschaubild(0)", [] { return K().pic_Vorschaubild(0); },
       [f] { return QPointF(650 * f, Platz(K().Bilder_Container).y()); }},
      {"pic_Vorschaubild(1)", [] { return K().pic_Vorschaubild(1); },
       [f] { return QPointF(718.75 * f, Platz(K().Bilder_Container).y()); }},
  };
  for (const Platzierung& p : table) {
    const QPoint at = Platz(p.control());
    const QPointF soll = p.soll();
    EXPECT_NEAR(at.x(), soll.x(), 1.0) << p.name;
    EXPECT_NEAR(at.y(), soll.y(), 1.0) << p.name;
  }
  // The menu bar lies under the top band.
  EXPECT_EQ(Platz(K().Menubalken).y(), K().Hintergrund_oben->height());
}

TEST_P(LayoutTest, SizesFollowTheScaleAndTheWindowItsDesignSize) {
  Starten();
  K().Form_an_Aufloesung_anpassen();
  EXPECT_EQ(K().window()->size(), QSize(GetParam().breite, GetParam().hoehe));
  EXPECT_NEAR(K().Seite->width(), 421.87 * s(), 1.0);
  EXPECT_NEAR(K().Seite->height(), 382.81 * s(), 1.0);
  EXPECT_NEAR(K().Listen_Container->width(), 156.25 * s(), 1.0);
  EXPECT_NEAR(K().Lexikon_Seite->width(), (643.75 - 156.25) * s(), 1.0);
  EXPECT_EQ(K().pic_Vorschaubild(0)->width(), int(std::trunc(62.5 * s())));
  EXPECT_EQ(K().Liste(0)->height(), 17);
  // The rows end 2 x s pixels left of the arrows and stand 21 x s apart.
  EXPECT_NEAR(Platz(K().Liste(0)).x() + K().Liste(0)->width(), Platz(K().btn_Liste_Oben).x() - 2 * s(), 1.0);
  EXPECT_DOUBLE_EQ(K().Liste(15)->Top() - K().Liste(0)->Top(), 15 * 21 * s());
  // The last row ends above the second separator.
  EXPECT_LT(Platz(K().Liste(15)).y() + 17, Platz(K().Trennlinie2).y());
  // The scroll track runs from the lower edge of the first down arrow to the second.
  const QWidget* down0 = K().btn_Artikel_Unten(0);
  EXPECT_EQ(Platz(K().S_HG1).y(), Platz(K().btn_Artikel_Unten(0)).y() + down0->height());
  EXPECT_EQ(Platz(K().S_HG1).y() + K().S_HG1->height(), Platz(K().btn_Artikel_Unten(1)).y());
  // The columns reach the screen's foot.
  EXPECT_EQ(Platz(K().Listen_Container).y() + K().Listen_Container->height(), GetParam().hoehe);
}

TEST_P(LayoutTest, EditorMeetsThePageArrowsAndItsButtonsEndAtItsRightEdge) {
  Starten();
  QWidget* editor = K().TXC1;
  const int right = Platz(editor).x() + editor->width();
  EXPECT_NEAR(right, Platz(K().btn_Artikel_Oben).x() + K().btn_Artikel_Oben->width(), 1.0);
  EXPECT_NEAR(Platz(editor).x(), Platz(K().Seite).x() + 7 * s(), 1.0);
  // The gap under the editor equals the gap between the bar and the editor.
  const int barBottom = Platz(K().Bearbeitenbalken).y() + K().Bearbeitenbalken->height();
  EXPECT_NEAR(GetParam().hoehe - (Platz(editor).y() + editor->height()), Platz(editor).y() - barBottom, 1.0);
  // Thirteen buttons side by side, the colour buttons last; the row begins where
  // thirteen buttons of btn_AB_Normal's width would end at the editor's right edge.
  EXPECT_NEAR(Platz(K().btn_AB_Normal).x(), right - 13 * K().btn_AB_Normal->width(), 1.0);
  EXPECT_EQ(Platz(K().btn_AB_Fett).x(), Platz(K().btn_AB_Normal).x() + K().btn_AB_Normal->width());
  EXPECT_EQ(Platz(K().btn_Farbe(0)).x(), Platz(K().btn_AB_Speichern).x() + K().btn_AB_Speichern->width());
  EXPECT_NEAR(Platz(K().btn_AB_Schliessen).x(), 782.5 * s(), 1.0);
  // The close button stands in the bar as the window's close button stands in the menu bar.
  EXPECT_EQ(Platz(K().btn_AB_Schliessen).y() - Platz(K().Bearbeitenbalken).y(),
            Platz(K().btn_Ende).y() - Platz(K().Menubalken).y());
}

TEST_P(LayoutTest, FontSizesAndMenuPitch) {
  Starten();
  EXPECT_EQ(Listen_Schriftgroesse, plat::CInt(8 * s()));
  EXPECT_EQ(Submenu_Schriftgroesse, std::trunc(8 * s()));
  EXPECT_DOUBLE_EQ(K().Bild(0)->FontSize(), std::floor(8.25 * s()));
  // The row pitch follows the menu's design font (Arial 9.75), not its later size.
  const int designHeight = plat::TextMetrics({QStringLiteral("Arial"), 9.75}).height(QStringLiteral("|IXH"));
  EXPECT_EQ(Submenu_Zeilenhoehe, plat::CInt(4 * s() + designHeight));
  EXPECT_DOUBLE_EQ(K().Submenu->FontSize(), Submenu_Schriftgroesse);
  // Extra column rows: 8 x s at the 800 design, 7 x s at the 1024 design.
  EXPECT_DOUBLE_EQ(K().Media_Item(0)->FontSize(), GetParam().breite == 800 ? 8.0 : 7 * s());
  EXPECT_DOUBLE_EQ(K().MC_Media_Item(0)->FontSize(), 7 * s());
}

TEST_P(LayoutTest, BitmapsComeFromTheFolderOfTheScreen) {
  Starten();
  EXPECT_EQ(K().Hintergrund_oben->picture().image(), Datei(QStringLiteral("kernbuch_oben.bmp")).image());
  EXPECT_EQ(K().Menubalken->picture().image(), Datei(QStringLiteral("menubalken.bmp")).image());
  EXPECT_EQ(K().btn_Menu(1)->picture().image(), Datei(QStringLiteral("menu_2A.bmp")).image());
  EXPECT_EQ(K().btn_Menu(4)->hoverPicture().image(), Datei(QStringLiteral("menu_5B.bmp")).image());
  EXPECT_EQ(K().btn_Ende->hoverPicture().image(), Datei(QStringLiteral("navi_v_b.bmp")).image());
  EXPECT_EQ(K().pic_Minimieren_B->picture().image(), Datei(QStringLiteral("navi_min_b.bmp")).image());
  EXPECT_EQ(K().btn_Farbe(2)->picture().image(), Datei(QStringLiteral("edit_farbe3.bmp")).image());
  EXPECT_EQ(K().Bilder_Kaestchen(4)->picture().image(),
            Datei(QStringLiteral("bilder_kaestchen.bmp")).image());
  // The top band's height and the menu bar's place follow the bitmaps.
  EXPECT_EQ(Platz(K().Menubalken).y(), Datei(QStringLiteral("kernbuch_oben.bmp")).height());
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(Aufloesung{800, 600, 1.0, "Support_800x600"},
                                           Aufloesung{1024, 768, 1.28, "Support_1024x768"}),
                         [](const auto& info) { return std::to_string(info.param.breite); });

TEST_F(KernbuchTest, ExtraColumnRowsKeepTheirInsetsAndPitch) {
  Woerter(2);
  Starten();
  // 800 design: outline rows 12 apart, the others from 1.56 on, the action rows 1.25 inside.
  EXPECT_DOUBLE_EQ(K().Gliederung_Item(3)->Top(), 36);
  EXPECT_DOUBLE_EQ(K().Media_Item(4)->Top(), 49.56);
  EXPECT_DOUBLE_EQ(K().Internet_Item(1)->Top(), 13.56);
  EXPECT_NEAR(K().Sonstiges_Item(0)->Left(), 1.25, 1e-9);
  EXPECT_NEAR(K().Bilder_Kaestchen(4)->Left() - K().pic_Vorschaubild(0)->Left(), 4 * 11.71, 1e-9);
}

TEST_F(KernbuchTest, ExtraColumnAt1024DesignUsesItsOwnInset) {
  breite = 1024;
  hoehe = 768;
  Woerter(2);
  Starten();
  EXPECT_DOUBLE_EQ(K().Gliederung_Item(1)->Top(), 15);
  EXPECT_NEAR(K().Media_Item(2)->Top(), 1.56 * 1.28 + 30, 1e-9);
  EXPECT_NEAR(K().Sonstiges_Item(0)->Left(), 0, 1e-9);
}

TEST_F(KernbuchTest, LargeScreenTakesTheLargeDesign) {
  breite = 1280;
  hoehe = 1024;
  Woerter(2);
  Starten();
  EXPECT_DOUBLE_EQ(Skalierung, 1.28);
  EXPECT_EQ(K().window()->size(), QSize(1024, 768));
  const plat::Picture oben =
      plat::loadPicture(folder + QStringLiteral("/Support_1024x768/kernbuch_oben.bmp"));
  EXPECT_EQ(K().Hintergrund_oben->picture().image(), oben.image());
  // The column reaches the screen's foot, below the window's lower edge.
  EXPECT_EQ(Platz(K().Listen_Container).y() + K().Listen_Container->height(), 1024);
}

struct Einstellung {
  const char* edition;
  bool startseite;
  bool startknopf_sichtbar;
  bool lexikonknopf_sichtbar;
};

class SettingsTest : public KernbuchTest, public ::testing::WithParamInterface<Einstellung> {};

TEST_P(SettingsTest, StartPageButtonAndSectionButtonFollowTheSettings) {
  Woerter(2);
  b.setEdition(QString::fromLatin1(GetParam().edition));
  b.setProgramm(QStringLiteral("Startseite_anzeigen"), GetParam().startseite);
  Starten();
  EXPECT_EQ(!K().btn_Startseite->isHidden(), GetParam().startknopf_sichtbar);
  EXPECT_EQ(!K().btn_Lexikon->isHidden(), GetParam().lexikonknopf_sichtbar);
}

INSTANTIATE_TEST_SUITE_P(Editions, SettingsTest,
                         ::testing::Values(Einstellung{"3", true, true, true},
                                           Einstellung{"3", false, false, true},
                                           Einstellung{"6", true, true, false},
                                           Einstellung{"1", false, false, true}));

TEST_F(KernbuchTest, LoadSetsTheSectionAndTheHandleOnlyOnce) {
  Woerter(3);
  Starten();
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_EQ(Hauptfenster_Handle, K().hWnd());
  EXPECT_EQ(K().Listen_Items, 15);
  EXPECT_TRUE(K().Liste.exists(15));
  EXPECT_FALSE(K().Liste.exists(16));
  // The loaded rows take over row 0's design: pointer, size, drawing in pixels.
  EXPECT_EQ(K().Liste(15)->MousePointer(), plat::vbArrowQuestion);
  EXPECT_EQ(K().Liste(15)->size(), K().Liste(0)->size());
  EXPECT_TRUE(K().Liste(15)->AutoRedraw());
  EXPECT_EQ(K().Liste(15)->scaleMode(), plat::ScaleMode::Pixels);
  EXPECT_FALSE(K().Liste(15)->isHidden());
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), QStringLiteral("0000000"));
  EXPECT_EQ(K().Seiten_Farbe, plat::rgb(255, 255, 247));
  // An unload and the next use start afresh with the design values.
  K().Unload();
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_TRUE(K().Liste.exists(15));
}

}  // namespace
}  // namespace kb
