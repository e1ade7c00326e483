// The media page: the full-width view of the article's pictures (a grid of
// previews), its other media (rows with kind symbols) and its links (under a
// web-search row), built from the lists of the last rebuild of the extra
// column. It covers the article page and the extra column; its close arrow
// brings them back. Every step of an opening runs with errors ignored. The
// page is shown before any preview file is read; the slots then fill one by
// one.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Error.h"
#include "platform/core/Vb.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

double Unterkante(const plat::Control* c) { return c->Top() + c->Height(); }

// Unloads elements 1, 2, ... of the arrays, one element of each per round,
// until the first array lacks its element.
template <class... Felder>
void Entladen_ab_1(Felder&... felder) {
  for (int a = 1;; ++a)
    for (auto* feld : {&felder...}) {
      if (!feld->exists(a)) return;
      feld->Unload(a);
    }
}

}  // namespace

int frm_Kernbuch_Inneres::Anzahl_Bilder() {
  int n = 0;
  for (int i = 0; i < Medien_Anzahl; ++i)
    if (Medien_Liste[size_t(i)].Medien_Art == 0) ++n;
  return n;
}

void frm_Kernbuch_Inneres::Text_Umbrechen(plat::PictureBox* box, const QString& text) {
  const QString t = text + QStringLiteral(" ");
  box->setAutoRedraw(true);
  box->setBackColor(Zusatz_Hintergrundfarbe);
  box->setForeColor(Lexikon_Farbe3);
  box->Cls();
  qsizetype start = 1;
  qsizetype p = plat::InStr(t, QStringLiteral(" "));
  while (p > 0) {
    const QString stueck = plat::Mid(t, start, p - start);
    if (float(box->TextWidth(stueck) + box->CurrentX()) >= float(box->ScaleWidth())) {
      box->Print(QString());
      box->setHeight(box->TextHeight(QStringLiteral("I")) + box->CurrentY());
      box->Print(stueck.startsWith(QLatin1Char(' ')) ? stueck.mid(1) : stueck, false);
    } else {
      box->Print(stueck, false);
    }
    start = p;
    p = plat::InStr(p + 1, t, QStringLiteral(" "));
  }
  box->setHeight(box->TextHeight(QStringLiteral("I")) + box->CurrentY());
  box->setAutoRedraw(false);
}

void frm_Kernbuch_Inneres::Medienseite_Leeren() {
  plat::tryStep([&] { Entladen_ab_1(MC_Media_Symbol, MC_Media_Item); });
  plat::tryStep([&] { Entladen_ab_1(MC_pic_Vorschaubild); });
  plat::tryStep([&] { Entladen_ab_1(MC_Internet_Item); });
}

