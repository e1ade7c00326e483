/*
 * Runs a dialog over table Memos as a nine-row window onto RS_Memos, a recordset that is not a
 * member of the form. Loading lays out the controls, opens the recordset and selects a memo; the
 * handlers then work with record positions, not IDs. Memo's tag holds the position of the selected
 * memo and is empty when there is none, a list row's tag is empty when the row is unused, and
 * Memo_in_Bearbeitung_ decides whether a text change is written back. Filling the list moves the
 * record cursor, so a handler sets its position again before it reads or writes a memo.
 */
#include "articletools/frm_Lesezeichen.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

constexpr long Grau = plat::rgb(192, 192, 192);
constexpr long Weiss = plat::rgb(255, 255, 255);

// A recordset without rows stands before its beginning and past its end at once; one of the two
// alone merely means that the cursor has run off one side.
bool Leer(const plat::Recordset& rs) { return rs.Bof() && rs.Eof(); }

}  // namespace

// The instance is built at the first call and lives until the program ends, so its members outlast
// a closing of the dialog; Lesezeichen_Einrichten sets them back on loading.
frm_Lesezeichen& frm_Lesezeichen_() {
  static frm_Lesezeichen Fenster;
  return Fenster;
}

frm_Lesezeichen::frm_Lesezeichen() : Form(QStringLiteral("frm_Lesezeichen")) {
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  Memo_Liste.Click = [this](int i) { Memo_Liste_Click(i); };
  Anlegen.Click = [this] { Anlegen_Click(); };
  // Two labels share the create box, so both lead to the same handler.
  Anlegen2.Click = [this] { Anlegen_Click(); };
  Bearbeiten.Click = [this] { Bearbeiten_Click(); };
  Memo.Change = [this] { Memo_Change(); };
  Loeschen.Click = [this] { Loeschen_Click(); };
  Lesezeichen_anspringen.Click = [this] { Lesezeichen_anspringen_Click(); };
  btn_Oben.Click = [this] { btn_Oben_Click(); };
  btn_Unten.Click = [this] { btn_Unten_Click(); };
  // Holding an arrow scrolls through the timer, which calls the same handlers as a click.
  btn_Oben.MouseDown = [this](int, int, double, double) { Pfeil_MouseDown(-1); };
  btn_Unten.MouseDown = [this](int, int, double, double) { Pfeil_MouseDown(1); };
  btn_Oben.MouseUp = [this](int, int, double, double) { Pfeil_MouseUp(); };
  btn_Unten.MouseUp = [this](int, int, double, double) { Pfeil_MouseUp(); };
  Timer1.Timer = [this] { Timer1_Timer(); };
  Anlegen.MouseMove = [this](int, int, double, double) { Kasten_Hervorheben(0); };
  Anlegen2.MouseMove = [this](int, int, double, double) { Kasten_Hervorheben(0); };
  Bearbeiten.MouseMove = [this](int, int, double, double) { Kasten_Hervorheben(1); };
  Lesezeichen_anspringen.MouseMove = [this](int, int, double, double) { Kasten_Hervorheben(2); };
  Loeschen.MouseMove = [this](int, int, double, double) { Kasten_Hervorheben(3); };
  Lesezeichen_Pic.MouseMove = [this](int, int, double, double) { Kasten_Hervorheben(-1); };
  Memo_Liste.MouseMove = [this](int, int, int, double, double) { Beschriftungen_Schwarz(); };
  Memo.MouseMove = [this](int, int, double, double) { Beschriftungen_Schwarz(); };
}

