/*
 * Collects dictionary entries into a paper that can be edited, saved and printed. Table Referate
 * gives the entries and their order by Sort, while the text of an entry lies in an RTF file named
 * after its ID; the editor TXC1 shows either one entry or the assembled paper. Aktueller_Eintrag_
 * tells which: above -1 it is the ID of the open entry, -1 stands for the assembled paper, and -2
 * means that the open entry was deleted. The handlers branch on it to save an entry silently, ask
 * about the paper or do neither, so it must change together with the editor's content.
 */
#include "articletools/frm_Referate_Assistent.h"

#include "articletools/Flagge.h"
#include "articletools/frm_Drucken.h"
#include "articletools/frm_Info_Ausdruck.h"
#include "articletools/frm_Speichern.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/richtext/PrintTarget.h"
#include "platform/sys/Files.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/frm_Info.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// Eintrag_Verschieben relies on this order: the record before or after an entry is its neighbour
// in the paper.
const QString Sortierte_Referate = QStringLiteral("SELECT * FROM Referate ORDER BY Sort ASC");

// Holds the blank lines put after an entry when the paper is assembled;
// btn_Referat_Zusammensetzen_MouseDown writes it before use.
QString Leerzeilen_Datei() { return Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\Leerzeilen.htm")); }

qint64 ID_von(const plat::Recordset& rs) { return plat::asLong(rs.Field(QStringLiteral("ID"))); }

// Sort read as the numeric value of its text; empty counts as 0.
double Sort_von(const plat::Recordset& rs) {
  return plat::Val(plat::asText(rs.Field(QStringLiteral("Sort"))));
}

bool Leer(const plat::Recordset& rs) { return rs.Bof() && rs.Eof(); }

// The caption is set first, because the modal call does not return until the dialog is closed.
void Hinweis(plat::Form* Besitzer, const QString& Text) {
  frm_Info_Auswahl_().Info_Label->setCaption(Text);
  frm_Info_Auswahl_().ShowModal(Besitzer);
}

const QString Erst_Zusammensetzen =
    QStringLiteral("Bitte lassen Sie zunächst ein Referat erstellen und versuchen Sie es dann erneut.");

}  // namespace

// ID 17 gives 17.rtf under Support_Pfad. Loading, saving, inserting and deleting an entry's text
// go through this function, so they agree on the name.
QString Referat_Eintrag_RTF(qint64 ID) {
  return Pfad_Bereinigen(Support_Pfad + u'\\' + QString::number(ID) + QStringLiteral(".rtf"));
}

// The same instance serves later openings too, so its members keep their values until the load
// steps set them again.
frm_Referate_Assistent& frm_Referate_Assistent_() {
  static frm_Referate_Assistent Fenster;
  return Fenster;
}

