// The start page's content, filled by its layout: the topic rows (every topic
// page of Hotspot.mdb in menu order) and today's page (what happened on
// today's day and month in earlier years, drawn by the page renderer).
#include "markup/Seite_Darstellen.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Canvas.h"
#include "shell/mod_Variablen.h"
#include "startpage/Systemdatum.h"
#include "startpage/frm_Startseite.h"

using plat::rgb;

QString Monatsname(int Monat) {
  static const char* const Namen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  return Monat >= 1 && Monat <= 12 ? QString::fromUtf8(Namen[Monat - 1]) : QString();
}

QString Heute_Markup(const QString& Tag_Schluessel, const QString& Monat_Schluessel) {
  auto rs = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT * FROM WasGeschah WHERE Tag=? AND Monat=? ORDER BY Jahr DESC;"),
      plat::dbOpenDynaset, {Tag_Schluessel, Monat_Schluessel});
  QString text = QStringLiteral("<B_G><B_F>... am ") + plat::Trim(plat::CStr(plat::Val(Tag_Schluessel))) +
                 QStringLiteral(". ") + Monatsname(int(plat::Val(Monat_Schluessel))) +
                 QStringLiteral(" ? <D>");
  if (rs->RecordCount() == 0) return text;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
    text += QStringLiteral("<NZ><NZ><B_F>") + plat::asText(rs->Field(QStringLiteral("Jahr"))) +
            QStringLiteral("<D><NZ>") + plat::asText(rs->Field(QStringLiteral("Txt")));
  return text;
}

void frm_Startseite::Heute_Aufbauen() {
  const QDate heute = Systemdatum();
  Heute_Text = Heute_Markup(Schluessel(heute.day()), Schluessel(heute.month()));
}

void frm_Startseite::Heute_Zeigen() {
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Seite, Heute_Text, QString(), Seitenhost(), false, true, -1);
}

// Rows beyond the 51 the page holds are left out.
void frm_Startseite::Themenliste_Laden() {
  RS_Themenseiten_Menu = DB_Hotspot->OpenRecordset(
      QStringLiteral("SELECT * FROM Themenseiten_Menu ORDER BY Sort ASC;"), plat::dbOpenDynaset);
  Letzte_Themenzeile = 0;
  if (RS_Themenseiten_Menu->RecordCount() == 0) return;
  plat::PictureBox* vorlage = pic_Themenseiten(0);
  int r = 0;
  for (RS_Themenseiten_Menu->MoveFirst(); !RS_Themenseiten_Menu->Eof() && r < Themen_Hoechstzahl;
       RS_Themenseiten_Menu->MoveNext(), ++r) {
    plat::PictureBox* zeile = r == 0 ? vorlage : pic_Themenseiten.Load(r);
    Themen_Titel[size_t(r)] = plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Titel")));
    Themenzeile_Malen(r, zeile->ForeColor());
    zeile->Move(vorlage->Left(), vorlage->Top() + r * vorlage->Height());
    zeile->setTag(plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("ID"))));
    zeile->show();
    if (r > 0) zeile->ZOrder(0);
    Letzte_Themenzeile = r;
  }
}

// The layout's last step: the rows in grey, on the blue page or over the graphic.
void frm_Startseite::Themenzeilen_Neu_Malen() {
  for (int r = 0; r <= Letzte_Themenzeile; ++r) Themenzeile_Malen(r, rgb(165, 165, 165));
}

// One row's look: its title in the given colour over the piece of the graphic
// under it (editions "2" and "6") or on the page's background colour.
void frm_Startseite::Themenzeile_Malen(int r, long Textfarbe) {
  plat::PictureBox* zeile = pic_Themenseiten(r);
  zeile->setAutoRedraw(true);
  zeile->setForeColor(Textfarbe);
  if (Programm_Version == QLatin1String("2") || Programm_Version == QLatin1String("6")) {
    zeile->Cls();
    // The row's pixels as they lie on the screen, so that a top on a half
    // pixel leaves no line of the row's own background.
    const QPoint Ort = zeile->pos() - pic_Valdora_BG->pos() - pic_Valdora_BG->clientOrigin();
    plat::BitBlt(zeile->canvas(), 0, 0, zeile->width(), zeile->height(), pic_Valdora_BG->picture(), Ort.x(),
                 Ort.y(), plat::SRCCOPY);
  } else {
    zeile->setBackColor(BackColor());
    zeile->Cls();
  }
  zeile->setCurrentX(0);
  zeile->setCurrentY(0);
  zeile->Print(Themen_Titel[size_t(r)]);
  zeile->setAutoRedraw(false);
}
