// The selection box under the headword list: the word "Auswahl" and one icon
// per media kind of the edition, in its active form where the media filter in
// the box's Tag holds "1"; and the reset of the selection to all entries.
#include <array>

#include "mainwindow/core/Bitmap_Ordner.h"
#include "mainwindow/core/Kernbuch_Schalter.h"
#include "mainwindow/core/Lexikon_Bereiche.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Error.h"
#include "platform/core/Vb.h"
#include "platform/forms/Screen.h"
#include "shell/mod_Variablen.h"

namespace {

// The icon names of the seven criteria, in the order of Medienauswahl.
constexpr std::array<const char*, 7> Icon_Namen{"bild",       "sound",        "video",  "3D",
                                                "zusatztext", "internetlink", "aktuell"};

int Pixel(double v) { return int(plat::Round(v)); }

}  // namespace

void frm_Kernbuch_Inneres::Aktuelle_Auswahl_Anzeigen() {
  const double s = Skalierung;
  const bool woerterbuch = Woerterbuch_Bereich(Tag());
  plat::tryStep([&] { Trennlinie2->setVisible(!woerterbuch); });
  plat::tryStep([&] { Trennlinie3->setVisible(!woerterbuch); });
  plat::tryStep([&] {
    const double t = plat::Screen::TwipsPerPixelY();
    Aktuelle_Auswahl->setTop((565.62 * s * t - (Menubalken->Top() + Menubalken->Height())) / t);
  });
  plat::tryStep([&] { Aktuelle_Auswahl->setLeft(15.6 * s); });
  plat::PictureBox* box = Aktuelle_Auswahl;
  plat::tryStep([&] { box->setAutoRedraw(true); });
  plat::tryStep([&] { box->setBackColor(Lexikon_Farbe1); });
  plat::tryStep([&] { box->Cls(); });
  plat::tryStep([&] { box->setFontSize(8.25 * s); });
  plat::tryStep([&] { box->setFontBold(false); });
  plat::tryStep([&] { box->setForeColor(0); });
  plat::tryStep([&] { box->Print(QStringLiteral("Auswahl")); });

  const QString kriterien = box->Tag();
  int n = 0;
  for (qsizetype i = 1; i <= plat::Len(kriterien) && i <= qsizetype(Icon_Namen.size()); ++i) {
    if (!Medienauswahl[size_t(i - 1)]) continue;
    ++n;
    const QString name = QStringLiteral("auswahl_") + QLatin1String(Icon_Namen[size_t(i - 1)]);
    const bool aktiv = plat::Val(plat::Mid(kriterien, i, 1)) == 1;
    plat::tryStep([&] { pic_Auswahl_Maske->setPicture(Bitmap_Laden(name + QStringLiteral("_m.bmp"))); });
    plat::tryStep([&] {
      pic_Auswahl->setPicture(
          Bitmap_Laden(name + (aktiv ? QStringLiteral("_a.bmp") : QStringLiteral("_b.bmp"))));
    });
    const double wort = box->TextWidth(QStringLiteral("Auswahl"));
    // The mask clears the icon's shape, the icon is then ORed into it.
    plat::tryStep([&] {
      plat::PictureBox* maske = pic_Auswahl_Maske;
      const double breite = maske->Width();
      plat::BitBlt(box->canvas(), Pixel((1.56 * s + breite) * n + wort), Pixel(1.5 * s), Pixel(breite),
                   Pixel(maske->Height()), maske->picture(), 0, 0, plat::SRCAND);
    });
    plat::tryStep([&] {
      plat::PictureBox* icon = pic_Auswahl;
      const double breite = icon->Width();
      plat::BitBlt(box->canvas(), Pixel((1.56 * s + breite) * n + wort), Pixel(1.5 * s), Pixel(breite),
                   Pixel(icon->Height()), icon->picture(), 0, 0, plat::SRCPAINT);
    });
  }
  plat::tryStep([&] { box->setAutoRedraw(false); });
}

void frm_Kernbuch_Inneres::Alle_Artikel_in_Druckwortliste() {
  // The same rows in the same order as opening the section gives.
  if (const Lexikon_Bereich* bereich = Lexikon_Bereich_zu(Tag()))
    RS_Auswahl = DB_Lexikon->OpenRecordset(Druckwort_Abfrage(*bereich), plat::dbOpenDynaset);
  Suchbegriff1 = Kein_Suchbegriff;
  Suchbegriff2 = Kein_Suchbegriff;
  Aktuelle_Auswahl->setTag(QStringLiteral("0000000"));
  Aktuelle_Auswahl_Anzeigen();
  Liste_Refresh();
  Listen_Container->setVisible(true);
  Ohne_Verlauf ohne;
  Liste_Click(0);
}
