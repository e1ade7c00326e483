// The incremental search field Suchwort above the headword list: every change
// of its text brings the first headword of the selection that begins with it
// into the first row; Enter opens that row; the hidden access phrase followed
// by R switches the info box to its dedication.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/sys/Installation.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"

namespace {

// The search key of the second pass: accents and the marks that sort keys
// leave out are dropped, c-cedilla and the umlauts become their base letter;
// upper and lower case stay as typed.
QString Suchschluessel(const QString& text) {
  static const QString weg = QStringLiteral("_'`\u00B4");
  static const QString von = QStringLiteral("\u00E7\u00C7\u00E4\u00C4\u00FC\u00DC\u00F6\u00D6");
  static const QString nach = QStringLiteral("cCaAuUoO");
  QString schluessel;
  for (const QChar c : text) {
    if (weg.contains(c)) continue;
    const qsizetype i = von.indexOf(c);
    schluessel += i < 0 ? c : nach[i];
  }
  return schluessel;
}

// FindFirst with a bound LIKE pattern; a pattern that the engine rejects
// counts as no match.
bool Gefunden(const QString& kriterium, const QString& muster) {
  bool gefunden = false;
  plat::tryStep([&] {
    RS_Auswahl->FindFirst(kriterium, {muster + QStringLiteral("*")});
    gefunden = !RS_Auswahl->NoMatch();
  });
  return gefunden;
}

}  // namespace

void frm_Kernbuch_Inneres::Suchwort_Change() {
  // Each step runs with errors ignored: a failed search leaves the list as it was.
  const QString text = Suchwort->Text();
  const QString muster = plat::Replace(text, QStringLiteral("'"), QString());
  int position = -1;
  plat::tryStep([&] { position = RS_Auswahl->AbsolutePosition(); });
  const bool gefunden = Gefunden(QStringLiteral("druckwort LIKE ?"), muster) ||
                        Gefunden(QStringLiteral("sorthaupt LIKE ?"), Suchschluessel(text));
  if (!gefunden) {
    if (position >= 0) plat::tryStep([&] { RS_Auswahl->setAbsolutePosition(position); });
    return;
  }
  plat::tryStep([&] {
    Listen_Container->setTag(plat::Trim(plat::CStr(plat::asLong(RS_Auswahl->Field(QStringLiteral("ID"))))));
  });
  // The list starts at the found row. Placing the cursor by the page's article
  // first would only draw a list that this refresh draws over at once.
  plat::tryStep([&] { Liste_Refresh(); });
}

void frm_Kernbuch_Inneres::Suchwort_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    Liste_Click(0);
    return;
  }
  // The phrase and its marker are settings of the installation; without them
  // there is no hidden mode.
  const QString phrase = plat::setting(QStringLiteral("Zugangsphrase"), QString());
  if (phrase.isEmpty() || plat::UCase(Suchwort->Text()) != plat::UCase(phrase)) return;
  if (KeyAscii != 'R' && KeyAscii != 'r') return;
  Sondermodus_Kennung = plat::setting(QStringLiteral("Sondermodus_Kennung"), QString());
  Aufrufe.Info_Ausdruck_Zeigen(nullptr, QString());
}

void frm_Kernbuch_Inneres::Suchwort_MouseMove(int, int, double, double) { Suchwort->SetFocus(); }
