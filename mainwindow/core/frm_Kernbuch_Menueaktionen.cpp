// What the open pop-up menu does: the highlight of the row under the pointer
// (with the mouse capture that keeps the menu open), and the action of a
// pressed row by menu mode, edition and row.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/MouseCapture.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Hilfe.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// Turns mouse events on the open pop-up menu into a highlight or an action. Submenu_MouseMove
// marks the row under the pointer and closes the menu once the pointer leaves it;
// Submenu_MouseDown works out the pressed row, closes the menu and passes the row on by
// Submenu_Modus. Both rely on the row pitch, the last row and the row texts kept in the window's
// members. The handlers then switch the section held in the window's Tag, open dialogs and pages
// or start a search, and the Extras menu also depends on the edition in Programm_Version.
bool Ausgabe(const char* code) { return Programm_Version == QLatin1String(code); }

}  // namespace

// While the menu holds the mouse capture, moves outside it arrive here too, with coordinates
// beyond its area. That is how leaving the menu is noticed and closes it.
void frm_Kernbuch_Inneres::Submenu_MouseMove(int, int, double X, double Y) {
  plat::PictureBox* menu = Submenu;
  if (X < 0 || Y < 0 || X > menu->ScaleWidth() || Y > menu->ScaleHeight()) {
    plat::ReleaseCapture();
    Submenu_Leeren();
    plat::ReleaseCapture();
    return;
  }
  plat::SetCapture(menu);
  const double h = Submenu_Zeilenhoehe;
  // Without a row pitch there is nothing to divide by.
  if (h <= 0) return;
  const int row = int(plat::Int(Y / h));
  // The menu's Tag holds the row of the last move, so a move within one row does not redraw it.
  // The Tag is also set for a row past the last one, so coming back to a valid row draws its
  // highlight again.
  if (row != int(plat::Val(menu->Tag())) && row >= 0 && row <= Submenu_letzte_Zeile) {
    // The highlight is temporary drawing over the menu's kept image.
    const double d = plat::Fix(Skalierung);
    const double breite = menu->ScaleWidth();
    menu->setAutoRedraw(false);
    // With AutoRedraw off, Cls wipes only the previous highlight and brings back the kept menu
    // image.
    menu->Cls();
    // With a pitch of 21 and Skalierung 1.28, d is 1 and row 2 is filled from 41 to 62, with a
    // black line at both edges. Its text starts at y = 43 and x = 6.
    menu->FillBox(0, row * h - d, breite - d, (row + 1) * h - d, Lexikon_Farbe1);
    menu->Line(0, (row + 1) * h - d, breite, (row + 1) * h - d, 0);
    menu->Line(0, row * h - d, breite, row * h - d, 0);
    menu->setForeColor(0);
    menu->setCurrentX(plat::Fix(Skalierung * 5));
    menu->setCurrentY(d + row * h);
    menu->Print(Submenu_Texte[size_t(row)]);
  }
  menu->setTag(QString::number(row));
}

void frm_Kernbuch_Inneres::Submenu_MouseDown(int, int, double, double Y) {
  if (Submenu_letzte_Zeile < 0) return;
  // Last row and pressed row are both taken before Submenu_Leeren runs, so the range check and
  // Extrasmenu_Aktion do not depend on what closing the menu leaves in the members.
  const int letzte = Submenu_letzte_Zeile;
  const int row = Submenu_Zeilenhoehe > 0 ? int(plat::Int(Y / Submenu_Zeilenhoehe)) : -1;
  Submenu_Leeren();
  // The menu is gone: the capture that kept it open would otherwise send
  // every later mouse event to the hidden box.
  plat::ReleaseCapture();
  // A press outside the rows closes the menu and does nothing else. The handlers below can
  // therefore count on a row from 0 to letzte.
  if (row < 0 || row > letzte) return;
  switch (Submenu_Modus) {
    case 0:
      Bereichsmenu_Aktion(row);
      break;
    case 1:
      Artikelmenu_Aktion(row);
      break;
    case 2:
      Extrasmenu_Aktion(row, letzte);
      break;
    case 3:
      Themenmenu_Aktion(row);
      break;
    case 4:
      if (row == 0) Hilfe_aufrufen();
      if (row == 1) Impressum_aufrufen();
      break;
    case 5:
      Suchmenu_Aktion(row);
      break;
    case 6:
      // The history is listed backwards: with five entries row 0 jumps to index 4 and row 4 to
      // index 0.
      Verlauf_Springen(Verlauf_Anzahl - 1 - row);
      break;
    default:
      break;
  }
}

void frm_Kernbuch_Inneres::Bereichsmenu_Aktion(int row) {
  const auto zeilen = Lexikon_Menue(Programm_Version);
  if (row >= zeilen.size()) return;
  const QString vorher = Tag();
  setTag(zeilen[row].second);
  // Choosing the section already shown keeps the open article, editor and media as they are.
  if (Tag() == vorher) return;
  Editor_Schliessen();
  Medien_Schliessen(Medienhost());
  Neues_Buch();
  // The new section has its own number of entries, so the list arrows are checked again once the
  // book has changed.
  Oben_Unten_Checken();
}

void frm_Kernbuch_Inneres::Artikelmenu_Aktion(int row) {
  switch (row) {
    case 0:
      if (Medien_Container->Visible()) pic_Medienseite_schliessen_Click();
      // The same menu row opens and closes the editor. isHidden asks whether the editor itself was
      // hidden, whatever the state of the widgets around it.
      if (!TXC1->isHidden())
        Editor_Schliessen();
      else
        Artikel_Bearbeiten();
      break;
    case 1:
      Aufrufe.Speichern_Zeigen(this);
      break;
    case 2:
      Aufrufe.Drucken_Zeigen(this);
      break;
    case 3:
      Aufrufe.Lesezeichen_Zeigen(this);
      break;
    default:
      break;
  }
}

