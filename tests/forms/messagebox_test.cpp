// Message boxes answered through the hook, errors that escape a handler shown
// as "Fehler", DoEvents, and End().
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;

// Checks how MsgBox and modal forms get their answers from a ModalHook, and how errors and End()
// leave a handler. A hook either returns an answer at once or returns RunLoop, which lets the real
// box or form run its event loop while a timer queued beforehand acts on it from inside. Each
// request is recorded with its final answer in the hook that handled it. An exception from a
// handler becomes a "Fehler" box, while End() unwinds the handler and unloads the forms.
TEST_F(FormsTest, MessageBoxesAreAnsweredByTheHookAndRecorded) {
  ModalHook hook([](ModalRequest& r) { return r.style & vbYesNo ? vbNo : vbOK; });
  EXPECT_EQ(MsgBox("Soll das Memo gelöscht werden?", vbYesNo | vbQuestion, "Memos"), vbNo);
  EXPECT_EQ(MsgBox("Kein Treffer."), vbOK);
  const auto boxes = hook.messageBoxes();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0].title, "Memos");
  EXPECT_EQ(boxes[0].text, "Soll das Memo gelöscht werden?");
  EXPECT_EQ(boxes[0].style, vbYesNo | vbQuestion);
  EXPECT_EQ(boxes[0].answer, vbNo);
  // The second call gave no title, so the application's display name stands in.
  EXPECT_EQ(boxes[1].title, QGuiApplication::applicationDisplayName());
}

TEST_F(FormsTest, HooksNestAndTheInnermostAnswers) {
  ModalHook outer([](ModalRequest&) { return vbYes; });
  {
    // The block limits the inner hook's life; once it is destroyed, the outer one answers again.
    ModalHook inner([](ModalRequest&) { return vbRetry; });
    EXPECT_EQ(MsgBox("x", vbRetryCancel), vbRetry);
  }
  EXPECT_EQ(MsgBox("x", vbYesNo), vbYes);
  // The request answered by the inner hook is not recorded here as well.
  EXPECT_EQ(outer.requests().size(), 1);
}

TEST_F(FormsTest, MessageBoxWithoutHookFailsOffscreenInsteadOfWaiting) {
  EXPECT_THROW(MsgBox("Niemand antwortet"), Error);
}

TEST_F(FormsTest, AnErrorEscapingAHandlerIsShownAsFehlerAndTheProgramGoesOn) {
  struct frm_Fehler : Form {
    frm_Fehler() : Form("frm_Fehler") {
      Knopf.Click = [this] {
        ++clicks;
        throw Error("Die Datei „x.bmp“ wurde nicht gefunden.", 53);
      };
    }
    Ctl<CommandButton> Knopf{this, "Knopf"};
    int clicks = 0;
  } f;
  ModalHook hook([](ModalRequest&) { return vbOK; });
  f.Show();
  QTest::mouseClick(f.Knopf->focusProxy(), Qt::LeftButton);
  // The second click shows that the error of the first left the form and its handler working.
  QTest::mouseClick(f.Knopf->focusProxy(), Qt::LeftButton);
  EXPECT_EQ(f.clicks, 2);
  const auto boxes = hook.messageBoxes();
  ASSERT_EQ(boxes.size(), 2);
  EXPECT_EQ(boxes[0].title, "Fehler");
  EXPECT_EQ(boxes[0].text, "Die Datei „x.bmp“ wurde nicht gefunden.");
  EXPECT_EQ(boxes[0].style, vbOKOnly | vbCritical);
  // Any std::exception counts, not only the platform's own.
  runHandler([] { throw std::runtime_error("kaputt"); });
  // This third box comes from runHandler called directly, with no control involved; the text is
  // the exception's what().
  EXPECT_EQ(hook.messageBoxes().last().text, "kaputt");
}

TEST_F(FormsTest, EndDestroysEveryFormWithoutAskingAndStopsTheHandler) {
  struct frm_Beenden : Form {
    frm_Beenden() : Form("frm_Beenden") {
      Btn_Ja.MouseDown = [this](int, int, double, double) {
        log << "Btn_Ja";
        // End() does not return but unwinds out of the handler.
        End();
        log << "after End";  // must not run
      };
    }
    Ctl<PictureButton> Btn_Ja{this, "Btn_Ja"};
    QStringList log;
    // Would log if the form were asked; the log holding just "Btn_Ja" shows that End() skips the
    // query.
    void Form_QueryUnload(bool&, int) override { log << "QueryUnload"; }
  } f;
  struct frm_Hintergrund : Form {
    frm_Hintergrund() : Form("frm_Hintergrund") {}
  } background;
  background.Show();
  // Using Btn_Ja loads f without showing it, so End() is tested on a hidden form and a shown one.
  // The unwinding stops inside this call, and the test goes on.
  f.Btn_Ja->fireMouseDown(vbLeftButton, 0, 0, 0);
  EXPECT_EQ(f.log, QStringList{"Btn_Ja"});
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(background.isLoaded());
  EXPECT_TRUE(isEnding());
  // Once the program is ending, DoEvents throws too, so a handler that loops on it also comes to
  // its end.
  EXPECT_THROW(DoEvents(), ProgramEnd);
}

