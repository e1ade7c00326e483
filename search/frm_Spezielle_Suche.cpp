/*
 * Selects headwords of the current section by the category fields Sort1 to Sort3. A table says for
 * each section which lists are shown, which field each one chooses and whether the birth-year row
 * applies; both the layout and the query are read from it. On loading, the controls are scaled
 * first, then the lists are filled from the database and the window shrinks to the rows in use. In
 * the animal section a choice in the first list refills the second. The search button builds a
 * query with bound values and replaces the main window's selection only if there are hits.
 */
#include "search/frm_Spezielle_Suche.h"

#include <array>

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "search/Suchdialog.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// The criteria of one section: captions, all-items, the fields the two lists
// choose and the queries that fill them.
struct Bereichskriterien {
  // Serves twice: it is compared with the main window's Tag and is also the name of the section's
  // Yes/No column in the SQL.
  const char* Schluessel;
  const char* Beschriftung1;
  const char* Alle1;
  // Column names are put straight into the SQL text, so they may come only from this table; the
  // chosen values are bound instead.
  const char* Feld1;
  const char* Beschriftung2;  // nullptr: the second list is hidden
  const char* Alle2;
  const char* Feld2;
  bool Jahr;  // the birth-year row
};

// For persons the fields are crossed: the first list chooses Sort2 (country) and the second Sort1.
// A section with no second list has nullptr in all three of its entries.
constexpr std::array<Bereichskriterien, 5> Bereiche{{
    {"Personenlex", "Herkunftsland", "Alle Länder", "Sort2", "Bereiche", "Alle Bereiche", "Sort1", true},
    {"Tierlex", "Sortierung 1", "Alle Einträge", "Sort1", "Sortierung 2", "Alle Einträge", "Sort2", false},
    {"Laenderlex", "Auswahl", "Alle Objekte", "Sort1", nullptr, nullptr, nullptr, false},
    {"Computerlex", "Fachgebiet", "Alle Fachgebiete", "Sort1", nullptr, nullptr, nullptr, false},
    {"Olympialex", "Thema", "Alle Themen", "Sort1", nullptr, nullptr, nullptr, false},
}};

// Compares case-sensitively, unlike Bereichsbedingung. A section outside the table, such as
// "Kernbuch", gives nullptr, which callers must check.
const Bereichskriterien* Kriterien_zu(const QString& Schluessel) {
  for (const Bereichskriterien& b : Bereiche)
    if (Schluessel == QLatin1String(b.Schluessel)) return &b;
  return nullptr;
}

QString Text(const char* s) { return QString::fromUtf8(s); }

// The distinct values of a field in a section, in ascending order.
QString Werteabfrage(const Bereichskriterien& b, const char* Feld) {
  // GROUP BY leaves one row per value. For the first list of persons: SELECT Sort2 FROM
  // Lexikon_Druckwort WHERE Personenlex=True GROUP BY Sort2 ORDER BY Sort2 ASC.
  return QStringLiteral("SELECT %1 FROM Lexikon_Druckwort WHERE %2=True GROUP BY %1 ORDER BY %1 ASC")
      .arg(Text(Feld), Text(b.Schluessel));
}

// Clears and fills a list when its query has rows: the all-item, then each
// value (empty ones only when mit_leeren).
void Liste_Fuellen(plat::ComboBox* Liste, const QString& Alle, const QString& Sql, const QVariantList& Werte,
                   bool mit_leeren) {
  auto rs = DB_Lexikon->OpenRecordset(Sql, plat::dbOpenSnapshot, Werte);
  // Has to stand before Clear: a query without rows leaves the list as it was, which Combo1_Click
  // relies on.
  if (rs->Bof() && rs->Eof()) return;
  Liste->Clear();
  Liste->AddItem(Alle);
  for (; !rs->Eof(); rs->MoveNext()) {
    const QString Wert = plat::asText(rs->Field(0));
    if (mit_leeren || !Wert.isEmpty()) Liste->AddItem(Wert);
  }
  Liste->setListIndex(0);
}

void Einziges_Element(plat::ComboBox* Liste, const QString& Text) {
  Liste->Clear();
  Liste->AddItem(Text);
  Liste->setListIndex(0);
}

}  // namespace

