/*
 * Shows help topics in a list beside the text of the selected one. Loading the window only
 * arranges the controls; Set_Mode must follow to open the shared recordset RS_Hilfe and fill the
 * list. List1_Click then searches the same recordset for the selected topic and loads its file, so
 * RS_Hilfe has to stay open on the current mode's rows while the window is in use.
 */
#include "shell/frm_Hilfe.h"

#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Files.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

frm_Hilfe& frm_Hilfe_() {
  static frm_Hilfe Fenster;
  return Fenster;
}

frm_Hilfe::frm_Hilfe() : Form(QStringLiteral("frm_Hilfe")) {
  List1.Click = [this] { List1_Click(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
}

void frm_Hilfe::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Hilfe"));
  Move(Left(), Top(), Entwurf(605), Entwurf(399));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  List1->Move(Entwurf(4), Entwurf(20), Entwurf(185), Entwurf(354));
  List1->setFontName(QStringLiteral("Arial"));
  List1->setFontSize(9.75);
  plat::props(RTF1).Move(Entwurf(196), Entwurf(28), Entwurf(405), Entwurf(341));
  RTF1->setLocked(true);
}

void frm_Hilfe::Form_Load() { Form_an_Aufloesung_anpassen(); }

void frm_Hilfe::Form_an_Aufloesung_anpassen() {
  Move(Left(), Top(), Width() * Skalierung, Height() * Skalierung);
  Titelleiste_Aufbauen(Titel, true);
  Schliessen_Platzieren(btn_Schliessen, Width());
  // The scaled left margin is taken before the list moves and serves as its bottom margin too.
  const double Rand = List1->Left() * Skalierung;
  List1->Move(Rand, List1->Top() * Skalierung, List1->Width() * Skalierung,
              ScaleHeight() - Rand - List1->Top() * Skalierung);
  plat::Props Text(RTF1);
  // The list is already scaled here, so only the gap of 10 pixels is multiplied. At a Skalierung
  // of 1 the text starts at 4 + 185 + 10 = 199 across and 20 + 2 * 4 = 28 down. The width stays 0
  // until the next statement, which derives it from the new left edge.
  Text.Move(List1->Left() + List1->Width() + 10 * Twips_pro_Pixel * Skalierung,
            List1->Top() + 2 * List1->Left(), 0, List1->Height() - 2 * List1->Left());
  Text.setWidth(ScaleWidth() - List1->Left() - Text.Left());
  setHeight(List1->Top() + List1->Height() + List1->Left() + Twips_pro_Pixel);
}

void frm_Hilfe::Set_Mode(const QString& Modus) {
  if (Modus != QLatin1String("Hilfe") && Modus != QLatin1String("Impressum")) return;
  RS_Hilfe = DB_Support->OpenRecordset(
      QStringLiteral("SELECT * FROM Lexikon_Hilfe Where thema = ? ORDER BY Sort ASC;"), plat::dbOpenDynaset,
      {Modus});
  Titel_Beschriften(Titel, u' ' + Modus, plat::rgb(255, 255, 255));
  if (RS_Hilfe->Bof() && RS_Hilfe->Eof()) {
    // An empty result has no first record to move to. The window is unloaded before the error is
    // thrown, so it does not stay behind without topics.
    Unload();
    throw plat::Error(QStringLiteral("Für „%1“ sind in „Support.mdb“ keine Themen verzeichnet.").arg(Modus));
  }
  RS_Hilfe->MoveFirst();
  List1->Clear();
  for (; !RS_Hilfe->Eof(); RS_Hilfe->MoveNext())
    List1->AddItem(u' ' + plat::asText(RS_Hilfe->Field(QStringLiteral("Hilfethema"))));
  List1->setListIndex(0);
}

void frm_Hilfe::List1_Click() {
  // Set_Mode puts a blank before each topic, so the name starts at the second character: " Suche"
  // becomes "Suche". Both places must change together, or the search finds nothing.
  const QString Thema = plat::Mid(List1->Text(), 2);
  RS_Hilfe->FindFirst(QStringLiteral("Hilfethema = ?"), {Thema});
  if (RS_Hilfe->NoMatch())
    throw plat::Error(QStringLiteral("Das Thema „%1“ ist in der Hilfe nicht verzeichnet.").arg(Thema));
  // The name comes from Support.mdb: it may only name a file of the support folder.
  const QString Datei = Pfad_Bereinigen(
      plat::fileInFolder(Support_Pfad, plat::asText(RS_Hilfe->Field(QStringLiteral("Datei")))));
  RTF1->loadFile(Datei, plat::RichTextBox::RtfFile);
  RTF1->update();
}