TEST_F(FormsTest, EndInsideAModalShowingEndsTheCallerToo) {
  struct frm_Dialog : Form {
    frm_Dialog() : Form("frm_Dialog") {}
  } dialog;
  // The return type is spelled out because the body has no return statement and would otherwise be
  // deduced as void.
  ModalHook hook([](ModalRequest&) -> int { End(); });
  QStringList log;
  // runHandler is where the unwinding stops; on its way it leaves the hook and ShowModal and skips
  // the log line.
  runHandler([&] {
    dialog.ShowModal();
    log << "after the dialog";  // must not run
  });
  EXPECT_TRUE(log.isEmpty());
  EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(FormsTest, DoEventsLetsPendingEventsRun) {
  bool ran = false;
  // A queued call waits for the event loop even on the same thread, so ran stays false until
  // DoEvents.
  QMetaObject::invokeMethod(
      qApp, [&] { ran = true; }, Qt::QueuedConnection);
  DoEvents();
  EXPECT_TRUE(ran);
}

TEST_F(FormsTest, RealMessageBoxesHaveGermanButtonsAndGiveTheirAnswers) {
  struct Case {
    int style;
    QStringList buttons;
    int press;  // index of the button pressed, -1: Escape
    int answer;
  };
  // The press index counts buttons from left to right: in {"Ja", "Nein"} index 1 is "Nein" and
  // gives vbNo.
  const Case cases[] = {
      {vbOKOnly | vbInformation, {"OK"}, 0, vbOK},
      {vbOKCancel, {"OK", "Abbrechen"}, 1, vbCancel},
      {vbOKCancel, {"OK", "Abbrechen"}, -1, vbCancel},
      {vbYesNo | vbQuestion, {"Ja", "Nein"}, 1, vbNo},
      {vbYesNo | vbQuestion, {"Ja", "Nein"}, 0, vbYes},
      {vbRetryCancel | vbExclamation, {"Wiederholen", "Abbrechen"}, 0, vbRetry},
  };
  ModalHook hook([](ModalRequest&) { return ModalHook::RunLoop; });
  for (const Case& c : cases) {
    QStringList shown;
    // Must be queued before MsgBox, which blocks until the box closes; the timer then fires inside
    // the box's own loop. The captured references stay valid because MsgBox returns within the
    // same pass.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QList<QAbstractButton*> buttons = box->buttons();
      // Sorted by x because buttons() does not promise the order on the screen.
      std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
      for (auto* b : buttons) shown << b->text();
      if (c.press < 0)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        buttons[c.press]->click();
    });
    EXPECT_EQ(MsgBox("Text", c.style, "Titel"), c.answer);
    EXPECT_EQ(shown, c.buttons);
    // The record holds the button's answer, not the RunLoop value that the hook returned.
    EXPECT_EQ(hook.requests().last().answer, c.answer);
  }
}

TEST_F(FormsTest, RealModalShowingBlocksOtherWindowsUntilTheFormCloses) {
  struct frm_Dialog : Form {
    frm_Dialog() : Form("frm_Dialog") {}
  } dialog, main;
  main.Show();
  ModalHook hook([](ModalRequest&) { return ModalHook::RunLoop; });
  bool blocked = false;
  // Runs inside the modal loop and stores its finding, since the state is gone once Show returns.
  QTimer::singleShot(0, [&] {
    blocked = QApplication::activeModalWidget() == dialog.window() && dialog.isShownModally();
    // Ends the loop; without it Show would not return.
    dialog.Unload();
  });
  dialog.Show(vbModal, &main);
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(dialog.isLoaded());
  // Hiding ends a modal showing as well.
  QTimer::singleShot(0, [&] { dialog.Hide(); });
  // The form was unloaded above, so this loads it again. Hide ends the loop but, unlike Unload,
  // leaves the form loaded.
  dialog.ShowModal();
  EXPECT_TRUE(dialog.isLoaded());
  EXPECT_FALSE(dialog.isShownModally());
}