// For "Personenlex" with "Alle Länder", a second choice X, "1800" and "oder früher", the query
// gets Sort1 = ? and Sort3 + 0 <= ?, with the values X and 1800. Conditions and values are
// appended together, so a new condition must keep both in step.
Spezielle_Abfrage Spezielle_Abfrage_Bauen(const QString& Bereich, const QString& Wahl1, const QString& Wahl2,
                                          const QString& Jahr, const QString& Vergleich) {
  const Bereichskriterien* b = Kriterien_zu(Bereich);
  if (!b) return {};
  Spezielle_Abfrage a;
  a.Sql = QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE ") + Text(b->Schluessel) +
          QStringLiteral("=True");
  // Adds nothing where the section has no such list, so a text left in a hidden second list has no
  // effect.
  const auto Bedingung = [&](const QString& Wahl, const char* Alle, const char* Feld) {
    if (!Feld || Wahl.isEmpty() || Wahl == Text(Alle)) return;
    a.Sql += QStringLiteral(" AND %1 = ?").arg(Text(Feld));
    a.Werte << Wahl;
  };
  Bedingung(Wahl1, b->Alle1, b->Feld1);
  Bedingung(Wahl2, b->Alle2, b->Feld2);
  const double Zahl = plat::Val(Jahr);
  // Val gives 0 for text that does not start with a number, so "abc" adds no condition, while a
  // typed "0" is accepted as a year.
  if (b->Jahr && !Jahr.isEmpty() && (Zahl != 0 || Jahr == QLatin1String("0"))) {
    // Any comparison text other than these two means the exact year. The words must match the
    // items that Kriterien_Einrichten puts into Combo3.
    const QString Operator = Vergleich == QStringLiteral("oder später")   ? QStringLiteral(">=")
                             : Vergleich == QStringLiteral("oder früher") ? QStringLiteral("<=")
                                                                          : QStringLiteral("=");
    // As numbers, so that 950 comes before 1800. A stored year that reads as 0
    // (none, or "ca. 1900") is no year, by the rule the year box itself follows.
    a.Sql += QStringLiteral(" AND (Sort3 + 0 <> 0 OR Sort3 = '0') AND Sort3 + 0 %1 ?").arg(Operator);
    a.Werte << Zahl;
  }
  a.Sql += u';';
  return a;
}

frm_Spezielle_Suche& frm_Spezielle_Suche_() {
  static frm_Spezielle_Suche Fenster;
  return Fenster;
}

