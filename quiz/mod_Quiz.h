// The quiz's question store and set-up: the default settings, the opening of
// quiz.mdb and the random draw of a question from table Quizfragen. None of
// it needs a window, so the start page draws its question of the day here;
// Quiz_starten, which opens the quiz page, is the one exception.
#pragma once

#include <QString>
#include <functional>

// Sound on, one player, the players' names, 20 questions of 30 seconds, and a
// random generator seeded from the time of day. The quiz page's load then
// sets the values of its set-up screen.
void Quiz_Voreinstellungen();

// Opens quiz.mdb of the installation folder (password: setting Quiz_Passwort)
// into DB_Quiz and every row of Quizfragen into RS_Quizfragen, replacing what
// they held; seeds the random generator. Raises plat::Error with a German text
// naming the file when the database or the table cannot be read.
void Quiz_Datenbank_oeffnen();
// Starts opening quiz.mdb on a thread of its own, so that deriving its key
// runs beside the rest of the start; the next Quiz_Datenbank_oeffnen takes
// that open when folder and password are still the same and it succeeded
// (else it opens anew). A missing password setting starts nothing.
void Quiz_Datenbank_vorbereiten();

// Moves RS_Quizfragen to a row drawn at random, every row equally likely.
// An empty store raises plat::Error ("... enthält keine Fragen.").
void Zufallsfrage_ziehen();

// Moves RS_Quizfragen to a random row among those without picture and sound
// (pic and Snd empty or Null; a text of blanks is not empty) and returns true;
// false, leaving the row where it was, when the store holds no such row.
bool Frage_ohne_Medien_ziehen();

// A uniform random number in [0, 1) of the quiz's generator.
double Quiz_Zufallszahl();
// Seeds the generator from the time of day.
void Quiz_Zufall_Initialisieren();
// Tests put their own numbers in place of the generator's; an empty function
// gives the generator back.
inline std::function<double()> Quiz_Zufallsquelle_fuer_Tests;

// A field of the current row of RS_Quizfragen as text; Null gives the empty text.
QString Quizfeld(const QString& Name);

// Prepares the settings and the store and shows the quiz page modeless.
void Quiz_starten();
