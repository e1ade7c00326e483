// The shared dialogs: yes/no box, message box with the 3D viewer start, exit
// question, task-bar window, help and imprint; all answered through the modal hook.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

#include "ShellTestSupport.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Paths.h"
#include "shell/frm_Beenden.h"
#include "shell/frm_Hilfe.h"
#include "shell/frm_Hintergrund.h"
#include "shell/frm_Info.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/frm_Minimieren.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

using namespace shelltest;

namespace {

// Answers the one modal form of a test with `aktion`.
struct Antwort {
  // The lambda keeps `this`, so the object must stay where it was built for as long as modal
  // requests can arrive. Forms are counted and handed to `aktion`; a message box is answered with
  // vbOK and leaves the count alone.
  explicit Antwort(std::function<void(plat::Form&)> aktion)
      : hook([this, aktion](plat::ModalRequest& r) {
          if (r.kind == plat::ModalRequest::Kind::Form) {
            ++Formulare;
            aktion(*r.form);
          }
          return plat::vbOK;
        }) {}
  // Declared before `hook`: members are initialised in declaration order, so the counter is
  // already 0 when the hook that increments it comes to life.
  int Formulare = 0;
  plat::ModalHook hook;
};

// Keys as the window system delivers them: to the control that has the focus.
void Tasten(plat::Form& f, const QList<int>& tasten) {
  // The focus is looked up anew for every key, because a Tab earlier in the list may have moved
  // it. sendEvent delivers synchronously, so a key's effect is visible before the next one is
  // sent.
  for (const int taste : tasten) {
    // A key can close the form; the rest of the list is then dropped, as there is no window left
    // to receive it.
    if (!f.isLoaded()) return;
    QWidget* ziel = f.windowIfLoaded()->focusWidget();
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier,
                    taste == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QCoreApplication::sendEvent(ziel ? ziel : f.windowIfLoaded(), &druck);
  }
}

// Gives each dialog test the standard installation as its starting point. Tests that need another
// screen size or folder call Vorbereiten a second time, before they load their form.
class DialogTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Vorbereiten(Standardinstallation());
  }
};

// --- frm_Info ---

TEST_F(DialogTest, InfoAnswersYesNoAndCloseAsNo) {
  struct Fall {
    std::function<void(frm_Info&)> druecken;
    bool ja;
  };
  const std::vector<Fall> faelle = {
      {[](frm_Info& f) { f.Btn_Ja->fireMouseDown(1, 0, 1, 1); }, true},
      {[](frm_Info& f) { f.Btn_Nein->fireMouseDown(1, 0, 1, 1); }, false},
      {[](frm_Info& f) { f.btn_Schliessen->fireMouseDown(1, 0, 1, 1); }, false}};
  for (const Fall& fall : faelle) {
    // Preset to the opposite of the expected answer, so a dialog that leaves the variable
    // untouched fails the case.
    Antwort_Ja = !fall.ja;
    // The cast is unchecked; it holds because frm_Info is the one form shown while this hook is in
    // place.
    Antwort a([&](plat::Form& f) { fall.druecken(static_cast<frm_Info&>(f)); });
    frm_Info_().ShowModal();
    EXPECT_EQ(a.Formulare, 1);
    EXPECT_EQ(Antwort_Ja, fall.ja);
    EXPECT_FALSE(frm_Info_().isLoaded());
  }
}

// As a system dialog: Enter answers with the focused button, first "Ja"; Escape is "Nein";
// Tab and Shift+Tab go round the two buttons; Space presses the focused one.
TEST_F(DialogTest, InfoAnswersEnterEscapeTabAndSpaceAsASystemDialog) {
  struct Fall {
    QList<int> tasten;
    bool ja;
  };
  // The focus starts on "Ja". One Tab moves it to "Nein", so Return then answers false; a second
  // Tab wraps back to "Ja" and Return answers true. Backtab from "Ja" wraps the other way and also
  // lands on "Nein". Escape answers false wherever the focus is.
  const std::vector<Fall> faelle = {{{Qt::Key_Return}, true},
                                    {{Qt::Key_Enter}, true},
                                    {{Qt::Key_Escape}, false},
                                    {{Qt::Key_Tab, Qt::Key_Return}, false},
                                    {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, true},
                                    {{Qt::Key_Backtab, Qt::Key_Return}, false},
                                    {{Qt::Key_Tab, Qt::Key_Space}, false},
                                    {{Qt::Key_Tab, Qt::Key_Escape}, false}};
  for (const Fall& fall : faelle) {
    // The trace shows just the number of keys, so it narrows a failure down to the cases of that
    // length.
    SCOPED_TRACE(fall.tasten.size());
    Antwort_Ja = !fall.ja;
    bool offen_nach_A = false;
    Antwort a([&](plat::Form& f) {
      // A letter key goes first in every case: it must neither answer nor close the box, and the
      // case's own keys must still work after it.
      Tasten(f, {Qt::Key_A});
      offen_nach_A = f.isLoaded();
      Tasten(f, fall.tasten);
    });
    frm_Info_().ShowModal();
    EXPECT_TRUE(offen_nach_A);
    EXPECT_EQ(Antwort_Ja, fall.ja);
    EXPECT_FALSE(frm_Info_().isLoaded());
  }
}

