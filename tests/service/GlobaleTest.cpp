// Globale_Zuruecksetzen: every global of service/Module1.def goes back to its
// start value, checked from the list itself.
#include <gtest/gtest.h>

#include "common/Startwerte.h"
#include "service/Module1.h"

namespace {

using namespace startwerte;

TEST(GlobaleTest, GlobaleZuruecksetzenGivesEveryGlobalItsStartValue) {
#define Globale(Typ, Name, ...)       \
  Verstellen(Name, Typ{__VA_ARGS__}); \
  ASSERT_FALSE(Gleich(Name, Typ{__VA_ARGS__})) << #Name;
#include "service/Module1.def"
#undef Globale

  Globale_Zuruecksetzen();

#define Globale(Typ, Name, ...) EXPECT_TRUE(Gleich(Name, Typ{__VA_ARGS__})) << #Name;
#include "service/Module1.def"
#undef Globale
  EXPECT_TRUE(Programm_Titel.isEmpty());
  EXPECT_FALSE(Update_Laeuft);
}

}  // namespace
