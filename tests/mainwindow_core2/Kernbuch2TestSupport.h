// Shared set-up for the tests of the main window's sections, list, page
// links, selection box, timers, menu actions, topic pages and search field:
// an installation with exactly the rows a test adds, started as the
// encyclopedia starts (folders, 800 x 600 screen, constants, databases,
// history), the fixed-width test font, and every window and shared global
// back to its start value after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "common/KernbuchFixture.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Installation.h"

namespace kernbuch2 {

inline frm_Kernbuch& K() { return frm_Kernbuch_(); }

// The rows of the headword list as (Tag, tooltip).
struct Zeile {
  QString tag;
  QString tooltip;
};

class KernbuchTest : public KernbuchFixture {
 protected:
  std::vector<Zeile> Zeilen() {
    std::vector<Zeile> z;
    for (int i = 0; i <= K().Listen_Items; ++i)
      z.push_back({K().Liste(i)->Tag(), K().Liste(i)->ToolTipText()});
    return z;
  }
  QString Zeilentag(int i) { return K().Liste(i)->Tag(); }

  // The IDs of the first rows of the selection, in its order.
  static QStringList Auswahl_IDs() {
    QStringList ids;
    auto& rs = *RS_Auswahl;
    if (rs.RecordCount() == 0) return ids;
    const int vorher = rs.AbsolutePosition();
    rs.MoveFirst();
    while (!rs.Eof()) {
      ids << QString::number(plat::asLong(rs.Field(QStringLiteral("ID"))));
      rs.MoveNext();
    }
    if (vorher >= 0) rs.setAbsolutePosition(vorher);
    return ids;
  }

  // The centre of the first drawn link region whose target is ziel, in page twips.
  static QPointF Linkpunkt(const QString& ziel) {
    for (int i = 0; i < Link_Anzahl; ++i) {
      const Link_Bereich& r = Link_Bereiche[size_t(i)];
      if (r.Ziel == ziel) return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
    }
    ADD_FAILURE() << "no link region for " << ziel.toStdString();
    return {-1000, -1000};
  }

  void Klick_auf_Link(const QString& ziel, int button = plat::vbLeftButton) {
    const QPointF p = Linkpunkt(ziel);
    K().Seite->fireMouseDown(button, 0, p.x(), p.y());
  }

  QStringList Fensternamen() const {
    QStringList n;
    for (const auto& r : fenster) n << r.window + QStringLiteral(".") + r.procedure;
    return n;
  }
};

// The colour of one pixel of a picture box's drawing.
inline QColor Pixel(plat::PictureBox* box, int x, int y) {
  return box->canvas().composited().pixelColor(x, y);
}

}  // namespace kernbuch2
