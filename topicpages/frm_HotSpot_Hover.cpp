// The pointer over the page picture: the move records the position (and
// retires a pop-up); Timer1's check shows the hover pictures of the hotspot
// under it and sets the pointer.
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Picture.h"
#include "shell/mod_Variablen.h"
#include "topicpages/Medienwurzel.h"
#include "topicpages/frm_HotSpot.h"

using plat::InStr;
using plat::Len;
using plat::Mid;

namespace {
constexpr int Hover_Bilder = 4;  // pictures per hotspot
}

void frm_HotSpot::HotSpot_Pic_MouseMove(int Button, int, double X, double Y) {
  Mausposition = {float(X + Panorama_Versatz), float(Y)};
  if (!PopUp_Container->Tag().isEmpty()) {
    PopUp_Container->setTag(QString());
    return;
  }
  if (Button == 0 && PopUp_Container->Visible()) PopUp_Container->setVisible(false);
}

void frm_HotSpot::Hover_Zuruecksetzen() {
  HotSpot_Pic->setMousePointer(plat::vbArrow);
  for (int i = 0; i < 8; ++i) {
    plat::PictureBox* p = HotSpot_MM_Pic(i);
    p->setVisible(false);
    p->setTag(QStringLiteral("-999"));
  }
  MM_Pic_Anzahl = 0;
}

void frm_HotSpot::Hover_Pruefen() {
  Timer1->setEnabled(false);
  // A bad tag or picture ends this hotspot's pictures quietly; the check runs on.
  plat::tryStep([this] {
    const int h = Hotspot_Treffer(plat::CLng(Mausposition.x), plat::CLng(Mausposition.y));
    if (h == -1) return Hover_Zuruecksetzen();
    plat::PictureBox* Erstes = HotSpot_MM_Pic(0);
    const bool Neu = plat::Val(Erstes->Tag()) != h;
    if (Neu) Hover_Zuruecksetzen();
    RS_Hotspot_Seite->setAbsolutePosition(plat::CLng(Hotspots[size_t(h)].Satzposition));
    if (!plat::asText(RS_Hotspot_Seite->Field(QStringLiteral("MouseClk"))).isEmpty())
      HotSpot_Pic->setMousePointer(plat::vbArrowQuestion);
    const QString m = plat::asText(RS_Hotspot_Seite->Field(QStringLiteral("MouseMov")));
    if (!Neu || m.isEmpty()) return;
    // The hotspot counts as shown from here on: a cancelled disc prompt or a
    // picture that fails is not tried again at every tick.
    Erstes->setTag(QString::number(h));
    if (!m.startsWith(QLatin1String("<PIC"))) return;
    qsizetype u = 1;
    while (u < Len(m)) {
      const qsizetype p = InStr(u + 1, m, QStringLiteral(">"));
      if (p == 0) return;
      const QString Tag = Mid(m, u, p - u + 1);
      u = p + 1;
      const QString Ort = Mid(Tag, 6, 4);
      if (Ort == QLatin1String("HDD:") && MM_Pic_Anzahl >= Hover_Bilder) return;
      const auto Wurzel = Medienwurzel(Ort);
      if (!Wurzel || MM_Pic_Anzahl >= Hover_Bilder) return;
      const qsizetype k1 = InStr(10, Tag, QStringLiteral(","));
      const qsizetype k2 = k1 ? InStr(k1 + 1, Tag, QStringLiteral(",")) : 0;
      if (k2 == 0) return;
      plat::PictureBox* Bild = HotSpot_MM_Pic(MM_Pic_Anzahl);
      Bild->setAutoSize(true);
      Bild->setPicture(plat::loadPicture(Mediendatei_Pfad(*Wurzel, Ordner_Hotspot, Mid(Tag, 10, k1 - 10))));
      Bild->setAutoSize(false);
      // The picture's two bottom rows are cut off.
      Bild->setHeight(Bild->Height() - 2);
      Bild->Move(plat::Val(Mid(Tag, k1 + 1, k2 - k1 - 1)) + 1, plat::Val(Mid(Tag, k2 + 1)) + 1);
      Bild->setTag(QString::number(h));
      Bild->ZOrder(0);
      Bild->setVisible(true);
      ++MM_Pic_Anzahl;
    }
  });
  if (isLoaded()) Timer1->setEnabled(true);
}
