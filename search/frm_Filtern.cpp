/*
 * Filters the headword list of the current section by the kinds of material an article has. One
 * table ties each criterion's caption, subquery, picture and row position together, and its index
 * is also the index of the controls and of the character in the mark. On loading, the design is
 * scaled, rows for media that are not offered are closed up, and the boxes are ticked from the
 * main window's mark. The start button turns the boxes back into a mark, the mark into a query,
 * and hands the rows to the main window.
 */
#include "search/frm_Filtern.h"

#include <array>

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "search/Suchdialog.h"
#include "search/Volltext_Abfrage.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

struct Kriterium {
  const char* Beschriftung;
  const char* Teilabfrage;
  const char* Bild;
  double Oben;       // design top of the check box
  double Bild_Oben;  // design top of the picture
};

// The order is fixed by use: entry k belongs to Symbol(k), chk_Kriterium(k), Medienauswahl[k] and
// character k of the mark. Moving an entry changes the meaning of marks already set.
constexpr std::array<Kriterium, 7> Kriterien{{
    {" Artikel mit Bild",
     "SELECT Artikel_ID FROM Artikel_Medien WHERE Medien_ID IN (SELECT ID FROM Medien WHERE Medien_Art = 0)",
     "auswahl_bild_m.bmp", -60, 0},
    {" Artikel mit Klang",
     "SELECT Artikel_ID FROM Artikel_Medien WHERE Medien_ID IN (SELECT ID FROM Medien WHERE Medien_Art = 1 "
     "OR "
     "Medien_Art = 2)",
     "auswahl_sound_m.bmp", 240, 300},
    {" Artikel mit Video",
     "SELECT Artikel_ID FROM Artikel_Medien WHERE Medien_ID IN (SELECT ID FROM Medien WHERE Medien_Art = 3)",
     "auswahl_video_m.bmp", 540, 600},
    {" Artikel mit 3D-Objekt",
     "SELECT Artikel_ID FROM Artikel_Medien WHERE Medien_ID IN (SELECT ID FROM Medien WHERE Medien_Art = 5)",
     "auswahl_3d_m.bmp", 840, 900},
    {" Artikel mit Zusatztext",
     "SELECT Artikel_ID FROM Artikel_Medien WHERE Medien_ID IN (SELECT ID FROM Medien WHERE Medien_Art = 4)",
     "auswahl_zusatztext_m.bmp", 1140, 1200},
    {" Artikel mit Internetlink", "SELECT Artikel_ID FROM Artikel_Links", "auswahl_internetlink_m.bmp", 1440,
     1560},
    {" Aktuelle Ergänzung", "SELECT Artikel_ID FROM Artikel_Aktuell", "auswahl_aktuell_m.bmp", 1740, 1860},
}};

}  // namespace

// Each "1" adds one more ID IN condition, so an article must meet all of them. In section
// "Kernbuch" the mark "1000001" gives WHERE ID IN (pictures) AND ID IN (Artikel_Aktuell) AND
// kernbuch=True. The loop ends at the shorter of mark and table, so a short mark counts as
// unticked for the rest.
QString Filter_Abfrage(const QString& Kriterien_Marke, const QString& Bereich) {
  QString Filter;
  for (qsizetype k = 0; k < qsizetype(Kriterien.size()) && k < Kriterien_Marke.size(); ++k) {
    if (Kriterien_Marke[k] != u'1') continue;
    Filter += (Filter.isEmpty() ? QStringLiteral("WHERE ID IN (") : QStringLiteral(" AND ID IN (")) +
              QString::fromUtf8(Kriterien[size_t(k)].Teilabfrage) + u')';
  }
  // Returns before the section condition is added; the empty text is how btn_Start_Click learns
  // that nothing was ticked.
  if (Filter.isEmpty()) return {};
  const QString Bedingung = Bereichsbedingung(Bereich);
  if (!Bedingung.isEmpty()) Filter += QStringLiteral(" AND ") + Bedingung;
  return QStringLiteral("SELECT * FROM Lexikon_Druckwort ") + Filter + u';';
}