// The form is shown twice under one hook. The caption set before the first call must reach the
// screen; closing the form must drop it, so the second call, which sets none, shows the design
// text again.
TEST_F(DialogTest, InfoShowsTheDesignQuestionUnlessTheCallerSetsItsOwn) {
  QStringList Fragen;
  Antwort a([&](plat::Form& f) {
    auto& info = static_cast<frm_Info&>(f);
    Fragen << info.Info_Label->Caption();
    info.Btn_Nein->fireMouseDown(1, 0, 1, 1);
  });
  frm_Info_().Info_Label->setCaption(Zeilenumbruch + QStringLiteral("Text behalten?"));
  frm_Info_().ShowModal();
  frm_Info_().ShowModal();
  ASSERT_EQ(Fragen.size(), 2);
  EXPECT_EQ(Fragen[0], QStringLiteral("\r\nText behalten?"));
  EXPECT_TRUE(
      Fragen[1].startsWith(QStringLiteral("Der von Ihnen gewählte  Begriff ist in der aktuellen Auswahl")));
  EXPECT_TRUE(Fragen[1].endsWith(QStringLiteral("im kompletten  Lexikon nachgeschlagen werden ?")));
}

// A screen size in pixels with the scale factor and the button picture expected for it. Factor and
// picture are listed separately because they do not follow from one another.
struct Skalenfall {
  int w, h;
  double Skalierung;
  QSize Knopf;  // of the yes button's picture
};

class InfoLayout : public DialogTest, public ::testing::WithParamInterface<Skalenfall> {};

// Positions are in twips, 15 to the pixel, so the expected values read as design pixels * 15 *
// factor. The body's width is 241 * 15 = 3615 at factor 1.0 and 4627.2 at 1.28. Where the form
// rounds to whole pixels, the checks allow a tolerance of 15, one pixel.
TEST_P(InfoLayout, ScalesTheBodyAndTakesTheBitmapsOfTheScreen) {
  const Skalenfall& s = GetParam();
  // Replaces the screen size that SetUp prepared. It has to come before Load, since the layout is
  // computed from the values in force at that moment.
  Vorbereiten(Standardinstallation(), s.w, s.h);
  frm_Info& f = frm_Info_();
  f.Load();
  EXPECT_DOUBLE_EQ(f.Info_Pic->Width(), 241 * 15 * s.Skalierung);
  EXPECT_DOUBLE_EQ(f.Info_Pic->Height(), 125 * 15 * s.Skalierung);
  EXPECT_DOUBLE_EQ(f.Info_Label->FontSize(), 8.25 * s.Skalierung);
  EXPECT_DOUBLE_EQ(f.Info_Label->Left(), 20 * 15 * s.Skalierung);
  EXPECT_DOUBLE_EQ(f.Btn_Nein->Left(), 160 * 15 * s.Skalierung);
  EXPECT_EQ(f.Btn_Ja->picture().size(), s.Knopf);
  // The title bar lost its last row; the window ends a little above the body's end.
  EXPECT_EQ(f.Titel->picture().height() - 1, int(f.Titel->Height() / 15));
  EXPECT_EQ(f.Info_Pic->Top(), f.Titel->Height());
  EXPECT_NEAR(f.Height(), f.Titel->Height() / 1.1 + f.Info_Pic->Height(), 15);
  EXPECT_NEAR(f.Width(), f.Info_Pic->Width(), 15);
  EXPECT_NEAR(f.btn_Schliessen->Left(), f.Width() - f.btn_Schliessen->Width() - 15, 15);
  EXPECT_EQ(f.btn_Schliessen->Top(), -15);
}

// The factor is width / 800, so 1024 gives 1.28. The middle case separates the two rules: at 800 x
// 768 the factor stays 1.0, yet the larger 79 x 29 picture is already used.
INSTANTIATE_TEST_SUITE_P(Bildschirme, InfoLayout,
                         ::testing::Values(Skalenfall{800, 600, 1.0, QSize(62, 23)},
                                           Skalenfall{800, 768, 1.0, QSize(79, 29)},
                                           Skalenfall{1024, 768, 1.28, QSize(79, 29)}));

