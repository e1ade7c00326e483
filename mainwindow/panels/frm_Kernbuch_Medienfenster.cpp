// The main window's handling of its floating media windows 1 to 3: play,
// pause and stop of a sound, copy of a picture or text, close, and dragging a
// window by its title bar with the left button (only the bar shows during the
// drag; the bar stays inside the main window, so it can always be reached).
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "platform/mm/Mci.h"
#include "platform/sys/Clipboard.h"

namespace {

QString Art_von(const QString& anforderung) { return plat::Left(anforderung, 3); }
bool Klang(const QString& art) {
  return art == QLatin1String("SND") || art == QLatin1String("MP3") || art == QLatin1String("AVI");
}
bool Text(const QString& art) { return art == QLatin1String("TXT") || art == QLatin1String("NOT"); }
QString Geraet(int n) { return QStringLiteral("media") + QString::number(n); }

}  // namespace

void frm_Kernbuch_Inneres::btn_Media_Play_MouseDown(int Index) { Medium_Abspielen(Index, Medienhost()); }
void frm_Kernbuch_Inneres::btn_Media_Pause_MouseDown(int Index) { Medium_Pausieren(Index, Medienhost()); }
void frm_Kernbuch_Inneres::btn_Media_Stop_MouseDown(int Index) { Medium_Stoppen(Index, Medienhost()); }

void frm_Kernbuch_Inneres::btn_Medium_kopieren_MouseDown(int Index) {
  const QString art = Art_von(Bild(Index)->Tag());
  if (art == QLatin1String("PIC")) {
    plat::clearClipboard();
    plat::setClipboardImage(Bild(Index)->picture().image());
  } else if (Text(art)) {
    // The text box copies its whole text itself and keeps nothing selected.
    plat::RichTextBox* text = Media_RTF(Index);
    text->setFocus();
    plat::DoEvents();
    text->selectAll();
    text->copy();
    text->setSelStart(0);
    plat::DoEvents();
  }
}

void frm_Kernbuch_Inneres::btn_Medium_schliessen_MouseDown(int Index) {
  const QString art = Art_von(Bild(Index)->Tag());
  Media_Titel(Index)->hide();
  Bild(Index)->hide();
  if (Klang(art)) {
    // The device is closed too; a reused window opens its file again.
    plat::mciSendString(QStringLiteral("stop ") + Geraet(Index));
    plat::mciSendString(QStringLiteral("close ") + Geraet(Index));
    btn_Media_Play(Index)->hide();
    btn_Media_Pause(Index)->hide();
    btn_Media_Stop(Index)->hide();
  } else if (Text(art)) {
    Media_RTF(Index)->hide();
  }
}

void frm_Kernbuch_Inneres::Media_Titel_MouseDown(int Index, int Button, int, double X, double Y) {
  if (Button != plat::vbLeftButton) return;
  const QString art = Art_von(Bild(Index)->Tag());
  Media_Titel(Index)->ZOrder(0);
  Bild(Index)->ZOrder(0);
  Bild(Index)->hide();
  Ziehpunkt_X = plat::CInt(X);
  Ziehpunkt_Y = plat::CInt(Y);
  Medienfenster_Ziehen = true;
  if (Klang(art)) {
    for (plat::PictureButton* b : {btn_Media_Play(Index), btn_Media_Pause(Index), btn_Media_Stop(Index)}) {
      b->ZOrder(0);
      b->hide();
    }
    // A video window cannot play while its picture is hidden; a sound goes on.
    if (art == QLatin1String("AVI")) plat::mciSendString(QStringLiteral("stop ") + Geraet(Index));
  } else if (Text(art)) {
    plat::props(Media_RTF(Index)).ZOrder(0);
    Media_RTF(Index)->hide();
  }
}

void frm_Kernbuch_Inneres::Media_Titel_MouseMove(int Index, int, int, double X, double Y) {
  if (!Medienfenster_Ziehen) return;
  plat::PictureBox* bar = Media_Titel(Index);
  if (++Ziehen_Zaehler >= 2) {
    // Every second move only redraws; the next one makes up the distance.
    Ziehen_Zaehler = 0;
    bar->Refresh();
    plat::DoEvents();
    return;
  }
  // The whole floating window stays inside the client area: bar, content
  // and the buttons or the text under it.
  const float left = float(bar->Left()) + float(X) - float(Ziehpunkt_X);
  const float top = float(bar->Top()) + float(Y) - float(Ziehpunkt_Y);
  const QSizeF fenster = Medienfenster_Groesse(Index);
  const double max_left = std::max(0.0, ScaleWidth() - fenster.width());
  const double max_top = std::max(0.0, ScaleHeight() - fenster.height());
  bar->Move(std::clamp(double(left), 0.0, max_left), std::clamp(double(top), 0.0, max_top));
}

QSizeF frm_Kernbuch_Inneres::Medienfenster_Groesse(int Index) {
  const QString art = Art_von(Bild(Index)->Tag());
  plat::PictureBox* bar = Media_Titel(Index);
  plat::PictureBox* bild = Bild(Index);
  double breite = std::max(bar->Width(), bild->Width());
  // The content covers the bar's last pixel row.
  double hoehe = bar->Height() - plat::Screen::TwipsPerPixelY() + bild->Height();
  if (Klang(art)) {
    breite = std::max(breite, btn_Media_Play(Index)->Width() + btn_Media_Pause(Index)->Width() +
                                  btn_Media_Stop(Index)->Width());
    hoehe += btn_Media_Play(Index)->Height();
  } else if (Text(art)) {
    const plat::Props text = plat::props(Media_RTF(Index));
    breite = std::max(breite, text.Width());
    hoehe += text.Height();
  }
  return {breite, hoehe};
}

void frm_Kernbuch_Inneres::Media_Titel_MouseUp(int Index, int Button, int, double, double) {
  plat::PictureBox* bar = Media_Titel(Index);
  if (!bar->Visible() || Button != plat::vbLeftButton) return;
  Medienfenster_Ziehen = false;
  const QString art = Art_von(Bild(Index)->Tag());
  plat::PictureBox* bild = Bild(Index);
  // The content covers the bar's last pixel row, as a new window has it.
  bild->Move(bar->Left(), bar->Top() + bar->Height() - plat::Screen::TwipsPerPixelY());
  bild->show();
  const double unten = bild->Top() + bild->Height();
  if (Klang(art)) {
    plat::PictureButton* play = btn_Media_Play(Index);
    plat::PictureButton* pause = btn_Media_Pause(Index);
    plat::PictureButton* stop = btn_Media_Stop(Index);
    play->Move(bar->Left(), unten);
    pause->Move(bar->Left() + play->Width(), unten);
    stop->Move(bar->Left() + play->Width() + pause->Width(), unten);
    play->show();
    pause->show();
    stop->show();
    // A paused or stopped sound stays so.
    if (stop->Tag().isEmpty() && play->Tag().isEmpty())
      plat::mciSendString(QStringLiteral("play ") + Geraet(Index));
  } else if (Text(art)) {
    plat::RichTextBox* text = Media_RTF(Index);
    plat::props(text).Move(bild->Left(), unten);
    text->show();
  }
  plat::DoEvents();
}
