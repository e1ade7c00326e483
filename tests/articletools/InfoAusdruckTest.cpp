// The timed info box: the callers' protocol, its clocks, its sizes at both
// designs, and the dedication box of the hidden mode.
#include "WerkzeugFixture.h"
#include "articletools/frm_Info_Ausdruck.h"
#include "shell/Fensteraufrufe.h"

namespace {

class InfoAusdruckTest : public WerkzeugFixture {};

TEST_F(InfoAusdruckTest, CallersTextClosesByTimer2AndClicksChangeNothing) {
  Starten(false);
  int gezeigt = 0;
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.kind != plat::ModalRequest::Kind::Form) return 0;
    ++gezeigt;
    auto& f = static_cast<frm_Info_Ausdruck&>(*r.form);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_TRUE(f.Timer2->Enabled());
    EXPECT_EQ(f.Timer2->Interval(), 3000);
    EXPECT_DOUBLE_EQ(f.Info_Label_A->FontSize(), 7);
    EXPECT_EQ(f.Info_Label_A->Caption(), QStringLiteral("\r\nKeine Einträge.\r\nBitte vormerken."));
    f.Info_Pic_A->fireMouseDown(1, 0, 100, 100);
    f.Info_Label_A->fireClick();
    EXPECT_TRUE(f.isLoaded());
    f.Timer2->fireTimer();
    EXPECT_FALSE(f.isLoaded());
    return 0;
  });
  Aufrufe.Info_Ausdruck_Zeigen(nullptr, QStringLiteral("\r\nKeine Einträge.\r\nBitte vormerken."));
  EXPECT_EQ(gezeigt, 1);
}

TEST_F(InfoAusdruckTest, WithoutTheProtocolTimer1ClosesTheBox) {
  Starten(false);
  frm_Info_Ausdruck_().Load();
  EXPECT_TRUE(frm_Info_Ausdruck_().Timer1->Enabled());
  EXPECT_EQ(frm_Info_Ausdruck_().Timer1->Interval(), 3000);
  EXPECT_FALSE(frm_Info_Ausdruck_().Ist_Widmung());
  frm_Info_Ausdruck_().Timer1->fireTimer();
  EXPECT_FALSE(frm_Info_Ausdruck_().isLoaded());
}

TEST_F(InfoAusdruckTest, SizesAtBothDesigns) {
  for (const auto& [w, h, s] : {std::tuple{800, 600, 1.0}, std::tuple{1024, 768, 1.28}}) {
    breite = w;
    hoehe = h;
    Starten(false);
    frm_Info_Ausdruck& f = frm_Info_Ausdruck_();
    f.Load();
    EXPECT_NEAR(f.Info_Pic_A->Width(), 3015 * s, 1);
    EXPECT_NEAR(f.Info_Pic_A->Height(), 1455 * s, 1);
    EXPECT_NEAR(f.Info_Pic_A->Top(), f.Info_Titel_A->Height() / 1.1, 1);
    EXPECT_NEAR(f.Info_Label_A->Width(), 2820 * s, 1);
    EXPECT_NEAR(f.Info_Label_A->Left(), 60 * s, 1);
    EXPECT_DOUBLE_EQ(f.Info_Titel_A->FontSize(), 9 * s);
    EXPECT_DOUBLE_EQ(f.Info_Label_A->FontSize(), 8.25 * s);
    EXPECT_NEAR(f.Width(), f.Info_Pic_A->Width(), 15);
    EXPECT_NEAR(f.Height(), f.Info_Titel_A->Height() / 1.1 + f.Info_Pic_A->Height(), 15);
    f.Unload();
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

TEST_F(InfoAusdruckTest, DedicationStaysUntilClickedAndEndsTheHiddenMode) {
  Starten(false);
  Sondermodus_Kennung = b.setting(QStringLiteral("Sondermodus_Kennung"));
  QStringList Art;
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.kind != plat::ModalRequest::Kind::Form) return 0;
    auto& f = static_cast<frm_Info_Ausdruck&>(*r.form);
    Art << (f.Ist_Widmung() ? "Widmung" : "Info");
    if (f.Ist_Widmung()) {
      EXPECT_FALSE(f.Timer1->Enabled());
      EXPECT_FALSE(f.Info_Label_A->Visible());
      EXPECT_TRUE(f.Label1->Visible());
      EXPECT_TRUE(f.Label1->Caption().startsWith(QStringLiteral("Für alle")));
      f.Label1->fireClick();
    } else {
      f.Timer1->fireTimer();
    }
    EXPECT_FALSE(f.isLoaded());
    return 0;
  });
  Aufrufe.Info_Ausdruck_Zeigen(nullptr, QString());
  EXPECT_TRUE(Sondermodus_Kennung.isEmpty());
  Aufrufe.Info_Ausdruck_Zeigen(nullptr, QString());
  EXPECT_EQ(Art, (QStringList{"Widmung", "Info"}));
}

TEST_F(InfoAusdruckTest, AWrongMarkerShowsTheNormalBox) {
  Starten(false);
  Sondermodus_Kennung = QStringLiteral("falsch");
  frm_Info_Ausdruck_().Load();
  EXPECT_FALSE(frm_Info_Ausdruck_().Ist_Widmung());
}

}  // namespace
