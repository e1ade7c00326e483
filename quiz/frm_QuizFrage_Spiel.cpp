// The game on the quiz page: the start of a game, each question with its
// music and its countdown of 100 ms ticks, the answer with its marks and its
// point, the timeout, the turns of one or two players, the result, the stop
// button, the way back to the main window and the exit question.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Numbers.h"
#include "platform/mm/WaveSound.h"
#include "quiz/frm_QuizFrage.h"
#include "quiz/frm_QuizInfo.h"
#include "quiz/mod_Quiz.h"
#include "quiz/mod_Quiz_Variablen.h"
#include "shell/frm_Beenden.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

constexpr quint32 Musikmodus = plat::SND_ASYNC | plat::SND_LOOP;

QString Ganz(float v) { return QString::number(qint64(v)); }

}  // namespace

void Quiz_Sound(const QString& Name, quint32 Modus) {
  if (!Sound_an) return;
  plat::sndPlaySound(Pfad_Bereinigen(Support_Pfad + u'\\' + Name + QStringLiteral(".wav")), Modus);
}

void frm_QuizFrage::Musik(const QString& Datei) { Quiz_Sound(Datei, Musikmodus); }

void frm_QuizFrage::Frage_spielen(qint64 ID) {
  Quiz_Voreinstellungen();
  Hide();
  // Only the last option plays its click.
  Sound_an = false;
  lbl_Fragenzahl_Click(0);
  lbl_Spielerzahl_Click(0);
  lbl_Zeit_Click(2);
  lbl_AusAn_Click();
  Aktueller_Spieler = 1;
  Restfragen_Spieler1 = Fragen_pro_Spieler;
  Punkte_Spieler1 = Punkte_Spieler2 = Richtig_Spieler1 = Richtig_Spieler2 = 0;
  Quiz_Zufall_Initialisieren();
  RS_Quizfragen->FindFirst(QStringLiteral("ID = ?"), {ID});
  Fragen_Container->show();
  Frage_anzeigen();
  Frage_starten();
  Show();
}

void frm_QuizFrage::Neue_Frage() {
  Zufallsfrage_ziehen();
  Frage_anzeigen();
}

void frm_QuizFrage::Btn_Start_MouseDown() {
  if (Frage_laeuft) return;
  Restfragen_Spieler1 = Fragen_pro_Spieler;
  Restfragen_Spieler2 = Fragen_pro_Spieler;
  Richtig_Spieler1 = Richtig_Spieler2 = Punkte_Spieler1 = Punkte_Spieler2 = 0;
  Aktueller_Spieler = 1;
  lbl_Spieler(1)->setVisible(Spielerzahl != 1);
  Quiz_Sound(QStringLiteral("richtig"), plat::SND_ASYNC);
  Fragen_Container->show();
  Neue_Frage();
  Frage_starten();
}

void frm_QuizFrage::Frage_starten() {
  Btn_Zurueck->hide();
  pic_Minimieren->hide();
  btn_Ende->hide();
  Musik(Zeit_pro_Frage == 30   ? QStringLiteral("mus1")
        : Zeit_pro_Frage == 20 ? QStringLiteral("mus2")
                               : QStringLiteral("mus3"));
  Zeit_starten(float(Zeit_pro_Frage));
  Frage_laeuft = true;
}

void frm_QuizFrage::Zeit_starten(float Sekunden) {
  for (int i = 1; i <= 10; ++i) pic_Zeit_Punkt(i)->show();
  Restzeit_Zehntel = Sekunden * 10;
  lbl_Restzeit->setCaption(Ganz(plat::Int(Restzeit_Zehntel / 10)));
  lbl_Restzeit->Refresh();
  Timer1->setEnabled(true);
}

// One tick: a tenth of a second less. Every second the label counts down,
// every ten seconds the gong sounds and the music changes, at zero the time
// is up; the dots of the ring go out and come back one by one.
void frm_QuizFrage::Timer1_Timer() {
  Restzeit_Zehntel -= 1;
  const int n = int(Restzeit_Zehntel);
  if (n % 10 == 0) {
    lbl_Restzeit->setCaption(Ganz(plat::Int(Restzeit_Zehntel / 10)));
    lbl_Restzeit->Refresh();
    if (n % 100 == 0) {
      if (Restzeit_Zehntel <= 0) {
        Timer1->setEnabled(false);
        Quiz_Sound(QStringLiteral("timeout"), plat::SND_SYNC);
        Zeit_abgelaufen();
        return;
      }
      if (Sound_an) {
        Quiz_Sound(QStringLiteral("gong"), plat::SND_SYNC);
        Musik(n == 200 ? QStringLiteral("mus2") : QStringLiteral("mus3"));
      }
    }
  }
  plat::PictureBox* Punkt = pic_Zeit_Punkt(n % 10 + 1);
  Punkt->setVisible(!Punkt->Visible());
}

// Player 1 first; with two players the turn alternates question by question.
void frm_QuizFrage::Zug_weitergeben() {
  if (Spielerzahl == 1) {
    --Restfragen_Spieler1;
  } else if (Aktueller_Spieler == 1) {
    Aktueller_Spieler = 2;
    --Restfragen_Spieler1;
  } else {
    Aktueller_Spieler = 1;
    --Restfragen_Spieler2;
  }
}

