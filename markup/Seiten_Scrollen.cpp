#include "markup/Seiten_Scrollen.h"

#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"
#include "shell/mod_Variablen.h"

namespace {

float groessteStartzeile() { return Artikel_Zeilenzahl - float(Artikel_Sichtzeilen); }

}  // namespace

Seiten_Scrollen::Seiten_Scrollen(const Seiten_Steuerelemente& Seite, plat::Timer* Wiederholung,
                                 bool& Rollbalken_gezogen, Neuzeichnen Neu_Zeichnen)
    : Seite_(Seite),
      Wiederholung_(Wiederholung),
      gezogen_(Rollbalken_gezogen),
      Neu_Zeichnen_(std::move(Neu_Zeichnen)) {}

void Seiten_Scrollen::Startzeile_Begrenzen() {
  if (groessteStartzeile() < Artikel_Startzeile) Artikel_Startzeile = groessteStartzeile();
  if (Artikel_Startzeile < 0) Artikel_Startzeile = 0;
}

void Seiten_Scrollen::Darstellung_Erlauben() { Darstellung_Bereit = true; }

// A text of one line has no line count to divide by; its thumb stays at the top.
void Seiten_Scrollen::Schieber_Setzen() {
  const double Anteil = Artikel_Zeilenzahl > 0 ? Artikel_Startzeile / Artikel_Zeilenzahl : 0.0;
  Seite_.S_VG1->setTop(Anteil * Seite_.S_HG1->ScaleHeight());
}

// --- arrows ---

bool Seiten_Scrollen::btn_Artikel_Oben_Click() {
  if (Artikel_Startzeile <= 0) return false;
  Nur_Neuzeichnen = 1;
  Artikel_Startzeile -= 1;
  Neu_Zeichnen_(Anlass::Schritt);
  return true;
}

bool Seiten_Scrollen::btn_Artikel_Unten_Click() {
  if (!(groessteStartzeile() > Artikel_Startzeile)) return false;
  Nur_Neuzeichnen = 1;
  Artikel_Startzeile += 1;
  Neu_Zeichnen_(Anlass::Schritt);
  return true;
}

void Seiten_Scrollen::btn_Artikel_Oben_MouseDown() {
  Artikel_Scrollrichtung = -1;
  Wiederholung_->setEnabled(true);
}

void Seiten_Scrollen::btn_Artikel_Unten_MouseDown() {
  Artikel_Scrollrichtung = 1;
  Wiederholung_->setEnabled(true);
}

void Seiten_Scrollen::btn_Artikel_MouseUp() {
  Artikel_Scrollrichtung = 0;
  Wiederholung_->setEnabled(false);
  Wiederholung_->setInterval(300);
}

bool Seiten_Scrollen::Wiederholen() {
  if (Artikel_Scrollrichtung == -1)
    btn_Artikel_Oben_Click();
  else if (Artikel_Scrollrichtung == 1)
    btn_Artikel_Unten_Click();
  else
    return false;
  Wiederholung_->setInterval(10);
  return true;
}

// --- track ---

void Seiten_Scrollen::S_HG1_MouseDown(double Y) {
  Nur_Neuzeichnen = 1;
  gezogen_ = true;
  if (Darstellung_Bereit) {
    Darstellung_Bereit = false;
    Spur_Folgen(Y);
    Neu_Zeichnen_(Anlass::Schritt);
    plat::DoEvents();
  }
  plat::DoEvents();
}

void Seiten_Scrollen::S_HG1_MouseMove(double Y) {
  if (!Ziehen_Beginnen()) return;
  Spur_Folgen(Y);
  Ziehen_Beenden();
}

// The line at the pointer's share of the track becomes the middle of the page.
void Seiten_Scrollen::Spur_Folgen(double Y) {
  Artikel_Startzeile =
      float(plat::Fix(Y / Seite_.S_HG1->Height() * Artikel_Zeilenzahl - Artikel_Sichtzeilen / 2.0));
  Startzeile_Begrenzen();
  Schieber_Setzen();
}

// --- thumb ---

void Seiten_Scrollen::S_VG1_MouseDown() { gezogen_ = true; }

// The redraw places the thumb; the fractional start line is truncated there.
void Seiten_Scrollen::S_VG1_MouseMove(double Y) {
  if (!Ziehen_Beginnen()) return;
  const double Position = Seite_.S_VG1->Top() + Y;
  Artikel_Startzeile =
      float(Position / Seite_.S_HG1->Height() * Artikel_Zeilenzahl - Artikel_Sichtzeilen / 2.0);
  Startzeile_Begrenzen();
  Ziehen_Beenden();
}

void Seiten_Scrollen::Rollbalken_MouseUp() { gezogen_ = false; }

// A move counts only while the track or thumb is held and the permit is there;
// it takes the permit.
bool Seiten_Scrollen::Ziehen_Beginnen() {
  if (!gezogen_ || !Darstellung_Bereit) return false;
  Darstellung_Bereit = false;
  Nur_Neuzeichnen = 1;
  return true;
}

// A release handled while events ran ends the drag before its redraw.
void Seiten_Scrollen::Ziehen_Beenden() {
  plat::DoEvents();
  if (gezogen_) Neu_Zeichnen_(Anlass::Ziehen);
  plat::DoEvents();
}

// --- anchors ---

void Seiten_Scrollen::Anker_Anspringen(double n) {
  if (n < 0 || n >= double(Sprungziele.size())) return;
  Artikel_Startzeile = Sprungziele[size_t(n)];
  if (!Darstellung_Bereit) return;
  Darstellung_Bereit = false;
  Nur_Neuzeichnen = 1;
  Startzeile_Begrenzen();
  Schieber_Setzen();
  plat::DoEvents();
  Neu_Zeichnen_(Anlass::Sprung);
  plat::DoEvents();
}
