// The display of the current row of RS_Quizfragen as a question (score and
// number lines, category band, picture and sound from media disc 2, answers
// in random order, fresh marks), the hover colour of the answers and the
// article information drawn by the page renderer, whose article links open
// the article window.
#include <array>

#include "markup/Seite_Darstellen.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/mm/Mci.h"
#include "platform/mm/WaveSound.h"
#include "platform/sys/Files.h"
#include "quiz/frm_QuizFrage.h"
#include "quiz/mod_Quiz.h"
#include "quiz/mod_Quiz_Variablen.h"
#include "shell/Dialograhmen.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

using plat::tryStep;

namespace {

const QString Fragen_Disc = QStringLiteral("CD2:");

QString Spielstand(int Spieler, float Punkte) {
  return QStringLiteral("Spieler %1 hat %2 Fragen richtig beantwortet.").arg(Spieler).arg(qint64(Punkte));
}

// Locates media disc 2; false when the user cancelled the disc prompt.
bool Fragen_Disc_gefunden() {
  CD_Suche_abgebrochen = false;
  Medium_Suchen(Fragen_Disc);
  return !CD_Suche_abgebrochen;
}

// Shows the box when the step ends, also when loading its picture failed.
struct Danach_zeigen {
  plat::PictureBox* Box;
  ~Danach_zeigen() { Box->show(); }
};

// A file named by a row of the store, which must stay inside its folder.
QString Quizdatei(const QString& Ordner, const QString& Name) {
  return Pfad_Bereinigen(plat::fileInFolder(Ordner, Name));
}

void Mci(const QString& Befehl) {
  plat::mciSendString(Befehl);
  plat::DoEvents();
}

// The box's picture becomes the bitmap painted at the box's size: the marks'
// bitmaps of a resolution folder need not have the size of the design's boxes.
void Eingepasst(plat::PictureBox* Kasten, const plat::Picture& Bild) {
  Kasten->setPicture(plat::Picture());
  Kasten->setAutoRedraw(true);
  Kasten->Cls();
  Kasten->PaintPicture(Bild, 0, 0, Kasten->ScaleWidth(), Kasten->ScaleHeight());
  Kasten->setPicture(Kasten->Image());
  Kasten->Cls();
  Kasten->setAutoRedraw(false);
}

}  // namespace

// Runs with errors ignored: a step that fails is skipped and the next one runs.
void frm_QuizFrage::Frage_anzeigen() {
  tryStep([&] { Spielstand_schreiben(); });
  tryStep([&] {
    lbl_Fragenr->setTop(lbl_Spieler(0)->Top());
    btn_Weiter->setTop(lbl_Spieler(1)->Top());
    btn_Weiter->hide();
    Info->hide();
  });
  tryStep([&] {
    pic_Gebiet->hide();
    const Danach_zeigen zeigen{pic_Gebiet};
    pic_Gebiet->setPicture(plat::loadPicture(Quizdatei(
        Support_Pfad,
        QStringLiteral("schrift") + plat::Trim(Quizfeld(QStringLiteral("B_ID"))) + QStringLiteral(".bmp"))));
  });
  tryStep([&] { pic_Hintergrund->hide(); });
  QString pic, Snd;
  tryStep([&] { pic = plat::Trim(Quizfeld(QStringLiteral("pic"))); });
  tryStep([&] { Snd = plat::Trim(Quizfeld(QStringLiteral("Snd"))); });
  if (!pic.isEmpty()) tryStep([&] { Frage_Bild_zeigen(pic); });
  Farbschema_RGB = plat::rgb(32, 0, 170);
  tryStep([&] { Markierungen_setzen(); });
  tryStep([&] {
    plat::Label* Antwort0 = lbl_Antwort(0);
    lbl_Frage->setWidth(Antwort0->Width());
    lbl_Frage->setAutoSize(true);
    lbl_Frage->setCaption(Quizfeld(QStringLiteral("Frage")));
    lbl_Frage->setTop(Antwort0->Top() - 20 * Skalierung - lbl_Frage->Height());
  });
  tryStep([&] {
    const int Spieler = Aktueller_Spieler == 1 ? 1 : 2;
    const int Rest = Spieler == 1 ? Restfragen_Spieler1 : Restfragen_Spieler2;
    lbl_Fragenr->setCaption(
        QStringLiteral("%1. Frage für Spieler %2").arg(Fragen_pro_Spieler - Rest + 1).arg(Spieler));
  });
  tryStep([&] { Antworten_mischen(); });
  if (!Snd.isEmpty()) tryStep([&] { Frage_Sound_spielen(Snd); });
}

void frm_QuizFrage::Spielstand_schreiben() {
  lbl_Spieler(0)->setCaption(Spielstand(1, Punkte_Spieler1));
  lbl_Spieler(1)->setCaption(Spielstand(2, Punkte_Spieler2));
}

// The picture stands below the ring with its right edge at dot 9; it is
// painted before the display goes on. A cancelled disc prompt leaves it out.
void frm_QuizFrage::Frage_Bild_zeigen(const QString& pic) {
  if (!Fragen_Disc_gefunden()) return;
  const Danach_zeigen zeigen{pic_Hintergrund};
  pic_Hintergrund->setPicture(
      plat::loadPicture(Quizdatei(Medien_Pfad + Ordner_Quiz_Bilder, pic + QStringLiteral(".jpg"))));
  pic_Hintergrund->setTop(pic_Zeit_Punkt(6)->Top() + 30 * Skalierung);
  pic_Hintergrund->setLeft(pic_Zeit_Punkt(9)->Left() - pic_Hintergrund->Width());
  pic_Hintergrund->show();
  plat::DoEvents();
}