frm_Referate_Assistent::frm_Referate_Assistent() : Form(QStringLiteral("frm_Referate_Assistent")) {
  // Turns a method without parameters into a mouse handler that ignores button, shift state and
  // coordinates. The method pointer is captured by value because the handler outlives this
  // constructor.
  const auto Druck = [this](void (frm_Referate_Assistent::*f)()) {
    return [this, f](int, int, double, double) { (this->*f)(); };
  };
  // A non-empty tag marks the text as changed. On closing it decides whether the assembled paper
  // is worth a question.
  TXC1.Change = [this] { TXC1->setTag(QStringLiteral("Geändert")); };
  btn_Schliessen.MouseDown = Druck(&frm_Referate_Assistent::btn_Schliessen_MouseDown);
  btn_Oben.MouseDown = Druck(&frm_Referate_Assistent::btn_Oben_MouseDown);
  btn_Unten.MouseDown = Druck(&frm_Referate_Assistent::btn_Unten_MouseDown);
  btn_Oben_Sortieren.MouseDown = Druck(&frm_Referate_Assistent::btn_Oben_Sortieren_MouseDown);
  btn_Unten_Sortieren.MouseDown = Druck(&frm_Referate_Assistent::btn_Unten_Sortieren_MouseDown);
  btn_Eintrag_loeschen.MouseDown = Druck(&frm_Referate_Assistent::btn_Eintrag_loeschen_MouseDown);
  btn_Alle_Loeschen.MouseDown = Druck(&frm_Referate_Assistent::btn_Alle_Loeschen_MouseDown);
  btn_Referat_Zusammensetzen.MouseDown = Druck(&frm_Referate_Assistent::btn_Referat_Zusammensetzen_MouseDown);
  btn_Referat_Speichern.MouseDown = Druck(&frm_Referate_Assistent::btn_Referat_Speichern_MouseDown);
  btn_Referat_Drucken.MouseDown = Druck(&frm_Referate_Assistent::btn_Referat_Drucken_MouseDown);
  btn_AB_Kopieren.MouseDown = Druck(&frm_Referate_Assistent::btn_AB_Kopieren_MouseDown);
  Referat_Artikel_Liste.Click = [this](int i) { Referat_Artikel_Liste_Click(i); };
  btn_Farbe.MouseDown = [this](int i, int, int, double, double) { btn_Farbe_MouseDown(i); };
  btn_AB_Groesser.MouseDown = [this](int, int, double, double) { Schriftgroesse_Aendern(1); };
  btn_AB_Kleiner.MouseDown = [this](int, int, double, double) { Schriftgroesse_Aendern(-1); };
  // Applies a format to the selection and gives the focus back to the editor, so that typing can
  // go on after the click on the button.
  const auto Auszeichnung = [this](std::function<void(plat::TextEditor&)> f) {
    return [this, f](int, int, double, double) {
      f(*TXC1);
      TXC1->setFocus();
    };
  };
  // Sets the format and does not toggle it: a second click leaves the text bold. The way back is
  // btn_AB_Normal.
  btn_AB_Fett.MouseDown = Auszeichnung([](plat::TextEditor& e) { e.setSelBold(true); });
  btn_AB_Kursiv.MouseDown = Auszeichnung([](plat::TextEditor& e) { e.setSelItalic(true); });
  btn_AB_Unterstrichen.MouseDown = Auszeichnung([](plat::TextEditor& e) { e.setSelUnderline(true); });
  // Takes back bold, italic and underline; size and colour stay as they are.
  btn_AB_Normal.MouseDown = Auszeichnung([](plat::TextEditor& e) {
    e.setSelBold(false);
    e.setSelItalic(false);
    e.setSelUnderline(false);
  });
}

// A name ending in .bmp is one picture, used for both the normal and the hover state; another name
// is passed on as a stem to Knopf_Bilder_Laden.
void frm_Referate_Assistent::Formatknopf(plat::PictureButton* Knopf, const QString& Stamm,
                                         const QString& Hinweis) {
  Knopf->setToolTipText(Hinweis);
  if (Stamm.endsWith(QLatin1String(".bmp"))) {
    Knopf->setPicture(Bitmap_Laden(Stamm));
    Knopf->setHoverPicture(Bitmap_Laden(Stamm));
  } else {
    Knopf_Bilder_Laden(Knopf, Stamm);
  }
}

