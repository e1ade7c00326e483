// The inside of the main window frm_Kernbuch: its controls, its state, its
// event handlers and every procedure, public and private. Other windows see
// the window as frm_Kernbuch (frm_Kernbuch.h), which offers only the
// procedures meant for them; the window's own files and the tests reach this
// class through Kernbuch_Inneres() (Kernbuch_Zugang.h).
//
// The window: top band with menus and window buttons, the headword column,
// the article page, the extra column, the media page, the article editor and
// the templates of the floating media windows. One class in several files,
// in three groups:
// - the frame (frm_Kernbuch_Ereignisse.cpp, _Layout.cpp, _Zusatzlayout.cpp,
//   _Stichwortliste.cpp, _Scrollen.cpp, _Menues.cpp, _Verlauf.cpp,
//   _Fensterknoepfe.cpp, _Hosts.cpp): load and layout, the headword rows and
//   their clicks, page scrolling, building the pop-up menus, history
//   navigation, minimise, start page and close;
// - the content (frm_Kernbuch_Bereiche.cpp, _Liste.cpp, _Artikel.cpp,
//   _Auswahl.cpp, _Timer.cpp, _Menueaktionen.cpp, _Themenseiten.cpp,
//   _Suchwort.cpp, _Oeffnen.cpp): sections, list drawing, article display
//   and page links, selection box, timers, menu actions, topic pages,
//   incremental search, and what other windows do here.
// - panels (mainwindow/panels/): the extra column's content, its hide and
//   show icons, the media page, the media and link items with their hover
//   box, the floating media windows' handlers, the further actions and the
//   article editor.
//
// The window has one object for the whole run; its controls exist between
// load and unload, and using one loads the window. Every event handler is
// bound once in the constructor. Everything here is public so that the
// window's files and the tests reach it; frm_Kernbuch inherits it privately.
//
// State that belongs to this window but that other windows read and write
// lives in shell/mod_Variablen.h: Nicht_Verlauf, Listen_Scrollrichtung,
// Artikel_Scrollrichtung, Darstellung_Bereit. The current section key is the
// window's Tag() (Lexikon_Schluessel).
#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>

#include "mainwindow/panels/Medien_Eintrag.h"
#include "markup/Medienfenster_Steuerelemente.h"
#include "markup/Seiten_Scrollen.h"
#include "markup/Seiten_Steuerelemente.h"
#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/TextEditor.h"

struct Lexikon_Bereich;
namespace plat {
class Recordset;
}
struct Verlauf_Eintrag;

class frm_Kernbuch_Inneres : public virtual plat::Form {
 public:
  frm_Kernbuch_Inneres();

  // ===================== Members (the first two offered by frm_Kernbuch) =====================
  // Index of the last headword row (15 after the load: 16 rows).
  int Listen_Items = 15;
  // Page background, RGB(255, 255, 247) after the layout.
  long Seiten_Farbe = 0;
  // True from a press on the scroll track or thumb until its release.
  bool Rollbalken_gezogen = false;
  // How often this run laid the window out and opened a section (Neues_Buch),
  // across loads: the start-up is checked against them.
  int Layout_Anzahl = 0;
  int Bereich_Oeffnungen = 0;

  // ===================== Procedures that frm_Kernbuch offers =====================
  // --- frame ---
  void Form_an_Aufloesung_anpassen();
  // Opens the entry of headword row Index as a press on the row does.
  void Liste_Click(int Index);
  // Moves RS_Auswahl so that a full list would start at the page's article.
  void Eintrag_Nach_Oben();
  // --- content ---
  void Neues_Buch();
  void Liste_Refresh();
  void Oben_Unten_Checken();
  void Artikel_Anzeigen();
  void Aktuelle_Auswahl_Anzeigen();
  void Alle_Artikel_in_Druckwortliste();
  // Opens the entry at Verlauf_Position without a new history entry.
  void Verlauf_anzeigen();

