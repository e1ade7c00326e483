// The window buttons: back to the start page, minimise and restore, the
// guarded close, and the selection box that opens the media filter.
#include "KernbuchTestSupport.h"
#include "mainwindow/core/Hauptfenster_Start.h"
#include "shell/frm_Hintergrund.h"
#include "shell/frm_Minimieren.h"

namespace kb {
namespace {

// The press refreshes the start page before showing it and then unloads the main window. The names
// are compared as window and procedure joined without a separator, so "frm_Startseite" and
// "Startseite_Refresh" give "frm_StartseiteStartseite_Refresh".
TEST_F(KernbuchTest, StartPageButtonShowsTheStartPageAndUnloadsTheWindow) {
  Woerter(3);
  Starten();
  K().btn_Startseite->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  ASSERT_EQ(fenster.size(), 2);
  EXPECT_EQ(fenster[0].window + fenster[0].procedure, QStringLiteral("frm_StartseiteStartseite_Refresh"));
  EXPECT_EQ(fenster[1].window + fenster[1].procedure, QStringLiteral("frm_StartseiteShow"));
  EXPECT_FALSE(K().isLoaded());
  // Without a start page to show, the main window stays and says so.
  Starten();
  // With the hook emptied there is nothing to show. The window has to stay loaded, otherwise the
  // user would be left without a page.
  auto ohne = Aufrufe.Startseite_Zeigen.Ersetzen(nullptr);
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  K().btn_Startseite->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().isLoaded());
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_TRUE(hook.messageBoxes()[0].text.contains(QStringLiteral("frm_Startseite")));
}

TEST_F(KernbuchTest, MinimiseHidesTheWindowAndRestoreShowsItUnchanged) {
  // 30 entries are more than the 16 list rows, so the list can scroll and a lost scroll position
  // would show up in the row tags.
  const auto ids = Woerter(30);
  Starten();
  frm_Hintergrund_().Show();
  K().Show();
  // Row 4 is clicked before the scrolling, so the article shown and the list position are two
  // separate states that both have to survive.
  K().Liste_Click(4);
  K().btn_Liste_Unten->fireClick();
  const QStringList rows = [] {
    QStringList t;
    for (int i = 0; i <= 15; ++i) t << K().Liste(i)->Tag();
    return t;
  }();
  // The window is hidden, not unloaded; its article and list rows stay in memory for the restore.
  K().pic_Minimieren->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().isLoaded());
  EXPECT_FALSE(K().Visible());
  EXPECT_FALSE(frm_Hintergrund_().Visible());
  EXPECT_EQ(Aktive_Seite, QStringLiteral("Lexikon"));
  EXPECT_FALSE(Minimieren_laeuft);
  EXPECT_EQ(frm_Minimieren_().WindowState(), plat::vbMinimized);
  frm_Minimieren_().setWindowState(plat::vbMaximized);
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Seite->Tag(), Id(ids[4]));
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(K().Liste(i)->Tag(), rows[i]) << i;
}

TEST_F(KernbuchTest, MinimisePictureShowsItsPointedAtPictureWhileThePointerIsOnIt) {
  Woerter(2);
  Starten();
  plat::PictureBox* p = K().pic_Minimieren;
  // A y equal to ScaleHeight still counts as on the picture. The capture taken here is needed to
  // hear of the pointer once it has left.
  p->fireMouseMove(0, 0, 0, p->ScaleHeight());
  EXPECT_EQ(p->picture().image(), K().pic_Minimieren_B->picture().image());
  EXPECT_EQ(plat::GetCapture(), p);
  // One unit past the width is outside: the normal picture returns and the capture must be
  // released, or later mouse moves would still go to this picture.
  p->fireMouseMove(0, 0, p->ScaleWidth() + 1, 2);
  EXPECT_EQ(p->picture().image(), K().pic_Minimieren_A->picture().image());
  EXPECT_EQ(plat::GetCapture(), nullptr);
}

TEST_F(KernbuchTest, CloseAsksOnceWhileTheQuestionIsOpen) {
  Woerter(2);
  Starten();
  // Returning 0 ends the modal call but leaves Beenden_offen set, so for the program the question
  // is still open during the second press.
  plat::ModalHook hook([](plat::ModalRequest&) { return 0; });
  K().btn_Ende->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  ASSERT_EQ(hook.requests().size(), 1);
  EXPECT_EQ(hook.requests()[0].form->Name(), QStringLiteral("frm_Beenden"));
  EXPECT_EQ(hook.requests()[0].owner, &K());
  EXPECT_TRUE(Beenden_offen);
  K().btn_Ende->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(hook.requests().size(), 1);
  // The form never runs its own code here, so the test clears the flag by hand. The third press
  // then asks again, which makes two requests in total.
  Beenden_offen = false;  // the question was answered no
  K().btn_Ende->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(hook.requests().size(), 2);
}

TEST_F(KernbuchTest, SelectionBoxOpensTheMediaFilterOverTheWindow) {
  Woerter(2);
  Starten();
  // Requests left from the start would shift the index of the one checked below.
  fenster.clear();
  K().Aktuelle_Auswahl->fireClick();
  ASSERT_EQ(fenster.size(), 1);
  EXPECT_EQ(fenster[0].window, QStringLiteral("frm_Filtern"));
  EXPECT_EQ(fenster[0].procedure, QStringLiteral("ShowModal"));
  EXPECT_EQ(fenster[0].owner, &K());
}

// The end of the start, where the main window takes over from Main, through Main's hook.
TEST_F(KernbuchTest, StartShowsTheMainWindowOrGivesWayToTheStartPage) {
  const auto ids = Woerter(3);
  b.setProgramm(QStringLiteral("Startseite_anzeigen"), false);
  Starten(false);
  // The hook is emptied first, so that Angemeldet can be true only through the registration that
  // follows.
  auto echt = Aufrufe.Hauptfenster_Starten.Ersetzen(nullptr);
  Hauptfenster_Anmelden();
  ASSERT_TRUE(Aufrufe.Hauptfenster_Starten.Angemeldet());
  Aufrufe.Hauptfenster_Starten();
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_EQ(K().Seite->Tag(), Id(ids[0]));
  EXPECT_TRUE(K().btn_Startseite->isHidden());
  EXPECT_TRUE(fenster.isEmpty());
  // The window is still loaded and visible from the first call. This second call must unload it,
  // and it asks for Show without a refresh.
  Startseite_anzeigen = true;
  Hauptfenster_Starten();
  EXPECT_FALSE(K().isLoaded());
  ASSERT_EQ(fenster.size(), 1);
  EXPECT_EQ(fenster[0].window + fenster[0].procedure, QStringLiteral("frm_StartseiteShow"));
  // The section's selection outlives the unloaded window.
  ASSERT_TRUE(RS_Auswahl);
  EXPECT_EQ(RS_Auswahl->RecordCount(), 3);
  // A program without a start page keeps the main window as the first page.
  auto ohne = Aufrufe.Startseite_Zeigen.Ersetzen(nullptr);
  // Startseite_anzeigen is still true, so it is the missing hook alone that keeps the main window.
  Hauptfenster_Starten();
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Seite->Tag(), Id(ids[0]));
}

}  // namespace
}  // namespace kb
