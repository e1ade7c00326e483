/*
 * Runs an update from Form_Load on without waiting for a click. HttpDownload does the work and
 * reports codes to hDownload_prozessStatus, which moves the window to the countdown or to the
 * choice after a failure. The caption of cmd_Abbrechen doubles as the window's state: its click
 * handler compares the text to decide between cancelling, opening the service centre and
 * restarting the encyclopedia. Changing a caption therefore changes what a click does.
 */
#include "service/frm_AutoUpdate.h"

#include "platform/draw/Color.h"
#include "service/Entwurf.h"
#include "service/Module1.h"
#include "service/frm_Hauptform.h"

frm_AutoUpdate& frm_AutoUpdate_() {
  static frm_AutoUpdate Fenster;
  return Fenster;
}

namespace {

// Both texts are set as captions and compared in cmd_Abbrechen_Click, so the two places have to
// share these constants.
const QString Zum_Service_Center = QStringLiteral("Zum Service-Center");
const QString Abbrechen = QStringLiteral("Abbrechen");

QString Countdown_Text(int Sekunden) {
  return QStringLiteral("Lexikon startet in ") + QString::number(Sekunden) + QStringLiteral(" Sekunden.");
}

void Knopf_Entwerfen(plat::CommandButton* b, const QString& Text, double y) {
  Schaltflaeche_Entwerfen(b, Text, 1440, y, 3375, 375, plat::rgb(224, 224, 224));
  b->setFontName(QStringLiteral("Arial"));
  b->setFontSize(8.25);
}

}  // namespace

frm_AutoUpdate::frm_AutoUpdate() : Form(QStringLiteral("frm_AutoUpdate")) {
  cmd_Abbrechen.Click = [this] { cmd_Abbrechen_Click(); };
  cmd_Ins_Lexikon.Click = [this] { cmd_Ins_Lexikon_Click(); };
  lbl_Beenden.Click = [this] { lbl_Beenden_Click(); };
  Timer1.Timer = [this] { Timer1_Timer(); };
}

void frm_AutoUpdate::Design() {
  setCaption(QStringLiteral("Lexikon AutoUpdate"));
  setBorderStyle(1);
  setTitleBar(false);
  // It runs in place of the hidden main window, so it is the program's entry in the task bar.
  setShowInTaskbar(true);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(2);
  Move(Left(), Top(), 6390, 3360);
  setBackColor(plat::sysColor::Window);

  // The black strip with its two labels takes the place of the title bar switched off above;
  // lbl_Beenden is its close button.
  Shape3->Move(0, 0, 6435, 315);
  Shape3->setFillStyle(0);
  Shape3->setFillColor(plat::rgb(0, 0, 0));
  Beschriftung_Entwerfen(lbl_AutoUpdate, QStringLiteral("Lexikon AutoUpdate"), 60, 0, 4995, 255, 9.75, false);
  lbl_AutoUpdate->setAlignment(plat::vbLeftJustify);
  Beschriftung_Entwerfen(lbl_Beenden, QStringLiteral("x"), 6060, 0, 255, 255, 11.25, false);
  for (plat::Label* l : {lbl_AutoUpdate.get(), lbl_Beenden.get()}) {
    l->setForeColor(plat::rgb(255, 255, 255));
    l->setBackColor(plat::rgb(0, 0, 0));
  }
  Shape4->Move(6060, 20, 255, 255);
  Shape4->setBorderColor(plat::rgb(255, 255, 255));

  pic_AutoUpdate->setBackColor(plat::sysColor::Window);
  pic_AutoUpdate->Move(60, 360, 6315, 2895);
  Shape2->Move(0, 0, 6255, 2355);
  Beschriftung_Entwerfen(Fortschritt_Status, QStringLiteral("Fortschritt der Datenbank-Aktualisierung"), 600,
                         180, 4920, 930, 9.75, true);
  Fortschritt_Status->setWordWrap(true);
  Beschriftung_Entwerfen(Label1(0), QStringLiteral("0 %"), 240, 1380, 420, 330, 11.25, false);
  Shape1(1)->Move(720, 1260, 4695, 435);
  Fortschritt->setBackColor(plat::rgb(255, 255, 255));
  // The bar lies 60 twips inside Shape1(1) on all sides: 720 + 60 = 780, 1260 + 60 = 1320, 4695 -
  // 120 = 4575 and 435 - 120 = 315.
  Fortschritt->Move(780, 1320, 4575, 315);
  Beschriftung_Entwerfen(Prozent, QStringLiteral("0 %"), 1980, 35, 660, 330, 11.25, true);
  Beschriftung_Entwerfen(Label1(3), QStringLiteral("100 %"), 5460, 1380, 660, 330, 11.25, false);
  Knopf_Entwerfen(cmd_Ins_Lexikon, QStringLiteral("Zurück ins Lexikon"), 1860);
  cmd_Ins_Lexikon->setVisible(false);
  Knopf_Entwerfen(cmd_Abbrechen, Abbrechen, 2460);
  // Locked until Form_Load, because a click uses hDownload, which does not exist before then.
  cmd_Abbrechen->setEnabled(false);
  Timer1->setInterval(1000);
  Timer1->setEnabled(false);
}