// --- frm_Info_Auswahl ---

TEST_F(DialogTest, MessageBoxShowsTheTextAndEitherButtonClosesIt) {
  for (const bool akzeptieren : {true, false}) {
    QString Text;
    Antwort a([&](plat::Form& f) {
      auto& box = static_cast<frm_Info_Auswahl&>(f);
      Text = box.Info_Label->Caption();
      EXPECT_TRUE(box.Timer1->Enabled());
      EXPECT_EQ(box.Timer1->Interval(), 250);
      // Left edge plus half the width is the button's centre; it must lie within one pixel of the
      // middle of the form.
      EXPECT_NEAR(box.btn_Akzeptieren->Left() + box.btn_Akzeptieren->Width() / 2, box.Width() / 2, 15);
      (akzeptieren ? box.btn_Akzeptieren : box.btn_Schliessen)->fireMouseDown(1, 0, 1, 1);
    });
    frm_Info_Auswahl_().Hide();
    frm_Info_Auswahl_().Info_Label->setCaption(Zeilenumbruch + QStringLiteral("Keine Treffer."));
    frm_Info_Auswahl_().ShowModal();
    EXPECT_EQ(Text, QStringLiteral("\r\nKeine Treffer."));
    EXPECT_FALSE(frm_Info_Auswahl_().isLoaded());
  }
}

// This box has a single answer, so Return and Escape do the same. Both states are read inside the
// action, which shows that the key itself closed the form and not the return from ShowModal.
TEST_F(DialogTest, MessageBoxClosesOnEnterAndOnEscapeButNotOnOtherKeys) {
  for (const int taste : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    bool offen_nach_A = false;
    bool zu_nach_Taste = false;
    Antwort a([&](plat::Form& f) {
      // Tab is among the keys that must leave the box open.
      Tasten(f, {Qt::Key_A, Qt::Key_Tab});
      offen_nach_A = f.isLoaded();
      Tasten(f, {taste});
      zu_nach_Taste = !f.isLoaded();
    });
    frm_Info_Auswahl_().ShowModal();
    EXPECT_TRUE(offen_nach_A);
    EXPECT_TRUE(zu_nach_Taste) << taste;
  }
}

TEST_F(DialogTest, TheViewerStartsOncePerMarkerAndOnlyForTheExactMarker) {
  // Records the program starts, so the test can count them and look at path and arguments.
  plat::ProgramStartRecorder starts;
  frm_Info_Auswahl& box = frm_Info_Auswahl_();
  // Near misses of the marker: wrong case, a leading space, a trailing space and no text at all.
  // The comparison is exact, so none of them may start the viewer.
  for (const char* falsch : {"3d laden", " 3D laden", "3D laden ", ""}) {
    box.setTag(QString::fromUtf8(falsch));
    box.Timer1_Timer();
  }
  EXPECT_TRUE(starts.starts().isEmpty());

  box.setTag(QStringLiteral("3D laden"));
  // The handler is called directly, with no event loop or waiting. The first tick starts the
  // viewer and empties the tag, so the other four find no marker and start nothing.
  for (int i = 0; i < 5; ++i) box.Timer1_Timer();
  ASSERT_EQ(starts.starts().size(), 1);
  // The installation holds the viewer without ".exe"; the start finds it by that name.
  EXPECT_EQ(starts.starts()[0].program, plat::mapPath(App_Pfad + QStringLiteral("\\3D_Objekte")));
  EXPECT_TRUE(starts.starts()[0].arguments.isEmpty());
  EXPECT_EQ(box.Tag(), QString());
}

TEST_F(DialogTest, TheViewerWindowIsBroughtForwardWhenItAppearsButNotKeptOnTop) {
  plat::ProgramStartRecorder starts;
  frm_Info_Auswahl& box = frm_Info_Auswahl_();
  box.setTag(QStringLiteral("3D laden"));
  box.Timer1_Timer();
  // A second tick while no viewer window exists yet: it must neither fail nor start the program
  // again, which the count at the end confirms.
  box.Timer1_Timer();
  // The viewer's window comes up a few ticks after the start.
  QWidget Viewer, Anderes;
  // The title is what ties this stand-alone widget to the viewer: the box has nothing else to
  // recognise it by.
  Viewer.setWindowTitle(QStringLiteral("3D_Objekte"));
  Viewer.show();
  Anderes.show();
  // Another window takes the activation first, so if the viewer is active later, the tick must
  // have done it. Activation is settled through the event loop, hence processEvents before each
  // check.
  Anderes.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_FALSE(Viewer.isActiveWindow());
  box.Timer1_Timer();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Viewer.isActiveWindow());
  // Bringing the window forward must not leave it pinned above the others.
  EXPECT_FALSE(Viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_EQ(starts.starts().size(), 1);
}

