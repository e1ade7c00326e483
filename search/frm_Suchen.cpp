/*
 * Runs the full-text search for one or two words and hands the hits to the main window. The start
 * button or Enter trims the words and sets up a guard that holds hourglass, mouse capture and the
 * running flag until the search ends. Suchen stores the highlight words, opens the query and then
 * branches: hits replace the selection, and no hits restore the earlier state with a message. The
 * word boxes themselves carry the input between these steps, so they must be trimmed and put in
 * order before the query is built.
 */
#include "search/frm_Suchen.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MouseCapture.h"
#include "platform/sys/Desktop.h"
#include "search/Suchdialog.h"
#include "search/Volltext_Abfrage.h"
#include "shell/Dialograhmen.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// From the start of a search to its end: the mouse captured by the first word
// box and the hourglass; afterwards, also when the database refused the
// query, the mouse is free and the pointer the default one again.
class Suchzeiger {
 public:
  // The flag is set before DoEvents, because pending events run there: a second click or Enter
  // then finds the search running and is turned away by btn_Start_Click.
  Suchzeiger(plat::TextBox* Feld, bool& laeuft) : laeuft_(laeuft) {
    laeuft_ = true;
    plat::SetCapture(Feld);
    plat::Screen::setMousePointer(plat::vbHourglass);
    plat::DoEvents();
  }
  // Runs on every way out of btn_Start_Click, an exception included; without the reset of the flag
  // no further search could start.
  ~Suchzeiger() {
    plat::ReleaseCapture();
    plat::Screen::setMousePointer(plat::vbDefault);
    laeuft_ = false;
  }
  Suchzeiger(const Suchzeiger&) = delete;
  Suchzeiger& operator=(const Suchzeiger&) = delete;

 private:
  // Refers to the form's own flag, so the guard must not outlive the form; it is used as a local
  // variable of a form method.
  bool& laeuft_;
};

}  // namespace

frm_Suchen& frm_Suchen_() {
  static frm_Suchen Fenster;
  return Fenster;
}

