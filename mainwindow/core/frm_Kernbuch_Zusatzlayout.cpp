// The layout's fixed values of the extra column and the media page: the
// column's box, the horizontal extent of its sub-containers, the rows' and
// templates' geometry and fonts, the thumbnails and the bitmaps. The panels
// stack, fill and show them.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Vb.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Variablen.h"

using plat::Fix;

void frm_Kernbuch_Inneres::Layout_Zusatzspalte() {
  const double s = Skalierung;
  const double tppx = plat::Screen::TwipsPerPixelX();
  const double tppy = plat::Screen::TwipsPerPixelY();

  // The column from the menu bar down to the screen's foot; the media page shares its height.
  const double top = Menubalken->Top() + Menubalken->Height();
  const double left = 643.75 * s * tppx;
  Zusatz_Container->Move(left, top, Width() - left, plat::Screen::Height() - top);
  Zusatz_Container->setBackColor(Seiten_Farbe);
  Medien_Container->Move(Medien_Container->Left(), top, Medien_Container->Width(),
                         Zusatz_Container->Height());

  // The note "weitere..." in its persistent image.
  Mehr_Bilder->Move(Mehr_Bilder->Left(), Mehr_Bilder->Top(), 72 * s, 10 * s);
  Mehr_Bilder->setAutoRedraw(true);
  Mehr_Bilder->setBackColor(Seiten_Farbe);
  Mehr_Bilder->Cls();
  Mehr_Bilder->setForeColor(plat::rgb(192, 192, 192));
  Mehr_Bilder->setFontSize(7 * s);
  Mehr_Bilder->setCurrentX(0);
  Mehr_Bilder->setCurrentY(0);
  Mehr_Bilder->Print(QStringLiteral("weitere..."));
  Mehr_Bilder->setAutoRedraw(false);

  // Sub-containers over the column's full width (pixels).
  const double columnLeftPx = Zusatz_Container->Left() / tppx;
  const double fullWidth = Width() / tppx - 643.75 * s;
  for (plat::PictureBox* c :
       {Bilder_Container.get(), Media_Container.get(), Internet_Container.get(), Gliederung_Container.get()})
    c->Move(0, c->Top(), fullWidth);
  MC_Media_Container->setWidth(197 * s);
  MC_Internet_Container->setWidth(197 * s);

  // Outline heading at absolute y 153.125.
  const plat::Picture gliederung = Bitmap_Laden(QStringLiteral("gliederung.bmp"));
  btn_Gliederung->setPicture(gliederung);
  btn_Gliederung->setHoverPicture(gliederung);
  btn_Gliederung->Move(0, (153.125 * s * tppy - top) / tppy);

  // Thumbnails at absolute x 650 and 718.75.
  auto absX = [&](double x, plat::PictureBox* container) { return x * s - container->Left() - columnLeftPx; };
  const double thumb = Fix(62.5 * s);
  pic_Vorschaubild(0)->Move(absX(650, Bilder_Container), 0, thumb, thumb);
  pic_Vorschaubild(1)->Move(absX(718.75, Bilder_Container), 0, thumb, thumb);

  // The rows; each pass sets a row's font size first.
  const double fontSize = Design_Breite == 800 ? 8 * s : 7 * s;
  for (int k = 0; k <= 7; ++k) {
    plat::PictureBox* row = Gliederung_Item(k);
    row->setFontSize(fontSize);
    const double l = absX(650, Gliederung_Container);
    row->Move(l, Fix(12 * s) * k, Gliederung_Container->Width() - l, Fix(12 * s));
  }
  const plat::Picture kaestchen = Bitmap_Laden(QStringLiteral("bilder_kaestchen.bmp"));
  for (int k = 0; k <= 4; ++k) {
    plat::PictureBox* item = Media_Item(k);
    item->setFontSize(fontSize);
    item->setHeight(12 * s);
    const double h = Media_Item(0)->Height();
    const double l = absX(660.93, Media_Container);
    item->Move(l, Fix(k * h) + 1.56 * s, Media_Container->Width() - l, 12 * s);
    Media_Symbol(k)->Move(absX(650, Media_Container), item->Top() + 1.56 * s);
    plat::PictureBox* link = Internet_Item(k);
    link->setFontSize(fontSize);
    const double ll = absX(650, Internet_Container);
    link->Move(ll, Fix(k * h) + 1.56 * s, Internet_Container->Width() - ll, 12 * s);
    plat::PictureBox* box = Bilder_Kaestchen(k);
    box->setPicture(kaestchen);
    box->Move(pic_Vorschaubild(0)->Left() + 11.71 * s * k,
              pic_Vorschaubild(0)->Top() + pic_Vorschaubild(0)->Height() + 3.9 * s);
  }
  const double h = Media_Item(0)->Height();
  const double actionX = Design_Breite == 800 ? 653 : 650;
  for (int k = 0; k <= 3; ++k) {
    plat::PictureBox* row = Sonstiges_Item(k);
    row->setFontSize(fontSize);
    const double l = absX(actionX, Sonstiges_Container);
    row->Move(l, Fix(k * h) + 1.56 * s, Sonstiges_Container->Width() - l, 12 * s);
  }

  // Templates of the media page's rows, 7 x s in both designs.
  MC_pic_Vorschaubild(0)->setTop(0);
  plat::PictureBox* mcItem = MC_Media_Item(0);
  mcItem->setFontSize(7 * s);
  mcItem->Move((660.93 - 643.75) * s, mcItem->Top(), 170 * s, 12 * s);
  plat::PictureBox* mcLink = MC_Internet_Item(0);
  mcLink->setFontSize(7 * s);
  mcLink->Move(mcLink->Left(), mcLink->Top(), 180 * s, 12 * s);
  MC_Media_Symbol(0)->setLeft((650 - 643.75) * s);

  // Heading of the further actions.
  const plat::Picture sonstiges = Bitmap_Laden(QStringLiteral("sonstiges.bmp"));
  btn_Sonstiges->setPicture(sonstiges);
  btn_Sonstiges->setHoverPicture(sonstiges);
  btn_Sonstiges->setLeft(0);
}