  // --- what other windows do here (frm_Kernbuch_Oeffnen.cpp) ---
  // Each sequence by which another window changes this one is written once
  // here; the callers differ by arguments only.
  //
  // Opens section Schluessel with its start entry, without a history entry
  // (Neues_Buch); with Richtung the English dictionary opens in that
  // direction ("Englisch" or "Deutsch"). The open section is opened anew.
  void Lexikon_Oeffnen(const QString& Schluessel, const QString& Richtung = QString());
  // Opens entry ID in this window: Seite.Tag and Listen_Container.Tag become
  // the ID, the list starts at it and row 0 opens it, adding a history entry
  // only with mit_Verlauf; a hidden main window is shown. A caller that acts
  // on the window having been hidden (unloading pages it covered) asks
  // Visible() before.
  void Eintrag_Oeffnen(long ID, bool mit_Verlauf);
  // The same in section Schluessel: that section opens first, with the list
  // held at the entry, when another section (or, for the English dictionary,
  // another direction) is open or the selection lacks the entry. An empty
  // Richtung of the English dictionary is the direction the entry belongs to.
  void Eintrag_Oeffnen(long ID, bool mit_Verlauf, const QString& Schluessel,
                       const QString& Richtung = QString());
  // Makes the entry of an article link reachable: true when the selection
  // holds it, or after Yes to the question (shown with owner Besitzer) when
  // the section that holds it is open now, with the list held at it. False
  // after No, and when no section of this edition holds it (said in a
  // message); the window is then as it was.
  bool Verweisziel_Finden(long ID, plat::Form* Besitzer);
  // Shows the entry of an article link that Verweisziel_Finden found: a
  // history entry with its headword, the article from its top, the list from
  // the entry and the extra column. Runs with errors ignored.
  void Verweis_Anzeigen(long ID);
  // A new selection (a search's result, not empty): the media filter mark
  // Marke (Auswahl_Kriterien) with the selection box redrawn, the list from
  // the first entry (or, without vom_ersten, from the list's first entry
  // where the selection holds it) and row 0 opened with a history entry.
  // With Pfeile_ab the list arrows show when the selection has more entries
  // than that, instead of the list's own rule.
  void Auswahl_Uebernehmen(std::shared_ptr<plat::Recordset> Auswahl, const QString& Marke, bool vom_ersten,
                           int Pfeile_ab = -1);
  // The list redrawn from its first row with the list arrows set to the
  // selection's count (Pfeile_ab as above), and the entry of row 0 opened
  // again with a history entry: a search that found nothing keeps the list.
  void Auswahl_Behalten(int Pfeile_ab = -1);
  // The media filter mark of the selection box ("0000000": no filter).
  QString Auswahl_Kriterien();
  // The article editor and the floating media windows closed.
  void Editor_Schliessen();
  void Medienfenster_Schliessen();
  // The entry on the page: its ID (Seite.Tag) and its headline.
  QString Angezeigter_Eintrag();
  QString Angezeigte_Ueberschrift();
  // The font size of the page, for documents made from its article.
  double Seiten_Schriftgroesse();
  // The article editor while it is shown (the user's text), else nullptr.
  plat::TextEditor* Offener_Editor();
  // The document to save: the open editor, or the page's article converted
  // to rich text in the hidden editor.
  plat::TextEditor* Artikel_Dokument();
  // The top-left corner of the headword column, in twips of the screen.
  QPointF Stichwortspalte_Ecke();
  void Hilfe_aufrufen();
  void Impressum_aufrufen();
  // --- panels ---
  void Zusatz_Container_anzeigen();

  // ===================== Controls =====================
  // Window units: twips. Containers in pixels: Listen_Container and its
  // children, Eingabefeld, Submenu, Aktuelle_Auswahl, Liste, Zusatz_Container
  // and Medien_Container with their sub-containers. Twips: Lexikon_Seite,
  // S_HG1, Bearbeitenbalken, Internet_Info.

