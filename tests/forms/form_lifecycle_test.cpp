// Forms: loading on first use, unloading (also from inside a handler),
// design values at every load, members kept, close requests that may be
// cancelled, modal showing through the test hook, window states.
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;

namespace {

// Takes a small form from first use to unload and checks the order of events through a string log
// that its handlers append to. Touching a control through its Ctl member loads the form, which
// runs Design and then Form_Load. The refuse flags are set by a test and copied into Cancel, so
// one class serves both accepted and refused closes. Modal tests answer through a ModalHook that
// runs inside the Show call. The last three tests use small local forms to look at window states,
// twips and borders.
class frm_Probe : public Form {
 public:
  frm_Probe() : Form("frm_Probe") {
    Btn_Zu.MouseDown = [this](int, int, double, double) {
      log << "Btn_Zu down";
      Unload();
    };
    Btn_Zu.MouseUp = [this](int, int, double, double) { log << "Btn_Zu up"; };
    // Reading the caption uses a control, so this handler would load the form again if it ran
    // after an unload.
    Btn_Zu.Click = [this] { log << "Btn_Zu click " + Info_Label->Caption(); };
  }

  Ctl<PictureBox> Info_Pic{this, "Info_Pic"};
  Ctl<Label> Info_Label{this, "Info_Label", Info_Pic};
  Ctl<PictureButton> Btn_Zu{this, "Btn_Zu", Info_Pic};
  Ctl<TextBox> Eingabe{this, "Eingabe"};

  // Members of the window class live as long as the object.
  int loads = 0;
  // No handler of this class touches it, so a test can see whether a value survives an unload.
  int kept = 0;
  bool refuseQuery = false;
  bool refuseUnload = false;
  QStringList log;

 protected:
  void Design() override {
    setBorderStyle(0);
    setScaleMode(ScaleMode::Pixels);
    // The form's own size is in twips even in pixel mode: 300 * 15 = 4500 twips is 300 pixels. The
    // moves of Info_Pic and Eingabe below are in the form's pixels.
    Move(0, 0, 300 * 15, 200 * 15);
    Info_Pic->Move(0, 0, 300, 150);
    // Info_Label and Btn_Zu lie inside Info_Pic, so their moves are measured in its scale mode,
    // not the form's.
    Info_Pic->setScaleMode(ScaleMode::Pixels);
    Info_Label->setCaption("Entwurf");
    Info_Label->Move(10, 10, 200, 20);
    Btn_Zu->setPicture(formstest::solidPicture(20, 10, Qt::red));
    Btn_Zu->Move(100, 100);
    Eingabe->Move(10, 160, 100, 20);
  }
  void Form_Load() override {
    ++loads;
    // Logging the caption shows whether the design value was in place at this load, and whether an
    // earlier change leaked into a reload.
    log << "Form_Load " + Info_Label->Caption();
  }
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override {
    // The tests see mode 1 when code calls Unload() and 0 when the window itself is closed.
    log << QString("QueryUnload %1").arg(UnloadMode);
    // True stops the close here, and Form_Unload is not asked.
    Cancel = refuseQuery;
  }
  void Form_Unload(bool& Cancel) override {
    log << "Unload";
    Cancel = refuseUnload;
  }
};

}  // namespace

TEST_F(FormsTest, UsingAControlLoadsTheFormOnceWithItsDesign) {
  frm_Probe f;
  EXPECT_FALSE(f.isLoaded());
  // The constructor does not load the form; this first access to a control does.
  EXPECT_EQ(f.Info_Label->Caption(), "Entwurf");
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(f.Btn_Zu->Width(), 20);  // sized to its picture
  f.Eingabe->setText("x");
  EXPECT_EQ(f.loads, 1);
  EXPECT_EQ(f.log, QStringList{"Form_Load Entwurf"});  // Design ran before the load handler
  EXPECT_FALSE(f.Visible());                           // loaded, not shown
  EXPECT_EQ(f.Info_Label->Container(), f.Info_Pic.get());
}

