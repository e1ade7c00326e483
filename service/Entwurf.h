// Design helpers of the service program's windows: a centred transparent
// Arial label and a graphical command button, placed in their container's units.
#pragma once

#include <QString>

#include "platform/forms/Buttons.h"
#include "platform/forms/Label.h"

void Beschriftung_Entwerfen(plat::Label* l, const QString& Text, double x, double y, double w, double h,
                            double Groesse, bool Fett);
void Schaltflaeche_Entwerfen(plat::CommandButton* b, const QString& Text, double x, double y, double w,
                             double h, long Farbe);
