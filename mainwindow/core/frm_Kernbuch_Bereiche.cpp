// Section switching: Neues_Buch puts the main window into the section whose
// key stands in its Tag, with the section's selection, topic-page menu,
// colours and bitmaps, and opens the section's start entry. A section whose
// bitmaps or queries fail is not entered at all: the window keeps the section
// it showed.
#include <memory>

#include "mainwindow/core/Bitmap_Ordner.h"
#include "mainwindow/core/Kernbuch_Schalter.h"
#include "mainwindow/core/Lexikon_Bereiche.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Picture.h"
#include "platform/forms/Application.h"
#include "shell/mod_Variablen.h"

namespace {

bool Nur_Drei_Bereiche(const QString& schluessel) {
  return schluessel != QLatin1String("Englischlex") && schluessel != QLatin1String("Fremdwortlex") &&
         schluessel != QLatin1String("Kernbuch");
}

}  // namespace

void frm_Kernbuch_Inneres::Neues_Buch() {
  ++Bereich_Oeffnungen;
  // Edition "2" offers only three sections; a pending section wins even there.
  if (Programm_Version == QLatin1String("2") && Nur_Drei_Bereiche(Tag())) setTag(QStringLiteral("Kernbuch"));
  if (!Naechstes_Lexikon.isEmpty()) {
    setTag(Naechstes_Lexikon);
    Naechstes_Lexikon.clear();
  }
  if (const Lexikon_Bereich* bereich = Lexikon_Bereich_zu(Tag())) Bereich_Wechseln(*bereich);
  if (!RS_Auswahl)
    throw plat::Error(QStringLiteral("Das Lexikon „%1“ ist in dieser Ausgabe nicht vorhanden.").arg(Tag()));
  Aktuelle_Auswahl->setTag(QStringLiteral("0000000"));
  Aktuelle_Auswahl_Anzeigen();
  if (!Listenposition_halten) Starteintrag_Setzen();
  Listen_Container->setVisible(false);
  Liste_Refresh();
  Listen_Container->setVisible(true);
  {
    Ohne_Verlauf ohne;
    Liste_Click(0);
  }
  plat::DoEvents();
}

void frm_Kernbuch_Inneres::Bereich_Wechseln(const Lexikon_Bereich& bereich) {
  const QString P = QString::fromLatin1(bereich.Bitmap_Praefix);
  const QString Q = QString::fromLatin1(bereich.Knopf_Praefix);
  // Everything that can fail is read before the window changes.
  std::shared_ptr<plat::Recordset> auswahl, menu;
  plat::Picture oben, lexikon_a, lexikon_b, auswahl_a, auswahl_b, eingabefeld;
  try {
    oben = Bitmap_Laden(P + QStringLiteral("oben.bmp"));
    lexikon_a = Bitmap_Laden(Q + QStringLiteral("lexikon_a.bmp"));
    lexikon_b = Bitmap_Laden(Q + QStringLiteral("lexikon_b.bmp"));
    auswahl_a = Bitmap_Laden(P + QStringLiteral("auswahl_a.bmp"));
    auswahl_b = Bitmap_Laden(P + QStringLiteral("auswahl_b.bmp"));
    eingabefeld = Bitmap_Laden(P + QStringLiteral("eingabefeld.bmp"));
    auswahl = DB_Lexikon->OpenRecordset(Druckwort_Abfrage(bereich), plat::dbOpenDynaset);
    menu = DB_Hotspot->OpenRecordset(QString::fromLatin1(bereich.Themen_Abfrage));
  } catch (...) {
    // A later choice of this section (or direction) must find it not open.
    if (!Offener_Bereich.isEmpty()) {
      setTag(Offener_Bereich);
      Englisch_Richtung = Offene_Richtung;
    }
    throw;
  }
  RS_Auswahl = std::move(auswahl);
  RS_Themenseiten_Menu = std::move(menu);
  Lexikon_Farbe1 = Lexikon_Farbtabelle1[size_t(bereich.Farbindex)];
  Lexikon_Farbe2 = Lexikon_Farbtabelle2[size_t(bereich.Farbindex)];
  Lexikon_Farbe3 = Lexikon_Farbtabelle3[size_t(bereich.Farbindex)];
  S_VG1->setBackColor(Lexikon_Farbe2);
  Hintergrund_oben->setPicture(oben);
  btn_Lexikon->setPicture(lexikon_a);
  btn_Lexikon->setHoverPicture(lexikon_b);
  btn_Suche->setPicture(auswahl_a);
  btn_Suche->setHoverPicture(auswahl_b);
  Eingabefeld->setPicture(eingabefeld);
  Aktuelle_Auswahl->setVisible(bereich.Auswahl_sichtbar);
  Offener_Bereich = Tag();
  Offene_Richtung = Englisch_Richtung;
}

void frm_Kernbuch_Inneres::Starteintrag_Setzen() {
  // A selection without rows keeps Listen_Container.Tag: the list is then
  // drawn empty and nothing is opened.
  if (RS_Auswahl->Bof() && RS_Auswahl->Eof()) return;
  if (Tag() == QLatin1String("Kernbuch")) {
    RS_Auswahl->FindFirst(QStringLiteral("sorthaupt = ?"), {Starteintrag});
    // A start entry that the section lacks: the first headword instead.
    if (RS_Auswahl->NoMatch()) RS_Auswahl->MoveFirst();
  } else {
    RS_Auswahl->MoveFirst();
  }
  Listen_Container->setTag(plat::CStr(plat::asLong(RS_Auswahl->Field(QStringLiteral("ID")))));
}
