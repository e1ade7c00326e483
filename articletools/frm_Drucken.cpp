/*
 * Loads a document into the hidden editor TX1, shows it page by page as a picture and prints it.
 * The flags Referat_drucken and Kalenderblatt_drucken choose the source; while one is set, loading
 * the form leaves the document out and the caller has to follow with Externer_Aufruf. Preview and
 * printing share TX1, so both set the page size and their own zoom before they use it. Article
 * markup gets there by way of Drucken_RTF and the file Ausdruck.rtf.
 */
#include "articletools/frm_Drucken.h"

#include <QImage>
#include <QPainter>

#include "articletools/Flagge.h"
#include "articletools/frm_Referate_Assistent.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen.h"
#include "platform/core/Variant.h"
#include "platform/richtext/PrintTarget.h"
#include "platform/richtext/Printer.h"
#include "platform/sys/Installation.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// In twips, 1440 to the inch: about 21.2 x 29.1 cm, close to A4.
constexpr int Seitenbreite = 12000;
constexpr int Seitenhoehe = 16500;

// One fixed file, written anew for each article or calendar sheet before TX1 loads it.
QString Ausdruck_Datei() { return Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\Ausdruck.rtf")); }

// Druck_Fusszeile: the title and the publisher's notice in Arial 9 italic,
// half the bottom margin above the page's end, under a rule that ends where
// the other notice would.
void Fusszeile(plat::Printer& p, const plat::TextEditor& Dokument) {
  p.setFontName(QStringLiteral("Arial"));
  p.setFontSize(9);
  p.setFontItalic(true);
  p.setFontUnderline(false);
  p.setCurrentX(1000);
  // With a bottom margin of 1440 twips on a page 16500 high, the text starts at 16500 - 720 =
  // 15780.
  p.setCurrentY(Dokument.pageHeight() - Dokument.pageMarginBottom() / 2.0);
  p.print(Programm_Titel + plat::setting(QStringLiteral("Druck_Vermerk"), QString()));
  // Taken after the title is printed, so the rule's height counts from where print left the
  // position. The font must be set by then, as textHeight depends on it.
  const double y = p.currentY() - 1.4 * p.textHeight(QStringLiteral("A"));
  p.line(1000, y,
         p.textWidth(Programm_Titel + plat::setting(QStringLiteral("Druck_Linienvermerk"), QString())), y, 0);
}

}  // namespace

frm_Drucken& frm_Drucken_() {
  static frm_Drucken Fenster;
  return Fenster;
}

frm_Drucken::frm_Drucken() : Form(QStringLiteral("frm_Drucken")) {
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  btn_Drucken.MouseDown = [this](int, int, double, double) { btn_Drucken_MouseDown(); };
  btn_Seite_Vor.MouseDown = [this](int, int, double, double) { btn_Seite_Vor_MouseDown(); };
  btn_Seite_Zurueck.MouseDown = [this](int, int, double, double) { btn_Seite_Zurueck_MouseDown(); };
}

void frm_Drucken::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Druckvorschau"));
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  btn_Schliessen->Move(4080, 0);
  Koerper_Entwerfen(Drucken_Pic, 289, 433);
  Drucken_Pic->Move(0, 300);
  Vorschau_Pic->setBorderStyle(0);
  Vorschau_Pic->setBackColor(plat::rgb(255, 255, 255));
  Vorschau_Pic->Move(180, 180, 3975, 5565);
  plat::props(TX1).Move(0, 0, Seitenbreite, Seitenhoehe);
  TX1->setVisible(false);
  plat::props(Drucken_RTF).Move(0, 1080, 3975, 1000);
  Drucken_RTF->setVisible(false);
  btn_Drucken->Move(1680, 6000, 930, 345);
  btn_Seite_Zurueck->Move(1320, 6000, 345, 345);
  btn_Seite_Zurueck->setToolTipText(QStringLiteral("vorige Seite"));
  btn_Seite_Zurueck->setVisible(false);
  btn_Seite_Vor->Move(2640, 6000, 345, 345);
  btn_Seite_Vor->setToolTipText(QStringLiteral("nächste Seite"));
  btn_Seite_Vor->setVisible(false);
  // Marks each key as handled, so that typing cannot change the document about to be printed.
  TX1->onBeforeKey = [](int, int, const QString&, bool& handle) { handle = true; };
}

