/*
 * Lets the user pick a drive, folder, name and format, then has the chosen editor write the file.
 * Form_Load scales the layout and sets the starting path before it fills the two lists, which read
 * that path and the scroll offsets. A click in a list changes path or offsets and refills the
 * labels, and later clicks read those captions back, so the captions are state as well as display.
 * Aktueller_Pfad_ ends in a backslash throughout, because Zieldatei and the folder navigation join
 * and cut text on that assumption. Datei_Speichern uses it last, and leaves the dialog open unless
 * the save succeeded.
 */
#include "articletools/frm_Speichern.h"

#include "articletools/frm_Referate_Assistent.h"
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/richtext/TextEditor.h"
#include "platform/sys/Drives.h"
#include "platform/sys/Files.h"
#include "platform/sys/Folders.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// Speicherformat: caption, tooltip set by a click, the editor's format code.
struct Format {
  // Serves three purposes: caption of SD_Extension, suffix of the written file, and key by which
  // Formatindex finds the row again.
  const char* Endung;
  const char* Hinweis;
  int Code;
};
// The row order is the order in which clicks cycle. The count of four is repeated in Formatindex
// and in SD_Extension_Click, so a new row means changing both.
const Format Speicherformat[] = {
    {".DOC", "Es wird im MS Word-Format gespeichert.", plat::TextEditor::WordDocument},
    {".HTML", "Es wird im HTML-Format gespeichert.", plat::TextEditor::Html},
    {".RTF", "Es wird im RTF-Format gespeichert.", plat::TextEditor::Rtf},
    {".TXT", "Es wird im ANSI Text-Format (ohne Formatierungen) gespeichert.", plat::TextEditor::AnsiText},
};

// An unknown caption falls back to row 0, the .DOC entry that Design also shows at first.
int Formatindex(const QString& Endung) {
  for (int i = 0; i < 4; ++i)
    if (Endung == QLatin1String(Speicherformat[i].Endung)) return i;
  return 0;
}

// The drive letter has to stay the first character, since Laufwerke_Click rebuilds the path from
// it: "D: [CD-ROM]" becomes "D:\".
QString Laufwerkstext(const plat::Drive& d) {
  const bool cd = d.type == plat::DriveType::CdRom;
  return QStringLiteral("%1: [%2]")
      .arg(d.letter)
      .arg(cd ? QStringLiteral("CD-ROM") : QStringLiteral("FESTPLATTE"));
}

// A typed name stays a name in the chosen folder: no separator, no drive, no "..".
bool Name_zulaessig(const QString& Name) {
  // A single dot passes, so "Haus.alt" is saved as "Haus.alt.DOC", while "a..b" is refused. Blanks
  // are trimmed for this test only; the file name keeps them.
  return !Name.trimmed().isEmpty() && !Name.contains(u'\\') && !Name.contains(u'/') && !Name.contains(u':') &&
         !Name.contains(QLatin1String(".."));
}

void Sicherungsfehler() {
  plat::MsgBox(
      QStringLiteral("Es trat ein Fehler beim Sichern auf. Der Text konnte nicht gespeichert werden."),
      plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Dateifehler"));
}

}  // namespace

// The one instance outlives its window, so Gespeichert() can still be read after Unload, until the
// next Form_Load resets it.
frm_Speichern& frm_Speichern_() {
  static frm_Speichern Fenster;
  return Fenster;
}

frm_Speichern::frm_Speichern() : Form(QStringLiteral("frm_Speichern")) {
  btn_Schliessen.MouseDown = [this](int, int, double, double) { Unload(); };
  btn_Speichern.MouseDown = [this](int, int, double, double) { Datei_Speichern(); };
  // The index tells the handler which list is meant: even numbers scroll the folders, odd ones the
  // drives.
  btn_Liste_Oben.MouseDown = [this](int i, int, int, double, double) { btn_Liste_Oben_MouseDown(i); };
  btn_Liste_Unten.MouseDown = [this](int i, int, int, double, double) { btn_Liste_Unten_MouseDown(i); };
  Laufwerke.Click = [this](int i) { Laufwerke_Click(i); };
  Verzeichnisse.Click = [this](int i) { Verzeichnisse_Click(i); };
  SD_Extension.Click = [this] { SD_Extension_Click(); };
}

