// The headword list's rows and arrows: opening the entry of a row (also
// Liste_Click, through which other windows open an entry here), the list
// steps with their auto-repeat, Eintrag_Nach_Oben, and the hover box that
// shows the whole text of a row that was cut to fit. Liste_Refresh draws the
// rows (frm_Kernbuch_Liste.cpp).
#include <optional>

#include "mainwindow/core/Lexikon_Bereiche.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

using plat::tryStep;

namespace {

// The entry ID in a row's Tag; a Tag that is no number counts as "-1".
std::optional<qint64> zeilenID(const QString& tag) {
  bool ok = false;
  const qint64 id = plat::Trim(tag).toLongLong(&ok);
  if (!ok || id == -1) return std::nullopt;
  return id;
}

QString idText(const plat::Recordset& rs) { return plat::Trim(plat::asText(rs.Field(QStringLiteral("ID")))); }

}  // namespace

void frm_Kernbuch_Inneres::Liste_Click(int Index) { Liste_MouseDown(Index, plat::vbLeftButton, 0, 0, 0); }

// Opens the entry of row Index. Runs with errors ignored: a failing step
// (editor, media windows, renderer, extra column included) is skipped and the
// next one runs.
void frm_Kernbuch_Inneres::Liste_MouseDown(int Index, int, int, double, double) {
  tryStep([] { plat::ReleaseCapture(); });
  tryStep([&] { Internet_Info->hide(); });
  QString tag;
  if (!tryStep([&] { tag = Liste(Index)->Tag(); })) return;
  const std::optional<qint64> id = zeilenID(tag);
  if (!id) return;
  tryStep([&] { Editor_Schliessen(); });
  tryStep([&] { Medien_Schliessen(Medienhost()); });
  tryStep([&] {
    Seite->setTag(tag);
    Listen_Container->setTag(tag);
  });
  tryStep([&] {
    RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID=?;"),
                                           plat::dbOpenDynaset, {*id});
  });
  tryStep([&] { btn_Artikel_Oben->hide(); });
  tryStep([&] { Artikel_Anzeigen(); });
  if (!Nicht_Verlauf) tryStep([&] { Verlauf_Eintrag_Anhaengen(double(*id)); });
  tryStep([&] { Zusatz_Container_anzeigen(); });
  tryStep([&] { RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {*id}); });
  tryStep([&] {
    if (!btn_Liste_Unten->isHidden()) {
      Eintrag_Nach_Oben();
      Liste_Refresh();
    }
  });
  tryStep([] { plat::ReleaseCapture(); });
  tryStep([] { plat::DoEvents(); });
}

// The history entry of an opening: the headline as the renderer set it (first
// name and headword for persons) under the section's code; the direction for
// the English dictionary.
void frm_Kernbuch_Inneres::Verlauf_Eintrag_Anhaengen(double eintrag) {
  const QString key = Tag();
  const QString zusatz = key == QLatin1String("Englischlex") ? Englisch_Richtung : QString();
  Verlauf_Hinzufuegen(eintrag, Headline->Caption(), Verlauf_Code_zu(key), zusatz);
}

// --- list steps ---

void frm_Kernbuch_Inneres::btn_Liste_Oben_Click() {
  if (RS_Auswahl->RecordCount() == 0) return;
  RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Listen_Container->Tag())});
  if (RS_Auswahl->Bof()) {
    RS_Auswahl->MoveNext();
  } else {
    RS_Auswahl->MovePrevious();
    if (RS_Auswahl->Bof()) RS_Auswahl->MoveNext();
  }
  Listen_Container->setTag(idText(*RS_Auswahl));
  Liste_Refresh();
}

// Right after Liste_Refresh the selection stands at its end exactly when its
// last entry is drawn, so stepping down stops there.
void frm_Kernbuch_Inneres::btn_Liste_Unten_Click() {
  if (RS_Auswahl->Eof()) return;
  RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {ID_Wert(Listen_Container->Tag())});
  RS_Auswahl->MoveNext();
  // The first row already shows the last entry: there is no step to take.
  if (RS_Auswahl->Eof()) {
    RS_Auswahl->MovePrevious();
    return;
  }
  Listen_Container->setTag(idText(*RS_Auswahl));
  Liste_Refresh();
}

