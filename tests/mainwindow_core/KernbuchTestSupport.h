// Shared set-up of the main window tests: an installation with exactly the
// rows a test adds, started as the encyclopedia starts (folders, screen,
// constants, databases, history) on a screen of a chosen size, the
// fixed-width test font, calls into other windows recorded, the window's
// timers held so that tests drive them by their handlers, and every window
// and shared global back to its start value after each test. Helpers read
// the list rows, the open menu, the selection and the page's link regions.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "common/KernbuchFixture.h"
#include "mainwindow/core/Kernbuch_Zugang.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/draw/TextMetrics.h"
#include "platform/forms/Forms.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Paths.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"
#include "tools/builder/Installation.h"

namespace kb {

inline frm_Kernbuch_Inneres& K() { return Kernbuch_Inneres(); }

// A widget's top-left corner in pixels of the main window.
inline QPoint Platz(QWidget* w) { return w->mapTo(K().window(), QPoint(0, 0)); }

// The colour of one pixel of a picture box's drawing.
inline QColor Pixel(plat::PictureBox* box, int x, int y) {
  return box->canvas().composited().pixelColor(x, y);
}

// A row of the headword list as (Tag, tooltip).
struct Zeile {
  QString tag;
  QString tooltip;
};

class KernbuchTest : public KernbuchFixture {
 protected:
  // Whether Starten() stops the main window's timers after its load, so that
  // only the test's calls of their handlers make them tick.
  bool timer_halten = true;

  void Starten(bool laden = true) {
    KernbuchFixture::Starten(laden);
    if (laden && timer_halten) {
      K().Timer1->setEnabled(false);
      K().Timer2->setEnabled(false);
    }
  }

  // n headwords "Wort 01" ... in the section column; returns their IDs in list order.
  std::vector<qint64> Woerter(int n, const QString& spalte = QStringLiteral("kernbuch"),
                              const QString& stamm = QStringLiteral("Wort")) {
    std::vector<qint64> ids;
    for (int i = 1; i <= n; ++i) {
      tools::Headword h;
      h.druckwort = QStringLiteral("%1 %2").arg(stamm).arg(i, 2, 10, QLatin1Char('0'));
      h.sections = {spalte};
      h.artikel = QStringLiteral("Artikel über %1.").arg(h.druckwort);
      ids.push_back(b.addHeadword(h));
    }
    return ids;
  }

  static QString Id(qint64 id) { return QString::number(id); }

  // The headword list's rows.
  static QStringList Zeilentags() {
    QStringList t;
    for (int i = 0; i <= K().Listen_Items; ++i) t << K().Liste(i)->Tag();
    return t;
  }
  static std::vector<Zeile> Listenzeilen() {
    std::vector<Zeile> z;
    for (int i = 0; i <= K().Listen_Items; ++i)
      z.push_back({K().Liste(i)->Tag(), K().Liste(i)->ToolTipText()});
    return z;
  }
  static QString Zeilentag(int i) { return K().Liste(i)->Tag(); }

  // The IDs of the selection's rows, in its order; its current row stays.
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

  // The open pop-up menu's row texts, and a press on its row r.
  static QStringList Menuzeilen() {
    QStringList rows;
    for (int i = 0; i <= K().Submenu_letzte_Zeile; ++i) rows << K().Submenu_Texte[size_t(i)];
    return rows;
  }
  static void Menuzeile_druecken(int r, int knopf = plat::vbLeftButton) {
    K().Submenu->fireMouseDown(knopf, 0, 5, (r + 0.5) * Submenu_Zeilenhoehe);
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
  static void Klick_auf_Link(const QString& ziel, int button = plat::vbLeftButton) {
    const QPointF p = Linkpunkt(ziel);
    K().Seite->fireMouseDown(button, 0, p.x(), p.y());
  }

  // The recorded calls into other windows as "window.procedure".
  QStringList Fensternamen() const {
    QStringList n;
    for (const auto& r : fenster) n << r.window + QStringLiteral(".") + r.procedure;
    return n;
  }
};

}  // namespace kb