frm_Filtern& frm_Filtern_() {
  static frm_Filtern Fenster;
  return Fenster;
}

frm_Filtern::frm_Filtern() : Form(QStringLiteral("frm_Filtern")) {
  btn_Start.MouseDown = [this](int, int, double, double) { btn_Start_Click(); };
  Btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
}

void frm_Filtern::Design() {
  Rahmen_Entwerfen(*this, QStringLiteral("Medienauswahl"), 2760, 3900, Titel, 8.25, Btn_Schliessen, 2460);
  Feste_Beschriftung(
      lbl_Info, QStringLiteral("Bitte wählen Sie, welche Kriterien die angezeigten Artikel erfüllen sollen."),
      300, 360, true);
  // Feste_Beschriftung made the label size itself to its caption; that has to be off before the
  // fixed width and height below can hold and the text can wrap.
  lbl_Info->setAutoSize(false);
  lbl_Info->setWordWrap(true);
  lbl_Info->setBackStyle(1);
  lbl_Info->setBackColor(plat::rgb(255, 255, 255));
  lbl_Info->Move(300, 360, 2295, 675);
  Tafel_Entwerfen(pic_Container, 240, 1080, 2355, 2175);
  for (int k = 0; k < int(Kriterien.size()); ++k) {
    plat::PictureBox* Bild = Symbol(k);
    Bild->setBorderStyle(0);
    Bild->setAutoSize(true);
    Bild->Move(60, Kriterien[size_t(k)].Bild_Oben, 180, 180);
    // An empty tag means the row is offered; Zeilen_Ausblenden later marks the others with "x".
    Bild->setTag(QString());
    plat::CheckBox* Box = chk_Kriterium(k);
    Schrift_Entwerfen(Box);
    Box->setBackColor(plat::sysColor::Window);
    Box->setCaption(QString::fromUtf8(Kriterien[size_t(k)].Beschriftung));
    Box->Move(300, Kriterien[size_t(k)].Oben, k == 5 ? 2415 : 2355, 375);
    Box->setValue(0);
  }
  btn_Start->Move(780, 3420, 1155, 345);
}

void frm_Filtern::Form_Load() {
  Form_an_Aufloesung_anpassen();
  Kriterien_Setzen();
}

// Multiplies the present places and sizes, so it expects the values from Design; a second run on
// the same controls would scale them twice.
void frm_Filtern::Form_an_Aufloesung_anpassen() {
  const double s = Skalierung;
  const double py = plat::Screen::TwipsPerPixelY();
  plat::Screen::setMousePointer(plat::vbDefault);
  Move(Left(), Top(), Width() * s, Height() * s);
  Titelleiste_Aufbauen(Titel, true);
  Titel->Move(0, 0);
  Titel_Beschriften(Titel, QStringLiteral(" Medienauswahl"), plat::rgb(255, 255, 255));
  for (int k = 0; k < int(Kriterien.size()); ++k)
    Symbol(k)->setPicture(Bitmap_Laden(QString::fromUtf8(Kriterien[size_t(k)].Bild)));
  Schliessen_Platzieren(Btn_Schliessen, Width());
  Knopf_Bilder_Laden(btn_Start, QStringLiteral("suche_starten"));
  btn_Start->setTop(btn_Start->Top() * s);
  // Centred with the window width already scaled above and the button's own width after its
  // pictures are loaded.
  btn_Start->setLeft((Width() - btn_Start->Width()) / 2);
  Skalieren(lbl_Info);
  pic_Container->Move(pic_Container->Left() * s, pic_Container->Top() * s, pic_Container->Width() * s,
                      pic_Container->Height() * s);
  for (int k = 0; k < int(Kriterien.size()); ++k) {
    Skalieren(chk_Kriterium(k));
    // The picture follows its scaled check box instead of its own design place: for a box at 300
    // and a picture 180 wide, Left becomes 300 - 270 = 30.
    Symbol(k)->setTop(chk_Kriterium(k)->Top() + 7 * s * py);
    Symbol(k)->setLeft(chk_Kriterium(k)->Left() - 1.5 * Symbol(k)->Width());
  }
  // Comes last because it passes the finished row positions from one row to the next.
  Zeilen_Ausblenden();
}