void frm_Kernbuch_Inneres::Extrasmenu_Aktion(int row, int letzte_Zeile) {
  // The update entry is the last row in each edition, so it is tested before the edition's own
  // rows. In edition 3, for instance, rows 0 to 3 are taken and the update is row 4.
  if (Update_anzeigen && row == letzte_Zeile) {
    Update_Aufruf();
    return;
  }
  if (row == 0) {
    Vorschau_Umschalten();
  } else if (Ausgabe("1") || Ausgabe("2") || Ausgabe("5")) {
    if (row == 1) Referate_mit_Pruefung();
  } else if (Ausgabe("3")) {
    if (row == 1) Aufrufe.Referate_Assistent_Zeigen(this);
    if (row == 2) HTML_Seite_Oeffnen(QString(), QStringLiteral("index_links.html"));
    if (row == 3) Aufrufe.Kalendarium_Zeigen(this);
  } else if (Ausgabe("4")) {
    if (row == 1) Quiz_oeffnen();
    if (row == 2) Aufrufe.Referate_Assistent_Zeigen(this);
    if (row == 3) HTML_Seite_Oeffnen(QString(), QStringLiteral("index_links.html"));
  }
}

// The quiz takes the main window's place.
void frm_Kernbuch_Inneres::Quiz_oeffnen() {
  Medien_Schliessen(Medienhost());
  Aufrufe.Quiz_starten();
  // Comes last, so that the media are closed and the quiz is started while this window is still
  // loaded.
  Unload();
}

void frm_Kernbuch_Inneres::Vorschau_Umschalten() {
  Keine_Vorschaubilder = !Keine_Vorschaubilder;
  // Only the view in use is rebuilt: the media page if it is open, otherwise the extra column.
  if (Medien_Container->Visible())
    Medienseite_anzeigen();
  else
    Zusatz_Container_anzeigen();
}

void frm_Kernbuch_Inneres::Referate_mit_Pruefung() {
  RS_Referate = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Referate ORDER BY Sort ASC;"),
                                          plat::dbOpenDynaset);
  // Bof and Eof both being true means that the result has no rows at all.
  if (RS_Referate->Bof() && RS_Referate->Eof()) {
    // The timed info box closes itself after three seconds.
    const QString text =
        Zeilenumbruch + QStringLiteral("Es sind noch keine Einträge für das Referat ausgewählt worden.") +
        Zeilenumbruch +
        QStringLiteral("Bitte markieren Sie die gewünschten Einträge mit 'Für Referat vormerken'.");
    Aufrufe.Info_Ausdruck_Zeigen(this, text);
    return;
  }
  Aufrufe.Referate_Assistent_Zeigen(this);
}

void frm_Kernbuch_Inneres::Themenmenu_Aktion(int row) {
  const long id = Themen_IDs[size_t(row)];
  // -2 stands for the medal table, which is an HTML page and has no record in
  // RS_Themenseiten_Menu. Rows with another negative number do nothing.
  if (id == -2) {
    HTML_Seite_Oeffnen(QStringLiteral("Medaillenspiegel"), QStringLiteral("index_oly.html"));
    return;
  }
  if (id < 0) return;
  RS_Themenseiten_Menu->FindFirst(QStringLiteral("ID=?"), {qint64(id)});
  if (RS_Themenseiten_Menu->NoMatch()) return;
  // The reloaded window returns to this section.
  Naechstes_Lexikon = Tag();
  Themenseite_anzeigen(plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Titel"))), true);
  // A page that did not open leaves the window loaded; the pending section
  // must not take over the next section switch.
  if (isLoaded()) Naechstes_Lexikon.clear();
}

void frm_Kernbuch_Inneres::Suchmenu_Aktion(int row) {
  // Both terms are cleared before the row is looked at, so an earlier search does not carry over
  // into the new choice.
  Suchbegriff1 = Kein_Suchbegriff;
  Suchbegriff2 = Kein_Suchbegriff;
  if (Tag() == QLatin1String("Englischlex")) {
    // In this section the rows choose the direction of the dictionary instead of a kind of search,
    // and the book is reloaded for it.
    Englisch_Richtung = row == 0 ? QStringLiteral("Englisch") : QStringLiteral("Deutsch");
    Neues_Buch();
    return;
  }
  if (Tag() == QLatin1String("Fremdwortlex")) return;
  switch (row) {
    case 0:
      Alle_Artikel_in_Druckwortliste();
      break;
    case 1:
      Aufrufe.Suchen_Zeigen(this);
      break;
    case 2:
      Aufrufe.Filtern_Zeigen(this);
      break;
    case 3:
      Aufrufe.Spezielle_Suche_Zeigen(this);
      break;
    default:
      break;
  }
}

void frm_Kernbuch_Inneres::Hilfe_aufrufen() {
  // Help and imprint share one form. The mode must be set first, because ShowModal returns only
  // after the form is closed.
  frm_Hilfe_().Set_Mode(QStringLiteral("Hilfe"));
  frm_Hilfe_().ShowModal();
}

void frm_Kernbuch_Inneres::Impressum_aufrufen() {
  frm_Hilfe_().Set_Mode(QStringLiteral("Impressum"));
  frm_Hilfe_().ShowModal();
}
