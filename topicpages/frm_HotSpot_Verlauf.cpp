// The topic page's history buttons and menu: back, forward and the list of
// entries, each jump opening an article in the main window (which replaces
// the topic page) or another topic page on this window, without a new entry.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "topicpages/frm_HotSpot.h"

namespace {

struct Verlauf_Art {
  int Code;
  const char* Schluessel;  // the section of a jump; nullptr for a topic page
  const char* Praefix;     // marks the entry in the menu
};

constexpr Verlauf_Art Arten[] = {
    {0, "Kernbuch", " K  "},    {2, "Englischlex", " E  "},   {3, "Computerlex", " C  "},
    {4, "Laenderlex", " L  "},  {5, "Personenlex", " P  "},   {6, "Tierlex", " T  "},
    {8, nullptr, " X  "},       {10, "Fremdwortlex", " F  "}, {11, "Medizinlex", " M  "},
    {12, "Boersenlex", " B  "}, {13, "Olympialex", " O  "},
};

const Verlauf_Art* Art_zu(int Code) {
  for (const Verlauf_Art& a : Arten)
    if (a.Code == Code) return &a;
  return nullptr;
}

// The main window (loaded hidden when it is not) on the section of a topic-page entry.
void Bereich_fuer_Seite(const QString& Zusatz) {
  frm_Kernbuch& Haupt = frm_Kernbuch_();
  if (Zusatz != Haupt.Tag()) Haupt.Lexikon_Oeffnen(Zusatz);
}

}  // namespace

void frm_HotSpot::btn_Navigation_MouseDown(int Index) {
  if (Index == 0) {
    if (Verlauf_Position <= 0) return;
    Verlauf_Springen(--Verlauf_Position);
  } else if (Index == 1) {
    if (Verlauf_Position >= Verlauf_Anzahl - 1) return;
    Verlauf_Springen(++Verlauf_Position);
  } else {
    Submenu_Leeren();
    if (Verlauf_Anzahl == 0) return;
    Submenu_Breite(plat::CInt(150 * Skalierung * plat::Screen::TwipsPerPixelX()));
    for (int i = 0; i < Verlauf_Anzahl; ++i) {
      const Verlauf_Eintrag& e = Verlauf_Liste[size_t(Verlauf_Anzahl - 1 - i)];
      const Verlauf_Art* a = Art_zu(e.Lexikon);
      Submenu_Eintrag(a ? QString::fromLatin1(a->Praefix) + Text_Kuerzen(e.Text, Submenu) : QString(), i);
    }
    Submenu_Anzeigen(btn_Navigation(2)->Left(), Menubalken->Top() + Menubalken->Height());
  }
}

// Leaving a history button hands the mouse to the menu, so that the next move
// either highlights a row or closes the menu.
void frm_HotSpot::btn_Navigation_MouseLeave() {
  if (Submenu->Tag() == QLatin1String("-1")) plat::SetCapture(Submenu);
}

void frm_HotSpot::Submenu_MouseMove(int, int, double X, double Y) {
  if (X < 0 || Y < 0 || X > Submenu->ScaleWidth() || Y > Submenu->ScaleHeight()) {
    plat::ReleaseCapture();
    Submenu_Leeren();
    return;
  }
  plat::SetCapture(Submenu);
  const double h = Submenu_Zeilenhoehe;
  const int d = int(plat::Int(Y / h));
  if (QString::number(d) != Submenu->Tag() && d >= 0 && d <= Submenu_Letzte_Zeile) {
    const double s = plat::Fix(Skalierung);
    Submenu->Cls();
    Submenu->FillBox(0, d * h - s, Submenu->ScaleWidth() - 1, (d + 1) * h - s, Lexikon_Farbe1);
    Submenu->Line(0, (d + 1) * h - s, Submenu->ScaleWidth(), (d + 1) * h - s, plat::rgb(0, 0, 0));
    Submenu->Line(0, d * h - s, Submenu->ScaleWidth(), d * h - s, plat::rgb(0, 0, 0));
    Submenu->setCurrentX(plat::Fix(Skalierung * 5));
    Submenu->setCurrentY(s + d * h);
    Submenu->setForeColor(plat::rgb(0, 0, 0));
    Submenu->Print(Submenu_Texte[size_t(d)]);
  }
  Submenu->setTag(QString::number(d));
}