frm_Spezielle_Suche::frm_Spezielle_Suche() : Form(QStringLiteral("frm_Spezielle_Suche")) {
  btn_Suchen.MouseDown = [this](int, int, double, double) { btn_Suchen_Click(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  Combo1.Click = [this] { Combo1_Click(); };
}

void frm_Spezielle_Suche::Design() {
  Rahmen_Entwerfen(*this, QStringLiteral("Filtersuche"), 4185, 3090, Titel, 9, btn_Schliessen, 3840);
  Tafel_Entwerfen(Spez_Suchen_Pic, 0, 300, 4095, 2715);
  Feste_Beschriftung(
      Erlaeuterung,
      QStringLiteral("Bitte beschreiben Sie die Einträge, die ausgewählt werden sollen, durch die "
                     "folgenden Kriterien:"),
      240, 180, false);
  Erlaeuterung->setAutoSize(false);
  Erlaeuterung->setWordWrap(true);
  Erlaeuterung->Move(240, 180, 3540, 630);
  const std::array<double, 3> Oben{960, 1380, 1800};
  for (int i = 0; i < 3; ++i) Feste_Beschriftung(Label(i), QString(), 240, Oben[size_t(i)], false);
  int n = 0;
  for (plat::ComboBox* Liste : {Combo1.get(), Combo2.get(), Combo3.get()}) {
    Liste->setStyle(2);
    Schrift_Entwerfen(Liste);
    Liste->Clear();
    // The third list shares its row with the year box: that box ends at 1380 + 855 = 2235 and the
    // list starts at 2280. Its right edge, 2280 + 1455 = 3735, is that of the wide lists, 1380 +
    // 2355.
    Liste->Move(n < 2 ? 1380 : 2280, Oben[size_t(n)] - 60, n < 2 ? 2355 : 1455, 330);
    ++n;
  }
  Textfeld_Entwerfen(Suchwort, 1380, 1740, 855, 315);
  Suchwort->setMaxLength(5);
  btn_Suchen->Move(1440, 2280, 1155, 345);
}

void frm_Spezielle_Suche::Form_Load() {
  // Scaling goes first, since Kriterien_Einrichten places the button from the scaled position and
  // height of the lists.
  Form_an_Aufloesung_anpassen();
  Kriterien_Einrichten();
}

void frm_Spezielle_Suche::Form_an_Aufloesung_anpassen() {
  const double s = Skalierung;
  Titelleiste_Aufbauen(Titel, false);
  Titel_Beschriften(Titel, QStringLiteral(" Filtersuche"), plat::rgb(255, 255, 255));
  Titel->setHeight(Titel->Height() - plat::Screen::TwipsPerPixelY());
  // Dividing by 1.1 starts the panel slightly above the lower edge of the title bar: a bar of 330
  // puts it at 300. Fenster_Groesse_Setzen repeats this term, so the two must change together.
  Spez_Suchen_Pic->Move(0, Titel->Height() / 1.1, Spez_Suchen_Pic->Width() * s,
                        Spez_Suchen_Pic->Height() * s);
  for (int i = 0; i < 3; ++i) Position_und_Schrift_Skalieren(Label(i));
  Position_und_Schrift_Skalieren(Suchwort);
  Suchwort->setWidth(Suchwort->Width() * s);
  Skalieren(Erlaeuterung);
  for (plat::ComboBox* Liste : {Combo1.get(), Combo2.get(), Combo3.get()}) {
    Position_und_Schrift_Skalieren(Liste);
    Liste->setWidth(Liste->Width() * s);
  }
  Knopf_Bilder_Laden(btn_Suchen, QStringLiteral("suche_starten"));
  Position_Skalieren(btn_Suchen);
  Fenster_Groesse_Setzen();
  Schliessen_Platzieren(btn_Schliessen, Width());
}

void frm_Spezielle_Suche::Fenster_Groesse_Setzen() {
  Move(Left(), Top(), Spez_Suchen_Pic->Width() + Twips_pro_Pixel,
       Titel->Height() / 1.1 + Spez_Suchen_Pic->Height() + Twips_pro_Pixel);
}

// Shows the rows that the section uses, fills their lists and fits button, panel and window to the
// lowest one. In a section without criteria all three rows are hidden and the size from the
// scaling stays.
void frm_Spezielle_Suche::Kriterien_Einrichten() {
  const Bereichskriterien* b = Kriterien_zu(frm_Kernbuch_().Tag());
  const bool zweite = b && b->Beschriftung2;
  const bool Jahr = b && b->Jahr;
  for (plat::Control* c : {static_cast<plat::Control*>(Label(1)), static_cast<plat::Control*>(Combo2.get())})
    c->setVisible(zweite);
  for (plat::Control* c : {static_cast<plat::Control*>(Label(2)), static_cast<plat::Control*>(Suchwort.get()),
                           static_cast<plat::Control*>(Combo3.get())})
    c->setVisible(Jahr);
  Label(0)->setVisible(b != nullptr);
  Combo1->setVisible(b != nullptr);
  if (!b) return;
  Label(0)->setCaption(Text(b->Beschriftung1));
  Liste_Fuellen(Combo1, Text(b->Alle1), Werteabfrage(*b, b->Feld1), {}, true);
  if (zweite) {
    Label(1)->setCaption(Text(b->Beschriftung2));
    // Two sections have a second list. For persons it is independent of the first and filled at
    // once; for animals it depends on the first choice and starts with the all-item alone.
    if (Jahr)
      Liste_Fuellen(Combo2, Text(b->Alle2), Werteabfrage(*b, b->Feld2), {}, true);
    else
      Einziges_Element(Combo2, Text(b->Alle2));
  }
  if (Jahr) {
    Label(2)->setCaption(QStringLiteral("Geburtsjahr"));
    Combo3->Clear();
    for (const char* v : {"exaktes Jahr", "oder später", "oder früher"}) Combo3->AddItem(Text(v));
    Combo3->setListIndex(0);
  }
  plat::ComboBox* unterste = Jahr ? Combo3.get() : zweite ? Combo2.get() : Combo1.get();
  // Two list heights below the top of the lowest list in use: a list at 900 that is 330 high puts
  // the button at 1560.
  btn_Suchen->setTop(unterste->Top() + 2 * unterste->Height());
  Spez_Suchen_Pic->setHeight(btn_Suchen->Top() + 1.7 * btn_Suchen->Height());
  // The panel height has changed since the scaling step, so the window is sized again, and the
  // close button is then placed from its width.
  Fenster_Groesse_Setzen();
  Schliessen_Platzieren(btn_Schliessen, Width());
}

void frm_Spezielle_Suche::Combo1_Click() {
  // Only the animal section has a dependent second list; for persons a click here must not replace
  // the list of fields.
  if (frm_Kernbuch_().Tag() != QLatin1String("Tierlex")) return;
  // Without rows (the all-item) the second list keeps its items and its choice.
  Liste_Fuellen(
      Combo2, QStringLiteral("Alle Einträge"),
      QStringLiteral("SELECT Sort2 FROM Lexikon_Druckwort WHERE Tierlex=True AND Sort1 = ? GROUP BY "
                     "Sort2 ORDER BY Sort2 ASC"),
      {Combo1->Text()}, false);
}

void frm_Spezielle_Suche::btn_Suchen_Click() {
  frm_Kernbuch& k = frm_Kernbuch_();
  const Spezielle_Abfrage a =
      Spezielle_Abfrage_Bauen(k.Tag(), Combo1->Text(), Combo2->Text(), Suchwort->Text(), Combo3->Text());
  // An empty Sql means a section without a special search and is treated like a search without
  // hits.
  auto Ergebnis = a.Sql.isEmpty() ? nullptr : DB_Lexikon->OpenRecordset(a.Sql, plat::dbOpenDynaset, a.Werte);
  // The result is still local at this point, so leaving here does not touch RS_Auswahl or the
  // selection on display.
  if (!Ergebnis || (Ergebnis->Bof() && Ergebnis->Eof())) {
    Unload();
    Info_Zeigen(
        QStringLiteral("Es wurden keine passenden Artikel gefunden. Die aktuelle Auswahl wird beibehalten."));
    return;
  }
  Hide();
  // Passes on the media mark that the main window already has, where the full-text search passes
  // seven zeros. Ergebnis is moved from and must not be used afterwards.
  k.Auswahl_Uebernehmen(std::move(Ergebnis), k.Auswahl_Kriterien(), true);
  Unload();
}
