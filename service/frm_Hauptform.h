// The service program's main window: a column of six buttons and five frames
// in one place, of which the buttons show one at a time with its help text
// (the frame protocol). Its load handler prepares the globals, reads the
// update address and the command line ("update" runs the automatic update);
// the update frame downloads an update or installs a saved archive.
#pragma once

#include <QStringList>
#include <memory>

#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/sys/HttpTransfer.h"
#include "service/HttpDownload.h"

class frm_Hauptform : public plat::Form {
 public:
  frm_Hauptform();

  // --- the button column ---
  plat::Ctl<plat::Frame> Frame1{this, "Frame1"};
  plat::Ctl<plat::CommandButton> Cmd_Systeminfos{this, "Cmd_Systeminfos", Frame1};
  plat::Ctl<plat::CommandButton> Cmd_Multimedia{this, "Cmd_Multimedia", Frame1};
  plat::Ctl<plat::CommandButton> Cmd_Diagnose{this, "Cmd_Diagnose", Frame1};
  plat::Ctl<plat::CommandButton> Cmd_Medien_kopieren{this, "Cmd_Medien_kopieren", Frame1};
  plat::Ctl<plat::CommandButton> Cmd_Update{this, "Cmd_Update", Frame1};
  plat::Ctl<plat::CommandButton> Cmd_Schliessen{this, "Cmd_Schliessen", Frame1};

  // --- the five frames, each with its help text ---
  plat::Ctl<plat::Frame> frame_Willkommen{this, "frame_Willkommen"};
  plat::Ctl<plat::RichTextBox> RTF_Willkommen{this, "RTF_Willkommen", frame_Willkommen};
  plat::Ctl<plat::Frame> frame_Syscheck{this, "frame_Syscheck"};
  plat::Ctl<plat::RichTextBox> RTF_Systemcheck{this, "RTF_Systemcheck", frame_Syscheck};
  plat::Ctl<plat::Frame> frame_Diagnose{this, "frame_Diagnose"};
  plat::Ctl<plat::RichTextBox> RTF_Diagnose{this, "RTF_Diagnose", frame_Diagnose};
  plat::Ctl<plat::Frame> frame_Multimedia{this, "frame_Multimedia"};
  plat::Ctl<plat::RichTextBox> RTF_Multimedia{this, "RTF_Multimedia", frame_Multimedia};
  plat::Ctl<plat::Frame> frame_Update{this, "frame_Update"};
  plat::Ctl<plat::RichTextBox> RTF_Update{this, "RTF_Update", frame_Update};

  // --- the update frame ---
  plat::Ctl<plat::CommandButton> Cmd_Download{this, "Cmd_Download", frame_Update};
  plat::Ctl<plat::CommandButton> Command1{this, "Command1", frame_Update};
  plat::Ctl<plat::CommandButton> Cmd_UpdateStart{this, "Cmd_UpdateStart", frame_Update};
  plat::Ctl<plat::Shape> Shape2{this, "Shape2", frame_Update};
  plat::Ctl<plat::Label> Fortschritt_Status{this, "Fortschritt_Status", frame_Update};
  plat::ControlArray<plat::Label> Label1{this, "Label1", frame_Update, {1, 2}};
  plat::Ctl<plat::Shape> Shape1{this, "Shape1", frame_Update};
  plat::Ctl<plat::PictureBox> Fortschritt{this, "Fortschritt", frame_Update};
  plat::Ctl<plat::Label> Prozent{this, "Prozent", Fortschritt};
  plat::HttpTransfer Inet1;

  // --- the system check frame ---
  plat::ControlArray<plat::CheckBox> Check1{this, "Check1", frame_Syscheck, {0, 1, 2, 3, 4, 5}};
  plat::Ctl<plat::CommandButton> Cmd_Syscheck{this, "Cmd_Syscheck", frame_Syscheck};

