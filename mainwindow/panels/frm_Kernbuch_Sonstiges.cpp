// The further actions of the extra column, by the Tag of the clicked row:
// the article's current-events note in the article window, marking the
// article for a paper (a Referate row and its RTF file), the e-mail form
// page, and the memos window.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MessageBox.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

// The Tag decides, not Index: Zusatz_Container_anzeigen numbers the rows as it places them, so
// "Vormerken" lies at index 0 for an article without a current-events note and at index 1 with
// one. An unknown or empty Tag does nothing.
void frm_Kernbuch_Inneres::Sonstiges_Item_Click(int Index) {
  const QString tag = Sonstiges_Item(Index)->Tag();
  if (tag == QLatin1String("Versenden")) {
    Artikel_per_Mail(Headline->Caption(), Tags_Entfernen(Artikel_Markup()));
  } else if (tag == QLatin1String("Aktuelles")) {
    Aktuelles_Zeigen();
  } else if (tag == QLatin1String("Memos")) {
    Aufrufe.Lesezeichen_Zeigen(this);
  } else if (tag == QLatin1String("Vormerken")) {
    // Referate_Konvertierung cleans up its pending row and rethrows, so a failure arrives here as
    // a message, and the return keeps the confirmation below from appearing.
    try {
      Referate_Konvertierung();
    } catch (const std::exception& e) {
      plat::MsgBox(QStringLiteral("Der Artikel konnte nicht für den Referate Manager vorgemerkt werden.") +
                       Zeilenumbruch + plat::errorText(e),
                   plat::vbExclamation, QStringLiteral("Dateifehler"));
      return;
    }
    frm_Info_Auswahl& box = frm_Info_Auswahl_();
    box.Load();
    box.Info_Label->setCaption(
        Zeilenumbruch + QStringLiteral("Der aktuelle Artikel wurde für den Referate Manager vorgemerkt."));
    box.ShowModal(this);
  }
}

// Two lookups lead to the note: Artikel_Aktuell gives its ID for the article in Seite.Tag, Aktuell
// gives the text. An article without an assignment is left quietly, while an assignment to a
// missing note raises an error.
void frm_Kernbuch_Inneres::Aktuelles_Zeigen() {
  auto zuordnung =
      DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Artikel_Aktuell WHERE Artikel_ID=?;"),
                                plat::dbOpenDynaset, {ID_Wert(Seite->Tag())});
  if (zuordnung->Bof() && zuordnung->Eof()) return;
  zuordnung->MoveFirst();
  const qint64 aktuell_ID =
      plat::CLng(plat::Val(plat::asText(zuordnung->Field(QStringLiteral("Aktuell_ID")))));
  auto note = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Aktuell WHERE ID=?;"),
                                        plat::dbOpenDynaset, {aktuell_ID});
  if (note->Bof() && note->Eof())
    throw plat::Error(QStringLiteral("Die aktuelle Meldung zu diesem Artikel ist nicht vorhanden."));
  const QString text = plat::asText(note->Field(QStringLiteral("Info")));
  const QString ueberschrift = plat::asText(note->Field(QStringLiteral("Ueberschrift")));
  const int vorher = Nur_Neuzeichnen;
  // Both the note and the article after it are laid out with this at 0; the earlier value comes
  // back at the end.
  Nur_Neuzeichnen = 0;
  Aufrufe.Artikel_Text_Anzeigen(text, ueberschrift);
  Aufrufe.Artikel_Zeigen(this);
  // The note's page took the renderer's store: the article is laid out anew.
  Artikel_Anzeigen();
  Nur_Neuzeichnen = vorher;
}

void frm_Kernbuch_Inneres::Referate_Konvertierung() {
  RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Seite->Tag())});
  // The conversion fills RTF1, which is saved further down. It runs before AddNew, so an error
  // here leaves no new row pending.
  RTF_Konvertierung(*RTF1, Artikel_Markup() + QStringLiteral("<NZ> <NZ> <NZ>"), Headline->Caption());
  RS_Referate->AddNew();
  try {
    // The new row's ID is read before Update because it also names the file: ID 12 gives Sort 12
    // and the file 12.rtf under Support_Pfad.
    const QVariant id = RS_Referate->Field(QStringLiteral("ID"));
    RS_Referate->setField(QStringLiteral("Sort"), id);
    RS_Referate->setField(QStringLiteral("Artikel_Druckwort"), Headline->Caption());
    const QString datei = Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\") +
                                          QString::number(plat::asLong(id)) + QStringLiteral(".rtf"));
    RTF1->saveFile(datei, plat::RichTextBox::RtfFile);
    // The row is stored only after its file was written.
    RS_Referate->Update();
  } catch (...) {
    // CancelUpdate runs only while the new row is still being edited.
    if (RS_Referate->editMode() != plat::EditMode::None) RS_Referate->CancelUpdate();
    throw;
  }
}
