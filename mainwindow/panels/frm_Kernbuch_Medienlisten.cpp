// The media and internet links of the article in Seite.Tag, loaded into
// Medien_Liste and Links_Liste at every rebuild of the extra column. A field
// without a value reads as empty text (a kind without one as a note), so one
// incomplete row neither hides itself nor the rows after it.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "shell/mod_Variablen.h"

namespace {

// The kind as a 16-bit number; no value is a kind outside 0 to 6.
qint16 Art_von(const QVariant& v) { return plat::isNull(v) ? qint16(-1) : qint16(plat::asLong(v)); }

}  // namespace

void frm_Kernbuch_Inneres::Medien_Laden() {
  Medien_Anzahl = 0;
  auto rs = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT * FROM Medien WHERE ID IN (SELECT Medien_ID FROM Artikel_Medien WHERE "
                     "Artikel_ID=?) ORDER BY Medien_Art, Sort ASC;"),
      plat::dbOpenDynaset, {ID_Wert(Seite->Tag())});
  if (rs->Bof() && rs->Eof()) return;
  for (rs->MoveFirst(); !rs->Eof() && Medien_Anzahl < Listen_Plaetze; rs->MoveNext()) {
    Medien_Eintrag& e = Medien_Liste[size_t(Medien_Anzahl)];
    e.Medien_Art = Art_von(rs->Field(QStringLiteral("Medien_Art")));
    e.CD = plat::asText(rs->Field(QStringLiteral("CD")));
    e.Dateiname = plat::asText(rs->Field(QStringLiteral("Dateiname")));
    e.Beschreibung = plat::asText(rs->Field(QStringLiteral("Beschreibung")));
    e.Unterschrift = plat::asText(rs->Field(QStringLiteral("Unterschrift")));
    ++Medien_Anzahl;
  }
}

void frm_Kernbuch_Inneres::Links_Laden() {
  Links_Anzahl = 0;
  auto rs = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT * FROM Links WHERE ID IN (SELECT Link_ID FROM Artikel_Links WHERE "
                     "Artikel_ID=?) ORDER BY Ueberschrift ASC;"),
      plat::dbOpenDynaset, {ID_Wert(Seite->Tag())});
  if (rs->Bof() && rs->Eof()) return;
  for (rs->MoveFirst(); !rs->Eof() && Links_Anzahl < Listen_Plaetze; rs->MoveNext()) {
    Link_Eintrag& e = Links_Liste[size_t(Links_Anzahl)];
    e.Ueberschrift = plat::asText(rs->Field(QStringLiteral("Ueberschrift")));
    e.Info = plat::asText(rs->Field(QStringLiteral("Info")));
    e.URL = plat::asText(rs->Field(QStringLiteral("URL")));
    ++Links_Anzahl;
  }
}