void frm_Kernbuch_Inneres::Medienseite_anzeigen() {
  const double s = Skalierung;
  const double tppx = plat::Screen::TwipsPerPixelX();
  const double tppy = plat::Screen::TwipsPerPixelY();
  auto schritt = [](const std::function<void()>& f, plat::CallSite wo = plat::CallSite::here()) {
    plat::tryStep(f, wo);
  };

  // Frame and header.
  schritt([&] {
    MC_Headline->setCaption(Headline->Caption());
    MC_Headline->setFontName(Headline->FontName());
    MC_Headline->setFontSize(Headline->FontSize());
    MC_Headline->Move(Headline->Left() / tppx, Headline->Top() / tppy, Headline->Width() / tppx,
                      Headline->Height() / tppy);
    MC_Headline->setBackColor(Seiten_Farbe);
  });
  schritt([&] {
    Medien_Container->Move(Lexikon_Seite->Left(), Medien_Container->Top(),
                           plat::Screen::Width() - Lexikon_Seite->Left());
    MC_Line1->setPoints(Line1->X1() / tppx, Line1->Y1() / tppy, Medien_Container->ScaleWidth(),
                        Line1->Y2() / tppy);
  });
  schritt([&] { Editor_Schliessen(); });
  schritt([&] {
    Zusatz_Container->hide();
    Lexikon_Seite->hide();
  });
  schritt([&] { Medien_Container->setBackColor(Seiten_Farbe); });
  schritt([&] { Medienseite_Leeren(); });
  schritt([&] {
    plat::PictureBox* pfeil = pic_Medienseite_schliessen;
    plat::tryStep([&] { pfeil->setPicture(Bitmap_Laden(QStringLiteral("pfeil_gml_her.bmp"))); });
    pfeil->Move(775 * s - Medien_Container->Left() / tppx, 146.09 * s - Medien_Container->Top() / tppy);
    pfeil->show();
  });

  // The page without pictures.
  const int spalten = Anzahl_Bilder() > 9 ? 3 : 2;
  const double w = (spalten == 3 ? plat::Int(54.68 * s) : plat::Int(70.31 * s)) + 2;
  const double spalten_Oben = MC_Line1->Y1() + 30 * s;
  const double hoehe = Medien_Container->ScaleHeight() - spalten_Oben;
  auto bilderspalte = [&] {
    MC_Bilder_Container->Move(MC_Headline->Left(), spalten_Oben,
                              spalten == 3 ? 1.1 * w * 2 + w + s : 1.1 * w + w + s, hoehe);
    MC_Bilder_Container->setBackColor(Seiten_Farbe);
  };
  schritt([&] {
    MC_pic_Vorschaubild(0)->setWidth(w);
    MC_pic_Vorschaubild(0)->setHeight(w);
  });
  schritt([&] {
    MC_Media_Item(0)->setTop(-MC_Media_Item(0)->Height());
    int k = 1;
    for (int i = 0; i < Medien_Anzahl; ++i) {
      const Medien_Eintrag& e = Medien_Liste[size_t(i)];
      if (e.Medien_Art == 0) continue;
      plat::PictureBox* symbol = MC_Media_Symbol.Load(k);
      plat::PictureBox* zeile = MC_Media_Item.Load(k);
      symbol->setPicture(Symbolbox(e.Medien_Art)->picture());
      Text_Umbrechen(zeile, e.Beschreibung);
      zeile->setTag(QString::number(i));
      zeile->Move(MC_Media_Item(0)->Left(), Unterkante(MC_Media_Item(k - 1)) + plat::Fix(4 * s));
      symbol->Move(MC_Media_Symbol(0)->Left(), zeile->Top() + plat::Fix(2 * s));
      symbol->show();
      zeile->show();
      ++k;
    }
  });
  schritt([&] {
    MC_Media_Container->setBackColor(Seiten_Farbe);
    MC_Media_Container->Move(230 * s, spalten_Oben, MC_Media_Container->Width(), hoehe);
    MC_Media_Container->show();
  });
  schritt([&] {
    bilderspalte();
    MC_Bilder_Container->hide();
  });
  schritt([&] {
    plat::PictureBox* suche = MC_Internet_Item(0);
    suche->setFontBold(false);
    suche->setFontItalic(true);
    Text_Umbrechen(suche, Headline->Caption() + QStringLiteral(" - Internetsuche"));
    suche->Move(0, 0);
  });
  schritt([&] {
    for (int i = 0, k = 1; i < Links_Anzahl; ++i, ++k) {
      plat::PictureBox* zeile = MC_Internet_Item.Load(k);
      plat::PictureBox* davor = MC_Internet_Item(k - 1);
      zeile->Move(davor->Left(), Unterkante(davor) + 4 * s);
      zeile->setFontBold(false);
      zeile->setFontItalic(false);
      Text_Umbrechen(zeile, Links_Liste[size_t(i)].Ueberschrift);
      zeile->show();
      zeile->setTag(QString::number(i));
    }
  });
  schritt([&] {
    MC_Internet_Container->Move(460 * s, spalten_Oben, MC_Internet_Container->Width(), hoehe);
    MC_Internet_Container->setBackColor(Seiten_Farbe);
  });
  schritt([&] {
    for (plat::Label* l : {MC_Label1.get(), MC_Label2.get(), MC_Label3.get()}) {
      l->setBackColor(Seiten_Farbe);
      l->setFontSize(8.5 * s);
      l->setTop(MC_Line1->Y1() + 12 * s);
    }
    MC_Label1->setLeft(MC_Bilder_Container->Left());
    MC_Label2->setLeft(MC_Media_Container->Left() + MC_Media_Symbol(0)->Left());
    MC_Label3->setLeft(MC_Internet_Container->Left());
  });
  schritt([&] {
    const double unten = Medien_Container->ScaleHeight() - 10 * s;
    const double x2 =
        (MC_Bilder_Container->Left() + MC_Bilder_Container->Width() + MC_Media_Container->Left()) / 2;
    MC_Line2->setPoints(x2, spalten_Oben, x2, unten);
    const double x3 =
        (MC_Media_Container->Left() + MC_Media_Container->Width() + MC_Internet_Container->Left()) / 2;
    MC_Line3->setPoints(x3, spalten_Oben, x3, unten);
  });
  schritt([&] {
    Medien_Container->show();
    Zusatz_Container->hide();
    Lexikon_Seite->hide();
  });

  // The pictures, slot by slot into the visible page.
  schritt([&] {
    bilderspalte();
    MC_Bilder_Container->Refresh();
    MC_Bilder_Container->setVisible(Anzahl_Bilder() >= 1);
  });
  int gezeigt = 0;
  if (!Keine_Vorschaubilder) schritt([&] { gezeigt = Medienseite_Bilder(w, spalten); });
  schritt([&] {
    bilderspalte();
    MC_Bilder_Container->setVisible(gezeigt >= 1);
  });
}

int frm_Kernbuch_Inneres::Medienseite_Bilder(double w, int spalten) {
  int k = 1;
  // Only entries 0 to 17 are looked at: at most 18 pictures, six rows of three.
  for (int i = 0; i < Medien_Anzahl && i <= 17; ++i) {
    const Medien_Eintrag& e = Medien_Liste[size_t(i)];
    if (e.Medien_Art != 0) continue;
    CD_Suche_abgebrochen = false;
    QString datei;
    plat::tryStep([&] { datei = Vorschaudatei(i); });
    // A cancelled disc prompt switched the previews off: no further file is read.
    if (Keine_Vorschaubilder) break;
    const bool geladen = Vorschau_Laden(datei);
    plat::PictureBox* slot = nullptr;
    plat::tryStep([&] { slot = MC_pic_Vorschaubild.Load(k); });
    if (!slot) continue;
    slot->Move(((k - 1) % spalten) * 1.1 * w,
               MC_pic_Vorschaubild(0)->Top() + plat::Fix(double(k - 1) / spalten) * 1.1 * w, w, w);
    slot->setTag(QString::number(i));
    // A preview that cannot be loaded leaves its slot empty.
    if (geladen) Vorschau_Malen(slot);
    slot->setToolTipText(e.Beschreibung);
    slot->show();
    ++k;
  }
  return k - 1;
}

void frm_Kernbuch_Inneres::pic_Medienseite_schliessen_Click() {
  Lexikon_Seite->show();
  Zusatz_Container->show();
  Medien_Container->hide();
  Editor_Schliessen();
  // The column shows pictures exactly when previews are on; otherwise the preview switch changed meanwhile.
  if (Bilder_Container->Visible() == Keine_Vorschaubilder) Zusatz_Container_anzeigen();
}
