// What other windows do in the main window, each sequence written once:
// opening a section or an entry (in the entry's own section where the open
// one lacks it), following an article link from another window's page,
// taking a search's selection, and what the article tools read of the page.
#include "mainwindow/core/Kernbuch_Schalter.h"
#include "mainwindow/core/Lexikon_Bereiche.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Screen.h"
#include "shell/frm_Info.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

namespace {

const QString Englisch = QStringLiteral("Englischlex");

// Whether RS_Auswahl holds entry ID; it then stands on it.
bool Auswahl_enthaelt(long ID) {
  RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {qint64(ID)});
  return !RS_Auswahl->NoMatch();
}

// The section that holds entry ID of Lexikon_Druckwort, the general
// encyclopedia first; nullptr when none of this edition's sections does.
const Lexikon_Bereich* Bereich_des_Eintrags(long ID) {
  const auto zeile = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE ID = ?"),
                                               plat::dbOpenSnapshot, {qint64(ID)});
  if (zeile->Eof()) return nullptr;
  for (const Lexikon_Bereich& b : Lexikon_Bereiche_alle()) {
    // Edition "2" offers the general encyclopedia alone of these sections.
    if (Programm_Version == QLatin1String("2") && QLatin1String(b.Schluessel) != QLatin1String("Kernbuch"))
      continue;
    if (b.Spalte && plat::asBool(zeile->Field(QString::fromLatin1(b.Spalte)))) return &b;
  }
  return nullptr;
}

// The English direction that entry ID of the dictionary belongs to; empty
// when the dictionary has no such entry.
QString Richtung_des_Eintrags(long ID) {
  const auto zeile = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT DE FROM Englisch_Druckwort WHERE ID = ?"), plat::dbOpenSnapshot, {qint64(ID)});
  if (zeile->Eof()) return QString();
  return plat::asText(zeile->Field(QStringLiteral("DE"))) == QLatin1String("E") ? QStringLiteral("Englisch")
                                                                                : QStringLiteral("Deutsch");
}

}  // namespace

void frm_Kernbuch_Inneres::Lexikon_Oeffnen(const QString& Schluessel, const QString& Richtung) {
  if (!Richtung.isEmpty()) Englisch_Richtung = Richtung;
  setTag(Schluessel);
  Neues_Buch();
}

void frm_Kernbuch_Inneres::Eintrag_Oeffnen(long ID, bool mit_Verlauf) {
  const QString id = QString::number(ID);
  Seite->setTag(id);
  Listen_Container->setTag(id);
  Liste_Refresh();
  if (mit_Verlauf) {
    Liste_Click(0);
  } else {
    Ohne_Verlauf ohne;
    Liste_Click(0);
  }
  if (!Visible()) Show();
}

void frm_Kernbuch_Inneres::Eintrag_Oeffnen(long ID, bool mit_Verlauf, const QString& Schluessel,
                                           const QString& Richtung) {
  // A key that names no section (an old memo's) stands for the general encyclopedia.
  const QString bereich = Lexikon_Bereich_zu(Schluessel) ? Schluessel : QStringLiteral("Kernbuch");
  QString richtung;
  if (bereich == Englisch) richtung = Richtung.isEmpty() ? Richtung_des_Eintrags(ID) : Richtung;
  const bool anderer =
      Offener_Bereich != bereich || Tag() != bereich || (!richtung.isEmpty() && richtung != Offene_Richtung);
  if (anderer || !Auswahl_enthaelt(ID)) {
    Listen_Container->setTag(QString::number(ID));
    Liste_Halten halten;
    Lexikon_Oeffnen(bereich, richtung);
  }
  Eintrag_Oeffnen(ID, mit_Verlauf);
}

bool frm_Kernbuch_Inneres::Verweisziel_Finden(long ID, plat::Form* Besitzer) {
  Nur_Neuzeichnen = 0;
  if (Auswahl_enthaelt(ID)) return true;
  frm_Info_().ShowModal(Besitzer);
  if (!Antwort_Ja) return false;
  const Lexikon_Bereich* bereich = Bereich_des_Eintrags(ID);
  if (!bereich) {
    plat::MsgBox(Zeilenumbruch + QStringLiteral("Der gewählte Begriff ist im Lexikon nicht vorhanden."),
                 plat::vbInformation, QStringLiteral("Hinweis"));
    return false;
  }
  Listen_Container->setTag(QString::number(ID));
  {
    Liste_Halten halten;
    Lexikon_Oeffnen(QString::fromLatin1(bereich->Schluessel));
  }
  return Auswahl_enthaelt(ID);
}