// Gives positions for scale factor 1; Referate_Einrichten scales them and derives some anew from
// neighbouring controls.
void frm_Referate_Assistent::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Referate Manager"));
  Move(0, 0, 7545, 5865);
  Titelleiste_Entwerfen(Titel);
  Titel->setFontSize(9);
  Schliessen_Entwerfen(btn_Schliessen);
  btn_Schliessen->Move(7080, 0);
  Shape1(0)->Move(120, 360, 2115, 3375);
  Shape1(1)->Move(2400, 720, 5055, 5055);
  for (int i = 0; i < 2; ++i) Shape1(i)->setBorderColor(plat::rgb(192, 192, 192));
  // Just row 0 is laid out here. Referate_Laden creates the others and places them below it.
  plat::Label* Zeile = Referat_Artikel_Liste(0);
  Zeile->Move(480, 480, 1635, 225);
  Zeile->setBackColor(plat::rgb(255, 255, 255));
  Zeile->setFontName(QStringLiteral("Arial"));
  Zeile->setFontSize(8.25);
  btn_Oben->Move(180, 480, 180, 165);
  btn_Unten->Move(180, 660, 180, 180);
  Info_Label->Move(480, 3270, 1635, 420);
  Info_Label->setBackStyle(0);
  Info_Label->setWordWrap(true);
  Info_Label->setFontName(QStringLiteral("Arial"));
  Info_Label->setFontSize(8.25);
  Info_Label->setFontBold(true);
  Info_Label->setCaption(QStringLiteral("Reihenfolge der Einträge sortieren"));
  btn_Oben_Sortieren->Move(180, 3300, 180, 165);
  btn_Unten_Sortieren->Move(180, 3480, 180, 180);
  plat::PictureButton* Gross[] = {btn_Eintrag_loeschen, btn_Alle_Loeschen, btn_Referat_Zusammensetzen,
                                  btn_Referat_Speichern, btn_Referat_Drucken};
  // The five buttons stand 420 apart: the last starts at 3780 + 420 * 4 = 5460 and ends at 5805,
  // within the form height of 5865.
  for (int i = 0; i < 5; ++i) Gross[i]->Move(120, 3780 + 420 * i, 2070, 345);
  Bearbeitenbalken->setBorderStyle(0);
  Bearbeitenbalken->setAutoSize(true);
  Bearbeitenbalken->setBackColor(plat::rgb(255, 255, 255));
  Bearbeitenbalken->Move(2400, 360);
  plat::props(TXC1).Move(2460, 780, 4935, 4935);
  TXC1->setTag(QString());
}

// The order matters: the first step scales row 0, the second hangs the other rows beneath it and
// opens the first entry, and the third fills the rows and marks that entry.
void frm_Referate_Assistent::Form_Load() {
  Referate_Einrichten();
  Referate_Laden();
  Referat_Liste_Fuellen();
}

