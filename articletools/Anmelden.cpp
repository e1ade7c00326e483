/*
 * Fills the entries of Aufrufe with functions that forward to the article tools' windows, so that
 * callers need not include the window classes. Each lambda fetches its window when it is called,
 * not when it is registered. The article window takes several calls: fill it, move it if wanted,
 * then show it modally.
 */
#include "articletools/Anmelden.h"

#include "articletools/frm_Artikel.h"
#include "articletools/frm_Drucken.h"
#include "articletools/frm_Info_Ausdruck.h"
#include "articletools/frm_Lesezeichen.h"
#include "articletools/frm_Referate_Assistent.h"
#include "articletools/frm_Speichern.h"
#include "shell/Fensteraufrufe.h"

void Artikelwerkzeuge_Anmelden() {
  Aufrufe.Artikel_Anzeigen.Anmelden([](long ID) {
    // Hide loads the window without showing it, so that the page is laid out before the article is
    // drawn on it.
    frm_Artikel_().Hide();
    frm_Artikel_().Artikel_Anzeigen(ID);
  });
  Aufrufe.Artikel_Text_Anzeigen.Anmelden([](const QString& Text, const QString& Ueberschrift) {
    frm_Artikel_().Hide();
    frm_Artikel_().Text_Anzeigen(Text, Ueberschrift);
  });
  Aufrufe.Artikel_Move.Anmelden([](double Links, double Oben) { frm_Artikel_().Move(Links, Oben); });
  Aufrufe.Artikel_Zeigen.Anmelden([](plat::Form* Besitzer) { frm_Artikel_().ShowModal(Besitzer); });
  Aufrufe.Speichern_Zeigen.Anmelden([](plat::Form* Besitzer) { frm_Speichern_().ShowModal(Besitzer); });
  Aufrufe.Speichern_mit_Namen_Zeigen.Anmelden([](plat::Form* Besitzer, const QString& Name) {
    // The name has to be in the field before ShowModal, which returns after the dialog has closed.
    frm_Speichern_().SD_Name->setText(Name);
    frm_Speichern_().ShowModal(Besitzer);
  });
  Aufrufe.Drucken_Zeigen.Anmelden([](plat::Form* Besitzer) { frm_Drucken_().ShowModal(Besitzer); });
  Aufrufe.Kalenderblatt_Drucken.Anmelden(Kalenderblatt_Drucken);
  Aufrufe.Lesezeichen_Zeigen.Anmelden([](plat::Form* Besitzer) { frm_Lesezeichen_().ShowModal(Besitzer); });
  Aufrufe.Referate_Assistent_Zeigen.Anmelden(
      [](plat::Form* Besitzer) { frm_Referate_Assistent_().ShowModal(Besitzer); });
  Aufrufe.Info_Ausdruck_Zeigen.Anmelden([](plat::Form* Besitzer, const QString& Text) {
    // Without a text the box keeps its own caption and the clock started at loading.
    if (Text.isEmpty())
      frm_Info_Ausdruck_().ShowModal(Besitzer);
    else
      frm_Info_Ausdruck_().Zeigen_mit_Text(Besitzer, Text);
  });
}