frm_Suchen::frm_Suchen() : Form(QStringLiteral("frm_Suchen")) {
  btn_Start.MouseDown = [this](int, int, double, double) { btn_Start_Click(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  Suchwort.KeyPress = [this](int Index, int& KeyAscii) { Suchwort_KeyPress(Index, KeyAscii); };
}

void frm_Suchen::Design() {
  Rahmen_Entwerfen(*this, QStringLiteral("Volltext-Suche"), 5100, 3810, Suchen_Titel, 9, btn_Schliessen,
                   4800);
  Tafel_Entwerfen(Suchen_Pic, 0, 360, 4995, 3375);
  for (int i : {0, 1}) {
    Feste_Beschriftung(SD_Label(i), QStringLiteral("Suchen nach"), 240, i == 0 ? 300 : 1080, true);
    Textfeld_Entwerfen(Suchwort(i), 1620, i == 0 ? 240 : 1020, 3195, i == 0 ? 255 : 270);
  }
  Feste_Beschriftung(SD_Label(2), QString(), 240, 1560, false);
  SD_Label(2)->setWordWrap(true);
  SD_Label(2)->Move(240, 1560, 4590, 210);
  Tafel_Entwerfen(Picture1, 2040, 660, 1935, 315);
  Option_Entwerfen(Und_Oder(0), QStringLiteral("Und"), 60, 855);
  Option_Entwerfen(Und_Oder(1), QStringLiteral("Oder"), 1140, 975);
  Und_Oder(0)->setValue(true);
  btn_Start->Move(1920, 2880, 1155, 345);
  Suche_laeuft_ = false;
}

void frm_Suchen::Form_Load() {
  Form_an_Aufloesung_anpassen();
  // Typing goes into the first box, as into the first control of a dialog.
  Suchwort(0)->SetFocus();
}

void frm_Suchen::Form_an_Aufloesung_anpassen() {
  const double s = Skalierung;
  Titelleiste_Aufbauen(Suchen_Titel, true);
  Knopf_Bilder_Laden(btn_Start, QStringLiteral("suche_starten"));
  Suchen_Pic->Move(0, Suchen_Titel->Height() / 1.1, Suchen_Pic->Width() * s, Suchen_Pic->Height() * s);
  for (int i : {0, 1}) {
    Position_und_Schrift_Skalieren(SD_Label(i));
    Position_und_Schrift_Skalieren(Suchwort(i));
    Suchwort(i)->setWidth(Suchwort(i)->Width() * s);
    Position_und_Schrift_Skalieren(Und_Oder(i));
  }
  Picture1->Move(Picture1->Left() * s, Picture1->Top() * s, Picture1->Width() * s, Picture1->Height() * s);
  Position_und_Schrift_Skalieren(SD_Label(2));
  SD_Label(2)->setWidth(SD_Label(2)->Width() * s);
  SD_Label(2)->setCaption(QStringLiteral("Ausführliche Informationen zur Suche und zur Verwendung") +
                          Zeilenumbruch + QStringLiteral("von Platzhaltern finden Sie in der Hilfe."));
  Titel_Beschriften(Suchen_Titel, QStringLiteral(" Volltext-Suche"), plat::rgb(255, 255, 255));
  // The label sizes itself to its caption, so its height counts only once the text is set. From
  // here each step needs the one before: button top, panel height, window size, then the centred
  // button and the close button.
  btn_Start->setTop(SD_Label(2)->Top() + SD_Label(2)->Height() + 10 * s * plat::Screen::TwipsPerPixelY());
  Suchen_Pic->setHeight(btn_Start->Top() + btn_Start->Height() + 10 * s * Twips_pro_Pixel);
  Move(Left(), Top(), Suchen_Pic->Width() + Twips_pro_Pixel,
       Suchen_Titel->Height() / 1.1 + Suchen_Pic->Height() + Twips_pro_Pixel);
  btn_Start->setLeft((Width() - btn_Start->Width()) / 2);
  Schliessen_Platzieren(btn_Schliessen, Width());
}

void frm_Suchen::Suchwort_KeyPress(int, int& KeyAscii) {
  if (KeyAscii == 13) {
    // KeyAscii is a reference; setting it to 0 uses up the Enter key so that the box does not
    // process it as well.
    KeyAscii = 0;
    btn_Start_Click();
  }
}

void frm_Suchen::btn_Start_Click() {
  if (Suche_laeuft_) return;
  const QString Wort0 = plat::Trim(Suchwort(0)->Text());
  const QString Wort1 = plat::Trim(Suchwort(1)->Text());
  // Blanks alone count as empty, and nothing has been changed yet at this point, neither the boxes
  // nor the highlight words.
  if (Wort0.isEmpty() && Wort1.isEmpty()) {
    plat::Beep();
    return;
  }
  // Written back because Suchen and Abfrage_Oeffnen read the boxes again; an untrimmed blank would
  // become part of the pattern.
  Suchwort(0)->setText(Wort0);
  Suchwort(1)->setText(Wort1);
  // Needs a name: an unnamed temporary would be destroyed at the end of this line, before the
  // search runs.
  Suchzeiger Zeiger(Suchwort(0), Suche_laeuft_);
  Suchen();
}

void frm_Suchen::Suchen() {
  // A word typed only in the second box moves to the first, since the query builder takes an empty
  // second word, not an empty first one, to mean a one-word search.
  if (Suchwort(0)->Text().isEmpty()) {
    Suchwort(0)->setText(Suchwort(1)->Text());
    Suchwort(1)->setText(QString());
  }
  Suchbegriff1 = Suchwort(0)->Text();
  if (!Suchwort(1)->Text().isEmpty()) Suchbegriff2 = Suchwort(1)->Text();
  auto Ergebnis = Abfrage_Oeffnen();
  if (Ergebnis && !(Ergebnis->Bof() && Ergebnis->Eof()))
    Treffer_Uebernehmen(std::move(Ergebnis));
  else
    Kein_Treffer();
}

std::shared_ptr<plat::Recordset> frm_Suchen::Abfrage_Oeffnen() {
  try {
    const Volltext_Abfrage a = Volltext_Abfrage_Bauen(
        frm_Kernbuch_().Tag(), Suchwort(0)->Text(), Suchwort(1)->Text(), Und_Oder(1)->Value(),
        Volltext_Index_vorhanden(*DB_Lexikon) ? DB_Lexikon.get() : nullptr);
    return DB_Lexikon->OpenRecordset(a.Sql, plat::dbOpenDynaset, a.Werte);
  } catch (const plat::DbError& e) {
    // A pattern such as an unclosed "[" finds nothing.
    if (e.kind() == plat::DbError::Kind::BadPattern) return nullptr;
    // Other database errors leave the method; the guard in btn_Start_Click still frees the mouse
    // and the pointer on the way.
    throw;
  }
}

// The arrows follow the number of hits against the list's rows.
void frm_Suchen::Treffer_Uebernehmen(std::shared_ptr<plat::Recordset> Ergebnis) {
  // Needs at least one row, which Suchen has checked; afterwards the recordset stands on the first
  // hit again.
  Ergebnis->MoveLast();
  Ergebnis->MoveFirst();
  Zeiger_Zuruecksetzen();
  Hide();
  // Only the highlight words are shortened, and before the main window takes over; the query has
  // already run with the full patterns.
  Suchbegriffe_Kuerzen();
  frm_Kernbuch& k = frm_Kernbuch_();
  // Seven zeros, one for each criterion of the media filter: the new selection counts as
  // unfiltered.
  k.Auswahl_Uebernehmen(std::move(Ergebnis), QStringLiteral("0000000"), true, k.Listen_Items);
  Unload();
}

void frm_Suchen::Kein_Treffer() {
  plat::Beep();
  Zeiger_Zuruecksetzen();
  // The earlier selection is still in RS_Auswahl, as the search result was kept apart; it may be
  // unset or empty, and then there is no row to go to.
  if (RS_Auswahl && !(RS_Auswahl->Bof() && RS_Auswahl->Eof())) RS_Auswahl->MoveFirst();
  // Suchen stored the new words before the query ran, so they are taken back here.
  Suchbegriff1 = Kein_Suchbegriff;
  Suchbegriff2 = Kein_Suchbegriff;
  frm_Kernbuch& k = frm_Kernbuch_();
  k.Auswahl_Behalten(k.Listen_Items);
  Unload();
  Info_Zeigen(QStringLiteral(
      "Die gewünschte Suche führte zu keinem Ergebnis. Es wird die aktuelle Auswahl beibehalten."));
}

void frm_Suchen::Suchbegriffe_Kuerzen() {
  // An empty highlight word would mark every place of every page.
  for (QString* Wort : {&Suchbegriff1, &Suchbegriff2}) {
    *Wort = Suchbegriff_Kuerzen(*Wort);
    if (Wort->isEmpty()) *Wort = Kein_Suchbegriff;
  }
}

// Takes the first number off a comma-separated list and shortens the caller's text: "12,7,30"
// gives 12 and leaves "7,30". The last number leaves an empty text, and an empty text gives 0, so
// callers should test for it first.
float frm_Suchen::Naechste_ID(QString& ids) {
  const qsizetype Komma = ids.indexOf(QLatin1Char(','));
  const QString Teil = Komma < 0 ? ids : ids.left(Komma);
  ids = Komma < 0 ? QString() : ids.mid(Komma + 1);
  return float(plat::Val(Teil));
}