void frm_Speichern::Design() {
  Dialogfenster_Entwerfen(*this);
  setCaption(QStringLiteral("Speichern unter"));
  surface()->setFontName(QStringLiteral("Arial"));
  surface()->setFontSize(9.75);
  Titelleiste_Entwerfen(Titel);
  Schliessen_Entwerfen(btn_Schliessen);
  btn_Schliessen->Move(4260, 0);
  Koerper_Entwerfen(Speichern_Pic, 301, 241);
  Speichern_Pic->Move(0, 360);
  // The numbers are control indexes, not reading order. Label 2 is the one Laufwerke_Click
  // rewrites when the drive changes.
  const struct {
    int i;
    double x, y;
    const char* Text;
  } Kopf[] = {{1, 120, 120, "Verzeichnis"},
              {0, 2220, 120, "Dateiname"},
              {3, 3660, 120, "Format"},
              {2, 2340, 960, "Laufwerk C:\\"}};
  for (const auto& k : Kopf) {
    plat::Label* l = SD_Label(k.i);
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(8.25);
    l->setFontBold(true);
    l->Move(k.x, k.y);
    l->setCaption(QString::fromUtf8(k.Text));
  }
  for (plat::Shape* s : {Shape1.get(), Shape.get(), Shape2.get()})
    s->setBorderColor(plat::rgb(192, 192, 192));
  Shape1->Move(120, 420, 1935, 3075);
  Shape->Move(3600, 420, 735, 300);
  Shape2->Move(2220, 840, 2115, 2115);
  for (int k = 0; k < 10; ++k) {
    plat::Label* l = Verzeichnisse(k);
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(8.25);
    l->Move(540, 540 + 300 * k);
  }
  for (int k = 0; k < 5; ++k) {
    plat::Label* l = Laufwerke(k);
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(8.25);
    l->Move(2700, 1320 + 300 * k, 1455, 255);
  }
  // Just the lower down arrows, 2 and 3, get a place here. Down arrows 0 and 1 are put directly
  // under the up arrows at load time, when the button pictures have set their heights.
  btn_Liste_Oben(0)->Move(180, 480);
  btn_Liste_Unten(2)->Move(180, 3240);
  btn_Liste_Oben(1)->Move(2400, 1320);
  btn_Liste_Unten(3)->Move(2400, 2520);
  SD_Name->Move(2220, 420, 1395, 300);
  SD_Name->setFontName(QStringLiteral("Arial"));
  SD_Name->setFontSize(8.25);
  SD_Name->setMaxLength(15);
  SD_Extension->setBackStyle(0);
  SD_Extension->setAlignment(plat::vbCenter);
  SD_Extension->setFontName(QStringLiteral("Arial"));
  SD_Extension->setFontSize(8.25);
  SD_Extension->setFontBold(true);
  SD_Extension->Move(3600, 480, 675, 255);
  SD_Extension->setCaption(QStringLiteral(".DOC"));
  SD_Extension->setToolTipText(QStringLiteral("Es wird im MS Word-Format gespeichert"));
}

// Gespeichert_ is cleared first, so closing without saving reports false even if an earlier
// showing saved. The scaling step must precede both fills because it also sets path and offsets.
void frm_Speichern::Form_Load() {
  Gespeichert_ = false;
  Form_an_Aufloesung_anpassen();
  Laufwerke_Fuellen();
  Verzeichnisse_Fuellen();
}

