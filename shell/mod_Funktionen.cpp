/*
 * Small helpers shared by the windows: path clean-up, text fitting, title bar drawing, the
 * hand-over to the update program and the timer's tick. Both text fitting variants use one search
 * and differ in how they measure width.
 */
#include "shell/mod_Funktionen.h"

#include <functional>

#include "platform/core/Strings.h"
#include "platform/forms/Application.h"
#include "platform/forms/Label.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/sys/Launch.h"
#include "shell/mod_Variablen.h"

QString Pfad_Bereinigen(QString Pfad) { return plat::collapseBackslashes(std::move(Pfad)); }

namespace {

// Drops one character at a time until the prefix with its two dots fits. If six equally wide
// characters fit, "Lexikon" becomes "Lexi..". At n = 1 the result is returned even if it is too
// wide, which also ends the loop for a very narrow target.
QString Kuerzen(const QString& Text, double Grenze, const std::function<double(const QString&)>& Breite) {
  if (Breite(Text) <= Grenze) return Text;
  for (qsizetype n = plat::Len(Text);; --n) {
    const QString Kandidat = plat::Left(Text, n) + QStringLiteral("..");
    if (Breite(Kandidat) <= Grenze || n <= 1) return Kandidat;
  }
}

}  // namespace

QString Text_Kuerzen(const QString& Text, plat::PictureBox* Box) {
  return Kuerzen(Text, 0.99 * Box->ScaleWidth(), [Box](const QString& t) { return Box->TextWidth(t); });
}

QString Text_Kuerzen(const QString& Text, plat::Label* Zeile) {
  return Kuerzen(Text, Zeile->lineWidthPx(), [Zeile](const QString& t) { return Zeile->textWidthPx(t); });
}

void Titel_Beschriften(plat::PictureBox* Box, const QString& Text, long Farbe) {
  Box->setAutoRedraw(true);
  Box->setForeColor(Farbe);
  // One screen pixel in the bar's own units (twips for every title bar).
  Box->setCurrentX(Box->canvas().fromPixelsX(1));
  Box->setCurrentY(Box->canvas().fromPixelsY(1));
  Box->Print(Text);
  Box->setAutoRedraw(false);
}

void Update_Aufruf() {
  const QString Programm = Pfad_Bereinigen(App_Pfad + QStringLiteral("\\service.exe"));
  if (!plat::startProgram(Programm, {QStringLiteral("update")}, App_Pfad)) {
    plat::MsgBox(
        QStringLiteral("Das Service-Programm konnte nicht gestartet werden. Das Update kann jetzt nicht "
                       "durchgeführt werden."),
        plat::vbExclamation, QStringLiteral("Fehler"));
    return;
  }
  plat::DoEvents();
  plat::End();
}

// The atomic add lets other threads read the counter while the timer runs; relaxed order suffices
// for a bare count, but it publishes no other data.
void MM_Takt_Rueckruf(quint32, quintptr) { MM_Takt.fetch_add(1, std::memory_order_relaxed); }
