// The pop-up menus of the main window: one hidden picture box, Submenu, that
// the press of an opening button empties, fills with the rows of its menu,
// sizes and shows under the button. The menu's own mouse handlers and the
// rows' actions are in frm_Kernbuch_Menueaktionen.cpp.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "shell/mod_Variablen.h"

using plat::Fix;

namespace {

double tppx() { return plat::Screen::TwipsPerPixelX(); }
double tppy() { return plat::Screen::TwipsPerPixelY(); }

// The width of the menu-bar menus and the history list: 150 pixels x Skalierung, in twips.
double Menuebreite() { return plat::CInt(Skalierung * 150 * tppx()); }

bool ist(const QString& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == QLatin1String(k)) return true;
  return false;
}

}  // namespace

QList<QPair<QString, QString>> frm_Kernbuch_Inneres::Lexikon_Menue(const QString& edition) {
  using Row = QPair<QString, QString>;
  const Row kern{QStringLiteral("Kernkompendium"), QStringLiteral("Kernbuch")};
  const Row personen{QStringLiteral("Personenlexikon"), QStringLiteral("Personenlex")};
  const Row laender{QStringLiteral("Länderlexikon"), QStringLiteral("Laenderlex")};
  const Row tiere{QStringLiteral("Tierlexikon"), QStringLiteral("Tierlex")};
  const Row medizin{QStringLiteral("Medizinlexikon"), QStringLiteral("Medizinlex")};
  const Row computer{QStringLiteral("Computerlexikon"), QStringLiteral("Computerlex")};
  const Row boerse{QStringLiteral("Börsenlexikon"), QStringLiteral("Boersenlex")};
  const Row englisch{QStringLiteral("Englischlexikon"), QStringLiteral("Englischlex")};
  const Row fremd{QStringLiteral("Fremdwörterlexikon"), QStringLiteral("Fremdwortlex")};
  const Row olympia{QStringLiteral("Olympialexikon"), QStringLiteral("Olympialex")};
  if (edition == QLatin1String("1")) return {kern, laender, tiere, medizin, computer, fremd};
  if (edition == QLatin1String("2")) return {kern, {QStringLiteral("Englischlexikon "), englisch.second}};
  if (edition == QLatin1String("3"))
    return {kern, personen, laender, tiere, medizin, computer, boerse, englisch, fremd, olympia};
  if (edition == QLatin1String("4")) return {kern, personen, laender, tiere};
  if (edition == QLatin1String("5")) return {kern, tiere, computer, fremd};
  return {};
}

void frm_Kernbuch_Inneres::Submenu_Leeren() {
  Submenu_Texte.fill(QString());
  Submenu_letzte_Zeile = -1;
  Submenu->setTag(QStringLiteral("-1"));
  Submenu->hide();
  Submenu->setAutoRedraw(true);
  Submenu->Cls();
  Submenu->setAutoRedraw(false);
}

void frm_Kernbuch_Inneres::Submenu_Eintrag(const QString& text, int row) {
  // A menu has 101 rows; rows past them are left out.
  if (row < 0 || row >= int(Submenu_Texte.size())) return;
  Submenu_Texte[row] = text;
  if (row > Submenu_letzte_Zeile) Submenu_letzte_Zeile = row;
}

void frm_Kernbuch_Inneres::Submenu_Breite(double width, int mode) {
  Submenu->setWidth(width);
  Submenu_Modus = mode;
}

void frm_Kernbuch_Inneres::Submenu_Anzeigen(double x, double y) {
  const double h = Submenu_Zeilenhoehe;
  const double f = Fix(Skalierung);
  // The rows fill the inside; the border comes on top, so the last row's
  // text and line stay whole.
  const double Rand = Submenu->Height() - Submenu->ScaleHeight() * tppy();
  Submenu->setHeight((Submenu_letzte_Zeile + 1) * h * tppy() + Rand);
  Submenu->setAutoRedraw(true);
  for (int i = 0; i <= Submenu_letzte_Zeile; ++i) {
    Submenu->setCurrentX(Fix(Skalierung * 5));
    Submenu->setCurrentY(f + i * h);
    Submenu->Print(Submenu_Texte[i]);
    Submenu->Line(0, (i + 1) * h - f, Submenu->ScaleWidth(), (i + 1) * h - f, plat::rgb(0, 0, 0));
  }
  Submenu->setAutoRedraw(false);
  Submenu->Move(x, y);
  Submenu->ZOrder(0);
  Submenu->show();
}

// Section menu (mode 0), as wide as its button.
void frm_Kernbuch_Inneres::btn_Lexikon_MouseDown() {
  const auto rows = Lexikon_Menue(Programm_Version);
  if (rows.isEmpty()) return;
  Submenu_Leeren();
  Submenu_Breite(btn_Lexikon->Width() * tppx(), 0);
  for (int i = 0; i < rows.size(); ++i) Submenu_Eintrag(rows[i].first, i);
  Submenu_Anzeigen(btn_Lexikon->Left() * tppx(),
                   (btn_Lexikon->Top() + btn_Lexikon->Height()) * tppy() + Listen_Container->Top());
}

