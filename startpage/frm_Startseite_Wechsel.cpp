// The ways from the start page into the main window (the section buttons and
// the search field) and into a topic page (the topic rows), and the search
// field's hidden trigger. Each leaves the start page unloaded; the busy flag
// Wechsel_laeuft keeps a second press from starting while the first runs.
#include <optional>

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/sys/Installation.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "startpage/frm_Startseite.h"

namespace {

const char* const Bereiche[] = {"Kernbuch",    "Personenlex", "Laenderlex",  "Tierlex",      "Medizinlex",
                                "Computerlex", "Boersenlex",  "Englischlex", "Fremdwortlex", "Olympialex"};

}  // namespace

QString Suchmuster(const QString& Text) {
  static const QString Platzhalter = QStringLiteral("_'`\u00B4");
  QString muster;
  for (const QChar c : Text) muster += Platzhalter.contains(c) ? QChar(u'?') : c;
  return muster;
}

void frm_Startseite::btn_Lexikon_MouseDown(int Index) {
  if (Wechsel_laeuft || Index < 0 || Index > 9) return;
  Wechsel_laeuft = true;
  plat::Screen::setMousePointer(plat::vbHourglass);
  frm_Kernbuch& k = frm_Kernbuch_();
  k.Lexikon_Oeffnen(QString::fromLatin1(Bereiche[Index]));
  k.Artikel_Anzeigen();
  k.Show();
  Unload();
  plat::DoEvents();
  plat::Screen::setMousePointer(plat::vbDefault);
}

void frm_Startseite::btn_Finden_MouseDown() {
  int taste = 13;
  Suchwort_KeyPress(taste);
}

void frm_Startseite::Suchwort_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    Suche_Starten();
    return;
  }
  // The phrase and its marker are settings of the installation; without them
  // there is no hidden mode.
  const QString phrase = plat::setting(QStringLiteral("Zugangsphrase"), QString());
  if (phrase.isEmpty() || plat::UCase(QString(QChar(KeyAscii))) != QLatin1String("R") ||
      plat::UCase(Suchwort->Text()) != plat::UCase(phrase))
    return;
  Sondermodus_Kennung = plat::setting(QStringLiteral("Sondermodus_Kennung"), QString());
  plat::Screen::setMousePointer(plat::vbDefault);
  Aufrufe.Info_Ausdruck_Zeigen(nullptr, QString());
}

// Every step runs with errors ignored: the user always ends in the main
// window, on the first headword that begins with the text, or the first of all.
void frm_Startseite::Suche_Starten() {
  frm_Kernbuch& k = frm_Kernbuch_();
  const QString text = Suchwort->Text();
  plat::Screen::setMousePointer(plat::vbHourglass);
  plat::tryStep([&] { k.Lexikon_Oeffnen(QStringLiteral("Kernbuch")); });
  plat::tryStep([&] { RS_Auswahl->FindFirst(QStringLiteral("Druckwort LIKE ?"), {Suchmuster(text) + "*"}); });
  plat::tryStep([&] {
    if (RS_Auswahl->NoMatch()) RS_Auswahl->MoveFirst();
  });
  plat::tryStep([&] { k.Eintrag_Oeffnen(plat::asLong(RS_Auswahl->Field(QStringLiteral("ID"))), true); });
  plat::tryStep([&] { k.Show(); });
  plat::Screen::setMousePointer(plat::vbDefault);
  Unload();
  plat::DoEvents();
}

void frm_Startseite::Suchwort_MouseMove() { Suchwort->SetFocus(); }

// A row lights up while the pointer is on it; the capture brings the move
// that leaves it.
void frm_Startseite::pic_Themenseiten_MouseMove(int Index, double X, double Y) {
  plat::PictureBox* zeile = pic_Themenseiten(Index);
  if (X >= 0 && Y >= 0 && X <= zeile->ScaleWidth() && Y <= zeile->ScaleHeight()) {
    plat::SetCapture(zeile);
    Themenzeile_Malen(Index, plat::rgb(255, 255, 255));
  } else {
    plat::ReleaseCapture();
    Themenzeile_Malen(Index, plat::rgb(165, 165, 165));
  }
}

void frm_Startseite::pic_Themenseiten_MouseDown(int Index) {
  if (Wechsel_laeuft) return;
  Wechsel_laeuft = true;
  plat::Screen::setMousePointer(plat::vbHourglass);
  plat::ReleaseCapture();
  for (int r = 0; r <= Letzte_Themenzeile; ++r) Themenzeile_Malen(r, plat::rgb(165, 165, 165));
  Themenseite_anzeigen(Themen_Titel[size_t(Index)], true);
}

// The page is looked up among all topic pages, whichever section the main
// window opened since the layout. A page that does not open leaves the start
// page standing and usable, with the reason in a message.
void frm_Startseite::Themenseite_anzeigen(const QString& Titel, bool mit_Verlauf) {
  auto gefunden = [&] {
    RS_Themenseiten_Menu->FindFirst(QStringLiteral("Titel = ?"), {Titel});
    return !RS_Themenseiten_Menu->NoMatch();
  };
  auto feld = [](const char* name) { return RS_Themenseiten_Menu->Field(QString::fromLatin1(name)); };
  auto stehen_bleiben = [this] {
    plat::Screen::setMousePointer(plat::vbDefault);
    CD_Suche_abgebrochen = false;
    Wechsel_laeuft = false;
  };
  try {
    frm_Kernbuch_().Unload();
    plat::DoEvents();
    RS_Themenseiten_Menu = DB_Hotspot->OpenRecordset(
        QStringLiteral("SELECT * FROM Themenseiten_Menu ORDER BY Sort ASC;"), plat::dbOpenDynaset);
    // The entry is written only once the page stands.
    std::optional<Verlauf_Eintrag> eintrag;
    if (mit_Verlauf && (gefunden() || RS_Themenseiten_Menu->RecordCount() > 0)) {
      if (RS_Themenseiten_Menu->NoMatch()) RS_Themenseiten_Menu->MoveFirst();
      eintrag = Verlauf_Eintrag{plat::asDouble(feld("ID")), 8, plat::asText(feld("Titel")),
                                QStringLiteral("Kernbuch")};
    }
    const QString tabelle = gefunden() ? plat::asText(feld("Seitenname")) : Titel;
    if (!DB_Hotspot->tableExists(tabelle))
      throw plat::Error(QStringLiteral("Die Seite „%1“ fehlt in „Hotspot.mdb“.").arg(tabelle));
    RS_Hotspot_Seite = DB_Hotspot->OpenRecordset(tabelle, plat::dbOpenDynaset);
    CD_Suche_abgebrochen = false;
    // A page that cannot be built has said so itself.
    if (!Aufrufe.Hotspot_Seite_Initialisieren() && !CD_Suche_abgebrochen) {
      stehen_bleiben();
      return;
    }
    if (!CD_Suche_abgebrochen) {
      Aufrufe.Hotspot_Zeigen();
      plat::Screen::setMousePointer(plat::vbDefault);
      if (eintrag) Verlauf_Hinzufuegen(eintrag->Eintrag, eintrag->Text, eintrag->Lexikon, eintrag->Zusatz);
    }
    CD_Suche_abgebrochen = false;
    Wechsel_laeuft = false;
    Unload();
    plat::DoEvents();
  } catch (const std::exception& e) {
    stehen_bleiben();
    plat::MsgBox(QStringLiteral("Die Themenseite „%1“ konnte nicht geöffnet werden.").arg(Titel) +
                     Zeilenumbruch + plat::errorText(e),
                 plat::vbExclamation, QStringLiteral("Fehler"));
  }
}