// Scales the layout, loads the button pictures and resets the open entry. Several positions are
// computed from controls placed earlier in the method, so its steps cannot be freely reordered.
void frm_Referate_Assistent::Referate_Einrichten() {
  const double s = Skalierung;
  Fensterrahmen_Aufbauen(*this, Titel, btn_Schliessen, QStringLiteral(" Referate Manager"));
  plat::Props Editor(TXC1);
  Editor.Move(Editor.Left() * s, Editor.Top() * s, Editor.Width() * s, Editor.Height() * s);
  TXC1->setViewMode(plat::TextEditor::PageView);
  TXC1->setSelFontSize(frm_Kernbuch_().Seiten_Schriftgroesse());
  TXC1->setPageMarginLeft(int(20 * Twips_pro_Pixel));
  TXC1->setPageMarginTop(0);
  TXC1->setPageMarginRight(0);
  TXC1->setPageMarginBottom(0);
  TXC1->setPageHeight(int(Editor.Width()));
  TXC1->setPageWidth(int(Editor.Height()));
  for (int i = 0; i < 2; ++i) Skalieren(Shape1(i));
  Skalieren(Info_Label);
  Shape1(0)->setHeight(Referat_Artikel_Liste(0)->Top() - 2 * Shape1(0)->Top() + Info_Label->Top() +
                       Info_Label->Height());
  // In both pairs the lower arrow takes its place from the upper one, whose pictures and position
  // must therefore be set first.
  for (const auto& [Oben, Unten] : {std::pair{btn_Oben.get(), btn_Unten.get()},
                                    std::pair{btn_Oben_Sortieren.get(), btn_Unten_Sortieren.get()}}) {
    Knopf_Bilder_Laden(Oben, QStringLiteral("pfeil_oben"));
    Position_Skalieren(Oben);
    Knopf_Bilder_Laden(Unten, QStringLiteral("pfeil_unten"));
    Unten->Move(Oben->Left(), Oben->Top() + Oben->Height());
  }
  const std::pair<plat::PictureButton*, const char*> Gross[] = {
      {btn_Eintrag_loeschen, "r_loeschen"},
      {btn_Alle_Loeschen, "r_alleloeschen"},
      {btn_Referat_Zusammensetzen, "r_zusammensetzen"},
      {btn_Referat_Speichern, "r_speichern"},
      {btn_Referat_Drucken, "r_drucken"}};
  for (const auto& [Knopf, Stamm] : Gross) {
    Knopf_Bilder_Laden(Knopf, QLatin1String(Stamm));
    Position_Skalieren(Knopf);
  }
  Shape1(0)->setWidth(btn_Eintrag_loeschen->Width());
  plat::Label* Zeile = Referat_Artikel_Liste(0);
  // Row 0 is level with the upper arrow. It must have its final place here, since Referate_Laden
  // derives the other rows from it.
  Zeile->Move(Zeile->Left() * s, btn_Oben->Top(), Zeile->Width() * s);
  Zeile->setFontSize(Zeile->FontSize() * s);
  Bearbeitenbalken->setPicture(Bitmap_Laden(QStringLiteral("menubalken.bmp")));
  Bearbeitenbalken->Move(Shape1(1)->Left(), Shape1(0)->Top());
  // Makes the gap below the format bar equal to the gap between title and bar. With a title 255
  // high and a bar at 360 that is 300 high, the frame starts at 720 + 300 - 255 = 765, which is
  // 105 below the bar, just as 360 is 105 below the title.
  Shape1(1)->setTop(2 * Bearbeitenbalken->Top() + Bearbeitenbalken->Height() - Titel->Height());
  // The frame ends level with the print button, the lowest of the left column, which is already in
  // its scaled place.
  Shape1(1)->setHeight(btn_Referat_Drucken->Top() + btn_Referat_Drucken->Height() - Shape1(1)->Top());
  const std::tuple<plat::PictureButton*, const char*, const char*> Leiste[] = {
      {btn_AB_Normal, "edit_n", "normal"},
      {btn_AB_Fett, "edit_f", "fett"},
      {btn_AB_Kursiv, "edit_k", "kursiv"},
      {btn_AB_Unterstrichen, "edit_u", "unterstreichen"},
      {btn_AB_Kopieren, "edit_kopieren", "kopieren"},
      {btn_AB_Groesser, "edit_groesser", "Schrift größer"},
      {btn_AB_Kleiner, "edit_kleiner", "Schrift kleiner"}};
  // The buttons are set side by side: the left edge of one is the sum of the widths before it, so
  // their pictures are loaded before they are moved.
  double Links = 0;
  for (const auto& [Knopf, Stamm, Hinweis] : Leiste) {
    Formatknopf(Knopf, QLatin1String(Stamm), QString::fromUtf8(Hinweis));
    Knopf->Move(Links, 0);
    Links += Knopf->Width();
  }
  // The order must match the colour table in btn_Farbe_MouseDown and the picture numbers: index 2
  // is "rot", edit_farbe3.bmp and rgb(255, 0, 0).
  const char* const Farben[] = {"blau", "grün", "rot", "schwarz"};
  for (int i = 0; i < 4; ++i) {
    plat::PictureButton* f = btn_Farbe(i);
    Formatknopf(f, QStringLiteral("edit_farbe%1.bmp").arg(i + 1),
                QStringLiteral("Schriftfarbe ") + QString::fromUtf8(Farben[i]));
    f->Move(btn_AB_Kleiner->Left() + btn_AB_Kleiner->Width() + i * f->Width(), btn_AB_Kleiner->Top());
  }
  TXC1->onBeforeKey = [](int, int, const QString&, bool& handle) { handle = true; };
  // A start value, which Referate_Laden replaces with the ID of the first entry when it can read
  // one.
  Aktueller_Eintrag_ = -1;
}