// Search menu (mode 5), as wide as its button; none in the foreign words.
void frm_Kernbuch_Inneres::btn_Suche_MouseDown() {
  Submenu_Leeren();
  Submenu_Breite(btn_Suche->Width() * tppx(), 5);
  const QString key = Tag();
  if (key == QLatin1String("Fremdwortlex")) return;
  if (key == QLatin1String("Englischlex")) {
    Submenu_Eintrag(QStringLiteral("Englisch - Deutsch"), 0);
    Submenu_Eintrag(QStringLiteral("Deutsch - Englisch"), 1);
  } else {
    Submenu_Eintrag(QStringLiteral("Alle Artikel anzeigen"), 0);
    Submenu_Eintrag(QStringLiteral("Volltextsuche"), 1);
    Submenu_Eintrag(QStringLiteral("Medienauswahl"), 2);
    if (!ist(key, {"Boersenlex", "Medizinlex", "Kernbuch"}))
      Submenu_Eintrag(QStringLiteral("Filtersuche"), 3);
  }
  Submenu_Anzeigen(btn_Suche->Left() * tppx(),
                   (btn_Suche->Top() + btn_Suche->Height()) * tppy() + Listen_Container->Top());
}

// Menu-bar menus: 1 article, 2 extras, 3 topic pages, 4 help; 150 pixels wide.
void frm_Kernbuch_Inneres::btn_Menu_MouseDown(int Index) {
  Submenu_Leeren();
  Submenu_Breite(Menuebreite(), Index);
  switch (Index) {
    case 1:
      Artikelmenue_Fuellen();
      break;
    case 2:
      Extrasmenue_Fuellen();
      break;
    case 3:
      if (Programm_Version == QLatin1String("1")) return;
      Themenmenue_Fuellen();
      break;
    case 4:
      Submenu_Eintrag(QStringLiteral("Hilfe"), 0);
      Submenu_Eintrag(QStringLiteral("Impressum"), 1);
      break;
    default:
      return;
  }
  plat::PictureButton* b = btn_Menu(Index);
  Submenu_Anzeigen(b->Left(), b->Top() + b->Height());
}

void frm_Kernbuch_Inneres::Artikelmenue_Fuellen() {
  const bool editing = !TXC1->isHidden();
  Submenu_Eintrag(editing ? QStringLiteral("Artikel verwerfen") : QStringLiteral("Artikel bearbeiten"), 0);
  Submenu_Eintrag(QStringLiteral("Speichern unter"), 1);
  Submenu_Eintrag(QStringLiteral("Drucken"), 2);
  if (!ist(Tag(), {"Olympialex", "Fremdwortlex", "Englischlex"}))
    Submenu_Eintrag(QStringLiteral("Memos & Lesezeichen"), 3);
}

void frm_Kernbuch_Inneres::Extrasmenue_Fuellen() {
  const QString vorschau = Keine_Vorschaubilder ? QStringLiteral("Vorschaubilder anzeigen")
                                                : QStringLiteral("Vorschaubilder ausblenden");
  const QString& e = Programm_Version;
  QStringList rows;
  if (e == QLatin1String("1") || e == QLatin1String("2") || e == QLatin1String("5"))
    rows = {vorschau, QStringLiteral("Referate Manager")};
  else if (e == QLatin1String("3"))
    rows = {vorschau, QStringLiteral("Referate Manager"), QStringLiteral("Internetlinks"),
            QStringLiteral("Kalendarium")};
  else if (e == QLatin1String("4"))
    rows = {vorschau, QStringLiteral("Multimedia Quiz"), QStringLiteral("Referate Manager"),
            QStringLiteral("Internetlinks")};
  else if (e == QLatin1String("6"))
    rows = {vorschau};
  if (Update_anzeigen) rows << QStringLiteral("Update durchführen");
  for (int i = 0; i < rows.size(); ++i) Submenu_Eintrag(rows[i], i);
}

// The topic pages of the open section in the order of RS_Themenseiten_Menu.
void frm_Kernbuch_Inneres::Themenmenue_Fuellen() {
  Themen_IDs.fill(0);
  int row = 0;
  if (RS_Themenseiten_Menu && RS_Themenseiten_Menu->RecordCount() > 0) {
    for (RS_Themenseiten_Menu->MoveFirst(); !RS_Themenseiten_Menu->Eof() && row < int(Themen_IDs.size());
         RS_Themenseiten_Menu->MoveNext(), ++row) {
      Submenu_Eintrag(plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Titel"))), row);
      Themen_IDs[row] = long(plat::asLong(RS_Themenseiten_Menu->Field(QStringLiteral("ID"))));
    }
  }
  if (row > 0) return;
  if (Tag() == QLatin1String("Olympialex")) {
    Submenu_Eintrag(QStringLiteral("Medaillenspiegel"), 0);
    Themen_IDs[0] = -2;
  } else {
    Submenu_Eintrag(QStringLiteral("keine Themenseiten vorhanden"), 0);
    Themen_IDs[0] = -1;
  }
}

// While a menu is open and the pointer has not yet been over it, the capture
// goes to the menu: its next move either highlights a row or closes it. A
// hidden menu takes no capture.
void frm_Kernbuch_Inneres::Menuknopf_MouseLeave() {
  if (Submenu->Tag() == QLatin1String("-1") && !Submenu->isHidden()) plat::SetCapture(Submenu.get());
}