// Lays the controls out for scale factor 1. Lesezeichen_Einrichten multiplies these values by
// Skalierung, so a control added here needs its scaling there.
void frm_Lesezeichen::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Memos & Lesezeichen"));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  Koerper_Entwerfen(Lesezeichen_Pic, 425, 305);
  const auto Text = [](plat::Label* l, double x, double y, double w, double h, double Groesse, bool fett,
                       const QString& Inhalt) {
    l->Move(x, y, w, h);
    // Transparent, so that the fill of the box behind a label shows through when
    // Kasten_Hervorheben changes it.
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(Groesse);
    l->setFontBold(fett);
    l->setCaption(Inhalt);
  };
  for (int i = 0; i < 2; ++i) {
    // Width and height can be 0 because AutoSize fits the label to its caption.
    Text(SD_Label(i), i == 0 ? 2220 : 180, 180, 0, 0, 8.25, true, QString());
    SD_Label(i)->setAutoSize(true);
  }
  SD_Label(0)->setCaption(QStringLiteral("Memo Text"));
  btn_Oben->Move(240, 540);
  Shape2->Move(120, 480, 1995, 2775);
  Shape2->setBorderColor(Grau);
  // Row 8 starts at 540 + 300 * 8 = 2940 and ends at 3195, inside the frame that ends at 480 +
  // 2775 = 3255.
  for (int i = 0; i < 9; ++i) Text(Memo_Liste(i), 480, 540 + 300 * i, 1600, 255, 8.25, false, QString());
  Memo->setMultiLine(true);
  Memo->Move(2220, 480, 3915, 3375);
  Memo->setFontName(QStringLiteral("Arial"));
  Memo->setFontSize(8.25);
  Memo->setEnabled(false);
  // The order is the box numbering of Kasten_Hervorheben: entry 2, {180, 3360}, lies under the
  // jump label. Swapping entries would light up the wrong box.
  const double Kaesten[4][2] = {{180, 3960}, {2220, 3960}, {180, 3360}, {4260, 3960}};
  for (int i = 0; i < 4; ++i) {
    plat::Shape* k = Shape1(i);
    k->Move(Kaesten[i][0], Kaesten[i][1], 1935, 495);
    k->setBorderColor(Grau);
    // Solid fill; without it the fill colour would not show.
    k->setFillStyle(0);
    k->setFillColor(Weiss);
  }
  Text(Lesezeichen_anspringen, 180, 3360, 1935, 495, 8.25, true, QString());
  // The two create labels fill one box: Anlegen starts at 3975, just below the box top of 3960,
  // and Anlegen2 ends at 4200 + 255 = 4455, the lower edge of the box.
  Text(Anlegen, 180, 3975, 1935, 255, 6.75, true, QStringLiteral("Lesezeichen anlegen zu"));
  Text(Anlegen2, 180, 4200, 1935, 255, 6.75, true, QString());
  Text(Bearbeiten, 2220, 4080, 1935, 375, 8.25, true, QStringLiteral("Memo bearbeiten"));
  Text(Loeschen, 4260, 3960, 1935, 495, 8.25, true, QStringLiteral("Lesezeichen / Memo löschen"));
  for (plat::Label* l :
       {Lesezeichen_anspringen.get(), Anlegen.get(), Anlegen2.get(), Bearbeiten.get(), Loeschen.get()}) {
    l->setAlignment(plat::vbCenter);
    l->setWordWrap(true);
  }
  Timer1->setInterval(100);
  Timer1->setEnabled(false);
}

void frm_Lesezeichen::Form_Load() { Lesezeichen_Einrichten(); }

// Resets the state, scales the layout, then opens the table and selects a memo. The scaling
// multiplies the current values, so it relies on the controls still having those from Design; a
// second pass would enlarge them again.
void frm_Lesezeichen::Lesezeichen_Einrichten() {
  const double s = Skalierung;
  Erste_Memo_Position_ = 0;
  Memo_in_Bearbeitung_ = false;
  Memo_Scrollrichtung_ = 0;
  Panelrahmen_Aufbauen(*this, Titel, Lesezeichen_Pic, btn_Schliessen,
                       QStringLiteral(" Memos & Lesezeichen verwalten"));
  for (int i = 0; i < 2; ++i) {
    plat::Label* l = SD_Label(i);
    l->setFontSize(l->FontSize() * s);
    l->Move(l->Left() * s, l->Top() * s);
  }
  Knopf_Bilder_Laden(btn_Oben, QStringLiteral("pfeil_oben"));
  Position_Skalieren(btn_Oben);
  Knopf_Bilder_Laden(btn_Unten, QStringLiteral("pfeil_unten"));
  // Design gives btn_Unten no position. It hangs directly beneath btn_Oben, which must have its
  // pictures and scaled position first.
  btn_Unten->Move(btn_Oben->Left(), btn_Oben->Top() + btn_Oben->Height());
  Shape2->Move(Shape2->Left() * s, Shape2->Top() * s, Shape2->Width() * s, Shape2->Height() * s);
  for (int i = 0; i < 9; ++i) {
    plat::Label* l = Memo_Liste(i);
    l->Move(l->Left() * s, l->Top() * s, l->Width() * s);
    l->setFontSize(l->FontSize() * s);
  }
  Memo->Move(Memo->Left() * s, Memo->Top() * s, Memo->Width() * s, Memo->Height() * s);
  // The size is cut to a whole number: at a factor of 1.5, 8.25 gives 12.375 and so 12.
  Memo->setFontSize(int(8.25 * s));
  for (int i = 0; i < 4; ++i) {
    plat::Shape* k = Shape1(i);
    k->Move(k->Left() * s, k->Top() * s, k->Width() * s, k->Height() * s);
  }
  for (plat::Label* l :
       {Lesezeichen_anspringen.get(), Anlegen.get(), Anlegen2.get(), Bearbeiten.get(), Loeschen.get()})
    Skalieren(l);
  Lesezeichen_anspringen->setCaption(QStringLiteral("Zu Lesezeichen\r\nspringen"));
  Anlegen2->setCaption(u'\'' + frm_Kernbuch_().Angezeigte_Ueberschrift() + u'\'');
  Memos_Neu_Oeffnen();
  Memo_des_Artikels_zeigen();
}