void frm_AutoUpdate::Form_Load() {
  cmd_Abbrechen->setEnabled(true);
  cmd_Ins_Lexikon->setVisible(false);
  lbl_Beenden->setVisible(false);
  Shape4->setVisible(false);
  hDownload = std::make_unique<HttpDownload>();
  hDownload->init(&Inet1, 5000, Fortschritt_Status, Prozent, Fortschritt);
  // Connected before startInstall, so that no status code of the run is missed.
  hDownload->prozessStatus = [this](int code) { hDownload_prozessStatus(code); };
  // Update_URL must be filled by now; the load handler of frm_Hauptform reads it before it shows
  // this window.
  hDownload->startInstall(Installationsdatei(QStringLiteral("update.zip")),
                          Installationsdatei(QStringLiteral("update")), true, Update_URL);
}

// Shared by a failed run and a cancelled one. The new caption makes the next click on
// cmd_Abbrechen open the service centre.
void frm_AutoUpdate::Fehlgeschlagen() {
  cmd_Abbrechen->setCaption(Zum_Service_Center);
  cmd_Ins_Lexikon->setVisible(true);
  cmd_Ins_Lexikon->setEnabled(true);
}

void frm_AutoUpdate::hDownload_prozessStatus(int code) {
  // An interim code: the run goes on, so the window stays as it is.
  if (code == HttpDownload::Download_Fertig) return;
  lbl_Beenden->setVisible(true);
  Shape4->setVisible(true);
  if (code == HttpDownload::Erfolg) {
    cmd_Abbrechen->setEnabled(true);
    // The caption shows 5 at once, four ticks of Timer1 bring it down to 1, and the fifth reaches
    // 0 and starts the encyclopedia.
    Restsekunden = 5;
    cmd_Abbrechen->setCaption(Countdown_Text(Restsekunden));
    cmd_Ins_Lexikon->setVisible(false);
    Timer1->setEnabled(true);
  } else if (code == HttpDownload::Kein_Archiv) {
    // No countdown starts here; the x made visible above closes the program.
    cmd_Abbrechen->setEnabled(false);
  } else {
    Fehlgeschlagen();
  }
}

void frm_AutoUpdate::Timer1_Timer() {
  cmd_Ins_Lexikon->setVisible(false);
  --Restsekunden;
  if (Restsekunden > 0) {
    cmd_Abbrechen->setCaption(Countdown_Text(Restsekunden));
    return;
  }
  // Stopped first, since Lexikon_Neustart may show a message box, during which further ticks could
  // arrive.
  Timer1->setEnabled(false);
  Lexikon_Neustart();
}

void frm_AutoUpdate::cmd_Abbrechen_Click() {
  const QString Text = cmd_Abbrechen->Caption();
  if (Text == Abbrechen) {
    hDownload->cancelDownload();
    Fortschritt_Status->setCaption(QStringLiteral("Abbruch auf Benutzerwunsch"));
    Fehlgeschlagen();
  } else if (Text == Zum_Service_Center) {
    Hide();
    // The main window was made invisible before this one was shown, so it has to be shown again
    // here.
    frm_Hauptform_().Show();
    Unload();
  } else {
    // The caption is a countdown text here, so a click skips the remaining seconds.
    Lexikon_Neustart();
  }
}

void frm_AutoUpdate::cmd_Ins_Lexikon_Click() { Lexikon_Neustart(); }

void frm_AutoUpdate::lbl_Beenden_Click() { plat::End(); }