TEST_F(DialogTest, AFailedViewerStartIsReportedOnceAndNotRepeated) {
  // With `false` the recorder lets each start fail but still records the attempt.
  plat::ProgramStartRecorder starts(false);
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  frm_Info_Auswahl& box = frm_Info_Auswahl_();
  box.setTag(QStringLiteral("3D laden"));
  // Fired through the control and not by calling the handler, so the error takes the path of a
  // real event and ends as a message box. Three ticks must give one attempt and one message: the
  // marker is used up even when the start fails.
  for (int i = 0; i < 3; ++i) box.Timer1->fireTimer();
  EXPECT_EQ(starts.starts().size(), 1);
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_EQ(hook.messageBoxes()[0].title, QStringLiteral("Fehler"));
  // The program as the file system writes its path.
  EXPECT_TRUE(hook.messageBoxes()[0].text.contains(
      QStringLiteral("„%1/3D_Objekte.exe“").arg(QString(App_Pfad).replace(u'\\', u'/'))))
      << hook.messageBoxes()[0].text.toStdString();
}

// --- frm_Beenden ---

class BeendenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Appears in the exit question as Fragetext(2).
    Programm_Titel = QStringLiteral("Lexikon");
  }
};

TEST_F(BeendenTest, NoAndCloseLeaveTheProgramRunning) {
  for (const bool nein : {true, false}) {
    // Set as if the question were already open, so the check after ShowModal proves that the form
    // clears the flag on both ways out.
    Beenden_offen = true;
    Antwort a([&](plat::Form& f) {
      auto& b = static_cast<frm_Beenden&>(f);
      // The indexes do not follow the reading order: the sentence runs through 0, 2 and 1, with
      // the program title in the middle.
      EXPECT_EQ(b.Fragetext(0)->Caption(), QStringLiteral("Wollen Sie"));
      EXPECT_EQ(b.Fragetext(2)->Caption(), QStringLiteral("Lexikon"));
      EXPECT_EQ(b.Fragetext(1)->Caption(), QStringLiteral("wirklich beenden ?"));
      EXPECT_EQ(b.Verlauf_sichern->Value(), plat::vbChecked);
      EXPECT_EQ(b.Verlauf_sichern->Caption(), QStringLiteral("Verlauf für den nächsten Aufruf sichern"));
      (nein ? b.Btn_Nein : b.btn_Schliessen)->fireMouseDown(1, 0, 1, 1);
    });
    frm_Beenden_().ShowModal();
    EXPECT_EQ(a.Formulare, 1);
    EXPECT_FALSE(Beenden_offen);
    EXPECT_FALSE(frm_Beenden_().isLoaded());
    EXPECT_FALSE(plat::isEnding());
  }
}

// Each pass starts from a stored history holding just "Alt" and adds "Haus" in memory. Ticked,
// both entries are in the table afterwards. Unticked, the table is empty: the entry stored earlier
// goes too, not merely the new one.
TEST_F(BeendenTest, YesStoresTheHistoryAsItsBoxSaysAndEndsTheProgram) {
  for (const bool angekreuzt : {true, false}) {
    SCOPED_TRACE(angekreuzt);
    // An installation of its own for each pass, because the test changes the table Verlauf.
    // setRows empties it first, so "Alt" is the one entry to start with.
    Installation inst([](tools::InstallationBuilder& b) {
      b.setRows(tools::Db::Support, QStringLiteral("Verlauf"), {});
      b.addHistory(0, 3, QStringLiteral("Alt"));
    });
    Vorbereiten(inst.Ordner());
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    Verlauf_Hinzufuegen(12, QStringLiteral("Haus"), 0, QString());
    frm_Hintergrund_().Show();
    Antwort a([&](plat::Form& f) {
      auto& b = static_cast<frm_Beenden&>(f);
      // Unticked and ticked again by two clicks, the box is ticked.
      auto* kasten = b.Verlauf_sichern->findChild<QAbstractButton*>();
      kasten->click();
      kasten->click();
      EXPECT_EQ(b.Verlauf_sichern->Value(), plat::vbChecked);
      // Two clicks have brought the box back to ticked, so a third one unticks it.
      if (!angekreuzt) kasten->click();
      b.Btn_Ja->fireMouseDown(1, 0, 1, 1);
    });

    // Answering yes ends the program by throwing ProgramEnd, which passes out through the hook and
    // ShowModal to this line.
    EXPECT_THROW(frm_Beenden_().ShowModal(), plat::ProgramEnd);

    EXPECT_TRUE(plat::isEnding());
    EXPECT_FALSE(frm_Hintergrund_().isLoaded());
    auto rs = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Verlauf"), plat::dbOpenSnapshot);
    QStringList Texte;
    for (; !rs->Eof(); rs->MoveNext()) Texte << plat::asText(rs->Field(QStringLiteral("Text")));
    EXPECT_EQ(Texte, angekreuzt ? QStringList({"Alt", "Haus"}) : QStringList());
    rs.reset();
    // The end is remembered in shared state. Without this reset the second pass would begin in a
    // program that is already ending, and its isEnding check would prove nothing.
    plat::resetEndForTests();
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

// Saving is made to fail by dropping the table while the database stays open. The failure must be
// reported once and must not keep the program from ending.
TEST_F(BeendenTest, YesEndsEvenWhenTheHistoryCannotBeWritten) {
  Installation inst;
  Vorbereiten(inst.Ordner());
  Datenbanken_Oeffnen();
  DB_Support->Execute(QStringLiteral("DROP TABLE Verlauf"));
  QStringList Meldungen;
  // Serves both requests in turn: the exit form gets its yes, and the message box that follows has
  // its text collected.
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.kind == plat::ModalRequest::Kind::Form)
      static_cast<frm_Beenden&>(*r.form).Btn_Ja->fireMouseDown(1, 0, 1, 1);
    else
      Meldungen << r.text;
    return plat::vbOK;
  });
  EXPECT_THROW(frm_Beenden_().ShowModal(), plat::ProgramEnd);
  EXPECT_TRUE(plat::isEnding());
  ASSERT_EQ(Meldungen.size(), 1);
  EXPECT_TRUE(Meldungen[0].startsWith(QStringLiteral("Der Verlauf konnte nicht gespeichert werden.")));
}

