// The special search (" Filtersuche"): selects the current section's
// headwords by their category fields Sort1 to Sort3 (persons by country,
// field and birth year; animals by two classification levels; countries,
// computing terms and Olympic entries by one grouping). The lists are filled
// from the database at load; hits become the main window's selection.
#pragma once

#include <QString>
#include <QVariantList>

#include "platform/forms/Forms.h"

class frm_Spezielle_Suche : public plat::Form {
 public:
  frm_Spezielle_Suche();

  void Combo1_Click();
  void btn_Suchen_Click();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Spez_Suchen_Pic{this, "Spez_Suchen_Pic"};
  plat::Ctl<plat::Label> Erlaeuterung{this, "Erlaeuterung", Spez_Suchen_Pic};
  plat::ControlArray<plat::Label> Label{this, "Label", Spez_Suchen_Pic, {0, 1, 2}};
  plat::Ctl<plat::ComboBox> Combo1{this, "Combo1", Spez_Suchen_Pic};
  plat::Ctl<plat::ComboBox> Combo2{this, "Combo2", Spez_Suchen_Pic};
  plat::Ctl<plat::TextBox> Suchwort{this, "Suchwort", Spez_Suchen_Pic};
  plat::Ctl<plat::ComboBox> Combo3{this, "Combo3", Spez_Suchen_Pic};
  plat::Ctl<plat::PictureButton> btn_Suchen{this, "btn_Suchen", Spez_Suchen_Pic};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  void Kriterien_Einrichten();
  // The window around the panel: its width and the title bar's share plus the panel.
  void Fenster_Groesse_Setzen();
};

frm_Spezielle_Suche& frm_Spezielle_Suche_();

struct Spezielle_Abfrage {
  QString Sql;
  QVariantList Werte;
};

// The query of the special search in a section: the two list choices (an
// empty text or the list's all-item adds nothing), and for persons the year
// box with its comparison ("exaktes Jahr", "oder später", "oder früher"),
// compared as numbers with the birth years that hold one. Empty Sql for a
// section without a special search.
Spezielle_Abfrage Spezielle_Abfrage_Bauen(const QString& Bereich, const QString& Wahl1, const QString& Wahl2,
                                          const QString& Jahr, const QString& Vergleich);
