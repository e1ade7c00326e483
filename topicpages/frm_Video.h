// The video window frm_Video: plays one video of the media tree in a 320 x 240
// area through the multimedia device "mediavideo", with play, pause and stop,
// the medium's title under the picture and a title bar of its own that closes
// the window and drags it. Modal: Form_Spezifizieren returns once it closed.
// Its places and sizes are pixels and not scaled; only its fonts follow
// Skalierung.
#pragma once

#include <optional>

#include <QString>

#include "platform/forms/Forms.h"

class frm_Video : public plat::Form {
 public:
  frm_Video();

  // Prepares the window for the request ("AVI HDD:file.mpg"), starts the video
  // and shows the window modally; returns when it was closed, or at once when
  // the disc prompt was cancelled. A request shorter than eight characters is
  // an error for the caller.
  void Form_Spezifizieren(const QString& Unterschrift, const QString& vidDatei);

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> pic_VideoContainer{this, "pic_VideoContainer"};
  plat::ControlArray<plat::LineControl> Line1{this, "Line1", {0, 1}};
  plat::Ctl<plat::Label> lbl_Unterschrift{this, "lbl_Unterschrift"};
  plat::Ctl<plat::PictureButton> btn_Media_Play{this, "btn_Media_Play"};
  plat::Ctl<plat::PictureButton> btn_Media_Pause{this, "btn_Media_Pause"};
  plat::Ctl<plat::PictureButton> btn_Media_Stop{this, "btn_Media_Stop"};

  QString Video_Anforderung;
  bool Titel_Ziehen = false;
  double Griff_X = 0, Griff_Y = 0;

  void Video_Einrichten();
  void btn_Media_Play_MouseDown();
  void btn_Media_Pause_MouseDown();
  void btn_Media_Stop_MouseDown();
  void btn_Schliessen_MouseDown();
  void Titel_MouseDown(double X, double Y);
  void Titel_MouseMove(double X, double Y);
  void Titel_MouseUp();

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  // Closes the device and finds the request's media root, asking for its
  // disc; nothing when the prompt was cancelled (the window is then unloaded).
  std::optional<QString> Video_Wurzel();
  // Opens the request's file under the root in the container.
  void Video_Oeffnen(const QString& Wurzel);
};

frm_Video& frm_Video_();
