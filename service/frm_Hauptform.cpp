/*
 * Builds the main window, switches its frames and steers the update run. The constructor connects
 * the buttons, Design places the controls, and Form_Load reads Update_URL and Programm_Titel from
 * Support.mdb and creates the hDownload that the update buttons use. The buttons with a help text
 * go through Rahmen_Zeigen. Cmd_Download_Click locks the buttons before a run, and
 * hDownload_prozessStatus releases them according to the code it gets. Update_Laeuft and
 * Kopie_Laeuft keep the window from closing meanwhile.
 */
#include "service/frm_Hauptform.h"

#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Color.h"
#include "platform/forms/Screen.h"
#include "platform/sys/Installation.h"
#include "service/Diagnose.h"
#include "service/Entwurf.h"
#include "service/Module1.h"
#include "service/frm_AutoUpdate.h"

// Created at the first call and shared by all callers, so frm_AutoUpdate brings back this same
// window and not a new one.
frm_Hauptform& frm_Hauptform_() {
  static frm_Hauptform Fenster;
  return Fenster;
}

namespace {

const long Grau = plat::rgb(192, 192, 192);
const long Hellgrau = plat::rgb(224, 224, 224);

// The window measures in pixels; its design lies in twips.
double Pixel(double Twips) { return Twips / plat::Screen::TwipsPerPixelX(); }

}  // namespace

