// Registers the procedures of the topic page, the slide show and the video
// window in the window registry (shell/Fensteraufrufe.h).
#pragma once

void Themenseiten_Anmelden();