void frm_Kernbuch_Inneres::Verweis_Anzeigen(long ID) {
  using plat::tryStep;
  const QString id = QString::number(ID);
  tryStep([&] {
    Nur_Neuzeichnen = 0;
    Seite->setTag(id);
    Listen_Container->setTag(id);
  });
  tryStep([&] {
    RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {qint64(ID)});
    Verlauf_Hinzufuegen(double(ID), plat::asText(RS_Auswahl->Field(QStringLiteral("Druckwort"))),
                        Verlauf_Code_zu(Tag()), Tag() == Englisch ? Englisch_Richtung : QString());
  });
  tryStep([&] { btn_Artikel_Oben->setVisible(false); });
  tryStep([&] { Aktuelle_Auswahl_Anzeigen(); });
  tryStep([&] { Artikel_Anzeigen(); });
  tryStep([&] { Oben_Unten_Checken(); });
  tryStep([&] { Liste_Refresh(); });
  if (Woerterbuch_Bereich(Tag())) return;
  // Drawing the list moved the selection: back onto the entry for the column.
  tryStep([&] { RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {qint64(ID)}); });
  tryStep([&] { Zusatz_Container_anzeigen(); });
  plat::DoEvents();
}

void frm_Kernbuch_Inneres::Auswahl_Uebernehmen(std::shared_ptr<plat::Recordset> Auswahl, const QString& Marke,
                                               bool vom_ersten, int Pfeile_ab) {
  RS_Auswahl = std::move(Auswahl);
  RS_Auswahl->MoveFirst();
  if (vom_ersten) {
    const QString id = plat::Trim(plat::asText(RS_Auswahl->Field(QStringLiteral("ID"))));
    Listen_Container->setTag(id);
    Seite->setTag(id);
  }
  Aktuelle_Auswahl->setTag(Marke);
  Aktuelle_Auswahl_Anzeigen();
  Liste_Zeigen(Pfeile_ab);
}

void frm_Kernbuch_Inneres::Auswahl_Behalten(int Pfeile_ab) {
  // Listen_Container.Tag names the opened entry, which a list that does not
  // scroll shows in any row: the redraw starts at the row that is first now.
  const QString erste = Liste(0)->Tag();
  if (!erste.isEmpty() && erste != QLatin1String("-1")) Listen_Container->setTag(erste);
  Liste_Zeigen(Pfeile_ab);
}

void frm_Kernbuch_Inneres::Liste_Zeigen(int Pfeile_ab) {
  Liste_Refresh();
  if (Pfeile_ab >= 0) {
    if (!(RS_Auswahl->Bof() && RS_Auswahl->Eof())) RS_Auswahl->MoveLast();
    const bool sichtbar = RS_Auswahl->RecordCount() > Pfeile_ab;
    btn_Liste_Oben->setVisible(sichtbar);
    btn_Liste_Unten->setVisible(sichtbar);
  }
  Liste_Click(0);
}

QString frm_Kernbuch_Inneres::Auswahl_Kriterien() { return Aktuelle_Auswahl->Tag(); }

void frm_Kernbuch_Inneres::Medienfenster_Schliessen() { Medien_Schliessen(Medienhost()); }

QString frm_Kernbuch_Inneres::Angezeigter_Eintrag() { return Seite->Tag(); }

QString frm_Kernbuch_Inneres::Angezeigte_Ueberschrift() { return Headline->Caption(); }

double frm_Kernbuch_Inneres::Seiten_Schriftgroesse() { return Seite->FontSize(); }

plat::TextEditor* frm_Kernbuch_Inneres::Offener_Editor() { return TXC1->isHidden() ? nullptr : TXC1.get(); }

plat::TextEditor* frm_Kernbuch_Inneres::Artikel_Dokument() {
  if (plat::TextEditor* offen = Offener_Editor()) return offen;
  RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Seite->Tag())});
  RTF_Konvertierung(*RTF1, plat::asText(RS_Artikel->Field(QStringLiteral("Artikel"))), Headline->Caption());
  const QString Ausdruck = Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\Ausdruck.rtf"));
  RTF1->saveFile(Ausdruck, plat::RichTextBox::RtfFile);
  TXC1->setText(QString());
  TXC1->load(Ausdruck, plat::TextEditor::Rtf);
  return TXC1;
}

QPointF frm_Kernbuch_Inneres::Stichwortspalte_Ecke() {
  return {Left() + btn_Lexikon->Left() * plat::Screen::TwipsPerPixelX(), Top() + Listen_Container->Top()};
}
