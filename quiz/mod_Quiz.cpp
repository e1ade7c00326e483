/*
 * Keeps the question store open in RS_Quizfragen, whose current row is the question in play: the
 * draws move that row and Quizfeld reads from it. Quiz_Datenbank_oeffnen must therefore run before
 * a draw or a read, while Quiz_Datenbank_vorbereiten is an optional head start. The random
 * positions come from Quiz_Zufallszahl, so a test's number source steers both kinds of draw.
 */
#include "quiz/mod_Quiz.h"

#include <QTime>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"
#include "quiz/mod_Quiz_Variablen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

std::mt19937& Generator() {
  static std::mt19937 g;
  return g;
}

QString Quiz_Datei() { return Pfad_Bereinigen(App_Pfad + QStringLiteral("\\quiz.mdb")); }

plat::Database::OpenRequest Quiz_Anfrage() {
  return {Quiz_Datei(), false, false,
          QStringLiteral(";pwd=") + plat::setting(QStringLiteral("Quiz_Passwort"))};
}

// The open that Quiz_Datenbank_vorbereiten started, until the next open takes it.
std::unique_ptr<plat::Database::PendingAll>& Vorab_Geoeffnet() {
  static std::unique_ptr<plat::Database::PendingAll> Vorab;
  return Vorab;
}

// Text must hold a %1 for the file's path; the cause follows on a line of its own.
plat::Error Quiz_Fehler(const QString& Text, const plat::Error& Ursache) {
  return plat::Error(Text.arg(plat::displayPath(Quiz_Datei())) + Zeilenumbruch + Ursache.text());
}

// A position in 0 .. n - 1, every one equally likely.
int Zufallsposition(int n) { return qBound(0, int(plat::Int(Quiz_Zufallszahl() * n)), n - 1); }

bool Ohne_Medien() {
  return plat::asText(RS_Quizfragen->Field(QStringLiteral("pic"))).isEmpty() &&
         plat::asText(RS_Quizfragen->Field(QStringLiteral("Snd"))).isEmpty();
}

}  // namespace

double Quiz_Zufallszahl() {
  if (Quiz_Zufallsquelle_fuer_Tests) return Quiz_Zufallsquelle_fuer_Tests();
  return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

// The seed is the milliseconds since midnight, so two calls within the same millisecond start the
// same sequence.
void Quiz_Zufall_Initialisieren() { Generator().seed(quint32(QTime::currentTime().msecsSinceStartOfDay())); }

void Quiz_Voreinstellungen() {
  Sound_an = true;
  Spielerzahl = 1;
  Name_Spieler1 = QStringLiteral("Spieler 1");
  Name_Spieler2 = QStringLiteral("Spieler 2");
  Fragen_pro_Spieler = 20;
  Zeit_pro_Frage = 30;
  Quiz_Zufall_Initialisieren();
}

void Quiz_Datenbank_vorbereiten() {
  // The request is built inside the step because reading the password can fail; the slot then
  // stays as it was.
  plat::tryStep(
      [] { Vorab_Geoeffnet() = std::make_unique<plat::Database::PendingAll>(std::vector{Quiz_Anfrage()}); });
}

void Quiz_Datenbank_oeffnen() {
  try {
    // The exchange empties the slot before the open runs, so an early open is used at most once,
    // even when this call fails.
    DB_Quiz = plat::Database::openAll({Quiz_Anfrage()}, std::exchange(Vorab_Geoeffnet(), nullptr))[0];
  } catch (const plat::Error& e) {
    throw Quiz_Fehler(QStringLiteral("Die Quizdatenbank „%1“ kann nicht geöffnet werden."), e);
  }
  try {
    RS_Quizfragen = DB_Quiz->OpenRecordset(QStringLiteral("SELECT * FROM Quizfragen;"), plat::dbOpenDynaset);
  } catch (const plat::Error& e) {
    throw Quiz_Fehler(QStringLiteral("Die Tabelle „Quizfragen“ in „%1“ kann nicht gelesen werden."), e);
  }
  // A dynaset counts just the rows visited so far; going to the last one makes RecordCount
  // complete, which the draws rely on.
  if (RS_Quizfragen->RecordCount() > 0) RS_Quizfragen->MoveLast();
  Quiz_Zufall_Initialisieren();
}

// Every row, the last one included, can be drawn.
void Zufallsfrage_ziehen() {
  const int n = RS_Quizfragen->RecordCount();
  if (n == 0)
    throw plat::Error(QStringLiteral("Die Tabelle „Quizfragen“ in „%1“ enthält keine Fragen.")
                          .arg(plat::displayPath(Quiz_Datei())));
  // Positions count from 0: with 20 rows, 0.5 gives row 10 and 0.999 gives row 19.
  RS_Quizfragen->setAbsolutePosition(Zufallsposition(n));
}

// The rows without media are collected first, so that a store without any
// ends the search instead of drawing for ever.
bool Frage_ohne_Medien_ziehen() {
  const int n = RS_Quizfragen->RecordCount();
  // The search below moves the shared current row, so its position is kept for the case without a
  // match; -1 stands for an empty store.
  const int vorher = n > 0 ? RS_Quizfragen->AbsolutePosition() : -1;
  std::vector<int> Kandidaten;
  for (int i = 0; i < n; ++i) {
    RS_Quizfragen->setAbsolutePosition(i);
    if (Ohne_Medien()) Kandidaten.push_back(i);
  }
  if (Kandidaten.empty()) {
    if (vorher >= 0) RS_Quizfragen->setAbsolutePosition(vorher);
    return false;
  }
  // The draw picks an index into the list, not a row: with candidates 2, 5 and 9, 0.5 * 3 is cut
  // to 1, which gives row 5.
  RS_Quizfragen->setAbsolutePosition(Kandidaten[size_t(Zufallsposition(int(Kandidaten.size())))]);
  return true;
}

QString Quizfeld(const QString& Name) { return plat::asText(RS_Quizfragen->Field(Name)); }