void frm_Drucken::Form_Load() {
  Form_an_Aufloesung_anpassen();
  // With a flag set the content may not be ready yet: Kalenderblatt_Drucken writes its file after
  // the form has been loaded. Loading here would take the previous sheet.
  if (Kalenderblatt_drucken || Referat_drucken) return;
  Dokument_Laden();
  Vorschau_Seite_Zeigen();
}

void frm_Drucken::Form_an_Aufloesung_anpassen() {
  const double s = Skalierung;
  plat::Screen::setMousePointer(plat::vbDefault);
  Titelleiste_Aufbauen(Titel, true);
  Panel_Einpassen(*this, Titel, Drucken_Pic);
  Titel_Beschriften(Titel, QStringLiteral(" Druckvorschau"), plat::rgb(255, 255, 255));
  // Scales the design values in place, so this too is meant for one run per load. The shadow and
  // the buttons below are placed from the result.
  Vorschau_Pic->Move(Vorschau_Pic->Left() * s, Vorschau_Pic->Top() * s, Vorschau_Pic->Width() * s,
                     Vorschau_Pic->Height() * s);
  // The page's shadow.
  const double d = 50 * s;
  Drucken_Pic->setAutoRedraw(true);
  Drucken_Pic->FillBox(Vorschau_Pic->Left() + d, Vorschau_Pic->Top() + d,
                       Vorschau_Pic->Left() + Vorschau_Pic->Width() + d,
                       Vorschau_Pic->Top() + Vorschau_Pic->Height() + d, plat::rgb(200, 200, 200));
  Drucken_Pic->setAutoRedraw(false);
  Knopf_Bilder_Laden(btn_Drucken, QStringLiteral("drucken"));
  const double Oben = Vorschau_Pic->Top() + Vorschau_Pic->Height() + 10 * s * Twips_pro_Pixel;
  btn_Drucken->Move((Drucken_Pic->Width() - btn_Drucken->Width()) / 2, Oben);
  Knopf_Bilder_Laden(btn_Seite_Vor, QStringLiteral("seite_vor"));
  btn_Seite_Vor->Move(btn_Drucken->Left() + btn_Drucken->Width() + Twips_pro_Pixel, Oben);
  Knopf_Bilder_Laden(btn_Seite_Zurueck, QStringLiteral("seite_zurueck"));
  // The offset uses the width of btn_Seite_Vor, which fits as long as both arrows are equally
  // wide.
  btn_Seite_Zurueck->Move(btn_Drucken->Left() - btn_Seite_Vor->Width() - Twips_pro_Pixel, Oben);
  Schliessen_Platzieren(btn_Schliessen, Width());
}

void frm_Drucken::Externer_Aufruf() {
  Dokument_Laden();
  Vorschau_Seite_Zeigen();
}

void frm_Drucken::Dokument_Laden() {
  // The form object is reused, and the page reached in an earlier document may not exist in this
  // one.
  Aktuelle_Seite_ = 1;
  frm_Kernbuch& k = frm_Kernbuch_();
  TX1->setText(QString());
  // The order of the branches is the precedence: paper manager, calendar sheet, open editor,
  // displayed article. The editors are copied, so that the page size and zoom set here do not
  // touch the one the user works in.
  if (Referat_drucken) {
    TX1->copyDocumentFrom(*frm_Referate_Assistent_().TXC1);
  } else if (Kalenderblatt_drucken) {
    TX1->load(Ausdruck_Datei(), plat::TextEditor::Rtf);
  } else if (const plat::TextEditor* Editor = k.Offener_Editor()) {
    TX1->copyDocumentFrom(*Editor);
  } else {
    // RS_Artikel is shared and may stand on another entry, so it is moved to the displayed one
    // before its markup is read.
    RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {frm_Kernbuch::ID_Wert(k.Angezeigter_Eintrag())});
    RTF_Konvertierung(*Drucken_RTF,
                      Artikel_Markup(plat::asText(RS_Artikel->Field(QStringLiteral("Artikel")))),
                      k.Angezeigte_Ueberschrift());
    Drucken_RTF->saveFile(Ausdruck_Datei(), plat::RichTextBox::RtfFile);
    TX1->setText(QString());
    TX1->load(Ausdruck_Datei(), plat::TextEditor::Rtf);
  }
}

// Gives the page and the control around it the same size. It runs before each preview and each
// printout, because a loaded document can bring its own page format.
void frm_Drucken::Seitenmass_Setzen() {
  TX1->setPageWidth(Seitenbreite);
  plat::props(TX1).setWidth(Seitenbreite);
  TX1->setPageHeight(Seitenhoehe);
  plat::props(TX1).setHeight(Seitenhoehe);
}

