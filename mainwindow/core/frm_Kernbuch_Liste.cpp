// The hand-drawn headword list: Liste_Refresh draws the 16 rows from the entry
// in Listen_Container.Tag on, Oben_Unten_Checken shows the list arrows.
#include "mainwindow/core/Lexikon_Bereiche.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "shell/mod_Variablen.h"

namespace {

constexpr long Schwarz = 0;
const long Grau = plat::rgb(100, 100, 100);

// The largest n for which the first n characters of text followed by ".."
// fit into the room; 0 when none does. A longer beginning is never narrower,
// so halving the range finds n with a few measurements even for long phrases.
qsizetype Laenge_die_passt(plat::PictureBox* zeile, const QString& text, double raum) {
  qsizetype passt = 0, zu_lang = plat::Len(text) + 1;
  while (zu_lang - passt > 1) {
    const qsizetype n = passt + (zu_lang - passt) / 2;
    (zeile->TextWidth(plat::Left(text, n) + QStringLiteral("..")) <= raum ? passt : zu_lang) = n;
  }
  return passt;
}

}  // namespace

QVariant frm_Kernbuch_Inneres::ID_Wert(const QString& tag) {
  bool ok = false;
  const qint64 id = plat::Trim(tag).toLongLong(&ok);
  return ok ? QVariant(id) : QVariant(tag);
}

void frm_Kernbuch_Inneres::Liste_Refresh() {
  // The first use of a control loads the window and so opens RS_Auswahl.
  if (!Listen_Container->Tag().isEmpty())
    RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Listen_Container->Tag())});
  // The rows are read under one read lock instead of one per row.
  const plat::ReadSnapshot lesen(*RS_Auswahl->database());
  const float grenze = 0.99f * float(Liste(0)->ScaleWidth());
  Listen_Container->setBackColor(Lexikon_Farbe1);
  Oben_Unten_Checken();
  // A selection that stands before its first row starts with its first row.
  if (RS_Auswahl->Bof() && !RS_Auswahl->Eof()) RS_Auswahl->MoveFirst();
  for (int i = 0; i <= Listen_Items; ++i) {
    plat::PictureBox* zeile = Liste(i);
    zeile->setBackColor(Listen_Container->BackColor());
    if (RS_Auswahl->Eof()) {
      // Below the end of the selection (also of an empty one, which has no
      // row to step back to): an empty row that opens nothing.
      zeile->Cls();
      zeile->setTag(QStringLiteral("-1"));
      zeile->setToolTipText(QString());
      continue;
    }
    Zeile_Zeichnen(zeile, grenze);
    RS_Auswahl->MoveNext();
  }
}

void frm_Kernbuch_Inneres::Zeile_Zeichnen(plat::PictureBox* zeile, float grenze) {
  QString S = plat::asText(RS_Auswahl->Field(QStringLiteral("Druckwort")));
  QString A;
  if (!Woerterbuch_Bereich(Tag())) {
    const QString vorname = plat::asText(RS_Auswahl->Field(QStringLiteral("vorname")));
    if (!vorname.isEmpty()) S += QStringLiteral(", ") + vorname;
    const QString anhang = plat::asText(RS_Auswahl->Field(QStringLiteral("Druckwort_Anhang")));
    if (!anhang.isEmpty()) A = QStringLiteral("(") + anhang + QStringLiteral(")");
  }
  zeile->setFontSize(Listen_Schriftgroesse);
  zeile->setFontBold(false);
  zeile->Cls();
  const double breiteS = zeile->TextWidth(S);
  if (breiteS + zeile->TextWidth(A) <= grenze) {
    zeile->setForeColor(Schwarz);
    zeile->Print(S + QStringLiteral(" "), false);
    zeile->setForeColor(Grau);
    zeile->Print(A, false);
    zeile->setToolTipText(QString());
  } else if (breiteS > grenze) {
    zeile->setForeColor(Schwarz);
    zeile->Print(plat::Left(S, Laenge_die_passt(zeile, S, grenze)) + QStringLiteral(".."), false);
    zeile->setToolTipText(S + QStringLiteral(" ") + A);
  } else if (const double raum = grenze - breiteS - zeile->TextWidth(QStringLiteral(" "));
             Laenge_die_passt(zeile, A, raum) == 0) {
    // Not even the qualifier's first character fits with "..": the whole
    // row is shortened, so the dots stay inside the row.
    const QString ganz = S + QStringLiteral(" ") + A;
    zeile->setForeColor(Schwarz);
    zeile->Print(plat::Left(ganz, Laenge_die_passt(zeile, ganz, grenze)) + QStringLiteral(".."), false);
    zeile->setToolTipText(ganz);
  } else {
    zeile->setForeColor(Schwarz);
    zeile->Print(S + QStringLiteral(" "), false);
    zeile->setForeColor(Grau);
    zeile->Print(plat::Left(A, Laenge_die_passt(zeile, A, raum)) + QStringLiteral(".."), false);
    zeile->setToolTipText(S + QStringLiteral(" ") + A);
  }
  zeile->setTag(plat::CStr(plat::asLong(RS_Auswahl->Field(QStringLiteral("ID")))));
}

void frm_Kernbuch_Inneres::Oben_Unten_Checken() {
  // The row count is exact without moving, so the current row stays as it is.
  const bool lang = RS_Auswahl->RecordCount() > 12;
  btn_Liste_Oben->setVisible(lang);
  btn_Liste_Unten->setVisible(lang);
}
