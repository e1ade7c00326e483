// The article page: Artikel_Anzeigen draws the article in Seite.Tag from its
// first line; a press on the page follows the link under the pointer (another
// article, an anchor of this one, or a medium); Verlauf_anzeigen opens the
// current history entry.
#include "mainwindow/core/Lexikon_Bereiche.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "shell/mod_Variablen.h"

namespace {

// The article's row of Lexikon_Artikel, opened anew.
void Artikel_Oeffnen(const QString& id) {
  RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID=?;"),
                                         plat::dbOpenDynaset, {frm_Kernbuch_Inneres::ID_Wert(id)});
}

}  // namespace

QString frm_Kernbuch_Inneres::Artikel_Markup() {
  if (!RS_Artikel || RS_Artikel->AbsolutePosition() < 0) return QString();
  return plat::asText(RS_Artikel->Field(QStringLiteral("Artikel")));
}

QString frm_Kernbuch_Inneres::Artikel_Ueberschrift() {
  if (RS_Auswahl->AbsolutePosition() < 0) return QString();
  const QString druckwort = plat::asText(RS_Auswahl->Field(QStringLiteral("Druckwort")));
  if (Woerterbuch_Bereich(Tag())) return druckwort;
  const QString vorname = plat::asText(RS_Auswahl->Field(QStringLiteral("vorname")));
  if (plat::asBool(RS_Auswahl->Field(QStringLiteral("Personenlex"))) && !vorname.isEmpty())
    return vorname + QStringLiteral(" ") + druckwort;
  return druckwort;
}

void frm_Kernbuch_Inneres::Artikel_Anzeigen() {
  Nur_Neuzeichnen = 0;
  RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Seite->Tag())});
  // An article that the selection no longer holds keeps the heading it has.
  const QString kopf = RS_Auswahl->NoMatch() ? Headline->Caption() : Artikel_Ueberschrift();
  Artikel_Oeffnen(Seite->Tag());
  Seite_Darstellen(Seite, Artikel_Markup(), kopf, Seitenhost(), true, true, -1);
}

void frm_Kernbuch_Inneres::Seite_MouseDown(int, int, double X, double Y) {
  CD_Suche_abgebrochen = false;
  const QString ziel = Link_Treffer(X, Y);
  if (ziel.isEmpty()) return;
  const QString art = plat::Left(ziel, 3);
  if (art == QLatin1String("XXX"))
    Artikel_Link(plat::Mid(ziel, 4));
  else if (art == QLatin1String("REF"))
    Anker_Sprung(plat::Mid(ziel, 4));
  else
    Medien_Link(ziel);
}

void frm_Kernbuch_Inneres::Artikel_Link(const QString& id) {
  Editor_Schliessen();
  Medien_Schliessen(Medienhost());
  const long ID = long(plat::Val(id));
  if (Verweisziel_Finden(ID, this)) Verweis_Anzeigen(ID);
}

void frm_Kernbuch_Inneres::Anker_Sprung(const QString& nummer) {
  Anker_Anspringen(plat::Fix(plat::Val(nummer)));
}

void frm_Kernbuch_Inneres::Medien_Link(const QString& ziel) {
  // Kind, blank, then "place and file" (or address) and "label" in quotes.
  const QString q = QStringLiteral("\"");
  const qsizetype q1 = plat::InStr(ziel, q);
  const qsizetype q2 = q1 ? plat::InStr(q1 + 1, ziel, q) : 0;
  const qsizetype q3 = q2 ? plat::InStr(q2 + 1, ziel, q) : 0;
  const qsizetype q4 = q3 ? plat::InStr(q3 + 1, ziel, q) : 0;
  if (!q4) return;
  plat::PictureBox* traeger = Media_Item(5);
  traeger->setTag(plat::Left(ziel, 3) + QStringLiteral(" ") + plat::Mid(ziel, q1 + 1, q2 - q1 - 1));
  traeger->setToolTipText(plat::Mid(ziel, q3 + 1, q4 - q3 - 1));
  Medium_Oeffnen(5, Medienhost());
}

void frm_Kernbuch_Inneres::Seite_MouseMove(int, int, double X, double Y) {
  Seite->setMousePointer(Link_Treffer(X, Y).isEmpty() ? plat::vbArrow : plat::vbArrowQuestion);
}

void frm_Kernbuch_Inneres::Verlauf_anzeigen() {
  if (Verlauf_Position < 0 || Verlauf_Position >= int(Verlauf_Liste.size())) return;
  Eintrag_Oeffnen(long(Verlauf_Liste[size_t(Verlauf_Position)].Eintrag), false);
}
