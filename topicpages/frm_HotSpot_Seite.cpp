// Building a topic page from its table (page tag, hotspot list), the hit test,
// and the panorama: full redraw, single steps and the bar click.
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Picture.h"
#include "platform/forms/MessageBox.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "topicpages/Medienwurzel.h"
#include "topicpages/frm_HotSpot.h"

using plat::CLng;
using plat::Fix;

namespace {

// The view: 800 x 450 pixels of the page picture.
constexpr int Sicht_Breite = 800;
constexpr int Sicht_Hoehe = 450;

QString Feld_Text(const QString& Name) { return plat::asText(RS_Hotspot_Seite->Field(Name)); }
float Feld_Zahl(const QString& Name) { return float(plat::asDouble(RS_Hotspot_Seite->Field(Name))); }

}  // namespace

// Builds the page in one pass over RS_Hotspot_Seite: a row's "Zusatz" may bring a picture or a
// panorama, and its mouse fields become hotspots. A false result means an exception ended the
// pass; rows read up to then stay in force. True does not prove that the page is shown: a declined
// disc also returns true and is told apart only by CD_Suche_abgebrochen.
bool frm_HotSpot::Hotspot_Seite_Initialisieren() {
  try {
    Hotspots.fill(Hotspot_Eintrag{});
    Lexikon_Seite->setVisible(false);
    Panorama_Versatz = 0;
    // The count drops to 0 before the table is touched, so after an early failure Hotspot_Treffer
    // finds nothing of the previous page.
    Hotspot_Anzahl = 0;
    Entladen_ = false;
    if (!RS_Hotspot_Seite) throw plat::Error(QStringLiteral("Keine Themenseite geöffnet."));
    RS_Hotspot_Seite->MoveLast();
    RS_Hotspot_Seite->MoveFirst();
    Mausposition = {};
    // The hover pictures of the previous page go, and so does their mark, so
    // that a hotspot with the same index on this page shows its own pictures.
    Hover_Zuruecksetzen();
    plat::DoEvents();
    while (!RS_Hotspot_Seite->Eof()) {
      const QString Zusatz = Feld_Text(QStringLiteral("Zusatz"));
      if (!Zusatz.isEmpty()) {
        // InStr counts from 1, so the kind keeps its trailing blank, as the comparisons below
        // expect. Text without a blank gives position 0, hence an empty kind that matches neither
        // branch.
        const QString Art = plat::UCase(plat::Left(Zusatz, plat::InStr(Zusatz, QStringLiteral(" "))));
        if (Art == QLatin1String("<START ")) {
          Panorama_Versatz = 0;
          pic_Scroll_Container->setVisible(false);
          // "<START " fills places 1 to 7, so the four-character root tag sits at 8 to 11.
          const auto Wurzel = Medienwurzel(plat::Mid(Zusatz, 8, 4));
          if (!Wurzel) {
            Submenu_Leeren();
            return Abgelehnt_Zurueck();
          }
          // The length leaves out the closing bracket: "<START HDD:a.bmp>" has 17 characters, so 5
          // are taken from place 12, which gives "a.bmp".
          const QString Datei = plat::Mid(Zusatz, 12, plat::Len(Zusatz) - 12);
          HotSpot_Pic->setPicture(plat::loadPicture(Mediendatei_Pfad(*Wurzel, Ordner_Hotspot, Datei)));
        } else if (Art == QLatin1String("<STRIPE ")) {
          Panorama_Versatz = 0;
          const qsizetype Ende = plat::InStr(Zusatz, QStringLiteral(", LEN"));
          const qsizetype Laenge = plat::InStr(Zusatz, QStringLiteral("LEN="));
          if (Ende == 0 || Laenge == 0)
            throw plat::Error(QStringLiteral("Die Panoramaangabe „%1“ ist unvollständig.").arg(Zusatz), 5);
          // The name runs from place 9 up to the comma before LEN. For "<STRIPE HDD:pano1.bmp,
          // LEN=2400>" it is "HDD:pano1.bmp", split into the ending ".bmp" and the base
          // "HDD:pano". The five characters cut off are one digit and a four-character ending, so
          // the table must name a strip with a single-digit number.
          const QString Name = plat::Mid(Zusatz, 9, Ende - 9);
          Streifen_Endung = plat::Right(Name, 4);
          Streifen_Basis = plat::Left(Name, plat::Len(Name) - 5);
          Panorama_Laenge = plat::CInt(plat::Val(plat::Mid(Zusatz, Laenge + 4)));
          // Val gives 0 for text that does not start with a number. Stopping here keeps the
          // divisions by Panorama_Laenge below valid.
          if (Panorama_Laenge <= 0)
            throw plat::Error(QStringLiteral("Die Panoramalänge in „%1“ fehlt.").arg(Zusatz), 5);
          // The block takes the same share of the bar as the view takes of the whole panorama.
          pic_Scroll_Block->setWidth(HotSpot_Pic->ScaleWidth() / Panorama_Laenge *
                                     pic_Scroll_Pos->ScaleWidth());
          pic_Scroll_Container->setVisible(true);
          Panorama_Zeichnen();
          // Panorama_Zeichnen has no result, so a declined disc shows only in this flag.
          if (CD_Suche_abgebrochen) return Abgelehnt_Zurueck();
        }
      }
      // A row with both fields filled makes two entries with the same rectangle and record
      // position.
      for (const char* Feld : {"MouseMov", "MouseClk"}) {
        if (Feld_Text(QString::fromLatin1(Feld)).isEmpty()) continue;
        if (Hotspot_Anzahl >= Hotspot_Hoechstzahl)
          throw plat::Error(QStringLiteral("Die Seite hat mehr als %1 Hotspots.").arg(Hotspot_Hoechstzahl),
                            9);
        Hotspot_Eintrag& e = Hotspots[size_t(Hotspot_Anzahl)];
        e = {Feld_Zahl(QStringLiteral("X1")), Feld_Zahl(QStringLiteral("X2")),
             Feld_Zahl(QStringLiteral("Y1")), Feld_Zahl(QStringLiteral("Y2")),
             float(RS_Hotspot_Seite->AbsolutePosition())};
        ++Hotspot_Anzahl;
      }
      RS_Hotspot_Seite->MoveNext();
    }
    return true;
  } catch (const std::exception& e) {
    // The page shows as far as it was built; the user learns that it is incomplete.
    plat::MsgBox(Zeilenumbruch +
                     QStringLiteral("Die Themenseite konnte nicht vollständig aufgebaut werden.") +
                     Zeilenumbruch + plat::errorText(e),
                 plat::vbExclamation, QStringLiteral("Fehler"));
    return false;
  }
}

