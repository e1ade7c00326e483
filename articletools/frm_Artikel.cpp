/*
 * Builds and runs a separate page window that shows either an entry from the database or a free
 * text. The first drawing comes from Artikel_Anzeigen or Text_Anzeigen; later scroll actions go
 * through Scrollen and come back to Neu_Zeichnen, which reads Seite's tag to learn what to draw.
 * RS_Artikel is shared with code outside this window, so a redraw positions or reopens it before
 * reading. A click on an article link hands over to the main window and ends with this window
 * unloaded.
 */
#include "articletools/frm_Artikel.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/sys/Desktop.h"
#include "shell/Dialogentwurf.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

const QString Artikel_Abfrage = QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID=?;");

// Gives an empty string when no recordset is open or the query found no row, so that no field is
// read at Eof.
QString Markup_von_RS_Artikel() {
  return RS_Artikel && !RS_Artikel->Eof() ? plat::asText(RS_Artikel->Field(QStringLiteral("Artikel")))
                                          : QString();
}

}  // namespace

frm_Artikel& frm_Artikel_() {
  static frm_Artikel Fenster;
  return Fenster;
}

frm_Artikel::frm_Artikel() : Form(QStringLiteral("frm_Artikel")) {
  Btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  Titel.MouseDown = [this](int, int, double X, double Y) { Titel_Ziehen_.Druecken(X, Y); };
  Titel.MouseMove = [this](int, int, double X, double Y) { Titel_Ziehen_.Bewegen(*this, X, Y); };
  Titel.MouseUp = [this](int, int, double, double) { Titel_Ziehen_.Loslassen(); };
  Seite.MouseDown = plat::handler(this, &frm_Artikel::Seite_MouseDown);
  Seite.MouseMove = plat::handler(this, &frm_Artikel::Seite_MouseMove);
  Rollsteuerung_Binden(*this);
  Timer1.Timer = [this] { Timer1_Timer(); };
  Timer2.Timer = [] { Seiten_Scrollen::Darstellung_Erlauben(); };
}

// Builds a new object on each call. The repeat timer and the drag flag belong to the form, and the
// lambda leads each redraw back to Neu_Zeichnen.
Seiten_Scrollen frm_Artikel::Scrollen() {
  return {Seiten_Steuerelemente_von(*this), Timer1, Rollbalken_Ziehen_,
          [this](Seiten_Scrollen::Anlass a) { Neu_Zeichnen(a); }};
}

void frm_Artikel::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Artikel"));
  setShowInTaskbar(false);
  setStartUpPosition(0);
  setBackColor(plat::rgb(255, 255, 255));
  Move(0, 0, 5010, 5610);
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(Btn_Schliessen);
  Lexikon_Seite->setBorderStyle(0);
  Headline->setAutoSize(true);
  Headline->setWordWrap(true);
  Headline->setBackStyle(0);
  Headline->setFontName(QStringLiteral("Arial"));
  Headline->setFontSize(14.25);
  Headline->Move(0, 60);
  Seite->setBorderStyle(0);
  Seite->setFontName(QStringLiteral("Arial"));
  Seite->setFontSize(11.25);
  S_HG1->setBorderStyle(0);
  S_HG1->setVisible(false);
  S_VG1->setBorderStyle(0);
  // Timer1 starts enabled; Timer1_Timer switches it off at the first tick that has nothing to
  // repeat.
  Timer1->setInterval(300);
  Timer1->setEnabled(true);
  Timer2->setInterval(50);
  Timer2->setEnabled(true);
}

void frm_Artikel::Form_Load() { Form_an_Aufloesung_anpassen(); }