void frm_Filtern::Zeilen_Ausblenden() {
  const int n = int(Kriterien.size());
  for (int k = 0; k < n; ++k)
    if (!Medienauswahl[size_t(k)]) Symbol(k)->setTag(QStringLiteral("x"));
  for (int k = 0; k < n; ++k) {
    if (Symbol(k)->Tag() != QLatin1String("x")) continue;
    Symbol(k)->setVisible(false);
    chk_Kriterium(k)->setVisible(false);
    // Runs from the bottom up so that each row takes the old top of the row before it. With row 1
    // hidden, the design tops move row 6 from 1740 to 1440 and row 2 from 540 to 240, the place
    // that became free.
    for (int j = n - 1; j > k; --j) {
      Symbol(j)->setTop(Symbol(j - 1)->Top());
      chk_Kriterium(j)->setTop(chk_Kriterium(j - 1)->Top());
    }
  }
  // With no criterion offered the button keeps its design place.
  for (int k = n - 1; k >= 0; --k) {
    if (!Symbol(k)->Tag().isEmpty()) continue;
    plat::CheckBox* Zeile = chk_Kriterium(k);
    // The check box top counts from the container and the button's from the window, hence the
    // container's top. For the last row at its design values: 1740 + 1.5 * 375 + 1080 = 3382.5.
    btn_Start->setTop(Zeile->Top() + 1.5 * Zeile->Height() + pic_Container->Top());
    break;
  }
  // Leaves half a button height free below the button, wherever the rows have put it.
  setHeight(btn_Start->Top() + 1.5 * btn_Start->Height());
}

void frm_Filtern::Kriterien_Setzen() {
  const QString Marke = frm_Kernbuch_().Auswahl_Kriterien();
  // Mid counts from 1 and the controls from 0. Boxes beyond the end of a short mark keep the 0
  // from Design.
  for (qsizetype i = 1; i <= plat::Len(Marke) && i <= qsizetype(Kriterien.size()); ++i) {
    const double Wert = plat::Val(plat::Mid(Marke, i, 1));
    if (Wert == 1) chk_Kriterium(int(i - 1))->setValue(1);
    if (Wert == 0) chk_Kriterium(int(i - 1))->setValue(0);
  }
}

QString frm_Filtern::Kriterien_Lesen() {
  QString Marke;
  for (int k = 0; k < int(Kriterien.size()); ++k) Marke += chk_Kriterium(k)->Value() != 0 ? u'1' : u'0';
  return Marke;
}

void frm_Filtern::btn_Start_Click() {
  frm_Kernbuch& k = frm_Kernbuch_();
  const QString Marke = Kriterien_Lesen();
  const QString Sql = Filter_Abfrage(Marke, k.Tag());
  Hide();
  // Nothing ticked: all entries, whose first row then opens as a filter
  // result's does, with a history entry.
  if (Sql.isEmpty())
    k.Alle_Artikel_in_Druckwortliste();
  else
    RS_Auswahl = DB_Lexikon->OpenRecordset(Sql, plat::dbOpenDynaset);
  // A media filter has no search word, so the words of an earlier full-text search are dropped
  // before the result is handed over.
  Suchbegriff1 = Kein_Suchbegriff;
  Suchbegriff2 = Kein_Suchbegriff;
  if (!(RS_Auswahl->Bof() && RS_Auswahl->Eof())) {
    k.Auswahl_Uebernehmen(RS_Auswahl, Marke, false);
    Unload();
    return;
  }
  // RS_Auswahl already holds the empty result here, so the list has to be filled again with all
  // entries.
  k.Alle_Artikel_in_Druckwortliste();
  Unload();
  Info_Zeigen(
      QStringLiteral("Die gewünschte Auswahl lieferte kein Ergebnis. Es wird keine Auswahl durchgeführt."));
}
