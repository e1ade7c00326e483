// Where Medium_Oeffnen hands on the media kinds that open no floating window
// and belong to the windows of the topic pages, slide show and video: the
// program wires these to frm_Video and frm_Diashow at start. A request for a
// kind whose hand-over is not wired ends in the "Medien Fehler" box.
#pragma once

#include <QString>
#include <functional>

struct Medien_Uebergabe {
  // frm_Video.Form_Spezifizieren(Unterschrift, Vid_Datei): shows the video of
  // the whole "AVI" request; returns when the video window has closed.
  std::function<void(const QString& Unterschrift, const QString& Vid_Datei)> Video;
  // frm_Diashow.Show (modeless, without waiting).
  std::function<void()> Diashow_Zeigen;
  // frm_Diashow.Dia_Timer.Enabled.
  std::function<void(bool Ein)> Dia_Timer;
  // frm_Diashow.Diashow_Anzeigen: plays RS_Dia_Ablauf and returns when the
  // show has ended (it shows the main window again itself).
  std::function<void()> Diashow_Anzeigen;
};

inline Medien_Uebergabe Medien_Uebergaben;