void frm_QuizFrage::Markierungen_setzen() {
  pic_Zeit_Punkt(0)->setPicture(Bitmap_Laden(QStringLiteral("q_punkt.bmp")));
  pic_Kreuz(0)->hide();
  Eingepasst(pic_Kreuz(0), Bitmap_Laden(QStringLiteral("q_kreuz.bmp")));
  pic_Haken(0)->hide();
  Eingepasst(pic_Haken(0), Bitmap_Laden(QStringLiteral("q_haken.bmp")));
  for (int i = 0; i < 4; ++i) {
    pic_Kreuz(i)->hide();
    pic_Kreuz(i)->setPicture(pic_Kreuz(0)->picture());
    pic_Haken(i)->hide();
    pic_Haken(i)->setPicture(pic_Haken(0)->picture());
    Eingepasst(pic_Fragepunkt(i), pic_Zeit_Punkt(0)->picture());
    pic_Fragepunkt(i)->show();
  }
  const plat::Picture Punkt = pic_Zeit_Punkt(0)->Image();
  for (int i = 1; i <= 11; ++i) pic_Zeit_Punkt(i)->setPicture(Punkt);
}

// Slot 0 names the label of the correct answer, slots 1 to 3 those of the
// wrong ones; every arrangement is equally likely.
void frm_QuizFrage::Antworten_mischen() {
  std::array<int, 7> Platz;
  Platz.fill(-1);
  for (int i = 0; i < 4; ++i) {
    int r;
    do {
      r = int(plat::Int(Quiz_Zufallszahl() * 4));
    } while (r < 0 || r > 3 || Platz[size_t(r)] != -1);
    Platz[size_t(r)] = i;
  }
  const char* Felder[] = {"antwortrichtig", "antwort1", "antwort2", "antwort3"};
  for (int s = 0; s < 4; ++s) {
    plat::Label* a = lbl_Antwort(Platz[size_t(s)]);
    a->setCaption(Quizfeld(QString::fromLatin1(Felder[s])));
    a->setTag(s == 0 ? QStringLiteral("1") : QStringLiteral("0"));
  }
  for (int i = 0; i < 4; ++i) lbl_Antwort(i)->setForeColor(0);
}

// The question's own sound plays until the player closes the message box;
// the countdown starts only afterwards.
void frm_QuizFrage::Frage_Sound_spielen(const QString& Snd) {
  if (!Fragen_Disc_gefunden()) return;
  const QString f = Quizdatei(Medien_Pfad + Ordner_Quiz_Sounds, Snd + QStringLiteral(".mp3"));
  // Not a wave file: the call ends the music of the one sound channel, nothing more.
  plat::sndPlaySound(f, plat::SND_ASYNC);
  Mci(QStringLiteral("open ") + plat::mciQuote(f) + QStringLiteral(" type mpegvideo alias media"));
  Mci(QStringLiteral("play media"));
  frm_Info_Auswahl& Box = frm_Info_Auswahl_();
  Box.Info_Label->setCaption(Zeilenumbruch +
                             QStringLiteral("Drücken Sie 'Okay' um die Klangwiedergabe zu beenden."));
  Box.ShowModal(this);
  Mci(QStringLiteral("stop media"));
  plat::mciSendString(QStringLiteral("close media"));
}

// ===================== Hover colour =====================

void frm_QuizFrage::lbl_Antwort_MouseMove(int Index) {
  if (Frage_laeuft)
    for (int i = 0; i < 4; ++i) lbl_Antwort(i)->setForeColor(i == Index ? Farbschema_RGB : 0);
  Antwort_unter_Zeiger = Index;
}

void frm_QuizFrage::Fragen_Container_MouseMove() { lbl_Antwort(Antwort_unter_Zeiger)->setForeColor(0); }

// ===================== Article information =====================

void frm_QuizFrage::Info_anzeigen() {
  const QString Text = Quizfeld(QStringLiteral("Info"));
  if (Text.isEmpty()) return;
  Nur_Neuzeichnen = 0;
  const QString Markup =
      Text.contains(QLatin1String("<L")) ? QStringLiteral("<B_K>Im Lexikon:<D><NZ>") + Text : Text;
  Seiten_Steuerelemente Host;
  Host.Fenster = this;
  Seite_Darstellen(Info, Markup, QString(), Host, false, false, -1);
  Info->show();
}

// Only an article link acts: it opens the article, drawn without links, in
// the article window; afterwards the information is drawn again, which
// records its links anew.
void frm_QuizFrage::Info_MouseDown(double X, double Y) {
  const QString Ziel = Link_Treffer(X, Y);
  if (!Ziel.startsWith(QLatin1String("XXX"))) return;
  const long ID = plat::CLng(plat::Val(plat::Trim(Ziel.mid(3))));
  Links_Gesperrt = true;
  struct Freigeben {
    ~Freigeben() { Links_Gesperrt = false; }
  } freigeben;
  Aufrufe.Artikel_Anzeigen(ID);
  Aufrufe.Artikel_Zeigen(this);
  Links_Gesperrt = false;
  Info_anzeigen();
}

void frm_QuizFrage::Info_MouseMove(double X, double Y) {
  Info->setMousePointer(Link_Treffer(X, Y).isEmpty() ? plat::vbArrow : plat::vbArrowQuestion);
}