// Works on the values set by Design and is meant for one run per load: Headline's position is
// read, multiplied by Skalierung and written back, so a second run would scale it twice (top 60 at
// factor 1.5 gives 90, then 135). The order matters too, because each control is placed from one
// already in position: Headline, Line1, Seite, the arrows, then the track.
void frm_Artikel::Form_an_Aufloesung_anpassen() {
  const double s = Skalierung;
  const double px = Twips_pro_Pixel;
  Fensterrahmen_Aufbauen(*this, Titel, Btn_Schliessen, QStringLiteral(" Artikel"));
  const double Oben = Titel->Top() + Titel->Height() + 10 * s * px;
  const double Links = 10 * s * px;
  Lexikon_Seite->Move(Links, Oben, Width() - Links, Height() - Oben);
  Lexikon_Seite->setBackColor(plat::rgb(255, 255, 255));
  Headline->Move(Headline->Left() * s, Headline->Top() * s);
  Line1->setPoints(Headline->Left(), Headline->Top() + Headline->Height(), Line1->X2(),
                   Headline->Top() + Headline->Height());
  Line1->setBorderColor(Linienfarbe);
  Seite->setBackColor(plat::rgb(255, 255, 255));
  // The page is 400 scaled twips narrower than the window less its left margin; the strip to its
  // right takes the arrows and the track.
  Seite->Move(Headline->Left(), Line1->Y1() + 5 * s * px, Width() - 400 * s - Lexikon_Seite->Left(),
              Lexikon_Seite->Height() - 10 * s * px);
  Knopf_Bilder_Laden(btn_Artikel_Oben, QStringLiteral("pfeil_oben"));
  btn_Artikel_Oben->Move(Seite->Left() + Seite->Width() + 3 * s * px, Seite->Top());
  for (int i = 0; i < 2; ++i) Knopf_Bilder_Laden(btn_Artikel_Unten(i), QStringLiteral("pfeil_unten"));
  btn_Artikel_Unten(0)->Move(btn_Artikel_Oben->Left(), btn_Artikel_Oben->Top() + btn_Artikel_Oben->Height());
  // The down arrow exists twice: element 0 directly under the up arrow, element 1 at the lower end
  // of the track. The track starts below element 0 and leaves 35 scaled pixels free for element 1.
  const double Spur_Oben = btn_Artikel_Unten(0)->Top() + btn_Artikel_Unten(0)->Height();
  S_HG1->Move(btn_Artikel_Oben->Left(), Spur_Oben, btn_Artikel_Oben->Width(),
              Lexikon_Seite->Height() - Spur_Oben - 35 * s * px);
  S_HG1->setBackColor(plat::rgb(255, 255, 255));
  // AutoRedraw is on just for this line, so that it goes into the kept image and is still there
  // after a repaint.
  S_HG1->setAutoRedraw(true);
  S_HG1->Line(S_HG1->ScaleWidth() / 2, 0, S_HG1->ScaleWidth() / 2, S_HG1->ScaleHeight(), plat::rgb(0, 0, 0));
  S_HG1->setAutoRedraw(false);
  S_VG1->Move(1.5 * s * px, S_VG1->Top(), S_HG1->Width() - 2 * s * px);
  S_VG1->setBackColor(Lexikon_Farbe2);
  btn_Artikel_Unten(1)->Move(btn_Artikel_Oben->Left(), S_HG1->Top() + S_HG1->Height());
  // The default position; a caller's Artikel_Move after loading replaces it.
  Move(726 * s, 1769 * s);
}

