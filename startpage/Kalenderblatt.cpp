// The calendar sheet's content: the day and month lists and the sheet of the
// chosen day, built from WasGeschah, Heilige and Gedenktage of Lexikon.mdb.
#include "markup/Seite_Darstellen.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "shell/mod_Variablen.h"
#include "startpage/Systemdatum.h"
#include "startpage/frm_Kalendarium.h"
#include "startpage/frm_Startseite.h"

namespace {

// Every row of a query on the day's keys, in its order, through one step each.
template <class Schritt>
void Zeilen(const QString& sql, const QString& T, const QString& M, Schritt schritt) {
  // The day is bound to the first placeholder and the month to the second, so each query must test
  // them in that order.
  auto rs = DB_Lexikon->OpenRecordset(sql, plat::dbOpenDynaset, {T, M});
  if (rs->RecordCount() == 0) return;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) schritt(*rs);
}

QString Feld(plat::Recordset& rs, const char* name) {
  return plat::asText(rs.Field(QString::fromLatin1(name)));
}

}  // namespace

// Position is the list index, 0 for January. February has 29 days because the sheet knows no year.
// An index outside the list, such as -1 for no choice, gives 0 and thus an empty day list.
int Tage_im_Monat(int Position) {
  static const int Tage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return Position >= 0 && Position < 12 ? Tage[Position] : 0;
}

QString Jahreszusatz(const QVariant& Jahr) {
  const QString text = plat::asText(Jahr);
  // The sign decides the form: 1749 gives " (1749)", -44 gives " (44 v. Chr.)", and 0 or text
  // without a number adds nothing.
  const double y = plat::Val(text);
  if (y > 0) return QStringLiteral(" (") + plat::Trim(text) + QStringLiteral(")");
  if (y < 0) return QStringLiteral(" (") + plat::Trim(plat::CStr(-y)) + QStringLiteral(" v. Chr.)");
  return QString();
}

QString Kalenderblatt_Markup(const QString& T, const QString& M) {
  // Going through Val strips the key's leading zero for the heading: "05" is shown as "5.".
  QString text = QStringLiteral("<REF_1><NZ><B_G><B_F>Was geschah am ") +
                 plat::Trim(plat::CStr(plat::Val(T))) + QStringLiteral(". ") + Monatsname(int(plat::Val(M))) +
                 QStringLiteral(" ? <D><B_L><NZ>");
  Zeilen(QStringLiteral("SELECT * FROM WasGeschah WHERE Tag=? AND Monat=? ORDER BY Jahr DESC;"), T, M,
         [&](plat::Recordset& rs) {
           text += QStringLiteral("<B_F>") + Feld(rs, "Jahr") + QStringLiteral("<D><NZ>") + Feld(rs, "Txt") +
                   QStringLiteral("<NZ><NZ>");
         });
  text += QStringLiteral("<REF_2><NZ><B_G><B_F>Namenstage<D><B_L><NZ>");
  Zeilen(QStringLiteral("SELECT * FROM Heilige WHERE TT=? AND MM=? ORDER BY Name ASC;"), T, M,
         [&](plat::Recordset& rs) {
           const QString id = Feld(rs, "Lexikon_ID");
           const QString name = Feld(rs, "Name");
           // Only a saint with an article ID becomes a link: ID 123 puts the name between <L_123>
           // and <END>; without one it is just bold.
           text += id.isEmpty() ? QStringLiteral("<B_F>") + name
                                : QStringLiteral("<B_F><L_") + id + QStringLiteral(">") + name +
                                      QStringLiteral("<END>");
           text += QStringLiteral("<D><NZ>") + Feld(rs, "Heiliger") + QStringLiteral("<NZ><NZ>");
         });
  const struct {
    const char* Anker;
    const char* Spalte;
  } Gedenken[] = {{"<REF_3><NZ><B_G><B_F>Geburtstage<D><B_L>", "geboren"},
                  {"<REF_4><NZ><B_G><B_F>Todestage<D><B_L>", "gestorben"}};
  // Both sections share one query pattern. The column prefix fills %1, so "geboren" yields
  // geboren_TT, geboren_MM and geboren_jjjj, while day and month stay bound parameters. The
  // heading is written before the query and appears even when no row matches.
  for (const auto& g : Gedenken) {
    const QString s = QString::fromLatin1(g.Spalte);
    text += QString::fromLatin1(g.Anker);
    Zeilen(QStringLiteral("SELECT * FROM Gedenktage WHERE %1_TT=? AND %1_MM=? ORDER BY %1_jjjj DESC;").arg(s),
           T, M, [&](plat::Recordset& rs) {
             text += QStringLiteral("<NZ>") + Feld(rs, "Linktext") +
                     Jahreszusatz(rs.Field(s + QStringLiteral("_jjjj")));
           });
    text += QStringLiteral("<NZ><NZ>");
  }
  return text;
}

// Keeps the finished markup in the window, so that Blatt_Zeigen can draw it without querying the
// database.
void frm_Kalendarium::Kalenderblatt_Aufbauen(const QString& Tag_Schluessel, const QString& Monat_Schluessel) {
  Kalenderblatt_Text = Kalenderblatt_Markup(Tag_Schluessel, Monat_Schluessel);
}

void frm_Kalendarium::Blatt_Zeigen() {
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Seite, Kalenderblatt_Text, QString(), Seitenhost(), false, true, -1);
}

void frm_Kalendarium::Form_initialisieren() {
  cmb_Monat->Clear();
  for (int m = 1; m <= 12; ++m) cmb_Monat->AddItem(Monatsname(m));
  const QDate heute = Systemdatum();
  cmb_Monat->setListIndex(heute.month() - 1);
  cmb_Monat_Click();
  // Fills the day list, so it must run before a day can be selected. For 31 March the month index
  // is 2, the list gets 31 days and the day index is 30.
  cmb_Tag->setListIndex(heute.day() - 1);
  cmb_Tag_Click();
}

// A day beyond the new month's last becomes the 1st; no day chosen stays none.
void frm_Kalendarium::cmb_Monat_Click() {
  const int n = Tage_im_Monat(cmb_Monat->ListIndex());
  // Read before Clear empties the list, because the old choice is needed below.
  const int gewaehlt = cmb_Tag->ListIndex();
  cmb_Tag->Clear();
  for (int t = 1; t <= n; ++t) cmb_Tag->AddItem(QString::number(t) + QStringLiteral("."));
  // From the 31st (index 30) to February with 29 days the choice falls back to index 0; the 15th
  // (index 14) stays.
  cmb_Tag->setListIndex(gewaehlt < 0 ? -1 : gewaehlt < n ? gewaehlt : 0);
  cmb_Tag_Click();
}

void frm_Kalendarium::cmb_Tag_Click() {
  // Val reads the number in front of the dot, so "5." gives 5 and the key "05". With no day chosen
  // the key is "00".
  const int tag = cmb_Tag->ListIndex() < 0 ? 0 : int(plat::Val(cmb_Tag->List(cmb_Tag->ListIndex())));
  Kalenderblatt_Aufbauen(Schluessel(tag), Schluessel(cmb_Monat->ListIndex() + 1));
  Blatt_Zeigen();
}

// The labels count from 0, the <REF_n> marks of the sheet from 1: index 2 leads to the birthdays.
void frm_Kalendarium::lbl_Referenz_Click(int Index) { Scrollen().Anker_Anspringen(Index + 1); }
