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

#include "mainwindow/core/LaterWindows.h"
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

class KernbuchTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString folder = temp.filePath(QStringLiteral("inst"));
  tools::InstallationBuilder b{folder, tools::Content::SettingsOnly};
  // Every request for a window of a later subsystem, in order.
  QList<mainwindow::WindowRequest> fenster;
  // What the hook answers (whether the window "was there").
  bool fenster_da = true;

  void SetUp() override {
    plat::TextMetrics::useTestFont(true);
    plat::Screen::setSizeForTests(800, 600);
    plat::Screen::setDpiForTests(96);
    mainwindow::laterWindowHook = [this](const mainwindow::WindowRequest& r) {
      fenster.append(r);
      return fenster_da;
    };
  }

  void TearDown() override {
    plat::ReleaseCapture();
    plat::Form::discardAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::resetEndForTests();
    plat::Screen::setMousePointer(plat::vbDefault);
    mainwindow::laterWindowHook = nullptr;
    Globale_Zuruecksetzen();
    plat::setAppPath(QString());
    plat::Screen::setSizeForTests(0, 0);
    plat::Screen::setDpiForTests(0);
    plat::TextMetrics::useTestFont(false);
  }

  // The installation is written and the program's start steps run; the main
  // window is loaded (its load opens the general encyclopedia).
  void Starten(bool laden = true) {
    b.build();
    plat::setAppPath(folder);
    Pfade_Setzen();
    ASSERT_TRUE(Aufloesung_Pruefen());
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    if (laden) K().Load();
  }

  // Opens a section as the menus do.
  void Bereich(const QString& schluessel) {
    K().setTag(schluessel);
    K().Neues_Buch();
  }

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

  static void Globale_Zuruecksetzen() {
    RS_Auswahl.reset();
    RS_Artikel.reset();
    RS_Themenseiten_Menu.reset();
    RS_Hotspot_Seite.reset();
    RS_Memos.reset();
    RS_Referate.reset();
    RS_Verlauf.reset();
    RS_Gliederung.reset();
    RS_Programm.reset();
    DB_Lexikon.reset();
    DB_Hotspot.reset();
    DB_Support.reset();
    Verlauf_Liste.fill(Verlauf_Eintrag{});
    Verlauf_Anzahl = 0;
    Verlauf_Position = 0;
    Nicht_Verlauf = false;
    Listenposition_halten = false;
    Naechstes_Lexikon.clear();
    Englisch_Richtung = QStringLiteral("Englisch");
    Keine_Vorschaubilder = false;
    Sondermodus_Kennung.clear();
    CD_Suche_abgebrochen = false;
    Listen_Scrollrichtung = 0;
    Artikel_Scrollrichtung = 0;
    Darstellung_Bereit = true;
    Nur_Neuzeichnen = 0;
    Artikel_Startzeile = 0;
    Suchbegriff1 = QStringLiteral("xxyxx");
    Suchbegriff2 = QStringLiteral("xxyxx");
    Antwort_Ja = false;
  }
};

// The colour of one pixel of a picture box's drawing.
inline QColor Pixel(plat::PictureBox* box, int x, int y) {
  return box->canvas().composited().pixelColor(x, y);
}

}  // namespace kernbuch2