void frm_Artikel::Artikel_Anzeigen(long ID) {
  // Reset by both first drawings, here and in Text_Anzeigen, but left alone by Neu_Zeichnen, which
  // redraws lines already stored.
  Nur_Neuzeichnen = 0;
  Seite->setTag(plat::Trim(QString::number(ID)));
  const auto Druckwort = DB_Lexikon->OpenRecordset(
      QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE ID=?;"), plat::dbOpenDynaset, {qint64(ID)});
  RS_Artikel = DB_Lexikon->OpenRecordset(Artikel_Abfrage, plat::dbOpenDynaset, {qint64(ID)});
  QString Kopf;
  // The heading comes from its own table. For a row marked Personenlex the first name goes in
  // front, so Druckwort "B" with vorname "A" gives "A B"; an empty first name adds no stray space.
  // Without a row the heading stays empty.
  if (!Druckwort->Eof()) {
    Kopf = plat::asText(Druckwort->Field(QStringLiteral("Druckwort")));
    const QString Vorname = plat::asText(Druckwort->Field(QStringLiteral("vorname")));
    if (plat::asBool(Druckwort->Field(QStringLiteral("Personenlex"))) && !Vorname.isEmpty())
      Kopf = Vorname + u' ' + Kopf;
  }
  Seite_Darstellen(Seite, Markup_von_RS_Artikel(), Kopf, Seiten_Steuerelemente_von(*this), true, true, -1);
}

void frm_Artikel::Text_Anzeigen(const QString& Text, const QString& Ueberschrift) {
  Nur_Neuzeichnen = 0;
  // The empty tag selects text mode. Text and headline are kept in members, since no recordset can
  // supply them to a later redraw.
  Seite->setTag(QString());
  Artikel_Text = Text;
  Artikel_Ueberschrift = Ueberschrift;
  Seite_Darstellen(Seite, Artikel_Text, Artikel_Ueberschrift, Seiten_Steuerelemente_von(*this), true, true,
                   -1);
}

// Arrows and the track press position the one-row recordset; drags and jumps
// open it anew. Text mode draws its own text again.
void frm_Artikel::Neu_Zeichnen(Seiten_Scrollen::Anlass Anlass) {
  const Seiten_Steuerelemente Host = Seiten_Steuerelemente_von(*this);
  if (Seite->Tag().isEmpty()) {
    Seite_Darstellen(Seite, Artikel_Text, Artikel_Ueberschrift, Host, true, true, -1);
    return;
  }
  const QVariant ID = frm_Kernbuch::ID_Wert(Seite->Tag());
  // A step reuses the open recordset and so saves a new query. FindFirst is still needed, as other
  // code may have moved RS_Artikel; if there is none yet, a step opens the query as well.
  if (Anlass == Seiten_Scrollen::Anlass::Schritt && RS_Artikel) {
    RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {ID});
  } else {
    RS_Artikel = DB_Lexikon->OpenRecordset(Artikel_Abfrage, plat::dbOpenDynaset, {ID});
  }
  Seite_Darstellen(Seite, Markup_von_RS_Artikel(), QString(), Host, true, true, -1);
}

void frm_Artikel::Timer1_Timer() {
  if (!Scrollen().Wiederholen()) Timer1->setEnabled(false);
}

void frm_Artikel::Seite_MouseDown(int, int, double X, double Y) {
  QString Ziel;
  plat::tryStep([&] { Ziel = Link_Treffer(X, Y); });
  if (Ziel.isEmpty()) return;
  // A target is a three-letter kind followed by its value, which starts at character 4: "XXX815"
  // opens article 815, "REF120" jumps to anchor 120, and another kind just beeps.
  const QString Art = plat::Left(Ziel, 3);
  if (Art == QLatin1String("XXX"))
    Artikel_Link(plat::Mid(Ziel, 4));
  else if (Art == QLatin1String("REF"))
    plat::tryStep([&] { Scrollen().Anker_Anspringen(plat::Val(plat::Mid(Ziel, 4))); });
  else
    plat::Beep();
}

void frm_Artikel::Seite_MouseMove(int, int, double X, double Y) {
  Seite->setMousePointer(Link_Treffer(X, Y).isEmpty() ? plat::vbArrow : plat::vbArrowQuestion);
}

// The main window follows the link as its own page does; No, or an entry
// that no section holds, leaves it as it was. Only the main window's media
// windows close, so that the count stays true for the window that opened
// this one.
void frm_Artikel::Artikel_Link(const QString& ID) {
  frm_Kernbuch& k = frm_Kernbuch_();
  const long id = long(plat::Val(ID));
  bool gefunden = false;
  plat::tryStep([&] { gefunden = k.Verweisziel_Finden(id, this); });
  // The search comes first because each step after it changes a window; without a target both
  // windows stay as they are.
  if (!gefunden) return;
  plat::tryStep([&] { k.Medienfenster_Schliessen(); });
  // The entry is drawn before a hidden main window is shown, so that it appears with the new
  // article.
  k.Verweis_Anzeigen(id);
  Hide();
  if (!k.Visible()) {
    k.Show();
    // These windows are unloaded once the main window is visible again. Entries that were not
    // registered are skipped, and each call has its own tryStep so that one failure does not keep
    // the others open.
    for (auto* Entladen :
         {&Aufrufe.Hotspot_Entladen, &Aufrufe.Startseite_Entladen, &Aufrufe.QuizFrage_Entladen})
      if (Entladen->Angemeldet()) plat::tryStep([&] { (*Entladen)(); });
  }
  Unload();
}