// Leaves the declined page. The result is true so that callers can pass it straight on: it means
// that no error occurred.
bool frm_HotSpot::Abgelehnt_Zurueck() {
  btn_Zurueck_MouseDown();
  // Going back draws the main window's article, whose media look-ups clear
  // the flag; the opener still has to learn that the page was declined.
  CD_Suche_abgebrochen = true;
  return true;
}

// Returns the index of the first entry around the point, or -1; where rectangles overlap, the
// earlier table row wins. The edges do not count: X1 = 10 and X2 = 20 are hit from 11 to 19.
// Panorama_Versatz is not added here, x is compared as passed in.
int frm_HotSpot::Hotspot_Treffer(int x, int y) const {
  for (int i = 0; i < Hotspot_Anzahl; ++i) {
    const Hotspot_Eintrag& e = Hotspots[size_t(i)];
    if (e.X1 < x && x < e.X2 && e.Y1 < y && y < e.Y2) return i;
  }
  return -1;
}

// Looks up the media root from the first four characters of Streifen_Basis. On false, Wurzel is
// unchanged and the caller must stop drawing.
bool frm_HotSpot::Streifen_Orten(QString& Wurzel) {
  const auto w = Medienwurzel(plat::UCase(plat::Left(Streifen_Basis, 4)));
  if (!w) {
    Submenu_Leeren();
    return false;
  }
  Wurzel = *w;
  return true;
}

// Puts strip k, counted from 0, into pic_Streifen. The base "HDD:pano" with k = 3 and ".bmp" gives
// "pano3.bmp", as the root tag is skipped.
void frm_HotSpot::Streifen_Laden(const QString& Wurzel, long k) {
  const QString Datei = plat::Mid(Streifen_Basis, 5) + QString::number(k) + Streifen_Endung;
  pic_Streifen->setPicture(plat::loadPicture(Mediendatei_Pfad(Wurzel, Ordner_Hotspot, Datei)));
}

// Strip width in pixels; a box that holds no strip yet counts as one strip of 50.
static double Streifenbreite(plat::PictureBox* p) { return p->ScaleWidth() > 0 ? p->ScaleWidth() : 50; }

// Redraws the whole view for the current offset. The step of 50 presumes strips 50 pixels wide:
// with an offset of 120, x = 0 paints strip 2 at -20 and x = 50 paints strip 3 at 30. The loop
// includes x = 800 because the strip for x = 750 then ends at 780 and would leave a gap on the
// right.
void frm_HotSpot::Panorama_Zeichnen() {
  plat::tryStep([this] {
    HotSpot_Pic->setAutoRedraw(true);
    QString Wurzel;
    if (!Streifen_Orten(Wurzel)) return;
    // The view's full height first, so that the strips' last row is drawn too.
    HotSpot_Pic->setHeight(Sicht_Hoehe * plat::Screen::TwipsPerPixelY());
    const long o = Panorama_Versatz;
    // Loaded ahead of the loop so that W is measured on a strip of this panorama.
    Streifen_Laden(Wurzel, long(Fix(o / Streifenbreite(pic_Streifen))));
    const long W = CLng(Streifenbreite(pic_Streifen));
    for (long x = 0; x <= CLng(HotSpot_Pic->ScaleWidth()); x += 50) {
      Streifen_Laden(Wurzel, long(Fix(double(o + x) / W)));
      HotSpot_Pic->PaintPicture(pic_Streifen->picture(), double(x - o % W), 0);
    }
    HotSpot_Pic->Refresh();
    Panorama_Block_Setzen();
  });
}

