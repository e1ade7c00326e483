// The controls of a window that hosts a rendered page (Seiten_Steuerelemente):
// the renderer Seite_Darstellen reaches them through this struct instead of by
// name. A host fills in what it has and leaves the rest nullptr; the renderer
// skips every step whose control is missing.
//
// Which host has what (and which flags it passes to Seite_Darstellen):
//   frm_Kernbuch     all of them, In_Text_Pic(0..9) too   Kopf_setzen True,  Rollbalken_setzen True
//   frm_HotSpot      all but In_Text_Pic                   True,  True
//   frm_Artikel      all but In_Text_Pic                   True,  True
//   frm_Startseite   arrows, S_HG1, S_VG1                  False, True
//   frm_Kalendarium  Line1, arrows, S_HG1, S_VG1           False, True
//   frm_QuizFrage    nothing but Fenster                   False, False
//
// Build it at each call from the loaded controls, e.g. in frm_Kernbuch:
//   Seiten_Steuerelemente Seitenhost() {
//     Seiten_Steuerelemente h;
//     h.Fenster = this;
//     h.Headline = Headline; h.Line1 = Line1; h.Lexikon_Seite = Lexikon_Seite;
//     h.btn_Artikel_Oben = btn_Artikel_Oben;
//     h.btn_Artikel_Unten = {btn_Artikel_Unten(0), btn_Artikel_Unten(1)};
//     h.S_HG1 = S_HG1; h.S_VG1 = S_VG1;
//     for (int i = 0; i < 10; ++i) h.In_Text_Pic[i] = In_Text_Pic(i);
//     return h;
//   }
//   Seite_Darstellen(Seite, Artikel, Kopf, Seitenhost(), true, true, -1);
//
// Units: the page Seite, Lexikon_Seite, S_HG1 and S_VG1 measure in twips (the
// picture boxes' default scale mode), Seite and Line1 lie inside Lexikon_Seite,
// S_VG1 inside S_HG1. Headline is a label with WordWrap set by the host (it
// grows downward); its font face and the page's are the host's (Arial).
#pragma once

#include <array>

namespace plat {
class Form;
class Label;
class LineControl;
class PictureBox;
class PictureButton;
}  // namespace plat

struct Seiten_Steuerelemente {
  // The host window; its hWnd is compared with Hauptfenster_Handle to place
  // the headline as the main window wants it.
  plat::Form* Fenster = nullptr;
  plat::Label* Headline = nullptr;
  plat::LineControl* Line1 = nullptr;
  // The container of the page, the headline and the rule.
  plat::PictureBox* Lexikon_Seite = nullptr;
  plat::PictureButton* btn_Artikel_Oben = nullptr;
  std::array<plat::PictureButton*, 2> btn_Artikel_Unten{};
  plat::PictureBox* S_HG1 = nullptr;  // the scroll-bar track
  plat::PictureBox* S_VG1 = nullptr;  // the thumb, inside S_HG1
  // Hidden holders of the in-text pictures (slot digit k uses element k - 1);
  // a host without them shows no in-text pictures.
  std::array<plat::PictureBox*, 10> In_Text_Pic{};
};

// The host of a page built from a window's controls of the same names. A
// window leaves out what it does not have (the start page has no Headline,
// most windows no In_Text_Pic), and those stay empty.
template <class Fenster>
Seiten_Steuerelemente Seiten_Steuerelemente_von(Fenster& f) {
  Seiten_Steuerelemente h;
  h.Fenster = &f;
  if constexpr (requires { f.Headline; }) h.Headline = f.Headline;
  if constexpr (requires { f.Line1; }) h.Line1 = f.Line1;
  h.Lexikon_Seite = f.Lexikon_Seite;
  h.btn_Artikel_Oben = f.btn_Artikel_Oben;
  h.btn_Artikel_Unten = {f.btn_Artikel_Unten(0), f.btn_Artikel_Unten(1)};
  h.S_HG1 = f.S_HG1;
  h.S_VG1 = f.S_VG1;
  if constexpr (requires { f.In_Text_Pic; })
    for (int i = 0; i < 10; ++i) h.In_Text_Pic[size_t(i)] = f.In_Text_Pic(i);
  return h;
}
