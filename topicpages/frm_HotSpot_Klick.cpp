// A click on the page picture: the hotspot under the pointer and the walk
// through its click tags (article link, other page, fixed text, article
// window, pop-up, article panel, medium).
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MessageBox.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "topicpages/Medienwurzel.h"
#include "topicpages/frm_HotSpot.h"

using plat::InStr;
using plat::Len;
using plat::Mid;

namespace {

const QString Anfuehrung = QStringLiteral("\"");

// An ID written in a tag; a text that is no whole number is an error.
qint64 Tag_Id(const QString& Text) {
  bool ok = false;
  const qint64 id = plat::Trim(Text).toLongLong(&ok);
  if (!ok) throw plat::Error(QStringLiteral("„%1“ ist keine Artikelnummer.").arg(Text), 13);
  return id;
}

// Position of Was in Text from Start on; a missing one is an error of the tag.
qsizetype Finden(qsizetype Start, const QString& Text, const QString& Was) {
  const qsizetype p = InStr(Start, Text, Was);
  if (p == 0) throw plat::Error(QStringLiteral("Im Tag „%1“ fehlt „%2“.").arg(Text, Was), 5);
  return p;
}

// The id and the numbers of a POP or FIX tag: "<POP id,x,y>", "<FIX id,x,y,w,h>".
QList<double> Tag_Zahlen(const QString& Tag, int Anzahl, qint64& Id) {
  qsizetype Komma = Finden(4, Tag, QStringLiteral(","));
  Id = Tag_Id(Mid(Tag, 6, Komma - 6));
  QList<double> Zahlen;
  for (int k = 0; k < Anzahl; ++k) {
    const bool Letzte = k == Anzahl - 1;
    const qsizetype Ende = Finden(Komma + 1, Tag, Letzte ? QStringLiteral(">") : QStringLiteral(","));
    Zahlen << plat::Val(plat::Trim(Mid(Tag, Komma + 1, Ende - Komma - 1)));
    Komma = Ende;
  }
  return Zahlen;
}

}  // namespace

void frm_HotSpot::HotSpot_Pic_MouseDown(int, int, double X, double Y) {
  try {
    Lexikon_Seite->setVisible(false);
    X += Panorama_Versatz;
    CD_Suche_abgebrochen = false;
    Feste_RTFBox->setVisible(false);
    const int i = Hotspot_Treffer(plat::CLng(X), plat::CLng(Y));
    if (i == -1) return;
    Medien_Schliessen(Medienhost());
    RS_Hotspot_Seite->setAbsolutePosition(plat::CLng(Hotspots[size_t(i)].Satzposition));
    // The walk keeps its own copy: modal windows of a tag let the hover check move the recordset.
    const QString s = plat::Trim(plat::asText(RS_Hotspot_Seite->Field(QStringLiteral("MouseClk"))));
    Entladen_ = false;
    qsizetype u = 1;
    while (u < Len(s)) {
      const qsizetype p = Finden(u + 1, s, QStringLiteral(">"));
      const QString Tag = Mid(s, u, p - u + 1);
      u = p + 1;
      // A tag that ended the click, or unloaded the page, leaves the rest unrun.
      if (!Tag_Ausfuehren(Tag) || Entladen_) return;
    }
  } catch (const std::exception&) {
    if (Entladen_) return;
    plat::MsgBox(QStringLiteral("Es trat ein Fehler beim Bearbeiten der Seite auf.") + Zeilenumbruch +
                     QStringLiteral("Bearbeitung kann nicht fortgesetzt werden."),
                 plat::vbExclamation, QStringLiteral("Fehler"));
  }
}

bool frm_HotSpot::Tag_Ausfuehren(const QString& Tag) {
  if (plat::UCase(Mid(Tag, 2, 2)) == QLatin1String("L_")) return Artikel_Link_Tag(Mid(Tag, 4, Len(Tag) - 4));
  const QString Art = plat::UCase(Mid(Tag, 2, 3));
  if (Art == QLatin1String("THE")) return Themenseite_Tag(Mid(Tag, 6, Len(Tag) - 6));
  if (Art == QLatin1String("FST")) return Fester_Text_Tag(Tag);
  if (Art == QLatin1String("TXT")) {
    Artikelfenster_Tag(Tag);
  } else if (Art == QLatin1String("POP")) {
    PopUp_Tag(Tag);
  } else if (Art == QLatin1String("FIX")) {
    Panel_Tag(Tag);
  } else {
    Medium_Tag(Tag);
  }
  return true;
}

// An article in the main window, which replaces the topic page.
bool frm_HotSpot::Artikel_Link_Tag(const QString& Id) {
  const qint64 id = Tag_Id(Id);
  Submenu_Leeren();
  frm_Kernbuch& Haupt = frm_Kernbuch_();
  Haupt.Load();
  if (!Haupt.Verweisziel_Finden(long(id), this)) return false;
  Haupt.Eintrag_Oeffnen(long(id), true);
  Unload();
  plat::DoEvents();
  return false;
}