// --- frm_Minimieren and the minimise protocol ---

// A page as the start and topic pages build theirs, with the minimise picture.
class Testseite : public plat::Form {
 public:
  // The form's name fits the page name "Startseite" passed on minimising. The controls below are
  // initialised before this body runs, so their handlers can be attached here.
  Testseite() : Form(QStringLiteral("frm_Startseite")) {
    pic_Minimieren.MouseDown = [this](int, int, double, double) {
      Seite_Minimieren(*this, QStringLiteral("Startseite"), pic_Minimieren, pic_Minimieren_A);
    };
    pic_Minimieren.MouseMove = [this](int, int, double x, double y) {
      Minimieren_Hover(pic_Minimieren, pic_Minimieren_A, pic_Minimieren_B, x, y);
    };
  }
  // The page shows this one control; _A and _B stay hidden and merely hold the normal and the
  // pointed-at picture that are copied into it.
  plat::Ctl<plat::PictureBox> pic_Minimieren{this, "pic_Minimieren"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_A{this, "pic_Minimieren_A"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_B{this, "pic_Minimieren_B"};

 protected:
  void Design() override {
    setBorderStyle(0);
    // Pixel scale makes ScaleWidth and the mouse coordinates count pixels, and AutoSize fits each
    // control to its picture, so the hover test can take the control's edge as the picture's edge.
    for (auto* p : {pic_Minimieren.get(), pic_Minimieren_A.get(), pic_Minimieren_B.get()}) {
      p->setAutoSize(true);
      p->setScaleMode(plat::ScaleMode::Pixels);
    }
    pic_Minimieren_A->setPicture(
        plat::loadPicture(Standardinstallation() + "/Support_800x600/navi_min_a.bmp"));
    pic_Minimieren_B->setPicture(
        plat::loadPicture(Standardinstallation() + "/Support_800x600/navi_min_b.bmp"));
    pic_Minimieren->setPicture(pic_Minimieren_A->picture());
    pic_Minimieren_A->setVisible(false);
    pic_Minimieren_B->setVisible(false);
  }
};

class MinimierenTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Programm_Titel = QStringLiteral("Lexikon");
    frm_Hintergrund_().Show();
    Seite.Show();
  }
  // isLoaded comes first, so window() is asked of loaded forms only; an unloaded form counts as
  // not visible.
  bool sichtbar(plat::Form& f) { return f.isLoaded() && f.window()->isVisible(); }
  // Constructed together with the fixture, so before SetUp runs, and destroyed after TearDown. Its
  // constructor therefore must not rely on anything SetUp prepares.
  Testseite Seite;
};

