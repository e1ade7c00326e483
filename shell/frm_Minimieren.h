// The task-bar window that stands for a page while the page is minimised (the
// pages are borderless full-screen windows): restoring it shows the page named
// by Aktive_Seite again over the background, closing it asks the exit question.
// Also the minimise steps and the hover effect of the pages' minimise picture.
#pragma once

#include "platform/forms/Forms.h"

class frm_Minimieren : public plat::Form {
 public:
  frm_Minimieren();

  // The desktop session ends: the closing it causes right now asks nothing.
  // A session end the user cancels leaves the question in place for the
  // next close.
  void Sitzung_endet();

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

 private:
  bool Sitzung_endet_ = false;
};

frm_Minimieren& frm_Minimieren_();

// The minimise steps of a page, on a press of its pic_Minimieren: the page
// (Aktive_Seite "Lexikon", "Hotspot", "Startseite" or "Quiz") and the
// background are hidden and frm_Minimieren stands minimised in the task bar.
void Seite_Minimieren(plat::Form& Seite, const QString& Name, plat::PictureBox* pic_Minimieren,
                      plat::PictureBox* pic_Minimieren_A);

// The hover effect of pic_Minimieren on a mouse move (X, Y in its units): the
// pointed-at picture of pic_Minimieren_B with the mouse captured while the
// pointer is on it, else the normal picture of pic_Minimieren_A.
void Minimieren_Hover(plat::PictureBox* pic_Minimieren, plat::PictureBox* pic_Minimieren_A,
                      plat::PictureBox* pic_Minimieren_B, double X, double Y);