void frm_Speichern::Form_an_Aufloesung_anpassen() {
  const double s = Skalierung;
  Titelleiste_Aufbauen(Titel, true);
  for (int i = 0; i < 2; ++i) {
    Knopf_Bilder_Laden(btn_Liste_Oben(i), QStringLiteral("pfeil_oben"));
    Position_Skalieren(btn_Liste_Oben(i));
  }
  // i % 2 pairs each down arrow with the up arrow of its list. The up arrows are already scaled,
  // so their Left is taken as it is and only the Top of arrows 2 and 3 is multiplied.
  for (int i = 0; i < 4; ++i) {
    plat::PictureButton* k = btn_Liste_Unten(i);
    Knopf_Bilder_Laden(k, QStringLiteral("pfeil_unten"));
    plat::PictureButton* oben = btn_Liste_Oben(i % 2);
    if (i < 2)
      k->Move(oben->Left(), oben->Top() + oben->Height());
    else
      k->Move(oben->Left(), k->Top() * s);
  }
  // Draws the vertical track through the middle of the arrows, ending three pixels below the top
  // of the lower one so that no gap shows.
  const auto Spur = [](plat::LineControl* l, plat::PictureButton* unten, plat::PictureButton* oben) {
    const double x = unten->Left() + unten->Width() / 2;
    l->setPoints(x, oben->Top(), x, unten->Top() + 3 * Twips_pro_Pixel);
  };
  Spur(Line1, btn_Liste_Unten(2), btn_Liste_Unten(0));
  Spur(Line2, btn_Liste_Unten(3), btn_Liste_Unten(1));
  SD_Name->Move(SD_Name->Left() * s, SD_Name->Top() * s, SD_Name->Width() * s);
  if (s != 1) SD_Name->setFontSize(SD_Name->FontSize() * s);
  for (plat::Shape* f : {Shape1.get(), Shape.get(), Shape2.get()})
    f->Move(f->Left() * s, f->Top() * s, f->Width() * s, f->Height() * s);
  // The format frame takes its height from the text field instead of the scale factor, which keeps
  // the two boxes level; SD_Extension below does the same.
  Shape->setHeight(SD_Name->Height());
  Knopf_Bilder_Laden(btn_Speichern, QStringLiteral("speichern"));
  // Aligned with the bottom of the folder frame, so the frames must be scaled and the button's
  // pictures loaded before this line.
  btn_Speichern->Move(Shape2->Left(), Shape1->Top() + Shape1->Height() - btn_Speichern->Height());
  Panelrahmen_Aufbauen(*this, Titel, Speichern_Pic, btn_Schliessen, QStringLiteral(" Speichern unter"), 0,
                       Twips_pro_Pixel);
  SD_Extension->Move(SD_Extension->Left() * s, SD_Extension->Top() * s, SD_Extension->Width() * s,
                     SD_Name->Height());
  SD_Extension->setFontSize(SD_Extension->FontSize() * s);
  for (int i = 0; i < 4; ++i) {
    SD_Label(i)->setFontSize(SD_Label(i)->FontSize() * s);
    Position_Skalieren(SD_Label(i));
  }
  for (int i = 0; i < 5; ++i) {
    plat::Label* l = Laufwerke(i);
    l->setFontSize(l->FontSize() * s);
    l->Move(l->Left() * s, l->Top() * s, l->Width() * s);
  }
  for (int i = 0; i < 10; ++i) Skalieren(Verzeichnisse(i));
  // The defaults: the shown article's headword, the root of C:.
  const QString id = frm_Kernbuch_().Angezeigter_Eintrag();
  // This moves the current record of RS_Auswahl, which is shared with the main window and not a
  // private copy.
  RS_Auswahl->FindFirst(QStringLiteral("ID = ?"), {frm_Kernbuch::ID_Wert(id)});
  SD_Name->setText(plat::asText(RS_Auswahl->Field(QStringLiteral("Druckwort"))));
  Aktueller_Pfad_ = QStringLiteral("C:\\");
  Laufwerk_Pfad_ = Aktueller_Pfad_;
  Verzeichnis_Versatz_ = 0;
  Laufwerk_Versatz_ = 0;
}

