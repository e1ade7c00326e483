// Globale_Zuruecksetzen: every global of service/Module1.def goes back to its
// start value, checked from the list itself.
#include <gtest/gtest.h>

#include "common/Startwerte.h"
#include "service/Module1.h"

namespace {

using namespace startwerte;

TEST(GlobaleTest, GlobaleZuruecksetzenGivesEveryGlobalItsStartValue) {
#define Globale Startwert_Verstellen
#include "service/Module1.def"
#undef Globale

  Globale_Zuruecksetzen();

#define Globale Startwert_Pruefen
#include "service/Module1.def"
#undef Globale
  EXPECT_TRUE(Programm_Titel.isEmpty());
  EXPECT_FALSE(Update_Laeuft);
}

}  // namespace
