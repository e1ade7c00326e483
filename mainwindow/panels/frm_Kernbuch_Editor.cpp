// The article editor: the article shown, converted to RTF with its heading as
// title, written to Support\Ausdruck.rtf and loaded into TXC1, which takes the
// place of the article page under the edit bar. The edited text never goes
// back to the database; it can be formatted, copied with the rights notice,
// saved and printed. Closing asks before a changed text is discarded; every
// navigation of the window closes the editor first.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/richtext/RtfClipboard.h"
#include "platform/sys/Clipboard.h"
#include "platform/sys/Installation.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Info.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

const QString Geaendert = QStringLiteral("Geändert");

QString Ausdruck_Datei() { return Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\Ausdruck.rtf")); }

// Plain text as RTF text: the RTF's special characters escaped, every
// character outside ASCII as a Unicode escape.
QString Rtf_Text(const QString& text) {
  QString rtf;
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
      rtf += QLatin1Char('\\') + c;
    else if (c.unicode() < 0x80)
      rtf += c;
    else
      rtf += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
  }
  return rtf;
}

}  // namespace

// A new paragraph with the rights notice, closing the RTF document.
QString frm_Kernbuch_Inneres::Kopier_Vermerk() {
  return QStringLiteral("\\par ") + Rtf_Text(plat::setting(QStringLiteral("Urheber_Zeile"))) +
         QStringLiteral("}");
}

void frm_Kernbuch_Inneres::Artikel_Bearbeiten() {
  RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Seite->Tag())});
  RTF_Konvertierung(*RTF1, Artikel_Markup(), Headline->Caption());
  Bearbeitenbalken->setPicture(Menubalken->picture());
  Titel_Beschriften(Bearbeitenbalken, QStringLiteral("              Artikel-Editor"),
                    plat::rgb(255, 255, 255));
  Bearbeitenbalken->show();
  const QString datei = Ausdruck_Datei();
  RTF1->saveFile(datei, plat::RichTextBox::RtfFile);
  // The flow view wraps the text at the editor's own width.
  TXC1->setPageWidth(0);
  TXC1->setPageHeight(32000);
  TXC1->setViewMode(plat::TextEditor::FlowView);
  TXC1->setText(QString());
  TXC1->load(datei, plat::TextEditor::Rtf);
  Lexikon_Seite->hide();
  TXC1->show();
  plat::props(TXC1).ZOrder(1);
  TXC1->setFocus();
}

void frm_Kernbuch_Inneres::Editor_Schliessen() {
  auto schliessen = [this] {
    TXC1->hide();
    Bearbeitenbalken->hide();
    Medien_Container->hide();
    Lexikon_Seite->show();
  };
  if (TXC1->tag() == Geaendert) {
    frm_Info& frage = frm_Info_();
    frage.Load();
    frage.Info_Label->setCaption(QStringLiteral("Wollen Sie den geänderten Text sichern?") + Zeilenumbruch +
                                 Zeilenumbruch +
                                 QStringLiteral("Wenn nicht, wird der geänderte Text verworfen."));
    frage.ShowModal(this);
    // Saved or not, the changes are gone once the editor closes.
    try {
      if (Antwort_Ja) Aufrufe.Speichern_mit_Namen_Zeigen(this, Headline->Caption());
    } catch (...) {
      TXC1->setTag(QString());
      schliessen();
      throw;
    }
    TXC1->setTag(QString());
  }
  schliessen();
}

void frm_Kernbuch_Inneres::TXC1_Change() { TXC1->setTag(Geaendert); }

void frm_Kernbuch_Inneres::Editor_Format(const std::function<void(plat::TextEditor&)>& aenderung) {
  aenderung(*TXC1);
  TXC1->setFocus();
}

void frm_Kernbuch_Inneres::btn_AB_Groesse(int schritt) {
  Editor_Format([schritt](plat::TextEditor& e) {
    int groesse = qint16(plat::CInt(e.selFontSize())) + schritt;
    if (groesse < 5) groesse = 5;
    e.setSelFontSize(groesse);
  });
}

void frm_Kernbuch_Inneres::btn_Farbe_MouseDown(int Index) {
  static const long farben[] = {plat::rgb(0, 0, 255), plat::rgb(0, 255, 0), plat::rgb(255, 0, 0),
                                plat::rgb(0, 0, 0)};
  Editor_Format([Index](plat::TextEditor& e) {
    if (Index >= 0 && Index <= 3) e.setSelColor(quint32(farben[Index]));
  });
}

void frm_Kernbuch_Inneres::btn_AB_Kopieren_MouseDown() {
  plat::TextEditor* editor = TXC1;
  editor->setFocus();
  if (editor->selLength() == 0) {
    editor->setSelStart(0);
    editor->setSelLength(int(editor->text().size()));
  }
  // The selection's document without its closing brace, then the notice, which closes it again.
  QString rtf = editor->selRtf();
  rtf.truncate(std::max<qsizetype>(0, rtf.lastIndexOf(QLatin1Char('}'))));
  plat::setClipboardRtf(plat::rtfBytes(rtf + Kopier_Vermerk()));
  plat::DoEvents();
}
