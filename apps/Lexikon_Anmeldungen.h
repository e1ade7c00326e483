// Sets the window registry entries of every library of the encyclopedia.
#pragma once

void Lexikon_Anmeldungen();
