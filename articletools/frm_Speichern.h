// The save dialog: a drive and a folder picked from two short label lists, a
// file name typed into SD_Name and one of four formats cycled on the
// extension label. It writes the paper manager's editor (while
// Referat_speichern is set), the main window's editor when it is shown, or
// else the main window's article converted through Ausdruck.rtf, then closes.
#pragma once

#include <QStringList>

#include "platform/forms/Forms.h"

namespace plat {
class TextEditor;
}

class frm_Speichern : public plat::Form {
 public:
  frm_Speichern();

  // The target: folder, name and extension joined without separator.
  QString Zieldatei();
  const QString& Aktueller_Pfad() const { return Aktueller_Pfad_; }
  // Whether the last showing saved its file (false after a close or a failure).
  bool Gespeichert() const { return Gespeichert_; }

  // Handlers (public for the tests).
  void btn_Liste_Oben_MouseDown(int Index);
  void btn_Liste_Unten_MouseDown(int Index);
  void Laufwerke_Click(int Index);
  void Verzeichnisse_Click(int Index);
  void SD_Extension_Click();
  void Datei_Speichern();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Speichern_Pic{this, "Speichern_Pic"};
  plat::ControlArray<plat::Label> SD_Label{this, "SD_Label", Speichern_Pic, {0, 1, 2, 3}};
  plat::Ctl<plat::Shape> Shape1{this, "Shape1", Speichern_Pic};
  plat::ControlArray<plat::Label> Verzeichnisse{
      this, "Verzeichnisse", Speichern_Pic, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  plat::ControlArray<plat::PictureButton> btn_Liste_Oben{this, "btn_Liste_Oben", Speichern_Pic, {0, 1}};
  plat::ControlArray<plat::PictureButton> btn_Liste_Unten{
      this, "btn_Liste_Unten", Speichern_Pic, {0, 1, 2, 3}};
  plat::Ctl<plat::LineControl> Line1{this, "Line1", Speichern_Pic};
  plat::Ctl<plat::TextBox> SD_Name{this, "SD_Name", Speichern_Pic};
  plat::Ctl<plat::Shape> Shape{this, "Shape", Speichern_Pic};
  plat::Ctl<plat::Label> SD_Extension{this, "SD_Extension", Speichern_Pic};
  plat::Ctl<plat::Shape> Shape2{this, "Shape2", Speichern_Pic};
  plat::ControlArray<plat::Label> Laufwerke{this, "Laufwerke", Speichern_Pic, {0, 1, 2, 3, 4}};
  plat::Ctl<plat::LineControl> Line2{this, "Line2", Speichern_Pic};
  plat::Ctl<plat::PictureButton> btn_Speichern{this, "btn_Speichern", Speichern_Pic};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  void Laufwerke_Fuellen();
  void Verzeichnisse_Fuellen();
  // The three lines of an unreadable drive, from folder row Erste on.
  void Laufwerk_Fehlt(int Erste);
  static QString Letzter_Pfadteil(const QString& Text);
  // The document to save, by the three rules.
  plat::TextEditor* Dokument_Waehlen();

  QString Aktueller_Pfad_;
  QString Laufwerk_Pfad_;
  int Verzeichnis_Versatz_ = 0;
  int Laufwerk_Versatz_ = 0;
  QStringList Unterordner_;  // the folder list of Aktueller_Pfad_
  QStringList Laufwerkliste_;
  bool Gespeichert_ = false;
};

frm_Speichern& frm_Speichern_();
