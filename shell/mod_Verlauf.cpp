/*
 * Moves the history between table Verlauf and the shared Verlauf_Liste, and appends entries while
 * the program runs. The valid entries are the first Verlauf_Anzahl slots, oldest first, and
 * loading or adding leaves at most Verlauf_Hoechstzahl of them. Loading needs RS_Verlauf open;
 * saving opens it anew on DB_Support.
 */
#include "shell/mod_Verlauf.h"

#include "platform/core/Numbers.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/mod_Konstanten.h"
#include "shell/mod_Variablen.h"

namespace {

// The number a history column holds, read as text as the loader takes it.
double Zahl_Lesen(const QVariant& Wert, const QString& Feld, int Zeile) {
  // Starts as false so that a null value ends in the same error as unreadable text.
  bool ok = false;
  double Zahl = 0;
  if (!plat::isNull(Wert)) {
    QString Text = plat::asText(Wert).trimmed();
    // Accepts a decimal comma: "12,5" is read as 12.5. With a thousands point as well, "1.234,5"
    // turns into "1.234.5" and is rejected.
    Text.replace(u',', u'.');
    Zahl = Text.toDouble(&ok);
  }
  if (!ok)
    throw plat::Error(QStringLiteral("Die Tabelle „Verlauf“ in „Support.mdb“ enthält in Zeile %1 im Feld "
                                     "„%2“ keine gültige Zahl („%3“).")
                          .arg(Zeile)
                          .arg(Feld, plat::isNull(Wert) ? QStringLiteral("kein Wert") : plat::asText(Wert)));
  return Zahl;
}

quint8 Code_Lesen(const QVariant& Wert, int Zeile) {
  // Rounding comes before the range test: 255.4 passes as 255, 255.6 is refused as 256.
  const double Code = plat::Round(Zahl_Lesen(Wert, QStringLiteral("Lexikon"), Zeile));
  if (Code < 0 || Code > 255)
    throw plat::Error(
        QStringLiteral(
            "Die Tabelle „Verlauf“ in „Support.mdb“ enthält in Zeile %1 im Feld „Lexikon“ den Wert %2 "
            "(erlaubt sind 0 bis 255).")
            .arg(Zeile)
            .arg(plat::asText(Wert)));
  return static_cast<quint8>(Code);
}

}  // namespace

void Verlauf_Laden() {
  Verlauf_Anzahl = 0;
  Verlauf_Position = 0;
  Verlauf_Liste.fill(Verlauf_Eintrag{});
  plat::Recordset& RS = *RS_Verlauf;
  if (RS.Bof() && RS.Eof()) return;
  RS.MoveFirst();
  int i = 0;
  for (; i < Verlauf_Hoechstzahl && !RS.Eof(); ++i) {
    Verlauf_Eintrag& Slot = Verlauf_Liste[i];
    Slot.Lexikon = Code_Lesen(RS.Field(QStringLiteral("Lexikon")), i + 1);
    Slot.Eintrag = Zahl_Lesen(RS.Field(QStringLiteral("Eintrag")), QStringLiteral("Eintrag"), i + 1);
    Slot.Text = plat::asText(RS.Field(QStringLiteral("Text")));
    Slot.Zusatz = plat::asText(RS.Field(QStringLiteral("Zusatz")));
    RS.MoveNext();
  }
  // Set only after the loop, so an error in any row leaves count and position at 0 although some
  // slots are already filled.
  Verlauf_Anzahl = i;
  Verlauf_Position = i;
}

void Verlauf_Hinzufuegen(double Eintrag, const QString& Text, int Lexikon, const QString& Zusatz) {
  Verlauf_Eintrag& Slot = Verlauf_Liste[Verlauf_Anzahl];
  Slot.Eintrag = Eintrag;
  Slot.Lexikon = static_cast<quint8>(Lexikon);
  Slot.Text = Text;
  Slot.Zusatz = Lexikon == 2 || Lexikon == 8 ? Zusatz : QString();
  ++Verlauf_Anzahl;
  // With 19 entries the new one lands in slot 19 and the count becomes 20. Moving slots 1 to 20
  // down by one drops the oldest and puts the new entry in slot 18. The loop reads slot 20, which
  // the 22 places of the list allow for.
  if (Verlauf_Anzahl == Verlauf_Hoechstzahl + 1) {
    for (int i = 1; i <= Verlauf_Hoechstzahl + 1; ++i) Verlauf_Liste[i - 1] = Verlauf_Liste[i];
    Verlauf_Anzahl = Verlauf_Hoechstzahl;
  }
  Verlauf_Position = Verlauf_Anzahl - 1;
}

void Verlauf_Speichern(bool Eintraege_sichern) {
  plat::Transaction Umschreiben(DB_Support);
  RS_Verlauf = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Verlauf"), plat::dbOpenDynaset);
  plat::Recordset& RS = *RS_Verlauf;
  if (!(RS.Bof() && RS.Eof())) {
    RS.MoveFirst();
    while (!RS.Eof() && RS.AbsolutePosition() >= 0) {
      RS.Delete();
      // Leaves before MoveFirst would run on a recordset that has just lost its last row.
      if (RS.RecordCount() == 0) break;
      RS.MoveFirst();
    }
  }
  if (Eintraege_sichern) {
    for (int i = 0; i < Verlauf_Anzahl; ++i) {
      const Verlauf_Eintrag& Slot = Verlauf_Liste[i];
      RS.AddNew();
      RS.setField(QStringLiteral("Lexikon"), int(Slot.Lexikon));
      RS.setField(QStringLiteral("Eintrag"), Slot.Eintrag);
      RS.setField(QStringLiteral("Text"), Slot.Text);
      RS.setField(QStringLiteral("Zusatz"), Slot.Zusatz);
      RS.Update();
    }
  }
  Umschreiben.commit();
}
