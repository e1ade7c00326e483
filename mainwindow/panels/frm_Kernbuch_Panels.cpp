// The panels' events and design values: the extra column's headings and rows,
// its hide and show icons, the media page, the floating media windows' parts,
// the edit bar and the editor.
#include <QImage>
#include <QPainter>

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Vb.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"

namespace {

// The memo symbol of the design: a sheet with a folded corner and three text
// lines, on the page colour, as wide and high as the other kind symbols.
plat::Picture Notiz_Symbol() {
  const int seite = std::max(10, plat::CInt(10 * Skalierung));
  QImage bild(seite, seite, QImage::Format_RGB32);
  bild.fill(QColor(255, 255, 247));
  QPainter p(&bild);
  const QColor tinte(60, 76, 188);
  const double e = seite - 1, k = seite * 0.3;
  const QPointF blatt[] = {{1, 0}, {e - k, 0}, {e, k}, {e, e}, {1, e}};
  p.setPen(tinte);
  p.setBrush(QColor(255, 255, 255));
  p.drawPolygon(blatt, 5);
  p.drawLine(QPointF(e - k, 0), QPointF(e - k, k));
  p.drawLine(QPointF(e - k, k), QPointF(e, k));
  for (int z = 1; z <= 3; ++z) {
    const double y = k + z * (e - k) / 4;
    p.drawLine(QPointF(3, y), QPointF(e - 2, y));
  }
  p.end();
  return plat::Picture(bild);
}

}  // namespace

void frm_Kernbuch_Inneres::Design_Panels() {
  Medien_Anzahl = 0;
  Links_Anzahl = 0;
  Medienfenster_Ziehen = false;
  Ziehpunkt_X = 0;
  Ziehpunkt_Y = 0;
  Ziehen_Zaehler = 0;
  Notiz->setPicture(Notiz_Symbol());
  // Previews and the media page's rows measure in pixels; the rows print in Arial.
  for (int k : pic_Vorschaubild.indices()) pic_Vorschaubild(k)->setScaleMode(plat::ScaleMode::Pixels);
  for (plat::PictureBox* p : {MC_pic_Vorschaubild(0), MC_Media_Item(0), MC_Internet_Item(0)}) {
    p->setScaleMode(plat::ScaleMode::Pixels);
    p->setBorderStyle(0);
    p->setFontName(QStringLiteral("Arial"));
    p->setMousePointer(plat::vbArrowQuestion);
  }
  MC_Media_Symbol(0)->setAutoSize(true);
  MC_Media_Symbol(0)->setMousePointer(plat::vbArrowQuestion);
  // The column headings take the width of their captions at every font size.
  for (plat::Label* l : {MC_Label1.get(), MC_Label2.get(), MC_Label3.get()}) l->setAutoSize(true);
  MC_Headline->setAutoSize(true);
  MC_Headline->setUseMnemonic(false);
  for (plat::LineControl* l : {MC_Line1.get(), MC_Line2.get(), MC_Line3.get()})
    l->setBorderColor(plat::rgb(192, 192, 192));
  for (plat::Label* l : {Link_Titel.get(), Link_Info.get(), URL_Info.get()}) l->setUseMnemonic(false);
  // Every key is let through to the editor.
  TXC1->onBeforeKey = [](int, int, const QString&, bool& handle) { handle = true; };
}

