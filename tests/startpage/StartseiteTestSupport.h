// Shared set-up of the start page and calendar tests: the main window's
// fixture (an installation with exactly the rows a test adds, started as the
// encyclopedia starts, calls into other windows recorded), a fixed date, and
// helpers that click the links of a drawn page.
#pragma once

#include <QDate>

#include "common/KernbuchFixture.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MessageBox.h"
#include "startpage/Systemdatum.h"
#include "startpage/frm_Kalendarium.h"
#include "startpage/frm_Startseite.h"

namespace startseite {

inline frm_Startseite& S() { return frm_Startseite_(); }
inline frm_Kalendarium& Kal() { return frm_Kalendarium_(); }
inline frm_Kernbuch_Inneres& K() { return Kernbuch_Inneres(); }

class StartseiteTest : public KernbuchFixture {
 protected:
  QDate heute{2026, 3, 5};

  void SetUp() override {
    KernbuchFixture::SetUp();
    Systemdatum_fuer_Tests = [this] { return heute; };
  }
  void TearDown() override {
    Systemdatum_fuer_Tests = nullptr;
    S().Wechsel_laeuft = false;
    S().Rollbalken_aktiv = false;
    S().Quizfehler_gemeldet = false;
    KernbuchFixture::TearDown();
  }

  // The program's start as far as the start page: the main window unloaded,
  // the start page loaded.
  void Starten_auf_Startseite(const QString& ausgabe = QStringLiteral("3")) {
    b.setEdition(ausgabe);
    Starten();
    K().Unload();
    S().Load();
  }

  QStringList Fensternamen() const {
    QStringList n;
    for (const Fensteranfrage& f : fenster) n << f.window + "." + f.procedure;
    return n;
  }

  // The middle of the first recorded link region whose target begins with `art`.
  static QPointF Link_Mitte(const QString& art) {
    for (int i = 0; i < Link_Anzahl; ++i)
      if (Link_Bereiche[size_t(i)].Ziel.startsWith(art))
        return {(Link_Bereiche[size_t(i)].x1 + Link_Bereiche[size_t(i)].x2) / 2,
                (Link_Bereiche[size_t(i)].y1 + Link_Bereiche[size_t(i)].y2) / 2};
    ADD_FAILURE() << "no link " << art.toStdString();
    return {};
  }
};

}  // namespace startseite
