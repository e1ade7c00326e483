// Variablen_Zuruecksetzen: after a start at 1024 x 768 and every global of
// mod_Variablen.def moved off its start value, every global is back at the
// value the program starts with.
#include "ShellTestSupport.h"
#include "common/Startwerte.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

using namespace shelltest;
using namespace startwerte;

void Verstellen(Verlauf_Eintrag& Wert, const Verlauf_Eintrag& Start) {
  Wert = Start;
  Verstellen(Wert.Eintrag, Start.Eintrag);
  Verstellen(Wert.Text, Start.Text);
}

namespace {

TEST_F(ShellTest, VariablenZuruecksetzenGivesEveryGlobalItsStartValue) {
  Vorbereiten(Standardinstallation(), 1024, 768);
  Datenbanken_Oeffnen();
  Verlauf_Laden();
  RS_Auswahl = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Druckwort"));
  // What the start set, checked so that the reset below has real databases to release.
  ASSERT_TRUE(DB_Lexikon && DB_Support && RS_Programm);
  ASSERT_FALSE(App_Pfad.isEmpty() || Programm_Titel.isEmpty());
  ASSERT_NE(Skalierung, 1.0);

#define Globale Startwert_Verstellen
#include "shell/mod_Variablen.def"
#undef Globale

  Variablen_Zuruecksetzen();

#define Globale Startwert_Pruefen
#include "shell/mod_Variablen.def"
#undef Globale
  // The start values as the windows rely on them.
  EXPECT_EQ(Twips_pro_Pixel, 15);
  EXPECT_EQ(Design_Breite, 800);
  EXPECT_EQ(Skalierung, 1.0);
  EXPECT_EQ(Englisch_Richtung, QStringLiteral("Englisch"));
  EXPECT_EQ(Suchbegriff1, QStringLiteral("xxyxx"));
  EXPECT_TRUE(Darstellung_Bereit);
  EXPECT_FALSE(Keine_Vorschaubilder);
  EXPECT_TRUE(Ordner_Quiz_Sounds.isEmpty());
}

TEST_F(ShellTest, AResetHandedInRunsWithVariablenZuruecksetzen) {
  static int Aufrufe = 0;
  static const bool Angemeldet = Zuruecksetzen_Anmelden([] { ++Aufrufe; });  // once per process
  ASSERT_TRUE(Angemeldet);
  const int vorher = Aufrufe;
  Variablen_Zuruecksetzen();
  EXPECT_EQ(Aufrufe, vorher + 1);
}

}  // namespace