// Creates rows 1 to 15 below row 0, opens the recordset and makes the first entry in sort order
// the open one.
void frm_Referate_Assistent::Referate_Laden() {
  Erste_Referat_Position_ = 0;
  Letzte_Referat_Zeile_ = 15;
  for (int i = 1; i <= Letzte_Referat_Zeile_; ++i) {
    plat::tryStep([&] {
      plat::Label* Zeile = Referat_Artikel_Liste.Load(i);
      plat::Label* Vorige = Referat_Artikel_Liste(i - 1);
      // A row takes its place from the one above, so the loop must run upwards: with row 0 at 480
      // and a height of 225, row 3 starts at 1155.
      Zeile->Move(Vorige->Left(), Vorige->Top() + Vorige->Height());
      Zeile->setVisible(true);
    });
  }
  // The rows reach down to the sorting label at 800 x 600; the label stays in front.
  Info_Label->ZOrder(0);
  plat::tryStep(
      [&] { RS_Referate = DB_Lexikon->OpenRecordset(Sortierte_Referate + u';', plat::dbOpenDynaset); });
  plat::tryStep([&] { RS_Referate->MoveFirst(); });
  plat::tryStep([&] { Aktueller_Eintrag_ = float(ID_von(*RS_Referate)); });
  // The file name comes from the ID set in the step before.
  plat::tryStep([&] { TXC1->load(Referat_Eintrag_RTF(qint64(Aktueller_Eintrag_)), plat::TextEditor::Rtf); });
}

// Writes 16 records from the first visible position on into the rows. The cursor ends up behind
// the last one read, so callers that need a certain record look it up again.
void frm_Referate_Assistent::Referat_Liste_Fuellen() {
  const auto Leeren = [](plat::Label* z) {
    z->setCaption(QString());
    z->setTag(QString());
    z->setFontBold(false);
  };
  if (Leer(*RS_Referate)) {
    for (int i = 0; i <= Letzte_Referat_Zeile_; ++i) Leeren(Referat_Artikel_Liste(i));
    return;
  }
  // After deletes the first row may lie past the end: the last entry comes to row 0.
  const int Anzahl = RS_Referate->RecordCount();
  // With a first position of 5 and 3 entries left, it becomes 2.
  if (plat::Round(Erste_Referat_Position_) >= Anzahl) Erste_Referat_Position_ = float(Anzahl - 1);
  RS_Referate->setAbsolutePosition(int(plat::Round(Erste_Referat_Position_)));
  for (int i = 0; i <= Letzte_Referat_Zeile_; ++i) {
    plat::Label* z = Referat_Artikel_Liste(i);
    if (RS_Referate->Eof()) {
      Leeren(z);
      continue;
    }
    z->setCaption(plat::asText(RS_Referate->Field(QStringLiteral("Artikel_Druckwort"))));
    // The tag carries the ID to Referat_Artikel_Liste_Click; an empty one marks an unused row.
    z->setTag(plat::Trim(QString::number(ID_von(*RS_Referate))));
    // Compares by ID, not by position, so the mark follows the open entry when the order changes.
    z->setFontBold(double(ID_von(*RS_Referate)) == double(Aktueller_Eintrag_));
    RS_Referate->MoveNext();
  }
}

// Needed after changes to Sort or deletions, so that the records come in their current order. The
// open entry is kept as an ID and is therefore not affected.
void frm_Referate_Assistent::Referate_Neu_Oeffnen() {
  RS_Referate = DB_Lexikon->OpenRecordset(Sortierte_Referate, plat::dbOpenDynaset);
}

// Overwrites the open entry's file with the editor's content. It may be called only while
// Aktueller_Eintrag_ is above -1 and the editor holds that entry; with the assembled paper in the
// editor, the whole paper would land in one entry. The search also moves the record cursor.
void frm_Referate_Assistent::Eintrag_Sichern() {
  RS_Referate->FindFirst(QStringLiteral("ID = ?"), {qint64(Aktueller_Eintrag_)});
  TXC1->save(Referat_Eintrag_RTF(qint64(Aktueller_Eintrag_)), plat::TextEditor::Rtf);
}

