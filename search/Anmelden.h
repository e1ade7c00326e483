// Sets the window registry entries of the search dialogs (shell/Fensteraufrufe.h).
#pragma once

void Suche_Anmelden();