// The drives are read anew on each call, scrolling included. Rows past the end get an empty
// caption, which Laufwerke_Click ignores.
void frm_Speichern::Laufwerke_Fuellen() {
  Laufwerkliste_.clear();
  for (const plat::Drive& d : plat::drives()) Laufwerkliste_ << Laufwerkstext(d);
  for (int i = 0; i < 5; ++i) {
    const int n = Laufwerk_Versatz_ + i;
    Laufwerke(i)->setCaption(n < Laufwerkliste_.size() ? plat::UCase(Laufwerkliste_[n]) : QString());
  }
}

void frm_Speichern::Verzeichnisse_Fuellen() {
  try {
    Unterordner_ = plat::subfolders(Aktueller_Pfad_);
  } catch (const plat::Error&) {
    // With the list emptied, the down arrow has nothing to scroll while the drive is unreadable.
    Unterordner_.clear();
    Laufwerk_Fehlt(1);
    return;
  }
  const double Rand = Shape1->Left() + Shape1->Width();
  for (int j = 0; j < 10; ++j) {
    plat::Label* l = Verzeichnisse(j);
    // Entry 0 is the parent row, so entry n shows Unterordner_[n - 1]. With 12 folders and an
    // offset of 3 the ten rows show entries 3 to 12, the last being Unterordner_[11].
    const int n = Verzeichnis_Versatz_ + j;
    if (j > Unterordner_.size())
      l->setCaption(QString());
    else
      l->setCaption(n == 0 ? QStringLiteral("\\ ..") : Letzter_Pfadteil(Unterordner_[n - 1]));
    for (int k = 0; k < 10; ++k) {
      plat::Label* r = Verzeichnisse(k);
      // A name reaching past the frame is cut to a fixed width. Unscaled, the edge is 120 + 1935 =
      // 2055 and the label gets 1935 - 540 = 1395, ending 120 twips before it. AutoSize is not
      // turned on again here, so the row keeps that width for shorter names.
      if (r->Left() + r->Width() > Rand) {
        r->setAutoSize(false);
        r->setWidth(Shape1->Width() - r->Left());
      }
    }
  }
}

// Writes three rows from Erste on, so Erste may be at most 7.
void frm_Speichern::Laufwerk_Fehlt(int Erste) {
  for (int j = 0; j < 10; ++j) Verzeichnisse(j)->setCaption(QString());
  Verzeichnisse(Erste)->setCaption(QStringLiteral("Laufwerk ist nicht"));
  Verzeichnisse(Erste + 1)->setCaption(QStringLiteral("verfügbar."));
  Verzeichnisse(Erste + 2)->setCaption(QStringLiteral("Kein Medium ?"));
}

// Text without a backslash comes back whole, and a trailing backslash gives an empty result, so
// callers strip it first.
QString frm_Speichern::Letzter_Pfadteil(const QString& Text) {
  const int i = Text.lastIndexOf(u'\\');
  return i < 0 ? Text : Text.mid(i + 1);
}

void frm_Speichern::btn_Liste_Oben_MouseDown(int Index) {
  if (Index == 0) {
    if (Verzeichnis_Versatz_ > 0) --Verzeichnis_Versatz_;
    Verzeichnisse_Fuellen();
  } else {
    if (Laufwerk_Versatz_ > 0) --Laufwerk_Versatz_;
    Laufwerke_Fuellen();
  }
}

void frm_Speichern::btn_Liste_Unten_MouseDown(int Index) {
  if (Index % 2 == 0) {
    // Nine, not ten, because the parent row takes up one place: 12 folders make 13 entries, and
    // the offset stops at 3. The drives have no such row, so 7 of them in five rows stop at 2.
    if (Verzeichnis_Versatz_ + 9 < Unterordner_.size()) ++Verzeichnis_Versatz_;
    Verzeichnisse_Fuellen();
  } else {
    if (Laufwerk_Versatz_ + 5 < Laufwerkliste_.size()) ++Laufwerk_Versatz_;
    Laufwerke_Fuellen();
  }
}