void frm_QuizFrage::lbl_Antwort_Click(int Index) {
  if (!Frage_laeuft) return;
  Frage_laeuft = false;
  Timer1->setEnabled(false);
  Markierungen_aufdecken(Index);
  Info_anzeigen();
  Quiz_Sound(plat::Val(lbl_Antwort(Index)->Tag()) > 0 ? QStringLiteral("richtig") : QStringLiteral("falsch"),
             plat::SND_ASYNC);
  Spielstand_schreiben();
  Zug_weitergeben();
  btn_Weiter->show();
}

// Tick at the correct answer, crosses at the others, no dots; the player
// whose answer Gewaehlt is (-1: none) scores when it is the correct one.
void frm_QuizFrage::Markierungen_aufdecken(int Gewaehlt) {
  for (int i = 0; i < 4; ++i) {
    pic_Fragepunkt(i)->hide();
    const bool richtig = plat::Val(lbl_Antwort(i)->Tag()) == 1;
    pic_Kreuz(i)->setVisible(!richtig);
    pic_Haken(i)->setVisible(richtig);
    if (richtig && i == Gewaehlt) {
      if (Aktueller_Spieler == 1) {
        ++Richtig_Spieler1;
        ++Punkte_Spieler1;
      } else {
        ++Richtig_Spieler2;
        ++Punkte_Spieler2;
      }
    }
  }
}

void frm_QuizFrage::Zeit_abgelaufen() {
  Frage_laeuft = false;
  Info_anzeigen();
  Markierungen_aufdecken(-1);
  frm_QuizInfo& Box = frm_QuizInfo_();
  Box.Info_vorbereiten(
      QStringLiteral("Keine Punkte.."),
      QStringLiteral("Leider waren Sie etwas zu langsam, daher gibt es diesmal keine Punkte !") +
          Zeilenumbruch + Zeilenumbruch + QStringLiteral("Klicken Sie auf 'Weiter' zum Weiterspielen."));
  Box.ShowModal(this);
  Zug_weitergeben();
  btn_Weiter->show();
}

void frm_QuizFrage::btn_Weiter_MouseDown() {
  if ((Aktueller_Spieler == 1 && Restfragen_Spieler1 > 0) ||
      (Aktueller_Spieler == 2 && Restfragen_Spieler2 > 0)) {
    Neue_Frage();
    Frage_starten();
    return;
  }
  frm_QuizInfo& Box = frm_QuizInfo_();
  Box.Info_vorbereiten(QStringLiteral("Ergebnis"), Ergebnistext());
  Aktueller_Spieler = 0;
  Box.ShowModal(this);
  Info->hide();
  Aktueller_Spieler = 0;
  Timer1->setEnabled(false);
  Einstellungen_zeigen();
}

// The set-up screen again: window buttons back, question area gone.
void frm_QuizFrage::Einstellungen_zeigen() {
  Btn_Zurueck->show();
  pic_Minimieren->show();
  btn_Ende->show();
  Frage_laeuft = false;
  Fragen_Container->hide();
}

QString frm_QuizFrage::Ergebnistext() const {
  const QString Z = Zeilenumbruch;
  const QString Gespielt = QString::number(Fragen_pro_Spieler - Restfragen_Spieler1);
  if (Spielerzahl == 1)
    return Name_Spieler1 + QStringLiteral(" hat ") + Ganz(Punkte_Spieler1) + QStringLiteral(" Punkte.") + Z +
           Z + QStringLiteral("Beantwortete Fragen: ") + Gespielt + Z + QStringLiteral("Davon richtig: ") +
           Ganz(Richtig_Spieler1);
  if (Punkte_Spieler1 == Punkte_Spieler2)
    return QStringLiteral("Unentschieden! Beide haben ") + Ganz(Punkte_Spieler1) +
           QStringLiteral(" Punkte.") + Z + Z + QStringLiteral("Beantwortete Fragen: ") + Gespielt + Z +
           QStringLiteral("Davon hat ") + Name_Spieler1 + u' ' + Ganz(Richtig_Spieler1) +
           QStringLiteral(" richtig.") + Z + QStringLiteral("und ") + Name_Spieler2 +
           QStringLiteral(" hat ") + Ganz(Richtig_Spieler2) + QStringLiteral(" richtig.");
  const QString& Gewinner = Punkte_Spieler1 > Punkte_Spieler2 ? Name_Spieler1 : Name_Spieler2;
  return QStringLiteral("Gewinner ist ") + Gewinner + QStringLiteral(" !") + Z + Z + Name_Spieler1 +
         QStringLiteral(" hat ") + Ganz(Punkte_Spieler1) + QStringLiteral(" Punkte.") + Z + Name_Spieler2 +
         QStringLiteral(" hat ") + Ganz(Punkte_Spieler2) + QStringLiteral(" Punkte.");
}

// A question that runs when the game is stopped is not counted.
void frm_QuizFrage::Btn_Stop_MouseDown() {
  if (Fragen_Container->isHidden()) return;
  Info->hide();
  Aktueller_Spieler = 0;
  Timer1->setEnabled(false);
  Frage_laeuft = false;
  Quiz_Sound(QStringLiteral("richtig"), plat::SND_ASYNC);
  btn_Weiter_MouseDown();
  Einstellungen_zeigen();
}

// Back to the main window, which its first use loads with its main section.
void frm_QuizFrage::Btn_Zurueck_MouseDown() {
  frm_Kernbuch& Hauptfenster = frm_Kernbuch_();
  Hauptfenster.Liste_Refresh();
  Hauptfenster.Liste_Click(0);
  Hauptfenster.Show();
  Unload();
  plat::DoEvents();
}

void frm_QuizFrage::btn_Ende_MouseDown() { frm_Beenden_().ShowModal(this); }
