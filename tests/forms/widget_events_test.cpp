// Widgets from elsewhere (a rich-text box) declared on a form: their changed()
// signal reaches the declaration's Change handler, an array element's with
// its index, guarded as every handler; a handler they cannot report is refused
// at load.
#include <QWidget>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;

namespace {

class Aenderungsfeld : public QWidget {
  Q_OBJECT

 public:
  explicit Aenderungsfeld(QWidget* parent = nullptr) : QWidget(parent) {}
  void aendern() { emit changed(); }

 signals:
  void changed();
};

struct frm_Aenderungen : Form {
  frm_Aenderungen() : Form("frm_Aenderungen") {
    Feld.Change = [this] { Meldungen << "Feld"; };
    Felder.Change = [this](int i) { Meldungen << QString("Felder(%1)").arg(i); };
  }
  Ctl<Aenderungsfeld> Feld{this, "Feld"};
  ControlArray<Aenderungsfeld> Felder{this, "Felder", {0, 1}};
  QStringList Meldungen;
};

TEST_F(FormsTest, AChangedSignalIsTheChangeEventOfSingleControlsAndArrays) {
  frm_Aenderungen f;
  f.Feld->aendern();
  f.Felder(1)->aendern();
  f.Felder.Load(4)->aendern();
  EXPECT_EQ(f.Meldungen, (QStringList{"Feld", "Felder(1)", "Felder(4)"}));
  // A reload binds the new widgets once.
  f.Unload();
  f.Feld->aendern();
  EXPECT_EQ(f.Meldungen.size(), 4);
}

TEST_F(FormsTest, AChangeHandlerThatFailsIsReportedAndTheProgramGoesOn) {
  frm_Aenderungen f;
  f.Feld.Change = [] { throw Error("kaputt"); };
  QStringList boxen;
  ModalHook hook([&](ModalRequest& r) {
    boxen << r.text;
    return vbOK;
  });
  f.Feld->aendern();
  EXPECT_EQ(boxen, QStringList{"kaputt"});
}

TEST_F(FormsTest, AHandlerAWidgetCannotReportIsRefusedAtLoad) {
  struct frm_Klick : Form {
    frm_Klick() : Form("frm_Klick") {
      Feld.Click = [] {};
    }
    Ctl<Aenderungsfeld> Feld{this, "Feld"};
  } klick;
  struct frm_Ohne : Form {
    frm_Ohne() : Form("frm_Ohne") {
      Feld.Change = [] {};
    }
    Ctl<QWidget> Feld{this, "Feld"};  // no changed() signal
  } ohne;
  for (Form* f : {static_cast<Form*>(&klick), static_cast<Form*>(&ohne)}) {
    try {
      f->Load();
      ADD_FAILURE() << f->Name().toStdString() << " loaded";
    } catch (const Error& e) {
      EXPECT_TRUE(e.text().contains("„Feld“ meldet kein Ereignis")) << e.text().toStdString();
    }
  }
}

}  // namespace

#include "widget_events_test.moc"