void frm_Speichern::Laufwerke_Click(int Index) {
  const QString Zeile = Laufwerke(Index)->Caption();
  if (Zeile.isEmpty()) return;
  Aktueller_Pfad_ = Zeile.left(1) + QStringLiteral(":\\");
  Laufwerk_Pfad_ = Aktueller_Pfad_;
  SD_Label(2)->setCaption(QStringLiteral("Laufwerk ") + plat::UCase(Aktueller_Pfad_));
  Laufwerk_Versatz_ = 0;
  Verzeichnis_Versatz_ = 0;
  Verzeichnisse_Fuellen();
}

void frm_Speichern::Verzeichnisse_Click(int Index) {
  const QString Zeile = Verzeichnisse(Index)->Caption();
  if (Zeile.isEmpty()) return;
  // Offset plus row is the entry number; zero is the parent row, anything else descends into the
  // folder named by the caption.
  if (Verzeichnis_Versatz_ + Index != 0) {
    Aktueller_Pfad_ += Zeile + u'\\';
  } else if (Aktueller_Pfad_.size() > 2) {
    // Going up from "C:\Texte\Alt\" (13 characters) removes "Alt" and one backslash, leaving the
    // first 9, "C:\Texte\". At "C:\" the last part is "C:" itself, nothing remains, and the drive
    // root is put back.
    const QString Kopf = Aktueller_Pfad_.left(Aktueller_Pfad_.size() - 1);
    Aktueller_Pfad_ = Aktueller_Pfad_.left(Aktueller_Pfad_.size() - Letzter_Pfadteil(Kopf).size() - 1);
    if (Aktueller_Pfad_.isEmpty()) Aktueller_Pfad_ = Laufwerk_Pfad_;
  }
  Verzeichnis_Versatz_ = 0;
  try {
    // Tried here first so that a failure puts its message in row 0; Verzeichnisse_Fuellen would
    // start it in row 1. On success that method reads the folder a second time.
    Unterordner_ = plat::subfolders(Aktueller_Pfad_);
  } catch (const plat::Error&) {
    Laufwerk_Fehlt(0);
    return;
  }
  Verzeichnisse_Fuellen();
}

void frm_Speichern::SD_Extension_Click() {
  // The caption alone holds the chosen format. From .TXT, row 3, (3 + 1) % 4 leads back to .DOC.
  const Format& f = Speicherformat[(Formatindex(SD_Extension->Caption()) + 1) % 4];
  SD_Extension->setCaption(QLatin1String(f.Endung));
  SD_Extension->setToolTipText(QString::fromUtf8(f.Hinweis));
}

QString frm_Speichern::Zieldatei() { return Aktueller_Pfad_ + SD_Name->Text() + SD_Extension->Caption(); }

plat::TextEditor* frm_Speichern::Dokument_Waehlen() {
  // The flag is only read here; whoever opens the dialog has to set it to match the document
  // meant.
  if (Referat_speichern) return frm_Referate_Assistent_().TXC1;
  return frm_Kernbuch_().Artikel_Dokument();
}

// An existing file is replaced only by a save that succeeds (the editor
// writes the new content whole or not at all), and No to the question keeps
// the dialog as the user left it.
void frm_Speichern::Datei_Speichern() {
  try {
    // Thrown inside the try so that a refused name ends in the same message box as a failed write,
    // before the disk is touched.
    if (!Name_zulaessig(SD_Name->Text()))
      throw plat::Error(QStringLiteral("Der Dateiname ist nicht zulässig."));
    if (plat::fileExists(Zieldatei())) {
      const int Antwort = plat::MsgBox(QStringLiteral("Eine Datei mit diesem Namen existiert bereits.") +
                                           Zeilenumbruch + QStringLiteral("Wollen Sie diese überschreiben ?"),
                                       plat::vbYesNo + plat::vbQuestion, QStringLiteral("Datei existiert"));
      if (Antwort != plat::vbYes) return;
    }
    plat::TextEditor* Dokument = Dokument_Waehlen();
    Dokument->save(Zieldatei(), Speicherformat[Formatindex(SD_Extension->Caption())].Code);
  } catch (const plat::Error&) {
    Sicherungsfehler();
    return;
  }
  // Set before Unload, so the result already stands when the window closes.
  Gespeichert_ = true;
  Unload();
}
