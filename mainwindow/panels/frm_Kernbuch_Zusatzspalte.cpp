// The extra column beside the article: outline, preview pictures and picture
// boxes, up to five rows of other media, the web-search row and up to four
// links, and the further actions. Zusatz_Container_anzeigen rebuilds it from
// scratch after every change of the article shown; every step runs with
// errors ignored, so a missing record, field or bitmap only leaves its
// section out. The column is built hidden and shown at once; the two preview
// pictures are painted into the visible column.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Medien_Pfade.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

double Unterkante(const plat::Control* c) { return c->Top() + c->Height(); }

// The height of a section of text rows that ends with row c: the row's bottom
// as it lies in pixels, so that the section shows the row whole, descenders
// included, wherever its own top falls.
double Abschnittshoehe(const plat::Control* c) {
  return plat::fromPixelsY(c->geometry().bottom() + 1, plat::containerScaleMode(c));
}

void Knopfbilder(plat::PictureButton* b, const QString& normal, const QString& gezeigt) {
  b->setPicture(Bitmap_Laden(normal));
  b->setHoverPicture(Bitmap_Laden(gezeigt));
}

// A heading with the pictures of its state: "_a"/"_b" when it opens the media page, "_n" otherwise.
void Kopfbilder(plat::PictureButton* b, const QString& stamm) {
  if (b->Tag() == QLatin1String("1"))
    Knopfbilder(b, stamm + QStringLiteral("_a.bmp"), stamm + QStringLiteral("_b.bmp"));
  else
    Knopfbilder(b, stamm + QStringLiteral("_n.bmp"), stamm + QStringLiteral("_n.bmp"));
}

}  // namespace

void frm_Kernbuch_Inneres::Zusatzzeile_Zeichnen(plat::PictureBox* zeile, const QString& text) {
  zeile->setAutoRedraw(true);
  zeile->setBackColor(Zusatz_Hintergrundfarbe);
  zeile->setForeColor(Lexikon_Farbe3);
  zeile->Cls();
  zeile->Print(Text_Kuerzen(text, zeile));
  zeile->setAutoRedraw(false);
}

plat::PictureBox* frm_Kernbuch_Inneres::Symbolbox(int Medien_Art) {
  switch (Medien_Art) {
    case 1:
      return Wave_Klang;
    case 2:
      return MP3_Klang;
    case 3:
      return Video;
    case 4:
      return Artikel;
    case 5:
      return Objekt_3D;
    case 6:
      return Dia;
    default:
      return Notiz;
  }
}

QString frm_Kernbuch_Inneres::Vorschaudatei(int i) {
  const Medien_Eintrag& e = Medien_Liste[size_t(i)];
  QString wurzel = App_Pfad;
  if (e.CD != QLatin1String("HDD:")) {
    // The preview files of every disc lie on disc 0.
    Medium_Suchen(QStringLiteral("CD0:"));
    if (CD_Suche_abgebrochen) return QString();
    wurzel = Medien_Pfad;
  }
  // The name comes from the database: it may not leave the pictures' folder.
  if (!Dateiname_zulaessig(e.Dateiname))
    throw plat::Error(QStringLiteral("Der Dateiname „%1“ ist nicht zulässig.").arg(e.Dateiname), 52);
  return Pfad_Bereinigen(wurzel + Ordner_Bilder + QStringLiteral("vor_") + e.Dateiname);
}

bool frm_Kernbuch_Inneres::Vorschau_Laden(const QString& datei) {
  plat::PictureBox* puffer = Media(0);
  puffer->setPicture(plat::Picture());
  if (datei.isEmpty()) return false;
  return plat::tryStep([&] { puffer->setPicture(plat::loadPicture(datei)); });
}

void frm_Kernbuch_Inneres::Vorschau_Malen(plat::PictureBox* box) {
  const plat::Picture& bild = Media(0)->picture();
  const double w = bild.width(), h = bild.height();
  const double seite = w > h ? h : w;
  box->setAutoRedraw(true);
  box->PaintPicture(bild, 0, 0, box->ScaleWidth(), box->ScaleHeight(), (w - seite) / 2, (h - seite) / 2,
                    seite, seite);
  box->setAutoRedraw(false);
}