// Another topic page in this window, with a history entry.
bool frm_HotSpot::Themenseite_Tag(const QString& Tabelle) {
  Verlauf_Hinzufuegen(-1, Tabelle, 8, QStringLiteral("Kernbuch"));
  // The name comes from the database: only a page table of Hotspot.mdb opens.
  if (!DB_Hotspot->tableExists(Tabelle))
    throw plat::Error(QStringLiteral("Die Seite „%1“ fehlt in „Hotspot.mdb“.").arg(Tabelle));
  const auto Vorige = RS_Hotspot_Seite;
  RS_Hotspot_Seite = DB_Hotspot->OpenRecordset(Tabelle, plat::dbOpenDynaset);
  Hotspot_Seite_Initialisieren();
  if (CD_Suche_abgebrochen) {
    CD_Suche_abgebrochen = false;
    RS_Hotspot_Seite = Vorige;
  }
  return false;
}

// An RTF text of the media tree in the fixed box; a cancelled disc prompt ends the click.
bool frm_HotSpot::Fester_Text_Tag(const QString& Tag) {
  const auto Wurzel = Medienwurzel(Mid(Tag, 7, 4));
  if (!Wurzel) return false;
  const qsizetype Ende = Finden(7, Tag, Anfuehrung);
  Feste_RTFBox->loadFile(Mediendatei_Pfad(*Wurzel, Ordner_Texte, Mid(Tag, 11, Ende - 11)),
                         plat::RichTextBox::RtfFile);
  Feste_RTFBox->setVisible(true);
  Feste_RTFBox->raise();
  return true;
}

void frm_HotSpot::Artikelfenster_Tag(const QString& Tag) {
  Aufrufe.Artikel_Anzeigen(long(Tag_Id(Mid(Tag, 5, Len(Tag) - 5))));
  Aufrufe.Artikel_Zeigen(this);
}

void frm_HotSpot::PopUp_Tag(const QString& Tag) {
  qint64 id = 0;
  const QList<double> xy = Tag_Zahlen(Tag, 2, id);
  const double tx = plat::Screen::TwipsPerPixelX();
  PopUp_Container->Move(xy[0] * tx + HotSpot_Pic->Left() - Panorama_Versatz * tx,
                        xy[1] * plat::Screen::TwipsPerPixelY() + HotSpot_Pic->Top());
  // A look-up of its own: the shared RS_Artikel stays as it is. No row: an empty pop-up.
  const auto Zeile = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT Artikel FROM Lexikon_Artikel WHERE ID = ?"), plat::dbOpenSnapshot, {id});
  const QString Text = Zeile->Eof() ? QString() : plat::asText(Zeile->Field(QStringLiteral("Artikel")));
  PopUp_Label->setAutoSize(true);
  PopUp_Label->setCaption(Text);
  PopUp_Label->setAutoSize(false);
  PopUp_Label->setWidth(PopUp_Container->Width() - 2 * PopUp_Label->Left());
  PopUp_Label->Refresh();
  PopUp_Container->setHeight(PopUp_Label->Height() + PopUp_Label->Top());
  PopUp_Container->setTag(QStringLiteral("1"));
  PopUp_Container->ZOrder(0);
  PopUp_Container->setVisible(true);
}

void frm_HotSpot::Panel_Tag(const QString& Tag) {
  qint64 id = 0;
  const QList<double> r = Tag_Zahlen(Tag, 4, id);
  Lexikon_Seite_Platzieren(r[0] - Panorama_Versatz, r[1], r[2], r[3]);
  Nur_Neuzeichnen = 0;
  Seite->setTag(QString::number(id));
  const auto Druckwort = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE ID = ?"), plat::dbOpenDynaset, {id});
  if (Druckwort->Eof()) throw plat::Error(QStringLiteral("Den Artikel %1 gibt es nicht.").arg(id), 3021);
  RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID = ?"),
                                         plat::dbOpenDynaset, {id});
  auto Feld = [&](const char* n) { return plat::asText(Druckwort->Field(QString::fromLatin1(n))); };
  QString Kopf = Feld("Druckwort");
  if (plat::asBool(Druckwort->Field(QStringLiteral("Personenlex"))) && !Feld("vorname").isEmpty())
    Kopf = Feld("vorname") + QLatin1Char(' ') + Kopf;
  if (!Feld("Druckwort_Anhang").isEmpty()) Kopf += QLatin1Char(' ') + Feld("Druckwort_Anhang");
  const QString Markup =
      RS_Artikel->Eof() ? QString() : plat::asText(RS_Artikel->Field(QStringLiteral("Artikel")));
  Seite_Darstellen(Seite, Markup, Kopf, Seitenhost(), true, true, -1);
  Lexikon_Seite->setVisible(true);
}

void frm_HotSpot::Medium_Tag(const QString& Tag) {
  const qsizetype q1 = Finden(7, Tag, Anfuehrung);
  const qsizetype q2 = Finden(q1 + 1, Tag, Anfuehrung);
  const qsizetype q3 = Finden(q2 + 1, Tag, Anfuehrung);
  plat::PictureBox* Traeger = Media_Item(0);
  Traeger->setTag(Mid(Tag, 2, 4) + Mid(Tag, 7, q1 - 7));
  Traeger->setToolTipText(Mid(Tag, q2 + 1, q3 - q2 - 1));
  Medium_Oeffnen(0, Medienhost());
}