  // --- the diagnosis frame ---
  plat::Ctl<plat::CommandButton> Cmd_Diagnose_in_Clipboard{this, "Cmd_Diagnose_in_Clipboard", frame_Diagnose};
  plat::Ctl<plat::CommandButton> Cmd_DDrucken{this, "Cmd_DDrucken", frame_Diagnose};
  plat::Ctl<plat::CommandButton> Cmd_Derneut{this, "Cmd_Derneut", frame_Diagnose};
  plat::Ctl<plat::TextBox> D_DText{this, "D_DText", frame_Diagnose};

  // --- the multimedia frame ---
  plat::Ctl<plat::CommandButton> Cmd_CDSuchen{this, "Cmd_CDSuchen", frame_Multimedia};
  plat::Ctl<plat::CommandButton> Cmd_MMWMV{this, "Cmd_MMWMV", frame_Multimedia};
  plat::Ctl<plat::CommandButton> Cmd_Internet{this, "Cmd_Internet", frame_Multimedia};
  plat::Ctl<plat::CommandButton> Cmd_MMMP3{this, "Cmd_MMMP3", frame_Multimedia};
  plat::Ctl<plat::CommandButton> Cmd_MMAVI{this, "Cmd_MMAVI", frame_Multimedia};
  plat::Ctl<plat::CommandButton> Cmd_Media_stop{this, "Cmd_Media_stop", frame_Multimedia};

  // --- the copy page, inside frame_Willkommen ---
  plat::Ctl<plat::TextBox> lbl_MedKopieren{this, "lbl_MedKopieren", frame_Willkommen};
  plat::Ctl<plat::Label> Label2{this, "Label2", frame_Willkommen};
  plat::Ctl<plat::ComboBox> cmb_drives{this, "cmb_drives", frame_Willkommen};
  plat::Ctl<plat::CommandButton> cmd_StartMedienKopieren{this, "cmd_StartMedienKopieren", frame_Willkommen};

  // The download object, created by the load handler.
  std::unique_ptr<HttpDownload> hDownload;

  // The roots (letter, colon, backslash) of the fixed disks and CD-ROM drives,
  // in letter order, filled by the copy page.
  QStringList Festplatten_Laufwerke = QStringList(26, QString());
  QStringList CDROM_Laufwerke = QStringList(11, QString());
  // True while the media copy runs: the program does not close meanwhile.
  bool Kopie_Laeuft = false;

  // The frame protocol: shows `Rahmen` (the other four hidden, always in the
  // same order) and loads the help file of the support folder into `Text`.
  void Rahmen_Zeigen(plat::Frame* Rahmen, plat::RichTextBox* Text, const QString& Hilfedatei);

  void Cmd_Systeminfos_Click();
  void Cmd_Multimedia_Click();
  void Cmd_Diagnose_Click();
  void Cmd_Medien_kopieren_Click();
  void Cmd_Update_Click();
  void Cmd_Schliessen_Click();
  void Cmd_Download_Click();
  void Cmd_UpdateStart_Click();
  void Command1_Click();
  void hDownload_prozessStatus(int code);

  void Cmd_Syscheck_Click();
  void Cmd_Diagnose_in_Clipboard_Click();
  void Cmd_DDrucken_Click();
  void Cmd_Derneut_Click();
  void Cmd_CDSuchen_Click();
  void Cmd_MMWMV_Click();
  void Cmd_Internet_Click();
  void Cmd_MMMP3_Click();
  void Cmd_MMAVI_Click();
  void Cmd_Media_stop_Click();
  void cmd_StartMedienKopieren_Click();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

 private:
  // The six buttons of the column, enabled or disabled together.
  void Spalte_Freigeben(bool an);
  // The handlers and the design of the frames of the checks, the diagnosis and the copy page.
  void Pruefungen_Verbinden();
  void Pruefungen_Entwerfen();
  // The diagnosis sheet into D_DText.
  void Diagnose_Erstellen();
  // Turns frame_Willkommen into the copy page with the drive table.
  void Kopierseite_Aufbauen();
};

frm_Hauptform& frm_Hauptform_();