// Sorts the rows afresh, which can shift positions. A position kept in Memo's tag belongs to the
// old order, so Anlegen_Click and Loeschen_Click clear the tag around this call.
void frm_Lesezeichen::Memos_Neu_Oeffnen() {
  RS_Memos = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Memos ORDER BY Artikel_Druckwort ASC"),
                                       plat::dbOpenDynaset);
}

// Puts the main window's article in row 0 if it has a memo: with a match at position 14 the list
// starts at 14. Without a match the list starts at the position already set, 0 after loading. In
// both cases row 0 is then selected.
void frm_Lesezeichen::Memo_des_Artikels_zeigen() {
  if (!Leer(*RS_Memos)) {
    RS_Memos->FindFirst(QStringLiteral("Artikel_ID = ?"),
                        {frm_Kernbuch::ID_Wert(frm_Kernbuch_().Angezeigter_Eintrag())});
    if (!RS_Memos->NoMatch()) Erste_Memo_Position_ = qint16(RS_Memos->AbsolutePosition());
  }
  Memo_Liste_Fuellen();
  // On an empty table this does nothing, because the filling has just emptied the tag of row 0.
  Memo_Liste_Click(0);
}

// Writes nine records from Erste_Memo_Position_ on into the rows and leaves the cursor behind the
// last one read.
void frm_Lesezeichen::Memo_Liste_Fuellen() {
  const auto Leeren = [](plat::Label* z) {
    z->setCaption(QString());
    z->setTag(QString());
    z->setFontBold(false);
  };
  if (Leer(*RS_Memos)) {
    for (int i = 0; i < 9; ++i) Leeren(Memo_Liste(i));
    SD_Label(1)->setCaption(QStringLiteral("0 Lesezeichen"));
    return;
  }
  const int Anzahl = RS_Memos->RecordCount();
  // After a deletion the start may lie past the end; the list then begins at the top again.
  if (Erste_Memo_Position_ >= Anzahl) Erste_Memo_Position_ = 0;
  plat::tryStep([&] { RS_Memos->setAbsolutePosition(Erste_Memo_Position_); });
  for (int i = 0; i < 9; ++i) {
    plat::Label* z = Memo_Liste(i);
    // Rows beyond the last record lose their tag too, which makes a click on them do nothing.
    if (RS_Memos->Eof()) {
      Leeren(z);
      continue;
    }
    plat::tryStep([&] {
      // Bold marks the selected memo by position: with tag "14" and a list starting at 12, that is
      // row 2.
      z->setFontBold(!Memo->Tag().isEmpty() && Memo->Tag().toInt() == Erste_Memo_Position_ + i);
      // One line per row, in its font: a long headword is shortened with "..".
      z->setCaption(Text_Kuerzen(plat::asText(RS_Memos->Field(QStringLiteral("Artikel_Druckwort"))), z));
      z->setTag(plat::asText(RS_Memos->Field(QStringLiteral("Artikel_ID"))));
    });
    plat::tryStep([&] { RS_Memos->MoveNext(); });
  }
  SD_Label(1)->setCaption(QString::number(Anzahl) + QStringLiteral(" Lesezeichen"));
}

