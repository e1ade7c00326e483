// Pictures of every dialog in the real fonts at both bitmap sizes, saved in the
// test's build folder for a look; each checks that the dialog's buttons are
// drawn where the layout puts them and that its title bar and text are drawn.
#include "ShellTestSupport.h"
#include "platform/draw/TextMetrics.h"
#include "shell/frm_Beenden.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/frm_Hilfe.h"
#include "shell/frm_Info.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

using namespace shelltest;

namespace {

class Bildschirmfotos : public ShellTest, public ::testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    plat::TextMetrics::useTestFont(false);
    Vorbereiten(Ordner(), GetParam().width(), GetParam().height());
    Datenbanken_Oeffnen();
  }
  static const QString& Ordner() {
    static Installation inst([](tools::InstallationBuilder& b) {
      b.addHelpTopic("Hilfe", 1, "Bedienung", "bedienung.rtf", "Die Bedienung",
                     {"Wählen Sie links ein Thema; sein Text erscheint hier.",
                      "Mit dem Kreuz oben rechts schließen "
                      "Sie die Hilfe."});
      b.addHelpTopic("Hilfe", 2, "Suchen", "suchen.rtf", "Suchen", {"Geben Sie ein Wort ein."});
    });
    return inst.Ordner();
  }
  QString Name(const char* fenster) const {
    return QStringLiteral("%1_%2x%3")
        .arg(QLatin1String(fenster))
        .arg(GetParam().width())
        .arg(GetParam().height());
  }
  // Shows the form modally, takes its picture, checks that `knoepfe` show
  // their pictures at their places and that the title bar `titel` and the text
  // `text` are not one flat colour, and closes it with `schliessen`.
  void Foto(plat::Form& f, const char* name, std::initializer_list<const plat::PictureButton*> knoepfe,
            const QWidget* titel, const QWidget* text, const std::function<void()>& schliessen) {
    plat::ModalHook hook([&](plat::ModalRequest& r) {
      if (r.form == &f) {
        QWidget* w = f.window();
        const QImage foto = Bildschirmfoto(w, Name(name));
        EXPECT_EQ(foto.size(), w->size()) << name;
        for (const plat::PictureButton* k : knoepfe)
          EXPECT_TRUE(ZeigtKnopf(foto, w, *k)) << name << " " << k->objectName().toStdString();
        EXPECT_GT(Farben(testbild::Ausschnitt(foto, w, *titel)), 2) << name << ": the title bar";
        EXPECT_GT(Farben(testbild::Ausschnitt(foto, w, *text)), 1) << name << ": the text";
        schliessen();
      }
      return plat::vbOK;
    });
    f.ShowModal();
    EXPECT_FALSE(f.isLoaded()) << name;
  }
};

TEST_P(Bildschirmfotos, OfEveryDialog) {
  Programm_Titel = QStringLiteral("Lexikon");
  frm_Info& info = frm_Info_();
  EXPECT_FALSE(info.Btn_Ja->picture().isNull());
  Foto(info, "frm_Info", {info.Btn_Ja, info.btn_Schliessen}, info.Titel, info.Info_Label,
       [&] { info.Btn_Ja->fireMouseDown(1, 0, 1, 1); });

  frm_Info_Auswahl& box = frm_Info_Auswahl_();
  box.Info_Label->setCaption(Zeilenumbruch + QStringLiteral("Der Artikel wurde für das Referat vorgemerkt."));
  Foto(box, "frm_Info_Auswahl", {box.btn_Akzeptieren, box.btn_Schliessen}, box.Titel, box.Info_Label,
       [&] { box.btn_Akzeptieren->fireMouseDown(1, 0, 1, 1); });

  frm_Beenden& ende = frm_Beenden_();
  Foto(ende, "frm_Beenden", {ende.Btn_Ja, ende.Btn_Nein, ende.btn_Schliessen}, ende.Titel,
       ende.Verlauf_sichern, [&] { ende.Btn_Nein->fireMouseDown(1, 0, 1, 1); });

  CD_DVD_Selector = 2;
  frm_CD_Suchen& cd = frm_CD_Suchen_();
  cd.Info_Label->setCaption(cd.Info_Label->Caption() + Zeilenumbruch + Zeilenumbruch +
                            QStringLiteral("'CD Nr.3'"));
  Foto(cd, "frm_CD_Suchen", {cd.btn_Wiederholen, cd.btn_Abbrechen, cd.btn_Schliessen}, cd.Titel,
       cd.Info_Label, [&] { cd.btn_Abbrechen->fireClick(); });

  frm_Hilfe& hilfe = frm_Hilfe_();
  hilfe.Set_Mode(QStringLiteral("Hilfe"));
  Foto(hilfe, "frm_Hilfe", {hilfe.btn_Schliessen}, hilfe.Titel, hilfe.RTF1,
       [&] { hilfe.btn_Schliessen->fireMouseDown(1, 0, 1, 1); });
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Bildschirmfotos, ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                           return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
