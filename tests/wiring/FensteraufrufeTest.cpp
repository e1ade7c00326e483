// The window registry as the encyclopedia sets it up: every library the
// program links registers the procedures its windows offer, so no call into
// another window can end in "not available" once that window is built.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "apps/Lexikon_Anmeldungen.h"
#include "platform/core/Error.h"
#include "shell/Fensteraufrufe.h"

namespace {

// Entries whose windows this program does not contain yet. A library that
// brings one of them takes it off this list.
const QStringList Noch_nicht_gebaut = {
    "frm_Startseite.Show",
    "frm_Startseite.Startseite_Refresh",
    "frm_Startseite.Unload",
    "frm_Kalendarium.ShowModal",
};

TEST(Fensteraufrufe, EveryLinkedLibraryRegistersItsWindows) {
  Lexikon_Anmeldungen();
  QSet<QString> Namen;
  for (const Fensteraufruf_Basis* e : Fensteraufruf_Basis::Alle()) {
    EXPECT_FALSE(Namen.contains(e->Name())) << "twice: " << e->Name().toStdString();
    Namen.insert(e->Name());
    EXPECT_EQ(e->Angemeldet(), !Noch_nicht_gebaut.contains(e->Name())) << e->Name().toStdString();
  }
  for (const QString& n : Noch_nicht_gebaut)
    EXPECT_TRUE(Namen.contains(n)) << "no such entry: " << n.toStdString();
}

TEST(Fensteraufrufe, AnUnregisteredCallIsAGermanErrorAndAReplacementIsUndone) {
  Fensteraufruf<int(int)> Probe{"frm_Probe.Verdoppeln"};
  try {
    Probe(2);
    FAIL() << "no error";
  } catch (const plat::Error& e) {
    EXPECT_EQ(e.text(),
              QStringLiteral("Das Fenster „frm_Probe“ steht in diesem Programm nicht zur Verfügung."));
  }
  Probe.Anmelden([](int x) { return 2 * x; });
  {
    auto g = Probe.Ersetzen([](int x) { return x + 1; });
    EXPECT_EQ(Probe(2), 3);
    auto b = Probe.Beobachten([](const Fensteraufruf_Basis& a, const QVariantList& Argumente) {
      return QVariant(a.Name().size() + Argumente.value(0).toInt());
    });
    EXPECT_EQ(Probe(1), 21);
  }
  EXPECT_EQ(Probe(2), 4);
}

}  // namespace