TEST_F(MinimierenTest, APageMinimisesIntoTheTaskBarAndComesBackUnchanged) {
  // A mark on the live control. If it is still there after restoring, the same page came back and
  // was not built anew.
  Seite.pic_Minimieren->setTag(QStringLiteral("Zustand"));
  Seite.pic_Minimieren->fireMouseDown(1, 0, 2, 2);

  EXPECT_EQ(Aktive_Seite, QStringLiteral("Startseite"));
  // The flag marks a minimise in progress and must be down again once the click has been handled.
  EXPECT_FALSE(Minimieren_laeuft);
  frm_Minimieren& Leiste = frm_Minimieren_();
  EXPECT_TRUE(sichtbar(Leiste));
  EXPECT_EQ(Leiste.WindowState(), plat::vbMinimized);
  EXPECT_EQ(Leiste.Caption(), QStringLiteral("Lexikon"));
  // Page and background are hidden but the page stays loaded, which is what preserves its state.
  EXPECT_FALSE(sichtbar(Seite));
  EXPECT_FALSE(sichtbar(frm_Hintergrund_()));
  EXPECT_TRUE(Seite.isLoaded());

  // Restored from the task bar: the window takes its maximised design state.
  Leiste.setWindowState(plat::vbMaximized);
  EXPECT_TRUE(sichtbar(Seite));
  EXPECT_TRUE(sichtbar(frm_Hintergrund_()));
  EXPECT_FALSE(sichtbar(Leiste));
  EXPECT_EQ(Seite.pic_Minimieren->Tag(), QStringLiteral("Zustand"));
}

TEST_F(MinimierenTest, AnUnknownPageRestoresNothing) {
  Seite.pic_Minimieren->fireMouseDown(1, 0, 2, 2);
  // Page names are compared with their case, so "startseite" matches no page. The task-bar window
  // then stays visible, leaving the user something to click.
  Aktive_Seite = QStringLiteral("startseite");
  frm_Minimieren_().setWindowState(plat::vbMaximized);
  EXPECT_FALSE(sichtbar(Seite));
  EXPECT_TRUE(sichtbar(frm_Minimieren_()));
}

TEST_F(MinimierenTest, ClosingTheTaskBarWindowAsksTheExitQuestionAndStays) {
  Seite.pic_Minimieren->fireMouseDown(1, 0, 2, 2);
  Antwort a([](plat::Form& f) { static_cast<frm_Beenden&>(f).Btn_Nein->fireMouseDown(1, 0, 1, 1); });
  // False means the close is refused: after "Nein" the window stays in the task bar and the page
  // stays hidden.
  EXPECT_FALSE(frm_Minimieren_().closeRequested());
  EXPECT_EQ(a.Formulare, 1);
  EXPECT_TRUE(sichtbar(frm_Minimieren_()));
  EXPECT_FALSE(sichtbar(Seite));
}

TEST_F(MinimierenTest, TheEndOfTheDesktopSessionIsNotHeldUp) {
  Seite.pic_Minimieren->fireMouseDown(1, 0, 2, 2);
  // Any modal request here is a failure, since a question would hold up the end of the session.
  Antwort a([](plat::Form&) { ADD_FAILURE() << "no question at the end of the session"; });
  frm_Minimieren_().Sitzung_endet();
  EXPECT_TRUE(frm_Minimieren_().closeRequested());
  EXPECT_EQ(a.Formulare, 0);
}

TEST_F(MinimierenTest, ACancelledSessionEndStillAsksAtTheNextClose) {
  Seite.pic_Minimieren->fireMouseDown(1, 0, 2, 2);
  // The notice counts only until the event loop runs again. Asked directly after it, as in the
  // test above, closeRequested agrees without a question; here events are processed in between, so
  // the question is back.
  frm_Minimieren_().Sitzung_endet();
  // The user cancelled the session end; the program runs on.
  QCoreApplication::processEvents();
  Antwort a([](plat::Form& f) { static_cast<frm_Beenden&>(f).Btn_Nein->fireMouseDown(1, 0, 1, 1); });
  EXPECT_FALSE(frm_Minimieren_().closeRequested());
  EXPECT_EQ(a.Formulare, 1);
  EXPECT_TRUE(frm_Minimieren_().isLoaded());
}

// Entering swaps in the B picture and captures the mouse, so that moves beyond the edge still
// arrive; the first such move restores A and releases the capture. The edge itself still counts as
// inside: x = w shows B, x = w + 1 shows A.
TEST_F(MinimierenTest, ThePictureShowsItsPointedAtStateWhileThePointerIsOnIt) {
  const auto bild = [&] { return Seite.pic_Minimieren->picture().image(); };
  const double w = Seite.pic_Minimieren->ScaleWidth();
  Seite.pic_Minimieren->fireMouseMove(0, 0, w, 0);
  EXPECT_EQ(bild(), Seite.pic_Minimieren_B->picture().image());
  EXPECT_EQ(plat::GetCapture(), Seite.pic_Minimieren.get());
  Seite.pic_Minimieren->fireMouseMove(0, 0, w + 1, 3);
  EXPECT_EQ(bild(), Seite.pic_Minimieren_A->picture().image());
  EXPECT_EQ(plat::GetCapture(), nullptr);
}

