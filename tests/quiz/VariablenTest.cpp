// The quiz's own globals (mod_Quiz_Variablen.def) go back to their start
// values with the shell's Variablen_Zuruecksetzen, every one of the list.
#include "QuizTestSupport.h"
#include "common/Startwerte.h"
#include "shell/mod_Variablen.h"

namespace quiztest {
namespace {

using namespace startwerte;

class VariablenTest : public QuizTest {};

TEST_F(VariablenTest, VariablenZuruecksetzenGivesEveryQuizGlobalItsStartValue) {
  Fragen(2);
  Quiz_Vorbereiten();
  ASSERT_TRUE(DB_Quiz && RS_Quizfragen);

#define Globale Startwert_Verstellen
#include "quiz/mod_Quiz_Variablen.def"
#undef Globale

  Variablen_Zuruecksetzen();

#define Globale Startwert_Pruefen
#include "quiz/mod_Quiz_Variablen.def"
#undef Globale
  EXPECT_EQ(Fragen_pro_Spieler, 10);
  EXPECT_EQ(Name_Spieler2, QStringLiteral("Spieler 2"));
  EXPECT_TRUE(Sound_an);
}

}  // namespace
}  // namespace quiztest