TEST_F(FormsTest, UnloadDestroysTheWindowAndTheNextUseStartsFromTheDesign) {
  frm_Probe f;
  f.Info_Label->setCaption("Geändert");
  f.setTag("Kernbuch");
  f.kept = 42;
  // A QPointer turns null when its object is deleted, so it can witness the destruction where a
  // plain pointer would dangle.
  QPointer<QWidget> oldWindow = f.window();
  QPointer<Label> oldLabel = f.Info_Label.get();

  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.isLoaded());
  // The null checks wait for this call, so the test does not rely on the widgets being gone as
  // soon as Unload returns.
  formstest::flushDeletes();
  EXPECT_TRUE(oldWindow.isNull());
  EXPECT_TRUE(oldLabel.isNull());
  EXPECT_EQ(f.kept, 42);

  // Reading the caption loads the form a second time, which is why loads is 2 and the log ends
  // with another Form_Load.
  EXPECT_EQ(f.Info_Label->Caption(), "Entwurf");
  EXPECT_EQ(f.Tag(), "");
  EXPECT_EQ(f.loads, 2);
  EXPECT_EQ(f.log, (QStringList{"Form_Load Entwurf", "QueryUnload 1", "Unload", "Form_Load Entwurf"}));
}

TEST_F(FormsTest, AFormUnloadsItselfFromItsOwnPressHandler) {
  frm_Probe f;
  f.Show();
  QPointer<PictureButton> button = f.Btn_Zu.get();
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  // Press unloaded the form; the release and click of the same press reach a
  // dead control and fire nothing (a handler there would reload the window).
  EXPECT_FALSE(f.isLoaded());
  // A second "Form_Load Entwurf" at the end would mean that the click handler had run and reloaded
  // the form.
  EXPECT_EQ(f.log, (QStringList{"Form_Load Entwurf", "Btn_Zu down", "QueryUnload 1", "Unload"}));
  formstest::flushDeletes();
  EXPECT_TRUE(button.isNull());
}

TEST_F(FormsTest, CloseRequestsAskTheFormAndMayBeCancelled) {
  struct Case {
    bool refuseQuery, refuseUnload, unloaded;
    QStringList log;
  };
  // Refusing in QueryUnload leaves one log entry; refusing in Unload leaves two, as the query had
  // already passed. Both keep the form loaded and visible.
  const Case cases[] = {
      {true, false, false, {"QueryUnload 0"}},
      {false, true, false, {"QueryUnload 0", "Unload"}},
      {false, false, true, {"QueryUnload 0", "Unload"}},
  };
  for (const Case& c : cases) {
    frm_Probe f;
    f.Show();
    // Drops the Form_Load entry written by Show, leaving just the close request in the log.
    f.log.clear();
    f.refuseQuery = c.refuseQuery;
    f.refuseUnload = c.refuseUnload;
    f.window()->close();  // as the title bar's close box does
    EXPECT_EQ(f.isLoaded(), !c.unloaded);
    EXPECT_EQ(f.log, c.log);
    if (!c.unloaded) {
      EXPECT_TRUE(f.Visible());
    }
  }
}

TEST_F(FormsTest, ModalShowingReturnsWhenTheHookClosesTheForm) {
  frm_Probe dialog;
  frm_Probe owner;
  owner.Show();
  QString seen;
  // Runs while Show is still on the stack, so the checks see the dialog visible and modal.
  ModalHook hook([&](ModalRequest& r) {
    EXPECT_EQ(r.kind, ModalRequest::Kind::Form);
    EXPECT_EQ(r.form, &dialog);
    EXPECT_EQ(r.owner, &owner);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.window()->windowModality(), Qt::ApplicationModal);
    seen = dialog.Info_Label->Caption();
    dialog.Eingabe->setText("Antwort");
    dialog.kept = 7;
    dialog.Unload();
    return 0;
  });
  dialog.Info_Label->setCaption("Frage");  // a caller loads the dialog first and sets its text
  dialog.Show(vbModal, &owner);
  // "Entwurf" here would mean that Show had loaded the form anew and lost the caller's text.
  EXPECT_EQ(seen, "Frage");
  EXPECT_FALSE(dialog.isLoaded());
  // A plain member carries a result out of an unloaded dialog; reading Eingabe now would load the
  // form again from its design.
  EXPECT_EQ(dialog.kept, 7);
  EXPECT_EQ(hook.requests().size(), 1);
}