frm_Hauptform::frm_Hauptform() : Form(QStringLiteral("frm_Hauptform")) {
  Cmd_Systeminfos.Click = [this] { Cmd_Systeminfos_Click(); };
  Cmd_Multimedia.Click = [this] { Cmd_Multimedia_Click(); };
  Cmd_Diagnose.Click = [this] { Cmd_Diagnose_Click(); };
  Cmd_Medien_kopieren.Click = [this] { Cmd_Medien_kopieren_Click(); };
  Cmd_Update.Click = [this] { Cmd_Update_Click(); };
  Cmd_Schliessen.Click = [this] { Cmd_Schliessen_Click(); };
  Cmd_Download.Click = [this] { Cmd_Download_Click(); };
  Cmd_UpdateStart.Click = [this] { Cmd_UpdateStart_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Pruefungen_Verbinden();
}

void frm_Hauptform::Design() {
  setCaption(QStringLiteral("Service-Center"));
  setBorderStyle(1);
  setShowInTaskbar(true);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(2);
  // Applies to what lies directly on the window, which is why Frame1 and the five frames are
  // placed through Pixel(). The window's own Move and the controls inside the frames stay in
  // twips.
  setScaleMode(plat::ScaleMode::Pixels);
  Move(Left(), Top(), 9600, 7200);
  setBackColor(Grau);

  Frame1->setCaption(QStringLiteral("Aktionen"));
  Frame1->setFontName(QStringLiteral("MS Sans Serif"));
  Frame1->setFontSize(8.25);
  Frame1->setFontBold(true);
  Frame1->setBackColor(Grau);
  Frame1->Move(Pixel(60), Pixel(60), Pixel(1935), Pixel(7035));
  Schaltflaeche_Entwerfen(Cmd_Systeminfos, QStringLiteral("&Systemcheck"), 180, 420, 1635, 555, Hellgrau);
  Schaltflaeche_Entwerfen(Cmd_Multimedia, QStringLiteral("&Multimedia"), 180, 1320, 1635, 555, Hellgrau);
  Schaltflaeche_Entwerfen(Cmd_Diagnose, QStringLiteral("&Diagnose erstellen"), 180, 2220, 1635, 555,
                          Hellgrau);
  Schaltflaeche_Entwerfen(Cmd_Medien_kopieren, QStringLiteral("Medien &kopieren"), 180, 3120, 1635, 555,
                          Hellgrau);
  Schaltflaeche_Entwerfen(Cmd_Update, QStringLiteral("&Update"), 180, 4080, 1635, 555, Hellgrau);
  Schaltflaeche_Entwerfen(Cmd_Schliessen, QStringLiteral("Service-Center &beenden"), 180, 6180, 1635, 735,
                          Hellgrau);

  // Ort is the place of the text box inside its frame, in twips. A frame added here also belongs
  // in the list of Rahmen_Zeigen, or it would not be hidden when another one is shown.
  const struct {
    plat::Frame* Rahmen;
    plat::RichTextBox* Text;
    QRectF Ort;
  } Rahmen[] = {
      {frame_Willkommen, RTF_Willkommen, {360, 360, 6675, 6315}},
      {frame_Syscheck, RTF_Systemcheck, {360, 420, 6735, 3195}},
      {frame_Diagnose, RTF_Diagnose, {240, 360, 6915, 2835}},
      {frame_Multimedia, RTF_Multimedia, {420, 360, 6555, 4215}},
      {frame_Update, RTF_Update, {600, 360, 6315, 3735}},
  };
  for (const auto& r : Rahmen) {
    r.Rahmen->setCaption({});
    r.Rahmen->setBackColor(Grau);
    // The five frames share one place to the right of Frame1, which ends at 60 + 1935 = 1995
    // twips. At 15 twips per pixel, 2160 becomes pixel 144 and the width 7395 becomes 493.
    r.Rahmen->Move(Pixel(2160), Pixel(60), Pixel(7395), Pixel(7035));
    r.Rahmen->setVisible(r.Rahmen == frame_Willkommen);
    plat::props(r.Text).Move(r.Ort.x(), r.Ort.y(), r.Ort.width(), r.Ort.height());
    // The help texts are for reading, so typing into them is blocked.
    r.Text->setLocked(true);
  }

  Schaltflaeche_Entwerfen(Cmd_Download, QStringLiteral("Download starten"), 660, 4320, 1575, 555, Grau);
  Schaltflaeche_Entwerfen(Command1, QStringLiteral("Abbrechen"), 2340, 4320, 1215, 555, Grau);
  // There is nothing to cancel until Cmd_Download_Click starts a download and enables it.
  Command1->setEnabled(false);
  Schaltflaeche_Entwerfen(Cmd_UpdateStart, QStringLiteral("Manuelle Installation"), 4980, 4320, 1935, 555,
                          Grau);
  Shape2->Move(660, 5040, 6255, 1755);
  // The status takes the area's width and three lines: a failed run adds its reason in a second
  // line, which may wrap; the scale and the bar lie below it.
  Beschriftung_Entwerfen(Fortschritt_Status, QStringLiteral("Fortschritt der Datenbank-Aktualisierung"), 720,
                         5100, 6135, 720, 9.75, true);
  Fortschritt_Status->setWordWrap(true);
  // The status label above ends at 5100 + 720 = 5820, exactly where the scale begins, so a taller
  // status needs the scale and the bar moved down too.
  Beschriftung_Entwerfen(Label1(1), QStringLiteral("0 %"), 1380, 5820, 420, 330, 11.25, false);
  Shape1->Move(1380, 6120, 4695, 435);
  Fortschritt->setBackColor(plat::rgb(255, 255, 255));
  // Leaves a margin of 60 twips inside Shape1: 1380 + 60 = 1440, 6120 + 60 = 6180, and 120 less in
  // width and height.
  Fortschritt->Move(1440, 6180, 4575, 315);
  Beschriftung_Entwerfen(Prozent, QStringLiteral("0 %"), 1980, 35, 660, 330, 11.25, true);
  Beschriftung_Entwerfen(Label1(2), QStringLiteral("100 %"), 5460, 5820, 660, 330, 11.25, false);
  Pruefungen_Entwerfen();
}

void frm_Hauptform::Form_Load() {
  {
    // The surrounding block ends the life of DB and RS before the update window below can run.
    auto DB =
        plat::Database::open(Installationsdatei(QStringLiteral("Support.mdb")), false, false,
                             QStringLiteral(";pwd=") + plat::setting(QStringLiteral("Support_Passwort")));
    auto RS = DB->OpenRecordset(QStringLiteral("SELECT * FROM Programm;"), plat::dbOpenDynaset);
    // Read before the command line is handled, because frm_AutoUpdate passes Update_URL to its
    // download as soon as it loads.
    Update_URL = plat::asText(RS->Field(QStringLiteral("Update_Verzeichnis")));
    Programm_Titel = plat::asText(RS->Field(QStringLiteral("Programm_Titel")));
  }
  hDownload = std::make_unique<HttpDownload>();
  hDownload->init(&Inet1, 5000, Fortschritt_Status, Prozent, Fortschritt);
  hDownload->prozessStatus = [this](int code) { hDownload_prozessStatus(code); };

  // Lower case makes "UPDATE" and "update" equal. The whole command line is compared, so "update
  // x" takes neither branch below and the welcome text is not loaded.
  const QString Argumente = Befehlszeile.toLower();
  // A missing welcome text leaves the frame empty; the program still starts.
  const auto Willkommen_Laden = [this] {
    plat::tryStep(
        [this] { RTF_Willkommen->loadFile(Installationsdatei(QStringLiteral("support\\willkommen.rtf"))); });
  };
  if (Argumente.isEmpty()) {
    Willkommen_Laden();
  } else if (Argumente == QLatin1String("update")) {
    // Loaded although the window is about to be hidden: after a failed update the user can come
    // back to it from frm_AutoUpdate.
    Willkommen_Laden();
    setVisible(false);
    // Modal, so the rest of this handler waits until the update window is closed or hidden.
    frm_AutoUpdate_().Show(plat::vbModal, this);
  }
  Systeminfo_Ermitteln();
}

// Refuses the close without a message; the explanation for a running update is given by
// Cmd_Schliessen_Click.
void frm_Hauptform::Form_QueryUnload(bool& Cancel, int) {
  if (Update_Laeuft || Kopie_Laeuft) Cancel = true;
}

void frm_Hauptform::Rahmen_Zeigen(plat::Frame* Rahmen, plat::RichTextBox* Text, const QString& Hilfedatei) {
  // One pass hides four frames and shows the chosen one, whichever was visible before.
  for (plat::Frame* f : {frame_Willkommen.get(), frame_Multimedia.get(), frame_Diagnose.get(),
                         frame_Syscheck.get(), frame_Update.get()})
    f->setVisible(f == Rahmen);
  // Not wrapped in tryStep as the welcome text is, so an error while loading reaches the caller
  // with the frame already switched.
  Text->loadFile(Installationsdatei(QStringLiteral("support\\") + Hilfedatei));
}

void frm_Hauptform::Cmd_Systeminfos_Click() {
  Rahmen_Zeigen(frame_Syscheck, RTF_Systemcheck, QStringLiteral("system_check.rtf"));
}

void frm_Hauptform::Cmd_Multimedia_Click() {
  Rahmen_Zeigen(frame_Multimedia, RTF_Multimedia, QStringLiteral("multimedia_check.rtf"));
}

void frm_Hauptform::Cmd_Diagnose_Click() {
  Rahmen_Zeigen(frame_Diagnose, RTF_Diagnose, QStringLiteral("Diagnose.rtf"));
  // Comes after the frame switch, so the sheet is built with its frame already in view.
  Diagnose_Erstellen();
}

void frm_Hauptform::Cmd_Medien_kopieren_Click() { Kopierseite_Aufbauen(); }

void frm_Hauptform::Cmd_Update_Click() {
  Rahmen_Zeigen(frame_Update, RTF_Update, QStringLiteral("Update.rtf"));
}

void frm_Hauptform::Cmd_Schliessen_Click() {
  // plat::End below ends the program directly, so the running update has to be checked here as
  // well as in Form_QueryUnload.
  if (Update_Laeuft) {
    plat::MsgBox(QStringLiteral("Während der Lexikon-Aktualisierung kann nicht beendet werden."),
                 plat::vbOKOnly + plat::vbInformation, QStringLiteral("Hinweis"));
    return;
  }
  plat::End();
}

void frm_Hauptform::Spalte_Freigeben(bool an) {
  for (plat::CommandButton* b : {Cmd_Schliessen.get(), Cmd_Update.get(), Cmd_Medien_kopieren.get(),
                                 Cmd_Diagnose.get(), Cmd_Multimedia.get(), Cmd_Systeminfos.get()})
    b->setEnabled(an);
}

void frm_Hauptform::Cmd_Download_Click() {
  Update_Modus = true;
  // The buttons are switched before startInstall, so that no second run or change of frame can be
  // started during the download; Command1 alone becomes available.
  Command1->setEnabled(true);
  Cmd_Download->setEnabled(false);
  Cmd_UpdateStart->setEnabled(false);
  Spalte_Freigeben(false);
  hDownload->startInstall(Installationsdatei(QStringLiteral("update.zip")),
                          Installationsdatei(QStringLiteral("update")), true, Update_URL);
}

// Installs the archive already saved as update.zip: false and the empty address take the place of
// the true and Update_URL of a download. While the flag is set, the window refuses to close.
void frm_Hauptform::Cmd_UpdateStart_Click() {
  Update_Laeuft = true;
  // The destructor clears the flag on every way out, also when startInstall throws; otherwise the
  // program could no longer be closed normally.
  struct Ende {
    ~Ende() { Update_Laeuft = false; }
  } ende;
  hDownload->startInstall(Installationsdatei(QStringLiteral("update.zip")),
                          Installationsdatei(QStringLiteral("update")), false, QString());
}

void frm_Hauptform::Command1_Click() { hDownload->cancelDownload(); }

void frm_Hauptform::hDownload_prozessStatus(int code) {
  // The download is over but the run is not: cancelling ends here, while the other buttons stay
  // locked until a later code.
  if (code == HttpDownload::Download_Fertig) {
    Command1->setEnabled(false);
    return;
  }
  // After Erfolg the two update buttons keep their state: locked after a download, still enabled
  // after a manual installation, which does not lock them.
  if (code != HttpDownload::Erfolg) {
    Cmd_Download->setEnabled(true);
    Cmd_UpdateStart->setEnabled(true);
  }
  Command1->setEnabled(false);
  // Any code other than Download_Fertig gives the column back, whether the run succeeded or
  // failed.
  Spalte_Freigeben(true);
}
