// Folding the extra column away and back: the page's container, the page,
// its scroll bar and arrows, and the article drawn again at the new width.
#include "PanelsTestSupport.h"

namespace panels {
namespace {

class HideShowTest : public PanelsTest {};

// On both screens: the page stays 984 x s twips narrower than its container.
TEST_F(HideShowTest, HideWidensThePageAndShowNarrowsItAgain) {
  std::vector<qint64> ids;
  for (int i = 0; i < 30; ++i) ids.push_back(Wort(QStringLiteral("Wort %1").arg(i, 2, 10, QLatin1Char('0'))));
  for (const auto& [w, h, s] : {std::tuple{800, 600, 1.0}, std::tuple{1024, 768, 1.28}}) {
    SCOPED_TRACE(w);
    breite = w;
    hoehe = h;
    Starten();
    ASSERT_DOUBLE_EQ(Skalierung, s);
    Oeffnen(ids[3]);
    const double Seite_vorher = K().Seite->Width();
    // The list scrolled after the article opened: the page keeps its article.
    K().btn_Liste_Unten_Click();
    K().btn_Liste_Unten_Click();
    ASSERT_NE(K().Listen_Container->Tag(), QString::number(ids[3]));
    const QString liste = K().Listen_Container->Tag();
    const double tpp = 15;
    K().Zusatzcontainer_Ausblenden->fireClick();
    EXPECT_TRUE(K().Zusatzcontainer_Einblenden->Visible());
    EXPECT_TRUE(K().Zusatzcontainer_Ausblenden->isHidden());
    EXPECT_TRUE(K().Seitenlinie->isHidden());
    EXPECT_DOUBLE_EQ(K().Lexikon_Seite->Width(), K().Width() - K().Lexikon_Seite->Left());
    EXPECT_DOUBLE_EQ(K().Seite->Width(), K().Lexikon_Seite->Width() - 984 * s);
    const double bar = K().Seite->Left() + K().Seite->Width() + 6.25 * s * tpp;
    EXPECT_DOUBLE_EQ(K().S_HG1->Left(), bar);
    EXPECT_DOUBLE_EQ(K().btn_Artikel_Oben->Left(), bar);
    EXPECT_DOUBLE_EQ(K().btn_Artikel_Unten(1)->Left(), bar);
    EXPECT_EQ(K().Seite->Tag(), QString::number(ids[3]));
    EXPECT_EQ(K().Headline->Caption(), "Wort 03");
    EXPECT_EQ(K().Listen_Container->Tag(), liste);
    // While hidden, another entry opens at the full width; the column is rebuilt behind the page.
    Oeffnen(ids[5]);
    EXPECT_DOUBLE_EQ(K().Seite->Width(), K().Width() - K().Lexikon_Seite->Left() - 984 * s);
    EXPECT_TRUE(K().Zusatz_Container->Visible());
    K().Zusatzcontainer_Einblenden->fireClick();
    EXPECT_DOUBLE_EQ(K().Lexikon_Seite->Width(), K().Zusatz_Container->Left() - K().Lexikon_Seite->Left());
    EXPECT_DOUBLE_EQ(K().Seite->Width(), K().Lexikon_Seite->Width() - 984 * s);
    EXPECT_NEAR(K().Seite->Width(), Seite_vorher, 1) << "the width the layout gave";
    EXPECT_TRUE(K().Zusatzcontainer_Ausblenden->Visible());
    EXPECT_TRUE(K().Seitenlinie->Visible());
    EXPECT_EQ(K().Headline->Caption(), "Wort 05");
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

}  // namespace
}  // namespace panels