  // --- top band ---
  plat::Ctl<plat::PictureBox> Hintergrund_oben{this, "Hintergrund_oben"};
  plat::Ctl<plat::PictureBox> Menubalken{this, "Menubalken"};
  plat::ControlArray<plat::PictureButton> btn_Menu{this, "btn_Menu", {0, 1, 2, 3, 4}};
  plat::ControlArray<plat::PictureButton> btn_Navigation{this, "btn_Navigation", {0, 1, 2}};
  plat::Ctl<plat::PictureButton> btn_Startseite{this, "btn_Startseite"};
  plat::Ctl<plat::PictureBox> pic_Minimieren{this, "pic_Minimieren"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_A{this, "pic_Minimieren_A"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_B{this, "pic_Minimieren_B"};
  plat::Ctl<plat::PictureButton> btn_Ende{this, "btn_Ende"};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  plat::Ctl<plat::Timer> Timer2{this, "Timer2"};

  // --- headword column ---
  plat::Ctl<plat::PictureBox> Listen_Container{this, "Listen_Container"};
  plat::Ctl<plat::PictureButton> btn_Lexikon{this, "btn_Lexikon", Listen_Container};
  plat::Ctl<plat::PictureButton> btn_Suche{this, "btn_Suche", Listen_Container};
  plat::Ctl<plat::PictureBox> Eingabefeld{this, "Eingabefeld", Listen_Container};
  plat::Ctl<plat::TextBox> Suchwort{this, "Suchwort", Eingabefeld};
  plat::Ctl<plat::PictureBox> Trennlinie1{this, "Trennlinie1", Listen_Container};
  plat::Ctl<plat::PictureBox> Trennlinie2{this, "Trennlinie2", Listen_Container};
  plat::Ctl<plat::PictureBox> Trennlinie3{this, "Trennlinie3", Listen_Container};
  plat::Ctl<plat::PictureButton> btn_Liste_Oben{this, "btn_Liste_Oben", Listen_Container};
  plat::Ctl<plat::PictureButton> btn_Liste_Unten{this, "btn_Liste_Unten", Listen_Container};
  // Liste(0) exists in the design; Liste_Aufbauen loads 1 to Listen_Items.
  plat::ControlArray<plat::PictureBox> Liste{this, "Liste", Listen_Container};
  plat::Ctl<plat::PictureBox> Aktuelle_Auswahl{this, "Aktuelle_Auswahl", Listen_Container};
  plat::Ctl<plat::PictureBox> pic_Auswahl{this, "pic_Auswahl", Listen_Container};
  plat::Ctl<plat::PictureBox> pic_Auswahl_Maske{this, "pic_Auswahl_Maske", Listen_Container};

  // --- media page (laid out here, filled by the panels) ---
  plat::Ctl<plat::PictureBox> Medien_Container{this, "Medien_Container"};
  plat::Ctl<plat::Label> MC_Headline{this, "MC_Headline", Medien_Container};
  plat::Ctl<plat::LineControl> MC_Line1{this, "MC_Line1", Medien_Container};
  plat::Ctl<plat::Label> MC_Label1{this, "MC_Label1", Medien_Container};
  plat::Ctl<plat::Label> MC_Label2{this, "MC_Label2", Medien_Container};
  plat::Ctl<plat::Label> MC_Label3{this, "MC_Label3", Medien_Container};
  plat::Ctl<plat::LineControl> MC_Line2{this, "MC_Line2", Medien_Container};
  plat::Ctl<plat::LineControl> MC_Line3{this, "MC_Line3", Medien_Container};
  plat::Ctl<plat::PictureBox> MC_Bilder_Container{this, "MC_Bilder_Container", Medien_Container};
  plat::ControlArray<plat::PictureBox> MC_pic_Vorschaubild{this, "MC_pic_Vorschaubild", MC_Bilder_Container};
  plat::Ctl<plat::PictureBox> MC_Media_Container{this, "MC_Media_Container", Medien_Container};
  plat::ControlArray<plat::PictureBox> MC_Media_Symbol{this, "MC_Media_Symbol", MC_Media_Container};
  plat::ControlArray<plat::PictureBox> MC_Media_Item{this, "MC_Media_Item", MC_Media_Container};
  plat::Ctl<plat::PictureBox> MC_Internet_Container{this, "MC_Internet_Container", Medien_Container};
  plat::ControlArray<plat::PictureBox> MC_Internet_Item{this, "MC_Internet_Item", MC_Internet_Container};
  plat::Ctl<plat::PictureBox> pic_Medienseite_schliessen{this, "pic_Medienseite_schliessen",
                                                         Medien_Container};

  // --- extra column (laid out here, filled by the panels) ---
  plat::Ctl<plat::PictureBox> Zusatz_Container{this, "Zusatz_Container"};
  plat::Ctl<plat::PictureButton> btn_Gliederung{this, "btn_Gliederung", Zusatz_Container};
  plat::Ctl<plat::PictureBox> Gliederung_Container{this, "Gliederung_Container", Zusatz_Container};
  plat::ControlArray<plat::PictureBox> Gliederung_Item{
      this, "Gliederung_Item", Gliederung_Container, {0, 1, 2, 3, 4, 5, 6, 7}};
  plat::Ctl<plat::PictureButton> btn_Medien{this, "btn_Medien", Zusatz_Container};
  plat::Ctl<plat::PictureBox> Bilder_Container{this, "Bilder_Container", Zusatz_Container};
  plat::ControlArray<plat::PictureBox> pic_Vorschaubild{this, "pic_Vorschaubild", Bilder_Container, {0, 1}};
  plat::ControlArray<plat::PictureBox> Bilder_Kaestchen{
      this, "Bilder_Kaestchen", Bilder_Container, {0, 1, 2, 3, 4}};
  plat::Ctl<plat::PictureBox> Mehr_Bilder{this, "Mehr_Bilder", Bilder_Container};
  plat::ControlArray<plat::PictureBox> Media{this, "Media", Bilder_Container};
  plat::Ctl<plat::PictureBox> Media_Container{this, "Media_Container", Zusatz_Container};
  plat::ControlArray<plat::PictureBox> Media_Symbol{this, "Media_Symbol", Media_Container, {0, 1, 2, 3, 4}};
  // Media_Item(5) is the hidden carrier of every media request of the window.
  plat::ControlArray<plat::PictureBox> Media_Item{this, "Media_Item", Media_Container, {0, 1, 2, 3, 4, 5}};
  plat::Ctl<plat::PictureButton> btn_Internetlinks{this, "btn_Internetlinks", Zusatz_Container};
  plat::Ctl<plat::PictureBox> Internet_Container{this, "Internet_Container", Zusatz_Container};
  plat::ControlArray<plat::PictureBox> Internet_Item{
      this, "Internet_Item", Internet_Container, {0, 1, 2, 3, 4}};
  plat::Ctl<plat::PictureButton> btn_Sonstiges{this, "btn_Sonstiges", Zusatz_Container};
  plat::Ctl<plat::PictureBox> Sonstiges_Container{this, "Sonstiges_Container", Zusatz_Container};
  plat::ControlArray<plat::PictureBox> Sonstiges_Item{
      this, "Sonstiges_Item", Sonstiges_Container, {0, 1, 2, 3}};

  // --- article page ---
  plat::Ctl<plat::PictureBox> Lexikon_Seite{this, "Lexikon_Seite"};
  plat::Ctl<plat::Label> Headline{this, "Headline", Lexikon_Seite};
  plat::Ctl<plat::LineControl> Line1{this, "Line1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> Seite{this, "Seite", Lexikon_Seite};
  plat::Ctl<plat::PictureButton> btn_Artikel_Oben{this, "btn_Artikel_Oben", Lexikon_Seite};
  plat::ControlArray<plat::PictureButton> btn_Artikel_Unten{this, "btn_Artikel_Unten", Lexikon_Seite, {0, 1}};
  plat::Ctl<plat::PictureBox> S_HG1{this, "S_HG1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> S_VG1{this, "S_VG1", S_HG1};
  plat::Ctl<plat::LineControl> Seitenlinie{this, "Seitenlinie", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> Zusatzcontainer_Ausblenden{this, "Zusatzcontainer_Ausblenden", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> Zusatzcontainer_Einblenden{this, "Zusatzcontainer_Einblenden", Lexikon_Seite};

  // --- editor ---
  plat::Ctl<plat::PictureBox> Bearbeitenbalken{this, "Bearbeitenbalken"};
  plat::Ctl<plat::TextEditor> TXC1{this, "TXC1"};
  plat::Ctl<plat::PictureButton> btn_AB_Schliessen{this, "btn_AB_Schliessen", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Normal{this, "btn_AB_Normal", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Fett{this, "btn_AB_Fett", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Kursiv{this, "btn_AB_Kursiv", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Unterstrichen{this, "btn_AB_Unterstrichen", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Kopieren{this, "btn_AB_Kopieren", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Groesser{this, "btn_AB_Groesser", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Kleiner{this, "btn_AB_Kleiner", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Drucken{this, "btn_AB_Drucken", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Speichern{this, "btn_AB_Speichern", Bearbeitenbalken};
  plat::ControlArray<plat::PictureButton> btn_Farbe{this, "btn_Farbe", Bearbeitenbalken, {0, 1, 2, 3}};

  // --- templates of the floating media windows (element 0, hidden) ---
  plat::ControlArray<plat::PictureBox> Media_Titel{this, "Media_Titel"};
  plat::ControlArray<plat::PictureBox> Bild{this, "Bild"};
  plat::ControlArray<plat::RichTextBox> Media_RTF{this, "Media_RTF"};
  plat::ControlArray<plat::PictureButton> btn_Media_Play{this, "btn_Media_Play"};
  plat::ControlArray<plat::PictureButton> btn_Media_Pause{this, "btn_Media_Pause"};
  plat::ControlArray<plat::PictureButton> btn_Media_Stop{this, "btn_Media_Stop"};
  plat::ControlArray<plat::PictureButton> btn_Medium_kopieren{this, "btn_Medium_kopieren"};
  plat::ControlArray<plat::PictureButton> btn_Medium_schliessen{this, "btn_Medium_schliessen"};

  // --- hover box of the headword rows and the link rows (twips) ---
  plat::Ctl<plat::PictureBox> Internet_Info{this, "Internet_Info"};
  plat::Ctl<plat::Label> Link_Titel{this, "Link_Titel", Internet_Info};
  plat::Ctl<plat::Label> Link_Info{this, "Link_Info", Internet_Info};
  plat::Ctl<plat::Label> URL_Info{this, "URL_Info", Internet_Info};

  // --- pop-up menu (pixels), in front of the page ---
  plat::Ctl<plat::PictureBox> Submenu{this, "Submenu"};

  // --- hidden holders ---
  plat::Ctl<plat::PictureBox> Dia{this, "Dia"};
  plat::Ctl<plat::PictureBox> Artikel{this, "Artikel"};
  plat::Ctl<plat::PictureBox> Wave_Klang{this, "Wave_Klang"};
  plat::Ctl<plat::PictureBox> MP3_Klang{this, "MP3_Klang"};
  plat::Ctl<plat::PictureBox> Video{this, "Video"};
  plat::Ctl<plat::PictureBox> Objekt_3D{this, "Objekt_3D"};
  plat::Ctl<plat::PictureBox> Notiz{this, "Notiz"};
  plat::ControlArray<plat::PictureBox> In_Text_Pic{this, "In_Text_Pic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  plat::Ctl<plat::RichTextBox> RTF1{this, "RTF1"};

  // ===================== Pop-up menu state =====================
  // Written by the menu builders, read by the menu actions.
  std::array<QString, 101> Submenu_Texte{};
  int Submenu_letzte_Zeile = -1;  // index of the last row; -1: no row
  int Submenu_Modus = 0;  // 0 sections, 1 article, 2 extras, 3 topic pages, 4 help, 5 search, 6 history
  // Topic-page menu: Themenseiten_Menu.ID per row, -1 for none, -2 for the medal table.
  std::array<long, 101> Themen_IDs{};

  // ===================== Frame: handlers and private procedures =====================
  // --- load and layout ---
  void Liste_Aufbauen();
  void Design_Zusatzspalte();
  void Layout_Kopfleiste();       // top band, pop-up menu, navigation and window buttons
  void Layout_Stichwortspalte();  // the headword column
  void Layout_Zusatzspalte();     // the extra column and the media page
  void Layout_Artikelseite();     // the article page and its scroll bar
  void Layout_Editor();           // editor bar, editor, editor buttons
  // --- headword list ---
  void Liste_MouseDown(int Index, int Button, int Shift, double X, double Y);
  void Liste_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void Verlauf_Eintrag_Anhaengen(double eintrag);  // the history entry of an opening
  void Zeilentext_Zeigen(int Index);               // the hover box over a cut row
  void btn_Liste_Oben_Click();                     // one step up (also each repeat tick of Timer1)
  void btn_Liste_Unten_Click();                    // one step down
  void btn_Liste_Oben_MouseDown();
  void btn_Liste_Unten_MouseDown();
  void btn_Liste_MouseUp();
  // --- page scrolling ---
  void btn_Artikel_Oben_Click();            // one line up when there is room (also each repeat tick)
  void btn_Artikel_Unten_Click(int Index);  // one line down when there is room
  void btn_Artikel_Oben_MouseDown();
  void btn_Artikel_Unten_MouseDown(int Index);
  void btn_Artikel_MouseUp();
  void S_HG1_MouseDown(int Button, int Shift, double X, double Y);
  void S_HG1_MouseMove(int Button, int Shift, double X, double Y);
  void S_HG1_MouseUp(int Button, int Shift, double X, double Y);
  void S_VG1_MouseDown(int Button, int Shift, double X, double Y);
  void S_VG1_MouseMove(int Button, int Shift, double X, double Y);
  void S_VG1_MouseUp(int Button, int Shift, double X, double Y);
  void Gliederung_Item_Click(int Index);
  // The controls that the renderer uses on this window (built at each call).
  Seiten_Steuerelemente Seitenhost();
  // The controls of the floating media windows, for Medium_Oeffnen and Medien_Schliessen.
  Medienfenster_Steuerelemente Medienhost();
  // The page scrolling on this window's page, built at each call.
  Seiten_Scrollen Scrollen();
  // The redraw step of every scroll handler: the stored lines of the article
  // in Seite.Tag from Artikel_Startzeile (the caller has set Nur_Neuzeichnen to 1).
  void Seite_Neu_Zeichnen(Seiten_Scrollen::Anlass a);
  // --- pop-up menus ---
  // The rows of the section menu for an edition code: (row text, section key).
  static QList<QPair<QString, QString>> Lexikon_Menue(const QString& edition);
  void Submenu_Leeren();
  void Submenu_Eintrag(const QString& text, int row);
  void Submenu_Breite(double width, int mode);  // width in twips
  void Submenu_Anzeigen(double x, double y);    // top-left corner in twips of the window
  void btn_Lexikon_MouseDown();
  void btn_Menu_MouseDown(int Index);
  void Artikelmenue_Fuellen();
  void Extrasmenue_Fuellen();
  void Themenmenue_Fuellen();
  void btn_Suche_MouseDown();
  // Pointer leave of an opening button: hands the capture to an open menu.
  void Menuknopf_MouseLeave();
  // --- history ---
  void btn_Navigation_MouseDown(int Index);
  void Verlauf_Liste_Zeigen();
  void Verlauf_Springen(int position);
  void Themenseite_aus_Verlauf(const Verlauf_Eintrag& e);
  // --- window buttons ---
  void btn_Startseite_MouseDown();
  void pic_Minimieren_MouseDown();
  void pic_Minimieren_MouseMove(double X, double Y);
  void btn_Ende_MouseDown();
  void Aktuelle_Auswahl_Click();

  // ===================== Content: handlers and private procedures =====================
  // Timer1: repeat of the list and page arrows; Timer2: the redraw permit.
  void Timer1_Timer();
  void Timer2_Timer();
  void Seite_MouseDown(int Button, int Shift, double X, double Y);
  void Seite_MouseMove(int Button, int Shift, double X, double Y);
  void Submenu_MouseMove(int Button, int Shift, double X, double Y);
  void Submenu_MouseDown(int Button, int Shift, double X, double Y);
  void Themenseite_anzeigen(const QString& name, bool mit_Verlauf);
  void Suchwort_Change();
  void Suchwort_KeyPress(int& KeyAscii);
  void Suchwort_MouseMove(int Button, int Shift, double X, double Y);
  // --- content ---
  // An ID held as text (a Tag) as the value bound to "ID = ?"; a text that is
  // no number matches no row.
  static QVariant ID_Wert(const QString& tag);
  // Puts the window into section bereich (selection, topic-page menu, colours,
  // bitmaps) or, when a bitmap or a query fails, leaves it wholly in the
  // section it showed, Tag included, and lets the error travel (for Neues_Buch).
  void Bereich_Wechseln(const Lexikon_Bereich& bereich);
  // The key of the section whose selection, colours and bitmaps the window
  // shows; empty until the load's first switch succeeded.
  QString Offener_Bereich;
  // The English direction that section was opened in.
  QString Offene_Richtung;
  // The list redrawn, the arrows set (Pfeile_ab as for Auswahl_Uebernehmen)
  // and row 0 opened with a history entry.
  void Liste_Zeigen(int Pfeile_ab);
  // Sets Listen_Container.Tag to the section's start entry (for Neues_Buch).
  void Starteintrag_Setzen();
  // Draws one headword row from the current entry of RS_Auswahl (for Liste_Refresh).
  void Zeile_Zeichnen(plat::PictureBox* zeile, float grenze);
  // The heading of the entry on which RS_Auswahl stands.
  QString Artikel_Ueberschrift();
  // The markup of the article in RS_Artikel ("" for Null or no row).
  static QString Artikel_Markup();
  // The three kinds of link target of a press on the page: an article link
  // (the entry's ID), an anchor jump (the anchor's number), a media link
  // (the whole target).
  void Artikel_Link(const QString& id);
  void Anker_Sprung(const QString& nummer);
  // Moves the page to anchor n (a link jump or an outline row) and redraws it.
  void Anker_Anspringen(double n);
  void Medien_Link(const QString& ziel);
  // The menu actions, one per mode.
  void Bereichsmenu_Aktion(int row);
  void Artikelmenu_Aktion(int row);
  void Extrasmenu_Aktion(int row, int letzte_Zeile);
  void Quiz_oeffnen();
  void Themenmenu_Aktion(int row);
  void Suchmenu_Aktion(int row);
  void Vorschau_Umschalten();
  void Referate_mit_Pruefung();
  // RS_Themenseiten_Menu on the rows of the open section again.
  void Themenmenu_Zuruecksetzen();

  // ===================== Panels: state, handlers and private procedures =====================
  // The article's media (pictures first, by kind and Sort) and links (by title),
  // loaded by every rebuild of the extra column; entries beyond the counts are stale.
  Medien_Liste_t Medien_Liste{};
  int Medien_Anzahl = 0;
  Links_Liste_t Links_Liste{};
  int Links_Anzahl = 0;
  // Dragging a floating media window by its title bar (one set for the three windows).
  bool Medienfenster_Ziehen = false;
  int Ziehpunkt_X = 0;  // where the bar was grabbed, twips relative to the bar
  int Ziehpunkt_Y = 0;
  int Ziehen_Zaehler = 0;  // move events of drags: 0, 1, 0, 1 ...

  // Binds the panels' events (called once by Ereignisse_Binden).
  void Panels_Binden();
  // The panels' design values (called by Design at each load).
  void Design_Panels();
  // --- media and link lists ---
  void Medien_Laden();
  void Links_Laden();
  // --- extra column ---
  // Draws a text row: cleared, the text cut to the row's width, in Lexikon_Farbe3.
  void Zusatzzeile_Zeichnen(plat::PictureBox* zeile, const QString& text);
  // The hidden box whose picture is the symbol of a media kind.
  plat::PictureBox* Symbolbox(int Medien_Art);
  // The preview file of picture entry i; empty when the disc prompt was cancelled.
  QString Vorschaudatei(int i);
  // Paints the centred square of the picture in Media(0) over the whole box.
  void Vorschau_Malen(plat::PictureBox* box);
  // Loads a preview file into Media(0); false (and Media(0) empty) when it cannot be loaded.
  bool Vorschau_Laden(const QString& datei);
  void btn_Medien_MouseDown();
  void btn_Internetlinks_MouseDown();
  // --- extra column hide and show ---
  void Zusatzcontainer_Ausblenden_Click();
  void Zusatzcontainer_Einblenden_Click();
  void Seitenbreite_Anpassen();
  // --- media page ---
  void Medienseite_anzeigen();
  void Medienseite_Leeren();
  int Anzahl_Bilder();
  void Text_Umbrechen(plat::PictureBox* box, const QString& text);
  // The grid of preview slots; returns the number of slots shown.
  int Medienseite_Bilder(double w, int spalten);
  void pic_Medienseite_schliessen_Click();
  // --- media and link items ---
  // Hands entry k of Medien_Liste to Medium_Oeffnen with the kind text given.
  void Medium_Anfordern(int k, const QString& art);
  // The kind text of a media row's request ("SND ", ..., "NOT ").
  static QString Anforderungsart(int Medien_Art);
  void pic_Vorschaubild_Click(int Index);
  void Bilder_Kaestchen_Click(int Index);
  void MC_pic_Vorschaubild_Click(int Index);
  void Media_Item_Click(int Index);
  void MC_Media_Item_Click(int Index);
  void Bild_Click(int Index);
  void Internet_Item_Click(int Index);
  void MC_Internet_Item_Click(int Index);
  void Internet_Item_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void MC_Internet_Item_MouseMove(int Index, int Button, int Shift, double X, double Y);
  // Link row or web-search row Index of either panel was clicked.
  void Link_Zeile_Click(plat::PictureBox* zeile, int Index);
  // The hover box for a link row of either panel; top and left in twips of the window.
  void Link_Info_Zeigen(plat::PictureBox* zeile, int Index, double top, double left);
  // False (and the box closed) when the pointer has left the row.
  bool Link_Zeile_Beruehrt(plat::PictureBox* zeile, int Index, double X, double Y);
  void Link_Info_Schliessen();
  // The web search address for the article on display.
  QString Websuche_URL();
  // --- floating media window handlers ---
  void btn_Media_Play_MouseDown(int Index);
  void btn_Media_Pause_MouseDown(int Index);
  void btn_Media_Stop_MouseDown(int Index);
  void btn_Medium_schliessen_MouseDown(int Index);
  void btn_Medium_kopieren_MouseDown(int Index);
  void Media_Titel_MouseDown(int Index, int Button, int Shift, double X, double Y);
  void Media_Titel_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void Media_Titel_MouseUp(int Index, int Button, int Shift, double X, double Y);
  // The size of floating window Index as it stands when shown, from its bar's top left.
  QSizeF Medienfenster_Groesse(int Index);
  // --- further actions ---
  void Sonstiges_Item_Click(int Index);
  void Referate_Konvertierung();
  void Aktuelles_Zeigen();
  // --- article editor ---
  void Artikel_Bearbeiten();
  void Editor_Format(const std::function<void(plat::TextEditor&)>& aenderung);
  void btn_AB_Groesse(int schritt);
  void btn_AB_Kopieren_MouseDown();
  // What a copy from the editor appends: a paragraph with the setting Urheber_Zeile and "}".
  static QString Kopier_Vermerk();
  void btn_Farbe_MouseDown(int Index);
  void TXC1_Change();

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Ereignisse_Binden();
};