void frm_HotSpot::Submenu_MouseDown(int, int, double, double Y) {
  const int r = int(plat::Int(Y / Submenu_Zeilenhoehe));
  if (Submenu_Letzte_Zeile < 0) return;
  plat::ReleaseCapture();
  Submenu_Leeren();
  Verlauf_Springen(Verlauf_Anzahl - 1 - r);
}

void frm_HotSpot::Verlauf_Springen(int Position) {
  if (Position < 0 || Position >= Verlauf_Anzahl) return;
  Verlauf_Position = Position;
  const Verlauf_Eintrag e = Verlauf_Liste[size_t(Position)];
  if (e.Lexikon == 8) {
    QString Name = e.Text;
    if (e.Eintrag != -1) {
      RS_Themenseiten_Menu =
          DB_Hotspot->OpenRecordset(QStringLiteral("SELECT * FROM Themenseiten_Menu"), plat::dbOpenDynaset);
      RS_Themenseiten_Menu->FindFirst(QStringLiteral("ID = ?"), {qint64(e.Eintrag)});
      // A page no longer in the menu is looked for by its title.
      if (!RS_Themenseiten_Menu->NoMatch())
        Name = plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Seitenname")));
    }
    Bereich_fuer_Seite(e.Zusatz);
    Themenseite_anzeigen(Name);
    return;
  }
  const Verlauf_Art* a = Art_zu(e.Lexikon);
  // Codes without a section are never written; such an entry opens nothing.
  if (!a || !a->Schluessel) return;
  frm_Kernbuch& Haupt = frm_Kernbuch_();
  Haupt.Show();
  Haupt.Eintrag_Oeffnen(long(e.Eintrag), false, QString::fromLatin1(a->Schluessel),
                        e.Lexikon == 2 ? e.Zusatz : QString());
  plat::DoEvents();
  Unload();
  plat::DoEvents();
}

void frm_HotSpot::Themenseite_anzeigen(const QString& Name) {
  auto Menue_Zuruecksetzen = [] {
    CD_Suche_abgebrochen = false;
    RS_Themenseiten_Menu = DB_Hotspot->OpenRecordset(
        QStringLiteral("SELECT * FROM Themenseiten_Menu WHERE Lexikon = ? ORDER BY Sort ASC;"),
        plat::dbOpenDynaset, {frm_Kernbuch_().Tag()});
  };
  try {
    plat::Screen::setMousePointer(plat::vbHourglass);
    Medien_Schliessen(Medienhost());
    Submenu_Leeren();
    // The title is bound as a value, so one with an apostrophe finds its page too.
    RS_Themenseiten_Menu->FindFirst(QStringLiteral("Titel = ?"), {Name});
    const QString Tabelle = RS_Themenseiten_Menu->NoMatch()
                                ? Name
                                : plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Seitenname")));
    if (!DB_Hotspot->tableExists(Tabelle))
      throw plat::Error(QStringLiteral("Die Seite „%1“ fehlt in „Hotspot.mdb“.").arg(Tabelle));
    RS_Hotspot_Seite = DB_Hotspot->OpenRecordset(Tabelle, plat::dbOpenDynaset);
    CD_Suche_abgebrochen = false;
    Hotspot_Seite_Initialisieren();
    if (CD_Suche_abgebrochen) return Menue_Zuruecksetzen();
    Show();
    plat::Screen::setMousePointer(plat::vbDefault);
    if (CD_Suche_abgebrochen) return Menue_Zuruecksetzen();
    plat::DoEvents();
    plat::Screen::setMousePointer(plat::vbDefault);
  } catch (const std::exception&) {
    plat::Screen::setMousePointer(plat::vbDefault);
    CD_Suche_abgebrochen = false;
    plat::DoEvents();
  }
}
