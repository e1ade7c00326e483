// Folding the extra column away and back: the page's container, the page,
// its scroll bar and arrows, and the article drawn again at the new width.
#include "PanelsTestSupport.h"

namespace panels {
namespace {

class HideShowTest : public PanelsTest {};

TEST_F(HideShowTest, HideWidensThePageAndShowNarrowsItAgain) {
  std::vector<qint64> ids;
  for (int i = 0; i < 30; ++i) ids.push_back(Wort(QStringLiteral("Wort %1").arg(i, 2, 10, QLatin1Char('0'))));
  Starten();
  Oeffnen(ids[3]);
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
  EXPECT_DOUBLE_EQ(K().Seite->Width(), K().Lexikon_Seite->Width() - 984);
  const double bar = K().Seite->Left() + K().Seite->Width() + 6.25 * tpp;
  EXPECT_DOUBLE_EQ(K().S_HG1->Left(), bar);
  EXPECT_DOUBLE_EQ(K().btn_Artikel_Oben->Left(), bar);
  EXPECT_DOUBLE_EQ(K().btn_Artikel_Unten(1)->Left(), bar);
  EXPECT_EQ(K().Seite->Tag(), QString::number(ids[3]));
  EXPECT_EQ(K().Headline->Caption(), "Wort 03");
  EXPECT_EQ(K().Listen_Container->Tag(), liste);
  // While hidden, another entry opens at the full width; the column is rebuilt behind the page.
  Oeffnen(ids[5]);
  EXPECT_DOUBLE_EQ(K().Seite->Width(), K().Width() - K().Lexikon_Seite->Left() - 984);
  EXPECT_TRUE(K().Zusatz_Container->Visible());
  K().Zusatzcontainer_Einblenden->fireClick();
  EXPECT_DOUBLE_EQ(K().Lexikon_Seite->Width(), K().Zusatz_Container->Left() - K().Lexikon_Seite->Left());
  EXPECT_DOUBLE_EQ(K().Seite->Width(), K().Lexikon_Seite->Width() - 984);
  EXPECT_TRUE(K().Zusatzcontainer_Ausblenden->Visible());
  EXPECT_TRUE(K().Seitenlinie->Visible());
  EXPECT_EQ(K().Headline->Caption(), "Wort 05");
}

}  // namespace
}  // namespace panels