void frm_Kernbuch_Inneres::btn_Liste_Oben_MouseDown() {
  Listen_Scrollrichtung = -1;
  Timer1->setEnabled(true);
}

void frm_Kernbuch_Inneres::btn_Liste_Unten_MouseDown() {
  Listen_Scrollrichtung = 1;
  Timer1->setEnabled(true);
}

void frm_Kernbuch_Inneres::btn_Liste_MouseUp() {
  Timer1->setEnabled(false);
  Timer1->setInterval(300);
  Listen_Scrollrichtung = 0;
}

// A full list starting at the page's article is drawn at once. With fewer
// entries left, the selection is moved back so that a full list would end
// with the last entry; the caller's Liste_Refresh draws from
// Listen_Container.Tag. Runs with errors ignored.
void frm_Kernbuch_Inneres::Eintrag_Nach_Oben() {
  const QVariant id = ID_Wert(Seite->Tag());
  if (!tryStep([&] { RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {id}); })) return;
  int n = 0;
  while (n <= Listen_Items && !RS_Auswahl->Eof()) {
    if (!tryStep([&] { RS_Auswahl->MoveNext(); })) return;
    ++n;
  }
  if (n > Listen_Items) {
    tryStep([&] { Liste_Refresh(); });
    return;
  }
  tryStep([&] {
    RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {id});
    for (int back = Listen_Items + 1 - n; back > 0 && RS_Auswahl->AbsolutePosition() > 0; --back)
      RS_Auswahl->MovePrevious();
  });
}

// --- hover box of a cut row ---

void frm_Kernbuch_Inneres::Liste_MouseMove(int Index, int, int, double X, double Y) {
  plat::PictureBox* row = Liste(Index);
  if (row->ToolTipText().isEmpty()) return;
  if (X < 0 || Y < 0 || X > row->ScaleWidth() || Y > row->ScaleHeight()) {
    plat::ReleaseCapture();
    Link_Titel->setAutoSize(true);
    Link_Titel->setWordWrap(true);
    Internet_Info->hide();
    Internet_Info->setTag(QStringLiteral("-1"));
    return;
  }
  plat::SetCapture(row);
  if (!Internet_Info->Tag().isEmpty() && int(plat::Val(Internet_Info->Tag())) == Index) return;
  Zeilentext_Zeigen(Index);
}

// The box stands with its text exactly over the row's text, kept inside the window.
void frm_Kernbuch_Inneres::Zeilentext_Zeigen(int Index) {
  const double tppx = plat::Screen::TwipsPerPixelX();
  const double tppy = plat::Screen::TwipsPerPixelY();
  plat::PictureBox* row = Liste(Index);
  Internet_Info->hide();
  Internet_Info->setTag(plat::Trim(plat::Str(Index)));
  Internet_Info->setBorderStyle(0);
  Internet_Info->setBackColor(Lexikon_Farbe1);
  Link_Titel->setFontSize(Liste(0)->FontSize());
  Link_Titel->setFontBold(false);
  Link_Titel->setAutoSize(true);
  Link_Titel->setWordWrap(false);
  Link_Titel->setBackColor(Lexikon_Farbe1);
  Link_Titel->setLeft(5 * Skalierung * tppx);
  double top = row->Top() * tppy + Listen_Container->Top() - Link_Titel->Top();
  if (top + Internet_Info->Height() > Height()) top = Height() - Internet_Info->Height();
  Internet_Info->Move(row->Left() * tppx - Link_Titel->Left(), top);
  Link_Titel->setCaption(row->ToolTipText());
  const double width = row->Left() * tppx + Link_Titel->Left() + Link_Titel->Width();
  const double height = Link_Titel->Height() + Link_Titel->Top() + 5 * Skalierung * tppy;
  Internet_Info->Move(Internet_Info->Left(), Internet_Info->Top(), width, height);
  Link_Info->setTop(height + 2 * tppy);
  URL_Info->setTop(height + 2 * tppy);
  Internet_Info->ZOrder(0);
  Internet_Info->show();
}