// The page at the preview's zoom, drawn once into the box's kept image.
void frm_Drucken::Vorschau_Seite_Zeigen() {
  Vorschau_Pic->setAutoRedraw(true);
  Vorschau_Pic->Cls();
  Seitenmass_Setzen();
  // Zoom in percent, which needs the page width set just before. At Skalierung 1 the box is 3975
  // twips wide: 3975 / 12000 * 100 = 33.125, cut to 33, so the page does not get wider than the
  // box.
  TX1->setZoom(int(Vorschau_Pic->Width() / TX1->pageWidth() * 100));
  QImage Seite(Vorschau_Pic->canvas().pixelSize(), QImage::Format_RGB32);
  // A new QImage has undefined contents, so it needs a background before the page is drawn.
  Seite.fill(Qt::white);
  {
    // The inner block ends the painter before the image is handed on.
    QPainter Maler(&Seite);
    TX1->drawPage(&Maler, Aktuelle_Seite_);
  }
  Vorschau_Pic->PaintPicture(plat::Picture(Seite), 0, 0);
  Vorschau_Pic->setAutoRedraw(false);
  // On a single page both arrows stay hidden; on page 2 of 3 both are shown.
  btn_Seite_Zurueck->setVisible(Aktuelle_Seite_ > 1);
  btn_Seite_Vor->setVisible(Aktuelle_Seite_ < TX1->pageCount());
}

void frm_Drucken::btn_Seite_Vor_MouseDown() {
  // Checked here as well as by hiding the arrow, so that a direct call cannot go past the last
  // page. The method below guards page 1 in the same way.
  if (Aktuelle_Seite_ < TX1->pageCount()) ++Aktuelle_Seite_;
  Vorschau_Seite_Zeigen();
}

void frm_Drucken::btn_Seite_Zurueck_MouseDown() {
  if (Aktuelle_Seite_ > 1) --Aktuelle_Seite_;
  Vorschau_Seite_Zeigen();
}

// Every page with its footer, a new printer page between them. A failure is
// told once and the job is dropped; success without a printer names the PDF.
void frm_Drucken::btn_Drucken_MouseDown() {
  // Declared outside the block, so that it outlives the printer object and can still name the PDF
  // after the job.
  const plat::PrintTarget Ziel(QStringLiteral("Lexikon_Ausdruck"));
  {
    plat::Printer Drucker;
    try {
      Drucker.setOrientation(plat::Printer::Portrait);
      Seitenmass_Setzen();
      // Undoes the preview's reduced zoom on the shared editor.
      TX1->setZoom(100);
      Drucker.print(QString());
      // Counted after the page size is set, since the number of pages depends on it.
      const int n = TX1->pageCount();
      for (int p = 1; p <= n; ++p) {
        Fusszeile(Drucker, *TX1);
        TX1->printPage(Drucker, p);
        // Called between pages only: three pages give two calls, and endDoc finishes the third. A
        // call after the last page would add an empty sheet.
        if (p < n) Drucker.newPage();
      }
      Drucker.endDoc();
    } catch (const plat::Error&) {
      // The job is dropped before the message, which waits for the user.
      Drucker.killDoc();
      plat::MsgBox(QStringLiteral("Es trat ein Fehler auf beim Senden der Daten an den Drucker.") +
                       Zeilenumbruch +
                       QStringLiteral("Bitte prüfen Sie Drucker, Drucker-Treiber und Einstellungen"),
                   plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Druckerfehler"));
      Unload();
      return;
    }
  }
  if (!Ziel.pdfFile().isEmpty())
    plat::MsgBox(Ziel.pdfNotice(), plat::vbOKOnly + plat::vbInformation, QStringLiteral("Drucken"));
  Unload();
}

void Kalenderblatt_Drucken(plat::Form* Besitzer, const QString& Markup) {
  // Set before the form is touched, because loading it runs Form_Load, which looks at this flag.
  // It stays set until ShowModal has returned and the function ends.
  const Flagge f(Kalenderblatt_drucken);
  frm_Drucken& d = frm_Drucken_();
  d.Hide();
  RTF_Konvertierung(*d.Drucken_RTF, Artikel_Markup(Markup), QStringLiteral("Kalenderblatt"));
  d.Drucken_RTF->saveFile(Ausdruck_Datei(), plat::RichTextBox::RtfFile);
  d.Externer_Aufruf();
  d.ShowModal(Besitzer);
}