// Selects a memo by computing its position from the list start and the row. A row's tag merely
// tells whether the row is in use.
void frm_Lesezeichen::Memo_Liste_Click(int Index) {
  // While text is being entered the selection must stay put, since Memo_Change writes to the
  // position in Memo's tag.
  if (Memo_in_Bearbeitung_ || Memo->Enabled()) return;
  plat::Label* z = Memo_Liste(Index);
  if (z->Tag().isEmpty()) return;
  const int Position = Erste_Memo_Position_ + Index;
  RS_Memos->setAbsolutePosition(Position);
  // The editing flag is off here, so a Change raised by this line writes nothing back.
  Memo->setText(plat::asText(RS_Memos->Field(QStringLiteral("memo_text"))));
  Memo->setTag(QString::number(Position));
  SD_Label(0)->setCaption(QStringLiteral("Memo Text zu '") + z->Caption() + u'\'');
  // Filling again moves the bold type to the new selection.
  Memo_Liste_Fuellen();
}

void frm_Lesezeichen::Knoepfe(bool Anlegen_an, bool Bearbeiten_an, bool Rest_an) {
  Anlegen->setEnabled(Anlegen_an);
  Anlegen2->setEnabled(Anlegen_an);
  Bearbeiten->setEnabled(Bearbeiten_an);
  Loeschen->setEnabled(Rest_an);
  Lesezeichen_anspringen->setEnabled(Rest_an);
}

// Works as a switch through the tag of Anlegen. The first click stores a new row with empty text
// at once, and typing then fills it through Memo_Change; the second click ends the entry and sorts
// the row in.
void frm_Lesezeichen::Anlegen_Click() {
  if (Anlegen->Tag().isEmpty()) {
    Anlegen->setTag(QStringLiteral("Abschliessen"));
    Anlegen->setCaption(QStringLiteral("Memo abschliessen"));
    Knoepfe(true, false, false);
    // The flag must be off before the text is emptied: Memo's tag still names the memo selected
    // before, whose text would otherwise be overwritten with nothing.
    Memo_in_Bearbeitung_ = false;
    Memo->setText(QString());
    Memo->setEnabled(true);
    SD_Label(0)->setCaption(QStringLiteral("Memo Text eingeben.."));
    if (!Leer(*RS_Memos)) RS_Memos->MoveLast();
    frm_Kernbuch& k = frm_Kernbuch_();
    RS_Memos->AddNew();
    RS_Memos->setField(QStringLiteral("Lexikon"), k.Tag());
    RS_Memos->setField(QStringLiteral("Artikel_ID"), frm_Kernbuch::ID_Wert(k.Angezeigter_Eintrag()));
    RS_Memos->setField(QStringLiteral("Artikel_Druckwort"), k.Angezeigte_Ueberschrift());
    RS_Memos->setField(QStringLiteral("memo_text"), Memo->Text());
    RS_Memos->Update();
    // Update does not leave the cursor on the new row. The bookmark takes it there, so that the
    // position read next is that of the new memo.
    RS_Memos->setBookmark(RS_Memos->LastModified());
    Memo->setTag(QString::number(RS_Memos->AbsolutePosition()));
    // Writing is allowed from here on, now that the tag points to the new row.
    Memo_in_Bearbeitung_ = true;
    Memo_Liste_Fuellen();
    Memo->SetFocus();
    return;
  }
  Memos_Neu_Oeffnen();
  SD_Label(0)->setCaption(QStringLiteral("Memo Text"));
  Anlegen->setTag(QString());
  Anlegen->setCaption(QStringLiteral("Lesezeichen anlegen zu"));
  Knoepfe(true, true, true);
  Memo->setEnabled(false);
  // Again the flag goes off before the text is emptied, or the memo just written would be blanked.
  Memo_in_Bearbeitung_ = false;
  Memo->setText(QString());
  Memo->setTag(QString());
  Memo_Liste_Fuellen();
}

