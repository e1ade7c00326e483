// The start page's and the calendar sheet's entries of the window registry.
#pragma once

void Startseite_Anmelden();