TEST_F(FormsTest, ModalShowingLeftOpenByTheHookEndsHidden) {
  frm_Probe dialog;
  // Answers without closing the form, so ShowModal has to hide it and reset its modality itself,
  // but keeps it loaded.
  ModalHook hook([](ModalRequest&) { return 0; });
  dialog.ShowModal();
  EXPECT_TRUE(dialog.isLoaded());
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(dialog.window()->windowModality(), Qt::NonModal);
}

TEST_F(FormsTest, ModalShowingWithoutHookFailsOffscreenInsteadOfWaiting) {
  frm_Probe dialog;
  EXPECT_THROW(dialog.ShowModal(), Error);
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(FormsTest, LoadedFormsAreFoundByName) {
  frm_Probe f;
  // The lookup ignores case and finds a form that exists but is not loaded, without loading it.
  EXPECT_EQ(Form::find("frm_probe"), &f);
  EXPECT_FALSE(Form::loadedForms().contains(&f));
  f.Load();
  EXPECT_TRUE(Form::loadedForms().contains(&f));
}

TEST_F(FormsTest, WindowStateChangesFireResizeAndAreReported) {
  struct frm_Minimieren : Form {
    frm_Minimieren() : Form("frm_Minimieren") {}
    QList<int> states;
    void Form_Resize() override { states << WindowState(); }
  } f;
  f.Show();
  // Forgets the resizes of the first Show, so that first() below belongs to the minimizing.
  f.states.clear();
  f.Hide();
  f.setWindowState(vbMinimized);
  f.Show();
  EXPECT_EQ(f.WindowState(), vbMinimized);
  ASSERT_FALSE(f.states.isEmpty());
  EXPECT_EQ(f.states.first(), vbMinimized);
  f.setWindowState(vbMaximized);
  // Checking just the first and last entries keeps the test independent of how many resizes fire.
  EXPECT_EQ(f.states.last(), vbMaximized);
  EXPECT_EQ(f.WindowState(), vbMaximized);
}

TEST_F(FormsTest, FormGeometryIsInTwipsAndDialogsDrawAThinBorder) {
  struct frm_Dialog : Form {
    frm_Dialog() : Form("frm_Dialog") {}
  } f;
  f.setBorderStyle(1);
  f.setTitleBar(false);
  // 241 * 15 = 3615 twips is the outer width; the line on both sides takes two pixels, leaving 239
  // * 15 = 3585 for ScaleWidth.
  f.Move(1500, 750, 241 * 15, 125 * 15);
  EXPECT_DOUBLE_EQ(f.Width(), 241 * 15);
  EXPECT_DOUBLE_EQ(f.Height(), 125 * 15);
  EXPECT_DOUBLE_EQ(f.Left(), 1500);
  // The client area lies inside a one-pixel line.
  EXPECT_DOUBLE_EQ(f.ScaleWidth(), (241 - 2) * 15);
  EXPECT_EQ(f.window()->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
}

TEST_F(FormsTest, BorderlessFormCoversItsSizeAndCentresOnTheScreen) {
  struct frm_Seite : Form {
    frm_Seite() : Form("frm_Seite") {}
  } f;
  f.setBorderStyle(0);
  f.setStartUpPosition(2);
  f.setWidth(400 * 15);
  f.setHeight(300 * 15);
  f.setScaleMode(ScaleMode::Pixels);
  // Without a border nothing is taken off: 6000 twips / 15 = 400 pixels, the full width.
  EXPECT_DOUBLE_EQ(f.ScaleWidth(), 400);
  EXPECT_DOUBLE_EQ(f.ScaleHeight(), 300);
  f.Show();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(f.window()->geometry().center().x(), screen.center().x());
}