// Returns the answer from Antwort_Ja, which is read right after the dialog closes because the next
// question uses the same variable.
bool frm_Referate_Assistent::Referat_Frage() {
  frm_Info_().Info_Label->setCaption(
      Zeilenumbruch + QStringLiteral("Wollen Sie die am Referat gemachten Änderungen sichern?") +
      Zeilenumbruch + Zeilenumbruch + QStringLiteral("Wenn nicht, wird das Referat verworfen."));
  frm_Info_().ShowModal(this);
  return Antwort_Ja;
}

void frm_Referate_Assistent::Referat_Sichern(plat::Form* Besitzer) {
  // The named object lives until the method ends and so spans the modal dialog; an unnamed
  // temporary would be gone before the dialog opened.
  const Flagge f(Referat_speichern);
  frm_Speichern_().SD_Name->setText(QStringLiteral("Referat"));
  frm_Speichern_().ShowModal(Besitzer);
}

// Shared ending for an empty table. The form is hidden before the message, which therefore belongs
// to the main window. Callers do nothing more with the form afterwards.
void frm_Referate_Assistent::Schliessen_ohne_Eintraege() {
  Hide();
  frm_Info_Ausdruck_().Zeigen_mit_Text(
      &frm_Kernbuch_(),
      Zeilenumbruch + QStringLiteral("Es sind noch keine Einträge für das Referat ausgewählt worden.") +
          Zeilenumbruch +
          QStringLiteral("Bitte markieren Sie die gewünschten Einträge mit 'Für Referat vormerken'."));
  Unload();
}

// Puts away what the editor holds, then opens the clicked entry. An open entry is saved without a
// question, the assembled paper is offered for saving, and at -2 there is nothing to keep.
void frm_Referate_Assistent::Referat_Artikel_Liste_Click(int Index) {
  if (Referat_Artikel_Liste(Index)->Tag().isEmpty()) return;
  if (Aktueller_Eintrag_ > -1) {
    Eintrag_Sichern();
  } else if (Aktueller_Eintrag_ == -1) {
    if (Referat_Frage()) Referat_Sichern(this);
    Referat_Liste_Fuellen();
  }
  // Read again, because the filling above may have given this row a different entry or emptied it.
  const QString Tag = Referat_Artikel_Liste(Index)->Tag();
  if (Tag.isEmpty()) return;
  RS_Referate->FindFirst(QStringLiteral("ID = ?"), {Tag.toLongLong()});
  // The entry becomes the open one only once its file is in the editor: after
  // a failed load the editor still holds the previous text, which the next
  // switch would otherwise save into the new entry's file.
  const qint64 ID = ID_von(*RS_Referate);
  TXC1->load(Referat_Eintrag_RTF(ID), plat::TextEditor::Rtf);
  Aktueller_Eintrag_ = float(ID);
  // Filling again moves the bold type to the entry just opened.
  Referat_Liste_Fuellen();
}

void frm_Referate_Assistent::btn_Oben_MouseDown() {
  plat::tryStep([&] {
    // This leaves the lambda; at the top the list stays as it is.
    if (Erste_Referat_Position_ <= 0) return;
    --Erste_Referat_Position_;
    Referat_Liste_Fuellen();
  });
}

// The first position moves on only if another record follows it: with 20 entries it stops at 19,
// with the last entry in row 0.
void frm_Referate_Assistent::btn_Unten_MouseDown() {
  plat::tryStep([&] {
    RS_Referate->setAbsolutePosition(int(plat::Round(Erste_Referat_Position_)));
    RS_Referate->MoveNext();
    if (!RS_Referate->Eof()) ++Erste_Referat_Position_;
  });
  plat::tryStep([&] { Referat_Liste_Fuellen(); });
}

