// History navigation: back, forward and the history list, all ending in
// Verlauf_Springen, which reopens an entry (an article in its section, or a
// topic page) without adding an entry.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

struct Verlauf_Art {
  int code;
  const char* key;     // the section the entry opens; nullptr for none
  const char* prefix;  // marks the entry in the history list
};

// Codes 1 and 7 have neither a section nor a prefix; 8 is a topic page.
constexpr Verlauf_Art kArten[] = {
    {0, "Kernbuch", " K  "},    {2, "Englischlex", " E  "}, {3, "Computerlex", " C  "},
    {4, "Laenderlex", " L  "},  {5, "Personenlex", " P  "}, {6, "Tierlex", " T  "},
    {8, nullptr, " X  "},       {9, nullptr, " I  "},       {10, "Fremdwortlex", " F  "},
    {11, "Medizinlex", " M  "}, {12, "Boersenlex", " B  "}, {13, "Olympialex", " O  "},
};

const Verlauf_Art* artZu(int code) {
  for (const Verlauf_Art& a : kArten)
    if (a.code == code) return &a;
  return nullptr;
}

}  // namespace

void frm_Kernbuch_Inneres::btn_Navigation_MouseDown(int Index) {
  switch (Index) {
    case 0:
      if (Verlauf_Position > 0) Verlauf_Springen(--Verlauf_Position);
      break;
    case 1:
      if (Verlauf_Position < Verlauf_Anzahl - 1) Verlauf_Springen(++Verlauf_Position);
      break;
    case 2:
      Verlauf_Liste_Zeigen();
      break;
    default:
      break;
  }
}

// The history list (mode 6): newest entry first, each row its prefix and its
// text cut to the menu's width.
void frm_Kernbuch_Inneres::Verlauf_Liste_Zeigen() {
  if (Verlauf_Anzahl == 0) return;
  Submenu_Leeren();
  Submenu_Breite(plat::CInt(Skalierung * 150 * plat::Screen::TwipsPerPixelX()), 6);
  for (int i = 0; i < Verlauf_Anzahl; ++i) {
    const Verlauf_Eintrag& e = Verlauf_Liste[Verlauf_Anzahl - 1 - i];
    const Verlauf_Art* art = artZu(e.Lexikon);
    // The whole row, prefix included, is cut to the menu's width.
    Submenu_Eintrag(art ? Text_Kuerzen(QString::fromLatin1(art->prefix) + e.Text, Submenu) : QString(), i);
  }
  Submenu_Anzeigen(btn_Navigation(2)->Left(), Menubalken->Top() + Menubalken->Height());
}

void frm_Kernbuch_Inneres::Verlauf_Springen(int position) {
  if (position < 0 || position >= Verlauf_Anzahl) return;
  Verlauf_Position = position;
  const Verlauf_Eintrag e = Verlauf_Liste[position];
  if (e.Lexikon == 8) {
    Themenseite_aus_Verlauf(e);
    return;
  }
  const Verlauf_Art* art = artZu(e.Lexikon);
  // Codes without a section are never written; such an entry opens nothing.
  if (!art || !art->key) return;
  const QString key = QString::fromLatin1(art->key);
  if (e.Lexikon == 2 && (e.Zusatz != Englisch_Richtung || Tag() != key)) {
    setTag(Lexikon_wechseln);
    Englisch_Richtung = e.Zusatz;
  }
  if (key != Tag()) {
    // The new section's list starts at the entry, so the section opens on it.
    Listen_Container->setTag(plat::Trim(plat::Str(e.Eintrag)));
    struct Halten {
      Halten() { Listenposition_halten = true; }
      ~Halten() { Listenposition_halten = false; }
    } halten;
    setTag(key);
    Neues_Buch();
  }
  Show();
  Verlauf_anzeigen();
  plat::DoEvents();
}

// A topic-page entry: the page's table is found by its menu ID in a recordset
// of its own, so RS_Themenseiten_Menu stays on the section that is open; an
// ID that is no longer in the menu leaves the page to be found by its title.
void frm_Kernbuch_Inneres::Themenseite_aus_Verlauf(const Verlauf_Eintrag& e) {
  QString name = e.Text;
  if (e.Eintrag != -1) {
    auto alle =
        DB_Hotspot->OpenRecordset(QStringLiteral("SELECT * FROM Themenseiten_Menu"), plat::dbOpenDynaset);
    alle->FindFirst(QStringLiteral("ID = ?"), {qint64(e.Eintrag)});
    if (!alle->NoMatch()) name = plat::asText(alle->Field(QStringLiteral("Seitenname")));
  }
  if (!e.Zusatz.isEmpty() && e.Zusatz != Tag()) {
    setTag(e.Zusatz);
    Neues_Buch();
  }
  Themenseite_anzeigen(name, false);
}