void frm_HotSpot::Panorama_Block_Setzen() {
  if (Panorama_Laenge <= 0) return;
  pic_Scroll_Block->setLeft(pic_Scroll_Pos->ScaleWidth() / Panorama_Laenge * Panorama_Versatz);
}

// Moves the view a fifth of a strip to the left: the picture is shifted right and only the strip
// at the left edge is painted again. With W = 50, going from 120 to 110 shifts by 10 and paints
// strip 2 at -10.
void frm_HotSpot::Panorama_Links() {
  plat::tryStep([this] {
    const double W = Streifenbreite(pic_Streifen);
    Panorama_Versatz -= CLng(W) / 5;
    // With offsets in tens and a step of 10 this is reached from 0, where the view already shows
    // the start, so nothing is drawn.
    if (Panorama_Versatz < 0) {
      Panorama_Versatz = 0;
      return;
    }
    Panorama_Block_Setzen();
    HotSpot_Pic->setAutoRedraw(true);
    const QRect Sicht = plat::rectLTRB(0, 0, Sicht_Breite, Sicht_Hoehe);
    plat::ScrollDC(HotSpot_Pic->canvas(), int(Fix(W / 5)), 0, Sicht, Sicht);
    QString Wurzel;
    if (!Streifen_Orten(Wurzel)) return;
    Streifen_Laden(Wurzel, long(Fix(Panorama_Versatz / W)));
    HotSpot_Pic->PaintPicture(pic_Streifen->picture(), -double(Panorama_Versatz % CLng(W)), 0);
    HotSpot_Pic->Refresh();
    plat::DoEvents();
  });
}

void frm_HotSpot::Panorama_Rechts() {
  plat::tryStep([this] {
    const double W = Streifenbreite(pic_Streifen);
    const double V = HotSpot_Pic->ScaleWidth();
    Panorama_Versatz = CLng(W / 5 + Panorama_Versatz);
    // A step that lands exactly on the panorama's end is drawn like any
    // other, so the view always matches the offset that hit tests use.
    if (V + Panorama_Versatz > Panorama_Laenge) {
      // Rounded down to tens like the other offsets. With a view of 800 and a length of 2405 the
      // last offset is 1600; a further step gives 1610, comes back to 1600 and needs no drawing.
      Panorama_Versatz = CLng(Fix((Panorama_Laenge - V) / 10)) * 10;
      return;
    }
    Panorama_Block_Setzen();
    HotSpot_Pic->setAutoRedraw(true);
    const QRect Sicht = plat::rectLTRB(0, 0, Sicht_Breite, Sicht_Hoehe);
    plat::ScrollDC(HotSpot_Pic->canvas(), -int(Fix(W / 5)), 0, Sicht, Sicht);
    QString Wurzel;
    if (!Streifen_Orten(Wurzel)) return;
    const long Wi = CLng(W);
    const long e = CLng(V) - CLng(V) % Wi;
    // Finds the strip under the freed right edge. With V = 800, W = 50 and a new offset of 130 it
    // is 920 / 50, strip 18, painted at 800 - 30 = 770.
    Streifen_Laden(Wurzel, long(Fix((e + Panorama_Versatz - W / 5) / W)));
    long r = Panorama_Versatz % Wi;
    // When the offset is a multiple of the strip width, the strip must start a full width before
    // the edge. At 150, strip 18 belongs at 750; a remainder of 0 would paint it at 800, outside
    // the view.
    if (r == 0) r = Wi;
    HotSpot_Pic->PaintPicture(pic_Streifen->picture(), double(e - r), 0);
    HotSpot_Pic->Refresh();
    plat::DoEvents();
  });
}

void frm_HotSpot::Timer3_Timer() {
  if (Lexikon_Seite->Visible()) Lexikon_Seite->setVisible(false);
  if (Panorama_Richtung == 1) Panorama_Rechts();
  if (Panorama_Richtung == -1) Panorama_Links();
}

// Centres the block on the click and turns its left edge into an offset in tens. With a bar of
// 400, a block of 100 and a length of 3200, x = 150 gives 100 / 400 * 3200 = 800. Clicks near the
// ends are held to 0 and to the last offset that fills the view.
void frm_HotSpot::Balken_Klick(double x) {
  if (Lexikon_Seite->Visible()) Lexikon_Seite->setVisible(false);
  if (Panorama_Laenge <= 0) return;
  const double V = HotSpot_Pic->ScaleWidth();
  const double Spur = pic_Scroll_Pos->ScaleWidth();
  Panorama_Versatz = CLng(Fix((x - pic_Scroll_Block->Width() / 2) / Spur * Panorama_Laenge / 10) * 10);
  if (Panorama_Versatz < 0) Panorama_Versatz = 0;
  if (V + Panorama_Versatz >= Panorama_Laenge) Panorama_Versatz = CLng(Fix((Panorama_Laenge - V) / 10)) * 10;
  // Set here as well because Panorama_Zeichnen moves the block only after its strips were found.
  Panorama_Block_Setzen();
  Panorama_Zeichnen();
}