// Moves the open entry by swapping its Sort value with that of its neighbour. If the entry has 3
// and the next one 5, moving down gives the neighbour 3 and the entry 5, and reopening shows them
// in the new order. Two equal values would leave the order unchanged.
void frm_Referate_Assistent::Eintrag_Verschieben(int Richtung) {
  if (Aktueller_Eintrag_ <= -1) return;
  const auto Schritt = [&](int r) { r < 0 ? RS_Referate->MovePrevious() : RS_Referate->MoveNext(); };
  RS_Referate->FindFirst(QStringLiteral("ID = ?"), {qint64(Aktueller_Eintrag_)});
  const double a = Sort_von(*RS_Referate);
  Schritt(Richtung);
  // The entry is already first or last: the cursor steps back onto it and nothing is written.
  if (RS_Referate->Bof() || RS_Referate->Eof()) {
    Schritt(-Richtung);
  } else {
    const double b = Sort_von(*RS_Referate);
    RS_Referate->Edit();
    RS_Referate->setField(QStringLiteral("Sort"), a);
    RS_Referate->Update();
    // The neighbour has been written, so the cursor returns to the entry itself. This works
    // because the open recordset keeps its old order until it is reopened.
    Schritt(-Richtung);
    RS_Referate->Edit();
    RS_Referate->setField(QStringLiteral("Sort"), b);
    RS_Referate->Update();
  }
  Referate_Neu_Oeffnen();
  Referat_Liste_Fuellen();
}

void frm_Referate_Assistent::btn_Oben_Sortieren_MouseDown() { Eintrag_Verschieben(-1); }
void frm_Referate_Assistent::btn_Unten_Sortieren_MouseDown() { Eintrag_Verschieben(1); }

// Removes the row and the file of the open entry, then either shows the remaining entries or,
// after the last one, closes the form.
void frm_Referate_Assistent::btn_Eintrag_loeschen_MouseDown() {
  if (Aktueller_Eintrag_ <= -1) return;
  RS_Referate->FindFirst(QStringLiteral("ID = ?"), {qint64(Aktueller_Eintrag_)});
  if (!RS_Referate->NoMatch()) {
    RS_Referate->Delete();
    plat::removeFile(Referat_Eintrag_RTF(qint64(Aktueller_Eintrag_)));
  }
  TXC1->setText(QString());
  // With the old ID still set, the next switch or closing would save the emptied editor and create
  // the deleted file again; -2 leads to neither saving nor a question.
  Aktueller_Eintrag_ = -2;
  Referate_Neu_Oeffnen();
  if (Leer(*RS_Referate)) {
    Schliessen_ohne_Eintraege();
    return;
  }
  Referat_Liste_Fuellen();
}

// Deleting everything is asked first; the entry files go with their rows.
void frm_Referate_Assistent::btn_Alle_Loeschen_MouseDown() {
  // The assembled paper exists nowhere but in the editor, so saving it is offered before the
  // entries go. The question appears only in that state, since the left side is tested first.
  if (Aktueller_Eintrag_ == -1 && Referat_Frage()) Referat_Sichern(this);
  frm_Info_().Info_Label->setCaption(
      Zeilenumbruch + QStringLiteral("Sollen wirklich alle Einträge des Referats gelöscht werden?"));
  frm_Info_().ShowModal(this);
  // By now Antwort_Ja holds the reply to the second question; the first was used up above.
  if (!Antwort_Ja) return;
  // A fresh recordset starts at the first row, so the loop reaches the files of the whole table.
  Referate_Neu_Oeffnen();
  for (; !RS_Referate->Eof(); RS_Referate->MoveNext())
    plat::removeFile(Referat_Eintrag_RTF(ID_von(*RS_Referate)));
  // The rows go after the files, because the file names are built from their IDs.
  DB_Lexikon->Execute(QStringLiteral("DELETE * FROM Referate;"));
  Schliessen_ohne_Eintraege();
}

