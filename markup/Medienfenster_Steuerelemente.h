// The controls of a window that hosts floating media windows
// (Medienfenster_Steuerelemente): Medium_Oeffnen builds floating window n (1 to
// 3) from element n of the host's control arrays, whose element 0 is a hidden
// template that the host's layout styles (bitmaps, fonts, the width of
// Media_RTF(0)). The host fills this struct once, with its declarations:
//
//   Medienfenster_Steuerelemente Medienhost() {
//     Medienfenster_Steuerelemente h;
//     h.Fenster = this;
//     h.Media_Item = [this](int i) -> plat::Control* { return Media_Item(i); };
//     h.Media_Titel = &Media_Titel;  h.Bild = &Bild;  h.Media_RTF = &Media_RTF;
//     h.btn_Medium_schliessen = &btn_Medium_schliessen;  h.btn_Medium_kopieren = &btn_Medium_kopieren;
//     h.btn_Media_Play = &btn_Media_Play;  h.btn_Media_Pause = &btn_Media_Pause;  h.btn_Media_Stop =
//     &btn_Media_Stop; return h;
//   }
//
// What the host does itself, in its own window code: it writes a request
// (Medien_Anforderung: kind, blank, argument) into Media_Item(i).Tag and the
// medium's title into its ToolTipText, then calls Medium_Oeffnen(i, host); its
// play, pause and stop buttons call Medium_Abspielen, Medium_Pausieren and
// Medium_Stoppen with the element's index; its close button hides the window
// (and sends "stop media" & n for a sound); it drags the window by Media_Titel;
// before it changes its article or page it calls Medien_Schliessen.
//
// Units: the host's client area, Media_Titel and Bild measure in twips (the
// default); Bild(n).Tag holds the window's request, the play and stop buttons'
// Tag values its play state ("PAUSE", "STOP" or empty).
#pragma once

#include <QString>
#include <functional>

#include "platform/forms/Form.h"
#include "platform/forms/PictureButton.h"
#include "platform/richtext/RichTextBox.h"

// A media request: the kind in three capitals ("PIC", "SND", "MP3", "TXT",
// "NOT", "AVI", "DIA", "3DO", "LNK", "LLK"), one blank, then the argument: a
// Medien_Ort and a file name, a slide-show table, a web address, a disc page's
// file name, or a memo's row position.
using Medien_Anforderung = QString;

struct Medienfenster_Steuerelemente {
  // The host: its Tag (the section key of the main window; empty on the topic
  // page), the owner of the 3D box, hidden while a slide show runs.
  plat::Form* Fenster = nullptr;
  // The request carrier of an index (a picture box or a label).
  std::function<plat::Control*(int Index)> Media_Item;
  plat::ControlArray<plat::PictureBox>* Media_Titel = nullptr;  // title bar, automatic size
  plat::ControlArray<plat::PictureBox>* Bild = nullptr;         // content box, automatic size, with border
  plat::ControlArray<plat::RichTextBox>* Media_RTF = nullptr;   // text of a document or memo
  plat::ControlArray<plat::PictureButton>* btn_Medium_schliessen = nullptr;  // tooltip "schließen"
  plat::ControlArray<plat::PictureButton>* btn_Medium_kopieren = nullptr;    // tooltip "kopieren"
  plat::ControlArray<plat::PictureButton>* btn_Media_Play = nullptr;
  plat::ControlArray<plat::PictureButton>* btn_Media_Pause = nullptr;
  plat::ControlArray<plat::PictureButton>* btn_Media_Stop = nullptr;
};

// The host of floating windows built from a window's control arrays of the
// same names.
template <class Fenster>
Medienfenster_Steuerelemente Medienfenster_Steuerelemente_von(Fenster& f) {
  Medienfenster_Steuerelemente h;
  h.Fenster = &f;
  h.Media_Item = [&f](int i) -> plat::Control* { return f.Media_Item(i); };
  h.Media_Titel = &f.Media_Titel;
  h.Bild = &f.Bild;
  h.Media_RTF = &f.Media_RTF;
  h.btn_Medium_schliessen = &f.btn_Medium_schliessen;
  h.btn_Medium_kopieren = &f.btn_Medium_kopieren;
  h.btn_Media_Play = &f.btn_Media_Play;
  h.btn_Media_Pause = &f.btn_Media_Pause;
  h.btn_Media_Stop = &f.btn_Media_Stop;
  return h;
}
