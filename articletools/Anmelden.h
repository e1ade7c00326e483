// Sets the window registry's entries of the article tools (save dialog, print
// preview, memos, paper manager, info box, article window).
#pragma once

void Artikelwerkzeuge_Anmelden();