// Switches editing of the selected memo on and off. The recordset is not reopened afterwards,
// because the memo text has no part in the sort order.
void frm_Lesezeichen::Bearbeiten_Click() {
  if (Memo->Tag().isEmpty()) return;
  const bool an = !Memo->Enabled();
  Memo->setEnabled(an);
  Memo_in_Bearbeitung_ = an;
  // During editing just this label stays usable, as the way to finish.
  Knoepfe(!an, true, !an);
  Bearbeiten->setCaption(an ? QStringLiteral("Memo fertigstellen") : QStringLiteral("Memo bearbeiten"));
  if (an) Memo->SetFocus();
}

// Every change is in the table at once; there is no save step.
void frm_Lesezeichen::Memo_Change() {
  if (!Memo_in_Bearbeitung_) return;
  // The cursor is set for each change, since filling the list leaves it on another row.
  RS_Memos->setAbsolutePosition(Memo->Tag().toInt());
  RS_Memos->Edit();
  RS_Memos->setField(QStringLiteral("memo_text"), Memo->Text());
  RS_Memos->Update();
}

// Deletes the selected memo without a question. The memos behind it move up by one, so the old
// position would name a different memo and the tag is cleared before the list is filled.
void frm_Lesezeichen::Loeschen_Click() {
  if (Memo->Tag().isEmpty()) return;
  RS_Memos->setAbsolutePosition(Memo->Tag().toInt());
  RS_Memos->Delete();
  Memo->setText(QString());
  Memo->setTag(QString());
  Memos_Neu_Oeffnen();
  SD_Label(0)->setCaption(QStringLiteral("Memo Text"));
  Memo_Liste_Fuellen();
}

// Opens the memo's article, with a history entry, in the section the memo
// was made in (the main section when that key names none); in the English
// dictionary in the direction the article belongs to.
void frm_Lesezeichen::Lesezeichen_anspringen_Click() {
  if (Memo->Tag().isEmpty()) return;
  RS_Memos->setAbsolutePosition(Memo->Tag().toInt());
  const QString Bereich = plat::asText(RS_Memos->Field(QStringLiteral("Lexikon")));
  const long ID = plat::asLong(RS_Memos->Field(QStringLiteral("Artikel_ID")));
  Hide();
  frm_Kernbuch_().Eintrag_Oeffnen(ID, true, Bereich);
  Unload();
}

void frm_Lesezeichen::btn_Oben_Click() {
  if (Memo_in_Bearbeitung_) return;
  plat::tryStep([&] {
    if (Erste_Memo_Position_ > 0) --Erste_Memo_Position_;
    Memo_Liste_Fuellen();
  });
}

// Scrolls on as long as a record follows the first row, so the last memo can reach row 0: with 12
// memos the start goes up to 11 and eight rows are then empty.
void frm_Lesezeichen::btn_Unten_Click() {
  if (Memo_in_Bearbeitung_) return;
  plat::tryStep([&] {
    RS_Memos->setAbsolutePosition(Erste_Memo_Position_);
    RS_Memos->MoveNext();
    if (!RS_Memos->Eof()) ++Erste_Memo_Position_;
  });
  plat::tryStep([&] { Memo_Liste_Fuellen(); });
}

void frm_Lesezeichen::Pfeil_MouseDown(int Richtung) {
  Memo_Scrollrichtung_ = Richtung;
  Timer1->setEnabled(true);
}

void frm_Lesezeichen::Pfeil_MouseUp() {
  Memo_Scrollrichtung_ = 0;
  Timer1->setEnabled(false);
}

// The direction picks the click handler. During editing a tick does nothing, but the timer stays
// on until the arrow is released.
void frm_Lesezeichen::Timer1_Timer() {
  if (Memo_in_Bearbeitung_) return;
  if (Memo_Scrollrichtung_ == 0)
    Timer1->setEnabled(false);
  else if (Memo_Scrollrichtung_ < 0)
    btn_Oben_Click();
  else
    btn_Unten_Click();
}

void frm_Lesezeichen::Kasten_Hervorheben(int Kasten) {
  // With -1 no index matches, so the four boxes turn white.
  for (int i = 0; i < 4; ++i) Shape1(i)->setFillColor(i == Kasten ? Grau : Weiss);
}

void frm_Lesezeichen::Beschriftungen_Schwarz() {
  for (plat::Label* l :
       {Anlegen.get(), Anlegen2.get(), Bearbeiten.get(), Loeschen.get(), Lesezeichen_anspringen.get()})
    l->setForeColor(plat::rgb(0, 0, 0));
}