void frm_Kernbuch_Inneres::Zusatz_Container_anzeigen() {
  const double s = Skalierung;
  const double tppx = plat::Screen::TwipsPerPixelX();
  const double tppy = plat::Screen::TwipsPerPixelY();
  const QVariant artikel_ID = [] {
    QVariant id;
    plat::tryStep([&] { id = RS_Artikel->Field(QStringLiteral("ID")); });
    return id;
  }();
  double y = 0;
  int P = 0;  // pictures of the article (all counted)
  int R = 0;  // media rows placed
  int Q = 0;  // further-action rows placed

  // Preparation; the column stays hidden until it is complete.
  plat::tryStep([&] {
    Zusatz_Hintergrundfarbe = Seiten_Farbe;
    Zusatz_Container->setBackColor(Zusatz_Hintergrundfarbe);
  });
  plat::tryStep([&] { y = (149 * s * tppy - Zusatz_Container->Top()) / tppy + 3 * s; });
  plat::tryStep([&] { Medien_Laden(); });
  plat::tryStep([&] { Links_Laden(); });
  plat::tryStep([&] {
    Zusatz_Container->hide();
    Medien_Container->hide();
  });

  // The outline, cut at its last title.
  plat::tryStep([&] {
    RS_Gliederung->FindFirst(QStringLiteral("Artikel_ID=?"), {artikel_ID});
    btn_Gliederung->Move(0, y);
    if (RS_Gliederung->NoMatch()) {
      btn_Gliederung->hide();
      Gliederung_Container->hide();
      return;
    }
    btn_Gliederung->show();
    int n = 0;
    for (int i = 0; i <= 7; ++i) {
      const QString punkt = plat::asText(RS_Gliederung->Field(QStringLiteral("punkt%1").arg(i + 1)));
      if (punkt.isEmpty()) break;
      Zusatzzeile_Zeichnen(Gliederung_Item(i), punkt);
      ++n;
    }
    // Without a first title the section has no rows.
    Gliederung_Container->Move(0, Unterkante(btn_Gliederung) + 3 * s, Gliederung_Container->Width(),
                               n > 0 ? Unterkante(Gliederung_Item(n - 1)) : 0);
    Gliederung_Container->setBackColor(Zusatz_Hintergrundfarbe);
    Gliederung_Container->show();
    y = Unterkante(Gliederung_Container) + 15 * s;
  });

  // Two preview pictures, five picture boxes, then "weitere...".
  plat::tryStep([&] {
    btn_Medien->setTop(y);
    Knopfbilder(btn_Medien, QStringLiteral("medien_n.bmp"), QStringLiteral("medien_n.bmp"));
    for (int k = 0; k <= 1; ++k) pic_Vorschaubild(k)->hide();
    for (int k = 0; k <= 4; ++k) Bilder_Kaestchen(k)->hide();
    Mehr_Bilder->hide();
    for (int i = 0; i < Medien_Anzahl && !Keine_Vorschaubilder; ++i) {
      const Medien_Eintrag& e = Medien_Liste[size_t(i)];
      if (e.Medien_Art != 0) continue;
      if (P <= 1) {
        plat::PictureBox* v = pic_Vorschaubild(P);
        v->setPicture(plat::Picture());
        v->setAutoRedraw(true);
        v->Cls();
        v->setAutoRedraw(false);
        v->setTag(QString::number(i));
        v->setToolTipText(e.Beschreibung);
        v->show();
      } else if (P <= 6) {
        plat::PictureBox* b = Bilder_Kaestchen(P - 2);
        b->setTag(QString::number(i));
        b->setToolTipText(e.Beschreibung);
        b->show();
      } else {
        Mehr_Bilder->Move(pic_Vorschaubild(1)->Left(), Bilder_Kaestchen(0)->Top() - 1);
        Mehr_Bilder->show();
      }
      ++P;
    }
    if (P == 0) {
      Bilder_Container->hide();
      return;
    }
    Bilder_Container->Move(0, Unterkante(btn_Medien) + 3 * s, Bilder_Container->Width(),
                           P <= 2 ? Unterkante(pic_Vorschaubild(0)) : Unterkante(Bilder_Kaestchen(0)));
    Bilder_Container->setBackColor(Zusatz_Hintergrundfarbe);
    Bilder_Container->show();
    y = Unterkante(Bilder_Container) + 15 * s;
  });

  // Up to five rows of the other media.
  plat::tryStep([&] {
    for (int k = 0; k <= 4; ++k) {
      Media_Symbol(k)->hide();
      Media_Item(k)->hide();
    }
    for (int i = 0; i < Medien_Anzahl && R < 5; ++i) {
      const Medien_Eintrag& e = Medien_Liste[size_t(i)];
      if (e.Medien_Art == 0) continue;
      Media_Symbol(R)->setPicture(Symbolbox(e.Medien_Art)->picture());
      Zusatzzeile_Zeichnen(Media_Item(R), e.Beschreibung);
      Media_Item(R)->setTag(QString::number(i));
      Media_Symbol(R)->show();
      Media_Item(R)->show();
      ++R;
    }
  });

  // The media heading; "1" when the column leaves media out.
  plat::tryStep([&] {
    btn_Medien->setTag(QStringLiteral("0"));
    const int X = Medien_Anzahl - P;
    auto platzieren = [&] {
      btn_Medien->setLeft((643.75 * s * tppx - Zusatz_Container->Left()) / tppx);
      btn_Medien->show();
    };
    if (R == 0 && P == 0) {
      btn_Medien->hide();
      Media_Container->hide();
    } else if (R == 0) {
      platzieren();
      Media_Container->setTop(Unterkante(Bilder_Container) + 3 * s);
      Media_Container->hide();
      y = Unterkante(Bilder_Container) + 15 * s;
      if (P > 2) btn_Medien->setTag(QStringLiteral("1"));
    } else {
      Media_Container->setBackColor(Zusatz_Hintergrundfarbe);
      Media_Container->setHeight(Unterkante(Media_Item(R - 1)));
      platzieren();
      Media_Container->setTop(P >= 1 ? Unterkante(Bilder_Container) + 3 * s : Unterkante(btn_Medien) + 3 * s);
      Media_Container->show();
      y = Unterkante(Media_Container) + 15 * s;
      if (X > 5 || P > 2) btn_Medien->setTag(QStringLiteral("1"));
    }
    Kopfbilder(btn_Medien, QStringLiteral("medien"));
  });

  // The web-search row and up to four links.
  plat::tryStep([&] {
    for (int k = 1; k <= 4; ++k) Internet_Item(k)->hide();
    plat::PictureBox* suche = Internet_Item(0);
    suche->setFontBold(false);
    suche->setFontItalic(true);
    Zusatzzeile_Zeichnen(suche, Headline->Caption() + QStringLiteral(" - Internetsuche"));
    suche->show();
    // The heading's height, which places the rows, is that of its pictures.
    btn_Internetlinks->setTag(QStringLiteral("0"));
    Kopfbilder(btn_Internetlinks, QStringLiteral("internetlinks"));
    for (int i = 0; i < Links_Anzahl && i < 4; ++i) {
      plat::PictureBox* zeile = Internet_Item(i + 1);
      Zusatzzeile_Zeichnen(zeile, Links_Liste[size_t(i)].Ueberschrift);
      zeile->show();
      zeile->setTag(QString::number(i));
    }
    btn_Internetlinks->Move(0, y);
    Internet_Container->Move(0, Unterkante(btn_Internetlinks) + 3 * s, Internet_Container->Width(),
                             Abschnittshoehe(Internet_Item(std::min(Links_Anzahl, 4))));
    Internet_Container->setBackColor(Zusatz_Hintergrundfarbe);
    y = Unterkante(Internet_Container) + 15 * s;
    if (Links_Anzahl > 4) btn_Internetlinks->setTag(QStringLiteral("1"));
    Kopfbilder(btn_Internetlinks, QStringLiteral("internetlinks"));
    btn_Internetlinks->show();
    Internet_Container->show();
  });

  // The further actions, cut at the last row placed.
  auto aktion = [&](const QString& text, const QString& tag) {
    plat::PictureBox* zeile = Sonstiges_Item(Q);
    Zusatzzeile_Zeichnen(zeile, text);
    zeile->show();
    zeile->setTag(tag);
    ++Q;
  };
  plat::tryStep([&] {
    auto rs = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Artikel_Aktuell WHERE Artikel_ID=?;"),
                                        plat::dbOpenDynaset, {ID_Wert(Seite->Tag())});
    if (rs->Bof() && rs->Eof()) return;
    // A note that the table of notes lacks still gets its row, without text.
    QString text;
    plat::tryStep([&] {
      const double aktuell_ID = plat::Val(plat::asText(rs->Field(QStringLiteral("Aktuell_ID"))));
      auto note = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Aktuell WHERE ID=?;"),
                                            plat::dbOpenDynaset, {aktuell_ID});
      text = QStringLiteral("Aktuell - ") + plat::asText(note->Field(QStringLiteral("Datumtext")));
    });
    aktion(text, QStringLiteral("Aktuelles"));
  });
  plat::tryStep([&] { aktion(QStringLiteral("Für Referat vormerken"), QStringLiteral("Vormerken")); });
  plat::tryStep([&] { aktion(QStringLiteral("Artikel versenden"), QStringLiteral("Versenden")); });
  plat::tryStep([&] {
    QString sql = QStringLiteral(
        "SELECT * FROM Memos WHERE NOT Lexikon = 'Englischlex' AND NOT Lexikon = 'Fremdwortlex'");
    if (Tag() == QLatin1String("Englischlex"))
      sql = QStringLiteral("SELECT * FROM Memos WHERE Lexikon = 'Englischlex'");
    else if (Tag() == QLatin1String("Fremdwortlex"))
      sql = QStringLiteral("SELECT * FROM Memos WHERE Lexikon = 'Fremdwortlex'");
    RS_Memos = DB_Support->OpenRecordset(sql, plat::dbOpenDynaset);
    RS_Memos->FindFirst(QStringLiteral("Artikel_ID = ?"), {artikel_ID});
    if (!RS_Memos->NoMatch()) aktion(QStringLiteral("Notizen zum Artikel"), QStringLiteral("Memos"));
  });
  plat::tryStep([&] {
    btn_Sonstiges->Move(0, y);
    Sonstiges_Container->Move(Sonstiges_Container->Left(), Unterkante(btn_Sonstiges) + 3 * s,
                              Sonstiges_Container->Width(), Abschnittshoehe(Sonstiges_Item(Q - 1)));
    Sonstiges_Container->setBackColor(Zusatz_Hintergrundfarbe);
    btn_Sonstiges->show();
    Sonstiges_Container->show();
  });

  // Shown in one go.
  plat::tryStep([&] {
    Medien_Container->hide();
    Zusatz_Container->Refresh();
    Zusatz_Container->show();
  });

  // The two preview pictures, painted into the visible column.
  for (int k = 0; k < std::min(P, 2); ++k) {
    bool abgebrochen = false;
    plat::tryStep([&] {
      plat::PictureBox* v = pic_Vorschaubild(k);
      CD_Suche_abgebrochen = false;
      const QString datei = Vorschaudatei(int(plat::Val(v->Tag())));
      if (CD_Suche_abgebrochen) {
        abgebrochen = true;
        return;
      }
      // A preview that cannot be loaded leaves its box empty.
      if (Vorschau_Laden(datei)) Vorschau_Malen(v);
      v->show();
    });
    if (abgebrochen) {
      // The cancelled prompt switched the previews off: the column without pictures.
      Zusatz_Container_anzeigen();
      return;
    }
  }
}

void frm_Kernbuch_Inneres::btn_Medien_MouseDown() {
  if (btn_Medien->Tag() == QLatin1String("1")) Medienseite_anzeigen();
}

void frm_Kernbuch_Inneres::btn_Internetlinks_MouseDown() {
  if (btn_Internetlinks->Tag() == QLatin1String("1")) Medienseite_anzeigen();
}
