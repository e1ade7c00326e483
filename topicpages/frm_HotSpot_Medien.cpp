// The handlers of the topic page's floating media windows: copy, close and
// dragging a window by its title bar. Play, pause and stop go straight to the
// shared media procedures (bound in the constructor).
#include "platform/core/Strings.h"
#include "platform/forms/Application.h"
#include "platform/mm/Mci.h"
#include "platform/sys/Clipboard.h"
#include "topicpages/frm_HotSpot.h"

namespace {

// Carries out what the user does with a floating media window: a title bar, a content box and,
// depending on the kind, play buttons or a text box, all sharing one index. The first three
// letters of the content box's Tag give the kind and decide which extra controls are treated along
// with it. A drag runs over three handlers: the press hides all but the title bar and stores the
// grip point, moves shift the title bar alone, and the release lines the other parts up beneath
// it.
QString Art_von(plat::PictureBox* Bild) { return plat::UCase(plat::Left(Bild->Tag(), 3)); }
bool Ist_Abspielbar(const QString& Art) {
  return Art == QLatin1String("SND") || Art == QLatin1String("MP3") || Art == QLatin1String("AVI");
}
bool Ist_Text(const QString& Art) { return Art == QLatin1String("TXT") || Art == QLatin1String("NOT"); }
// Index 0 gives "media0". The device must have been opened under this name for the commands here
// to reach it.
QString Alias(int i) { return QStringLiteral("media") + QString::number(i); }

}  // namespace

Medienfenster_Steuerelemente frm_HotSpot::Medienhost() { return Medienfenster_Steuerelemente_von(*this); }

void frm_HotSpot::btn_Medium_kopieren_MouseDown(int i) {
  const QString Art = Art_von(Bild(i));
  if (Art == QLatin1String("PIC")) {
    plat::clearClipboard();
    plat::setClipboardImage(Bild(i)->picture().image());
  } else if (Ist_Text(Art)) {
    plat::RichTextBox* Text = Media_RTF(i);
    // Focus comes first, and pending events are handled before the selection is made. The whole
    // text is copied, and a selection the user had made is lost.
    Text->setFocus();
    plat::DoEvents();
    Text->selectAll();
    Text->copy();
    Text->setSelLength(0);
    plat::DoEvents();
  }
}

// Hides the window and stops playback but does not close the device. Kinds without extra controls
// need only the first two lines.
void frm_HotSpot::btn_Medium_schliessen_MouseDown(int i) {
  const QString Art = Art_von(Bild(i));
  Media_Titel(i)->setVisible(false);
  Bild(i)->setVisible(false);
  if (Ist_Abspielbar(Art)) {
    plat::mciSendString(QStringLiteral("stop ") + Alias(i));
    for (auto* b : {btn_Media_Play(i), btn_Media_Pause(i), btn_Media_Stop(i)}) b->setVisible(false);
  } else if (Ist_Text(Art)) {
    Media_RTF(i)->setVisible(false);
  }
}

void frm_HotSpot::Media_Titel_MouseDown(int i, int, double X, double Y) {
  const QString Art = Art_von(Bild(i));
  Media_Titel(i)->ZOrder(0);
  Bild(i)->ZOrder(0);
  Bild(i)->setVisible(false);
  Media_Griff_X = X;
  Media_Griff_Y = Y;
  Media_Ziehen = true;
  if (Ist_Abspielbar(Art)) {
    for (auto* b : {btn_Media_Play(i), btn_Media_Pause(i), btn_Media_Stop(i)}) {
      // Raised although hidden right after: the release only moves and shows the buttons, so their
      // place in front must be settled here.
      b->ZOrder(0);
      b->setVisible(false);
    }
    // A video halts while its window moves; sounds play on.
    if (Art == QLatin1String("AVI")) plat::mciSendString(QStringLiteral("stop ") + Alias(i));
  } else if (Ist_Text(Art)) {
    Media_RTF(i)->raise();
    Media_RTF(i)->setVisible(false);
  }
}

void frm_HotSpot::Media_Titel_MouseMove(int i, double X, double Y) {
  if (!Media_Ziehen) return;
  plat::PictureBox* Titel = Media_Titel(i);
  // Every second move only repaints. The counter is reset before DoEvents, since that may bring in
  // another move; returning then avoids applying a position that is out of date.
  if (++Media_Zug_Zaehler == 2) {
    Media_Zug_Zaehler = 0;
    Titel->Refresh();
    plat::DoEvents();
    return;
  }
  // X is measured from the title bar itself, so its distance from the grip is the step to move:
  // gripped at 40 and now at 55, the bar goes 15 to the right.
  Titel->Move(Titel->Left() + X - Media_Griff_X, Titel->Top() + Y - Media_Griff_Y);
}

void frm_HotSpot::Media_Titel_MouseUp(int i, int Button) {
  plat::PictureBox* Titel = Media_Titel(i);
  // Only the left button ends a drag; releasing another leaves Media_Ziehen set.
  if (!Titel->Visible() || Button != 1) return;
  Media_Ziehen = false;
  const QString Art = Art_von(Bild(i));
  plat::PictureBox* Inhalt = Bild(i);
  // One pixel higher than the title's lower edge, so that the two boxes overlap there and no gap
  // shows.
  Inhalt->Move(Titel->Left(), Titel->Top() + Titel->Height() - plat::Screen::TwipsPerPixelY());
  Inhalt->setVisible(true);
  // Read after the move, as the buttons or text box hang from the content's new lower edge.
  const double Unten = Inhalt->Top() + Inhalt->Height();
  if (Ist_Abspielbar(Art)) {
    plat::PictureButton* Play = btn_Media_Play(i);
    plat::PictureButton* Pause = btn_Media_Pause(i);
    plat::PictureButton* Stop = btn_Media_Stop(i);
    Play->Move(Titel->Left(), Unten);
    Pause->Move(Titel->Left() + Play->Width(), Unten);
    Stop->Move(Titel->Left() + Play->Width() + Pause->Width(), Unten);
    for (auto* b : {Play, Pause, Stop}) b->setVisible(true);
    // Play is sent only while both Tags are empty; text in either one leaves the medium as it is
    // after the drag.
    if (Stop->Tag().isEmpty() && Play->Tag().isEmpty())
      plat::mciSendString(QStringLiteral("play ") + Alias(i));
  } else if (Ist_Text(Art)) {
    plat::Props(Media_RTF(i)).Move(Inhalt->Left(), Unten);
    Media_RTF(i)->setVisible(true);
  }
  plat::DoEvents();
}