// --- frm_Hilfe ---

class HilfeTest : public DialogTest {
 protected:
  // A function-local static: the installation is built at the first call and then shared by the
  // tests of this class, which only read from it.
  static const QString& Ordner() {
    static Installation inst([](tools::InstallationBuilder& b) {
      // Added in the order 2, 1, 3, so a list that ignored Sort would show "Suchen" first.
      b.addHelpTopic("Hilfe", 2, "Suchen", "suchen.rtf", "Suchen im Lexikon", {"Geben Sie ein Wort ein."});
      b.addHelpTopic("Hilfe", 1, "Bedienung", "bedienung.rtf", "Die Bedienung",
                     {"Klicken Sie auf einen Eintrag."});
      b.addHelpTopic("Hilfe", 3, "Suchen", "suchen2.rtf", "Zweites Suchen", {"Wird nie gezeigt."});
      b.addHelpTopic("Impressum", 1, "Verlag", "verlag.rtf", "Lindenblatt Verlag", {"Bamberg"});
    });
    return inst.Ordner();
  }
  void SetUp() override {
    DialogTest::SetUp();
    // Comes before Datenbanken_Oeffnen, because the databases are opened from the folder set here.
    Vorbereiten(Ordner());
    Datenbanken_Oeffnen();
  }
};

TEST_F(HilfeTest, ShowsTheFirstTopicOfTheModeAtOnce) {
  frm_Hilfe& h = frm_Hilfe_();
  h.Load();
  // Fills the list for the mode and selects its first entry, which loads the text without a click.
  h.Set_Mode(QStringLiteral("Hilfe"));
  ASSERT_EQ(h.List1->ListCount(), 3);
  // List entries carry a leading space that the topic names in the database do not have.
  EXPECT_EQ(h.List1->List(0), QStringLiteral(" Bedienung"));
  EXPECT_EQ(h.List1->List(1), QStringLiteral(" Suchen"));
  EXPECT_EQ(h.List1->ListIndex(), 0);
  EXPECT_TRUE(h.RTF1->text().contains(QStringLiteral("Die Bedienung")));
  // Two topics of one name show the file of the first in Sort order.
  h.List1->setListIndex(2);
  EXPECT_TRUE(h.RTF1->text().contains(QStringLiteral("Suchen im Lexikon")));
  Antwort a([](plat::Form& f) { static_cast<frm_Hilfe&>(f).btn_Schliessen->fireMouseDown(1, 0, 1, 1); });
  h.ShowModal();
  EXPECT_FALSE(h.isLoaded());
}

TEST_F(HilfeTest, ImprintAndUnknownModes) {
  frm_Hilfe& h = frm_Hilfe_();
  h.Set_Mode(QStringLiteral("Impressum"));
  ASSERT_EQ(h.List1->ListCount(), 1);
  EXPECT_TRUE(h.RTF1->text().contains(QStringLiteral("Lindenblatt Verlag")));
  h.Unload();

  // Modes are compared with their case too: "hilfe" finds no topics. The form must cope with the
  // empty list, show no text and still open and close normally.
  h.Set_Mode(QStringLiteral("hilfe"));
  EXPECT_EQ(h.List1->ListCount(), 0);
  EXPECT_EQ(h.RTF1->text(), QString());
  Antwort a([](plat::Form& f) { static_cast<frm_Hilfe&>(f).btn_Schliessen->fireMouseDown(1, 0, 1, 1); });
  h.ShowModal();
  EXPECT_EQ(a.Formulare, 1);
  EXPECT_FALSE(h.isLoaded());
}

// 1024 / 800 gives the factor 1.28, so the list's left edge is 4 * 15 * 1.28 = 76.8 twips and its
// width 185 * 15 * 1.28 = 3552. The font stays at 9.75 whatever the factor.
TEST_F(HilfeTest, LayoutGrowsWithTheScaleButTheListKeepsItsFont) {
  Vorbereiten(Ordner(), 1024, 768);
  frm_Hilfe& h = frm_Hilfe_();
  h.Load();
  EXPECT_DOUBLE_EQ(h.List1->FontSize(), 9.75);
  EXPECT_DOUBLE_EQ(h.List1->Left(), 4 * 15 * 1.28);
  EXPECT_DOUBLE_EQ(h.List1->Width(), 185 * 15 * 1.28);
  EXPECT_NEAR(h.Width(), 605 * 15 * 1.28, 15);
  const plat::Props rtf(h.RTF1);
  // The text box's bottom meets the list's, and the margins match the list's left one.
  EXPECT_NEAR(rtf.Top() + rtf.Height(), h.List1->Top() + h.List1->Height(), 15);
  EXPECT_NEAR(h.ScaleWidth() - rtf.Left() - rtf.Width(), h.List1->Left(), 15);
  EXPECT_NEAR(h.Height(), h.List1->Top() + h.List1->Height() + h.List1->Left() + 15, 15);
}

