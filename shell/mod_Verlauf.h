// The history of opened articles and topic pages across windows and runs:
// Verlauf_Liste with Verlauf_Anzahl and Verlauf_Position (mod_Variablen.h),
// loaded from table Verlauf of Support.mdb at start and written back when the
// user confirms the exit question.
#pragma once

#include <QString>

// Loads up to Verlauf_Hoechstzahl rows of RS_Verlauf in table order;
// Verlauf_Position then stands one past the newest entry. A row whose
// Lexikon or Eintrag has no value or is no valid number raises plat::Error
// naming the row and the field.
void Verlauf_Laden();

// The one rule by which every window adds an entry: appended after the
// newest entry (the oldest is dropped from a full list), and the position
// moves to it. Zusatz is kept only for the codes 2 (direction) and 8 (section).
void Verlauf_Hinzufuegen(double Eintrag, const QString& Text, int Lexikon, const QString& Zusatz);

// Empties table Verlauf and, with Eintraege_sichern (the exit question's box
// Verlauf_sichern ticked), writes the current entries into it; in one
// transaction, so a failure leaves the old rows in place (and raises the error).
void Verlauf_Speichern(bool Eintraege_sichern);