void frm_Kernbuch_Inneres::Panels_Binden() {
  // The editor's change marks unsaved changes.
  TXC1.Change = [this] { TXC1_Change(); };
  // Extra column headings, hide and show icons, media page close arrow.
  btn_Medien.MouseDown = [this](int, int, double, double) { btn_Medien_MouseDown(); };
  btn_Internetlinks.MouseDown = [this](int, int, double, double) { btn_Internetlinks_MouseDown(); };
  Zusatzcontainer_Ausblenden.Click = [this] { Zusatzcontainer_Ausblenden_Click(); };
  Zusatzcontainer_Einblenden.Click = [this] { Zusatzcontainer_Einblenden_Click(); };
  pic_Medienseite_schliessen.Click = [this] { pic_Medienseite_schliessen_Click(); };

  // Media and link items of both panels; a kind symbol acts for its row.
  pic_Vorschaubild.Click = [this](int i) { pic_Vorschaubild_Click(i); };
  Bilder_Kaestchen.Click = [this](int i) { Bilder_Kaestchen_Click(i); };
  MC_pic_Vorschaubild.Click = [this](int i) { MC_pic_Vorschaubild_Click(i); };
  Media_Item.Click = [this](int i) { Media_Item_Click(i); };
  Media_Symbol.Click = [this](int i) { Media_Item_Click(i); };
  MC_Media_Item.Click = [this](int i) { MC_Media_Item_Click(i); };
  MC_Media_Symbol.Click = [this](int i) { MC_Media_Item_Click(i); };
  Internet_Item.Click = [this](int i) { Internet_Item_Click(i); };
  MC_Internet_Item.Click = [this](int i) { MC_Internet_Item_Click(i); };
  Internet_Item.MouseMove = [this](int i, int b, int s, double x, double y) {
    Internet_Item_MouseMove(i, b, s, x, y);
  };
  MC_Internet_Item.MouseMove = [this](int i, int b, int s, double x, double y) {
    MC_Internet_Item_MouseMove(i, b, s, x, y);
  };
  Sonstiges_Item.Click = [this](int i) { Sonstiges_Item_Click(i); };

  // Floating media windows.
  Bild.Click = [this](int i) { Bild_Click(i); };
  btn_Media_Play.MouseDown = [this](int i, int, int, double, double) { btn_Media_Play_MouseDown(i); };
  btn_Media_Pause.MouseDown = [this](int i, int, int, double, double) { btn_Media_Pause_MouseDown(i); };
  btn_Media_Stop.MouseDown = [this](int i, int, int, double, double) { btn_Media_Stop_MouseDown(i); };
  btn_Medium_schliessen.MouseDown = [this](int i, int, int, double, double) {
    btn_Medium_schliessen_MouseDown(i);
  };
  btn_Medium_kopieren.MouseDown = [this](int i, int, int, double, double) {
    btn_Medium_kopieren_MouseDown(i);
  };
  Media_Titel.MouseDown = [this](int i, int b, int s, double x, double y) {
    Media_Titel_MouseDown(i, b, s, x, y);
  };
  Media_Titel.MouseMove = [this](int i, int b, int s, double x, double y) {
    Media_Titel_MouseMove(i, b, s, x, y);
  };
  Media_Titel.MouseUp = [this](int i, int b, int s, double x, double y) {
    Media_Titel_MouseUp(i, b, s, x, y);
  };

  // The edit bar; the format buttons act on the editor's selection.
  auto format = [this](std::function<void(plat::TextEditor&)> f) {
    return [this, f](int, int, double, double) { Editor_Format(f); };
  };
  btn_AB_Normal.MouseDown = format([](plat::TextEditor& e) {
    e.setSelBold(false);
    e.setSelItalic(false);
    e.setSelUnderline(false);
  });
  btn_AB_Fett.MouseDown = format([](plat::TextEditor& e) { e.setSelBold(true); });
  btn_AB_Kursiv.MouseDown = format([](plat::TextEditor& e) { e.setSelItalic(true); });
  btn_AB_Unterstrichen.MouseDown = format([](plat::TextEditor& e) { e.setSelUnderline(true); });
  btn_AB_Groesser.MouseDown = [this](int, int, double, double) { btn_AB_Groesse(1); };
  btn_AB_Kleiner.MouseDown = [this](int, int, double, double) { btn_AB_Groesse(-1); };
  btn_AB_Kopieren.MouseDown = [this](int, int, double, double) { btn_AB_Kopieren_MouseDown(); };
  btn_AB_Drucken.MouseDown = [this](int, int, double, double) { Aufrufe.Drucken_Zeigen(this); };
  btn_AB_Speichern.MouseDown = [this](int, int, double, double) { Aufrufe.Speichern_Zeigen(this); };
  btn_Farbe.MouseDown = [this](int i, int, int, double, double) { btn_Farbe_MouseDown(i); };
  btn_AB_Schliessen.MouseDown = [this](int, int, double, double) { Editor_Schliessen(); };
}