// Help files whose names or kinds would read outside the support folder or
// without end: each topic gives a German message and leaves the text empty.
class HilfeProbenTest : public DialogTest {
 protected:
  static const QString& Ordner() {
    static Installation inst([](tools::InstallationBuilder& b) {
      b.addHelpTopic("Hilfe", 1, "Bedienung", "bedienung.rtf", "Die Bedienung", {"Klicken Sie."});
      // Adds just the database row, unlike addHelpTopic, which is also given the text to show. The
      // files behind the last two topics are made separately below.
      const auto Thema = [&b](int Sort, const QString& Name, const QString& Datei) {
        b.addRow(tools::Db::Support, QStringLiteral("Lexikon_Hilfe"),
                 {{"thema", "Hilfe"}, {"Sort", Sort}, {"Hilfethema", Name}, {"Datei", Datei}});
      };
      Thema(2, "Draussen", "..\\..\\outside.txt");
      Thema(3, "Geraet", "/dev/zero");
      Thema(4, "Null", "null.rtf");
      // These two names are ordinary, so a check of the name alone lets them through; what stands
      // behind them is the problem. null.rtf links to a device that never reports an end, and
      // opening the pipe rohr.rtf for reading would wait for a writer that never comes.
      Thema(5, "Rohr", "rohr.rtf");
      b.addFile(QStringLiteral("Support/null.rtf"),
                [](const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); });
      b.addFile(QStringLiteral("Support/rohr.rtf"),
                [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); });
    });
    return inst.Ordner();
  }
  void SetUp() override {
    DialogTest::SetUp();
    Vorbereiten(Ordner());
    Datenbanken_Oeffnen();
    // The file the first name points at, beside the installation folder.
    QFile Draussen(QFileInfo(Ordner()).path() + QStringLiteral("/outside.txt"));
    ASSERT_TRUE(Draussen.open(QIODevice::WriteOnly));
    // Some content, so that a read would be visible in the text box. The file is flushed and
    // closed when the QFile goes out of scope at the end of SetUp, before the test body runs.
    Draussen.write("geheim");
  }
};

TEST_F(HilfeProbenTest, NamesFromTheDatabaseReadNothingOutsideOrWithoutEnd) {
  frm_Hilfe& h = frm_Hilfe_();
  h.Load();
  h.Set_Mode(QStringLiteral("Hilfe"));
  ASSERT_EQ(h.List1->ListCount(), 5);
  // An ordinary topic does load, so the empty texts below come from the refusals and not from a
  // form that shows nothing.
  ASSERT_TRUE(h.RTF1->text().contains(QStringLiteral("Die Bedienung")));
  const QString Keine = QStringLiteral("„%1“ ist keine gewöhnliche Datei und kann nicht gelesen werden.");
  // List index is Sort - 1. Topics 1 and 2 are refused for their name, before any file is touched;
  // topics 3 and 4 have a permitted name and are refused for the kind of file found.
  const std::pair<int, QString> Faelle[] = {
      {1, QStringLiteral("Der Dateiname „..\\..\\outside.txt“ ist nicht zulässig.")},
      {2, QStringLiteral("Der Dateiname „/dev/zero“ ist nicht zulässig.")},
      {3, Keine.arg(QString(Support_Pfad + QStringLiteral("\\null.rtf")).replace(u'\\', u'/'))},
      {4, Keine.arg(QString(Support_Pfad + QStringLiteral("\\rohr.rtf")).replace(u'\\', u'/'))},
  };
  // A click's error reaches the user as a message box.
  QStringList Meldungen;
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    Meldungen << r.text;
    return plat::vbOK;
  });
  for (const auto& [Index, Meldung] : Faelle) {
    SCOPED_TRACE(Meldung.toStdString());
    // Text and messages are cleared before each selection, so every case is judged by its own
    // result and not by what the previous topic left behind.
    h.RTF1->setText(QString());
    Meldungen.clear();
    // Selecting the entry counts as a click, so the error comes back through the hook as a message
    // and is not thrown at the test.
    h.List1->setListIndex(Index);
    EXPECT_EQ(Meldungen, QStringList{Meldung});
    EXPECT_EQ(h.RTF1->text(), QString());
  }
  h.Unload();
}

}  // namespace
