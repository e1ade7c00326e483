// Shared set-up of the main window tests: an installation with exactly the
// rows a test adds, started as the encyclopedia starts (folders, screen,
// constants, databases, history) on a screen of a chosen size, the
// fixed-width test font, calls into other windows recorded, and every
// window and shared global back to its start value after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "common/KernbuchFixture.h"
#include "mainwindow/core/frm_Kernbuch.h"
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

inline frm_Kernbuch& K() { return frm_Kernbuch_(); }

// A widget's top-left corner in pixels of the main window.
inline QPoint Platz(QWidget* w) { return w->mapTo(K().window(), QPoint(0, 0)); }

class KernbuchTest : public KernbuchFixture {
 protected:
  // The start steps with the main window's timers held, so tests drive them.
  void Starten(bool laden = true) {
    KernbuchFixture::Starten(laden);
    if (laden) {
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

  QStringList Zeilentags() {
    QStringList t;
    for (int i = 0; i <= K().Listen_Items; ++i) t << K().Liste(i)->Tag();
    return t;
  }

  static QString Id(qint64 id) { return QString::number(id); }
};

}  // namespace kb
