// Sets the window registry entries that the quiz offers to other subsystems.
#pragma once

void Quiz_Anmelden();