// Builds the paper by inserting the entry files one after another in sort order, with blank lines
// after each. The files stay unchanged, so the paper can be put together again after the order has
// been altered.
void frm_Referate_Assistent::btn_Referat_Zusammensetzen_MouseDown() {
  Referate_Neu_Oeffnen();
  if (Leer(*RS_Referate)) {
    Schliessen_ohne_Eintraege();
    return;
  }
  // The text is read back from the files, so unsaved edits to the open entry must reach its file
  // before the editor is emptied.
  if (Aktueller_Eintrag_ > -1) Eintrag_Sichern();
  plat::writeFile(Leerzeilen_Datei(), "<HTML><HEAD></HEAD><BODY><BR><BR></HTML>\r\n");
  // Saving the open entry may have moved the cursor, so the loop needs an explicit start.
  RS_Referate->MoveFirst();
  TXC1->setText(QString());
  for (; !RS_Referate->Eof(); RS_Referate->MoveNext()) {
    TXC1->insert(Referat_Eintrag_RTF(ID_von(*RS_Referate)), plat::TextEditor::Rtf);
    TXC1->insert(Leerzeilen_Datei(), plat::TextEditor::Html);
  }
  // From here on the editor holds the paper and not an entry. This unlocks saving and printing and
  // keeps later steps from writing the paper into an entry's file.
  Aktueller_Eintrag_ = -1;
  Referat_Liste_Fuellen();
}

// The change marker goes only when the paper was saved.
void frm_Referate_Assistent::btn_Referat_Speichern_MouseDown() {
  // With a single entry open, or after a deletion, there is no paper to save, and the user is told
  // to assemble one first.
  if (Aktueller_Eintrag_ != -1) {
    Hinweis(this, Erst_Zusammensetzen);
    return;
  }
  Referat_Sichern(&frm_Kernbuch_());
  // If the dialog ends without saving, the marker stays and closing will ask again.
  if (frm_Speichern_().Gespeichert()) TXC1->setTag(QString());
}

// Checks first that the paper is assembled and then that a printer exists; either failure ends in
// a message, without opening the print dialog.
void frm_Referate_Assistent::btn_Referat_Drucken_MouseDown() {
  if (Aktueller_Eintrag_ != -1) {
    Hinweis(this, Erst_Zusammensetzen);
    return;
  }
  if (!plat::printTargetAvailable()) {
    Hinweis(this,
            QStringLiteral("Es konnte kein Drucker gefunden werden. Bitte installieren Sie zunächst einen "
                           "Drucker und versuchen Sie es dann erneut."));
    return;
  }
  // Set before the print dialog is prepared and in place until the method ends, so it covers both
  // calls below.
  const Flagge f(Referat_drucken);
  frm_Drucken_().Externer_Aufruf();
  frm_Drucken_().ShowModal(this);
}

// An open entry is saved without a question. The paper leads to one only if it carries the change
// marker, and after a deletion the form simply closes.
void frm_Referate_Assistent::btn_Schliessen_MouseDown() {
  if (Aktueller_Eintrag_ > -1)
    Eintrag_Sichern();
  else if (Aktueller_Eintrag_ == -1 && !TXC1->tag().isEmpty() && Referat_Frage())
    Referat_Sichern(this);
  Unload();
}

void frm_Referate_Assistent::Schriftgroesse_Aendern(int Schritt) {
  // The size is made whole before the step and does not fall below 5: 12 with a step of 1 gives
  // 13, and 5 with a step of -1 stays 5.
  const int Groesse = qMax(5, plat::CInt(TXC1->selFontSize()) + Schritt);
  TXC1->setSelFontSize(Groesse);
  TXC1->setFocus();
}

void frm_Referate_Assistent::btn_Farbe_MouseDown(int Index) {
  // Index is the number of the colour button, 0 to 3, in the order set up by Referate_Einrichten.
  const long Farbe[] = {plat::rgb(0, 0, 255), plat::rgb(0, 255, 0), plat::rgb(255, 0, 0), plat::rgb(0, 0, 0)};
  TXC1->setSelColor(quint32(Farbe[Index]));
  TXC1->setFocus();
}

// Copies the selection, or everything (which stays selected) when nothing is.
void frm_Referate_Assistent::btn_AB_Kopieren_MouseDown() {
  TXC1->setFocus();
  if (TXC1->selLength() == 0) {
    TXC1->setSelStart(0);
    // Start 0 and the text length cover everything: a text of 120 characters gives a selection of
    // 120.
    TXC1->setSelLength(TXC1->text().size());
  }
  // Lets pending events, such as those from the focus and selection changes, run before the copy.
  plat::DoEvents();
  TXC1->copy();
  plat::DoEvents();
}
