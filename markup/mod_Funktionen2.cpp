/*
 * Opens the medium a page item requests in its Tag: three letters for the kind and, from the fifth
 * character on, a location and file, an address, a table or a memo position. Medium_Oeffnen hands
 * some kinds on at once and builds a floating window in one of three slots for pictures, sounds
 * and texts. The controls hold the state: Bild(n) carries the request, the play and stop buttons
 * carry "PAUSE" and "STOP", and sound n runs under the device alias "media" plus n. A slot is
 * cleared before it is filled, and a sound starts after its window is shown.
 */
#include "markup/mod_Funktionen2.h"

#include <optional>

#include "markup/Medien_Pfade.h"
#include "platform/core/Ansi.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/draw/Picture.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Screen.h"
#include "platform/mm/Mci.h"
#include "platform/sys/Files.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

// The highest slot handed out so far, not the number of windows on screen: hiding a window leaves
// it unchanged. It grows to 3 and then stays there until it is set back to 0.
int Medienfenster_Anzahl = 0;

namespace {

// The variable exists for its initializer, which registers the counter's reset when the program's
// globals are set up.
[[maybe_unused]] const bool Anzahl_angemeldet = Zuruecksetzen_Anmelden([] { Medienfenster_Anzahl = 0; });

using Host_t = Medienfenster_Steuerelemente;

// Tag values of the play button (PAUSE) and the stop button (STOP). While a sound plays neither is
// set; a paused one has PAUSE, a stopped or failed one STOP.
const QString Pause = QStringLiteral("PAUSE");
const QString Stopp = QStringLiteral("STOP");

// The kind is compared in capitals, so a request beginning "pic" counts as PIC; the rest of the
// request keeps its spelling.
QString Art_von(const QString& Anforderung) { return plat::UCase(plat::Left(Anforderung, 3)); }
bool Ist_Klang(const QString& Art) { return Art == QLatin1String("SND") || Art == QLatin1String("MP3"); }
bool Ist_Text(const QString& Art) { return Art == QLatin1String("TXT") || Art == QLatin1String("NOT"); }
// Open, play, stop and close must all name the device alike: window 2 is "media2" in each command.
QString Alias(int n) { return QStringLiteral("media") + QString::number(n); }

// A multimedia command whose result is not examined.
void Mci(const QString& Befehl) { plat::mciSendString(Befehl); }

// Element n of an array of the host, or nullptr when the host lacks the array or the element.
template <class T>
T* Element(plat::ControlArray<T>* Feld, int n) {
  // Slots may have gaps, so loops over 1 to Medienfenster_Anzahl go through this test instead of
  // indexing the array directly.
  return Feld && Feld->exists(n) ? (*Feld)(n) : nullptr;
}

// Element n, which the caller needs: a host without it is an error.
template <class T>
T* Noetig(plat::ControlArray<T>* Feld, int n, const char* Name) {
  if (T* e = Element(Feld, n)) return e;
  throw plat::Error(QStringLiteral("Das Steuerelement %1(%2) fehlt.").arg(QString::fromLatin1(Name)).arg(n),
                    340);
}

// Creates element n at run time. Fenster_Oeffnen clears the slot beforehand, so a part left from
// an earlier window is not loaded a second time.
template <class T>
T* Laden(plat::ControlArray<T>* Feld, int n, const char* Name) {
  if (!Feld)
    throw plat::Error(QStringLiteral("Das Steuerelement %1 fehlt.").arg(QString::fromLatin1(Name)), 340);
  return Feld->Load(n);
}

// The request of window n (the Tag of Bild(n)); "" when it is not loaded.
QString Anforderung_von(const Host_t& Host, int n) {
  plat::PictureBox* b = Element(Host.Bild, n);
  return b ? b->Tag() : QString();
}

// The root of the media tree for a location; nothing when the disc prompt was cancelled.
std::optional<QString> Wurzel(const QString& Ort) {
  // A location is the first four characters of the argument, "HDD:" for the program's own folder.
  // For others the search leaves its result in globals, and the cancel flag has to be read before
  // Medien_Pfad is used.
  if (Ort == QLatin1String("HDD:")) return App_Pfad;
  Medium_Suchen(Ort);
  if (CD_Suche_abgebrochen) return std::nullopt;
  return Medien_Pfad;
}

// The path of a file in a media folder; a name that leaves the folder is an error.
QString Mediendatei(const QString& Wurzel, const QString& Ordner, const QString& Datei) {
  // The bare name is checked before it is joined to the folder; the three parts are then put
  // together without adding a separator.
  if (!Dateiname_zulaessig(Datei))
    throw plat::Error(QStringLiteral("Der Dateiname „%1“ ist nicht zulässig.").arg(Datei), 52);
  return Pfad_Bereinigen(Wurzel + Ordner + Datei);
}

// --- Removing a window ---

// Unloads slot n's parts (buttons before the title bar that holds two of them),
// a sound stopped and closed first. With Fehler_ignorieren each step may fail.
void Fenster_entfernen(const Host_t& Host, int n, bool Fehler_ignorieren) {
  // The default argument is evaluated at each call, so wo denotes the step that failed and not
  // this lambda.
  auto Schritt = [&](const std::function<void()>& f, plat::CallSite wo = plat::CallSite::here()) {
    if (Fehler_ignorieren)
      plat::tryStep(f, wo);
    else
      f();
  };
  // The kind has to be read first: it comes from the Tag of Bild(n), which is unloaded below. An
  // empty slot gives "" and skips the sound steps.
  const QString Art = Art_von(Anforderung_von(Host, n));
  if (Ist_Klang(Art)) {
    Schritt([&] { Medium_Stoppen(n, Host); });
    Schritt([&] { Mci(QStringLiteral("close ") + Alias(n)); });
    Schritt([] { plat::DoEvents(); });
  }
  // A part the kind does not use, such as the play button of a picture, is passed over here, so
  // the same list serves all kinds.
  auto Entladen = [&](auto* Feld) {
    Schritt([&] {
      if (Element(Feld, n)) Feld->Unload(n);
    });
  };
  Entladen(Host.Media_RTF);
  Entladen(Host.btn_Media_Play);
  Entladen(Host.btn_Media_Pause);
  Entladen(Host.btn_Media_Stop);
  Entladen(Host.btn_Medium_kopieren);
  Entladen(Host.btn_Medium_schliessen);
  Entladen(Host.Media_Titel);
  Entladen(Host.Bild);
}

// --- Hand-overs of the kinds without a floating window ---

void Diashow_Starten(const QString& Tabelle_angefragt, const Host_t& Host) {
  // Nothing is stopped or hidden for a show that cannot run.
  const std::initializer_list<const Fensteraufruf_Basis*> Diashow = {
      &Aufrufe.Diashow_Zeigen, &Aufrufe.Diashow_Dia_Timer, &Aufrufe.Diashow_Anzeigen};
  for (const Fensteraufruf_Basis* e : Diashow)
    if (!e->Angemeldet()) e->Nicht_angemeldet();
  if (!DB_Hotspot) throw plat::Error(QStringLiteral("Die Datenbank der Diashows ist nicht geöffnet."));
  // The name comes from the database's content: only a slide-show table of Hotspot.mdb opens.
  QString Tabelle;
  // Upper and lower case and outer blanks do not matter in the comparison, but the table is then
  // opened under the database's own spelling. Without a match Tabelle stays empty and the column
  // test below raises the error.
  for (const QString& t : DB_Hotspot->tableNames())
    if (plat::sameText(t, plat::Trim(Tabelle_angefragt))) Tabelle = t;
  const QStringList Felder = Tabelle.isEmpty() ? QStringList() : DB_Hotspot->fieldNames(Tabelle);
  if (!Felder.contains(QStringLiteral("Aktion"), Qt::CaseInsensitive) ||
      !Felder.contains(QStringLiteral("Datei"), Qt::CaseInsensitive))
    throw plat::Error(QStringLiteral("Die Diashow „%1“ gibt es nicht.").arg(Tabelle_angefragt));
  RS_Dia_Ablauf = DB_Hotspot->OpenRecordset(Tabelle, plat::dbOpenSnapshot);

  // The show's sounds use "media1": window 1 gives its device up (its next play
  // opens its file again), the other sound windows pause.
  for (int k = 1; k <= Medienfenster_Anzahl; ++k) {
    // A window without a play button is skipped, since pausing it would raise an error in Noetig.
    if (!Ist_Klang(Art_von(Anforderung_von(Host, k))) || !Element(Host.btn_Media_Play, k)) continue;
    // Window 1 must be stopped and not paused: with the PAUSE tag its next play would try to
    // resume "media1" instead of opening its file again.
    if (k == 1) {
      Medium_Stoppen(1, Host);
      Mci(QStringLiteral("close media1"));
    } else if ((*Host.btn_Media_Play)(k)->Tag() != Pause) {
      Medium_Pausieren(k, Host);
    }
  }
  Host.Fenster->Hide();
  Aufrufe.Diashow_Zeigen();
  Aufrufe.Diashow_Dia_Timer(true);
  Aufrufe.Diashow_Anzeigen();
  Aufrufe.Diashow_Dia_Timer(false);
}

// Leaves the request in a text file and shows a modal waiting box tagged "3D laden"; the object
// itself is not loaded here. An argument "HDD:a.mov" splits into the location "HDD:" and the file
// "a.mov". The name is checked before the disc search, so a refused one prompts for no disc.
void Objekt_3D_Oeffnen(const QString& A, const QString& Titel, const Host_t& Host) {
  const QString Ort = plat::Left(A, 4);
  const QString Datei = plat::Mid(A, 5);
  if (!Dateiname_zulaessig(Datei))
    throw plat::Error(QStringLiteral("Der Dateiname „%1“ ist nicht zulässig.").arg(Datei), 52);
  QString Wurzel;
  if (Ort != QLatin1String("HDD:")) {
    Medium_Suchen(Ort);
    if (CD_Suche_abgebrochen) return;
    Wurzel = Medien_Pfad;
  } else {
    plat::DoEvents();
    Wurzel = App_Pfad;
  }
  // One line of ANSI text without a line end: the title, ";" and the object's path.
  const QString Pfad = Pfad_Bereinigen(App_Pfad + QStringLiteral("\\QT_VR.TXT"));
  // The old file goes first, so that a failed write does not leave the previous object's request
  // behind.
  plat::removeFile(Pfad);
  const QString Zeile = QString(Titel).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')) +
                        QLatin1Char(';') + Pfad_Bereinigen(Wurzel + Ordner_3DObjekte + Datei);
  plat::writeFile(Pfad, plat::toAnsi(Zeile));
  plat::DoEvents();
  frm_Info_Auswahl& Box = frm_Info_Auswahl_();
  Box.Load();
  // Tag and text must be in place before ShowModal, which returns when the box is closed.
  Box.setTag(QStringLiteral("3D laden"));
  Box.Info_Label->setCaption(Zeilenumbruch + QStringLiteral("Das 3D-Objekt wird geladen.") + Zeilenumbruch +
                             QStringLiteral("Dies kann einige Sekunden dauern..."));
  Box.ShowModal(Host.Fenster);
}

// The kinds handed on at once; true when the request was one of them.
bool Weitergeben(const QString& Art, const QString& R, const QString& A, const QString& Titel,
                 const Host_t& Host) {
  // The kinds differ in what they pass on: AVI gets the whole request R, the others the part A
  // from the fifth character on. For LNK and LLK that part has no location in front. False tells
  // Medium_Oeffnen to try the window kinds.
  if (Art == QLatin1String("AVI")) {
    Aufrufe.Video_Form_Spezifizieren(Titel, R);
  } else if (Art == QLatin1String("LNK")) {
    Internetseite_Oeffnen(Titel, A);
  } else if (Art == QLatin1String("LLK")) {
    if (!Dateiname_zulaessig(A))
      throw plat::Error(QStringLiteral("Der Dateiname „%1“ ist nicht zulässig.").arg(A), 52);
    HTML_Seite_Oeffnen(Titel, A);
  } else if (Art == QLatin1String("DIA")) {
    Diashow_Starten(A, Host);
  } else if (Art == QLatin1String("3DO")) {
    Objekt_3D_Oeffnen(A, Titel, Host);
  } else {
    return false;
  }
  return true;
}

// --- Building a floating window ---

struct Fenster {
  // One window under construction. The steps run in the order Teile_laden, Platzieren,
  // Inhalt_fuellen, Titelleiste_setzen, Zeigen, because each uses positions or sizes set before
  // it. Host is a reference, so the object must not outlive the call that builds it.
  const Host_t& Host;
  int n;
  QString Art, R, A, Titel;
  // The host's control arrays keep these parts; a pointer stays nullptr when the kind has no such
  // part, and later steps test for that.
  plat::PictureBox* Titelleiste = nullptr;
  plat::PictureBox* Bild = nullptr;
  plat::PictureButton* Schliessen = nullptr;
  plat::PictureButton* Kopieren = nullptr;
  plat::PictureButton* Play = nullptr;
  plat::PictureButton* Pause_ = nullptr;
  plat::PictureButton* Stop = nullptr;
  plat::RichTextBox* Text = nullptr;

  void Teile_laden();
  void Platzieren();
  bool Inhalt_fuellen();  // false: the disc prompt was cancelled
  void Beschriften();
  void Titelleiste_setzen();
  void Zeigen();
};

// Every kind gets a title bar, a content box and a close button. Sounds add play, pause and stop;
// the others add a copy button, and texts the rich-text box as well.
void Fenster::Teile_laden() {
  Titelleiste = Laden(Host.Media_Titel, n, "Media_Titel");
  Bild = Laden(Host.Bild, n, "Bild");
  Schliessen = Laden(Host.btn_Medium_schliessen, n, "btn_Medium_schliessen");
  if (Ist_Klang(Art)) {
    Play = Laden(Host.btn_Media_Play, n, "btn_Media_Play");
    Pause_ = Laden(Host.btn_Media_Pause, n, "btn_Media_Pause");
    Stop = Laden(Host.btn_Media_Stop, n, "btn_Media_Stop");
  } else {
    Kopieren = Laden(Host.btn_Medium_kopieren, n, "btn_Medium_kopieren");
  }
  if (Ist_Text(Art)) Text = Laden(Host.Media_RTF, n, "Media_RTF");
  // The close and copy buttons move with the title bar.
  plat::SetParent(Schliessen, Titelleiste);
  if (Kopieren) plat::SetParent(Kopieren, Titelleiste);
  // From here on the slot is known by its request: the duplicate check, the sound functions and
  // the removal all read this Tag.
  Bild->setTag(R);
}

// Window n cascades 1.3 title-text heights right of and below window n - 1.
void Fenster::Platzieren() {
  // With slots 1 to 3, k is 0 to 2. For a picture in window 2 and a title text height h, k is 1:
  // left is 150 x Skalierung + 1.3 h and top is 2000 x Skalierung + 1.69 h.
  const double k = (n - 1) % 4;
  const double h = Titelleiste->TextHeight(QStringLiteral("A"));
  double X = 150, Y = 2000;
  if (Ist_Text(Art)) X = 170, Y = 1800;
  if (Ist_Klang(Art)) X = 6000, Y = 2800;
  Bild->setLeft(X * Skalierung + k * 1.3 * h);
  Bild->setTop(Y * Skalierung + (k + 0.3) * 1.3 * h);
}

// Each branch first gives Bild its width, then has Beschriften add the caption, and places
// controls below Bild after that, since the caption may wrap and make Bild taller.
bool Fenster::Inhalt_fuellen() {
  const QString Ort = plat::Left(A, 4);
  const QString Datei = plat::Mid(A, 5);
  if (Art == QLatin1String("PIC")) {
    const auto W = Wurzel(Ort);
    if (!W) return false;
    Bild->setPicture(plat::loadPicture(Mediendatei(*W, Ordner_Bilder, Datei)));
    Titelleiste->ZOrder(0);
    Bild->ZOrder(0);
    Beschriften();
    return true;
  }
  if (Ist_Klang(Art)) {
    // The box is as wide as the three buttons in a row. Its height of 10 is a start value to which
    // Beschriften adds the caption.
    Bild->setWidth(Play->Width() + Pause_->Width() + Stop->Width());
    Bild->setHeight(10);
    Beschriften();
    const double Oben = Bild->Top() + Bild->Height();
    Play->Move(Bild->Left(), Oben);
    Pause_->Move(Bild->Left() + Play->Width(), Oben);
    Stop->Move(Bild->Left() + Play->Width() + Pause_->Width(), Oben);
    return true;
  }
  plat::Props Textbox(Text);
  Bild->setWidth(Textbox.Width());
  Beschriften();
  Textbox.Move(Bild->Left(), Bild->Top() + Bild->Height());
  Text->setRightMargin(plat::CLng(Textbox.Width() - 200 * Skalierung));
  // The ending of the request decides here, not its kind. "NOT:12" ends in ":12", so it takes the
  // memo branch and shows the record at position 12.
  const QString Endung = plat::UCase(plat::Right(R, 3));
  if (Endung == QLatin1String("RTF") || Endung == QLatin1String("TXT")) {
    Textbox.setHeight(6000 * Skalierung);
    const auto W = Wurzel(Ort);
    if (!W) return false;
    Text->loadFile(Mediendatei(*W, Ordner_Texte, Datei),
                   Endung == QLatin1String("RTF") ? plat::RichTextBox::RtfFile : plat::RichTextBox::TextFile);
    Text->setSelStart(1);
    Text->setSelLength(int(Text->text().size()));
    // The indent applies to the selected paragraphs, hence the selection over the text before it
    // and its removal after it.
    Text->setSelIndent(plat::CLng(400 * Skalierung));
    Text->setSelLength(0);
  } else {
    Textbox.setHeight(3000 * Skalierung);
    Text->setSelFontSize(plat::Int(10 * Skalierung));
    if (!RS_Memos) throw plat::Error(QStringLiteral("Die Notizen sind nicht geöffnet."));
    RS_Memos->setAbsolutePosition(int(plat::Val(A)));
    Text->setText(plat::asText(RS_Memos->Field(QStringLiteral("memo_text"))));
  }
  return true;
}

// The caption strip: the title in the content box's font, wrapped at its blanks.
void Fenster::Beschriften() {
  // With AutoRedraw on, the printing goes into the box's lasting image, so the caption survives a
  // repaint.
  Bild->setAutoRedraw(true);
  const double t = Bild->TextHeight(QStringLiteral("A"));
  double y = 0.15 * t;
  // For a text, Bild is nothing but the caption strip. Otherwise the caption goes below the
  // content: a picture 3000 high with t = 200 starts it at 3030 and grows to 3300.
  if (Ist_Text(Art)) {
    Bild->setHeight(1.5 * t);
  } else {
    y = Bild->Height() + 0.15 * t;
    Bild->setHeight(Bild->Height() + 1.5 * t);
  }
  Bild->setCurrentX(0.15 * t);
  Bild->setCurrentY(y);
  Bild->Print(QStringLiteral(" "), false);
  const QStringList Teile = (Titel + QStringLiteral("  ")).split(QLatin1Char(' '));
  for (qsizetype i = 0; i < Teile.size(); ++i) {
    const QString Wort = i == 0 ? Teile[i] : QLatin1Char(' ') + Teile[i];
    // A word that would reach the right edge moves to a new line, and the box grows by that line.
    // The test is made once per word, so a word wider than the box is not split and runs past the
    // edge.
    if (Bild->CurrentX() + Bild->TextWidth(Wort) >= Bild->Width()) {
      Bild->setHeight(Bild->Height() + t);
      Bild->setCurrentY(Bild->CurrentY() + t);
      Bild->setCurrentX(0.15 * t);
    }
    Bild->Print(Wort, false);
  }
  Bild->Print(QString(), true);
  Bild->setAutoRedraw(false);
}

// Needs the final place and width of Bild, so it runs after Inhalt_fuellen.
void Fenster::Titelleiste_setzen() {
  Titelleiste->setWidth(Bild->Width());
  Titelleiste->setLeft(Bild->Left());
  // The added pixel lets the bar's lower edge overlap the top of Bild, so the two borders fall
  // together.
  Titelleiste->setTop(Bild->Top() - Titelleiste->Height() + plat::Screen::TwipsPerPixelY());
  QString Beschriftung = QStringLiteral(" Dokument");
  if (Art == QLatin1String("PIC")) Beschriftung = QStringLiteral(" Bild");
  if (Art == QLatin1String("SND")) Beschriftung = QStringLiteral(" Wave Audio");
  if (Art == QLatin1String("MP3")) Beschriftung = QStringLiteral(" MP3 Audio");
  if (Art == QLatin1String("NOT")) Beschriftung = QStringLiteral(" Memo");
  Titel_Beschriften(Titelleiste, Beschriftung, plat::rgb(255, 255, 255));
  Schliessen->Move(Titelleiste->Width() - Schliessen->Width(), 0);
  Schliessen->setVisible(true);
  if (Kopieren) {
    // The copy button sits one close-button width to the left of the close button.
    Kopieren->Move(Schliessen->Left() - Schliessen->Width(), 0);
    Kopieren->setVisible(true);
  }
}

void Fenster::Zeigen() {
  Titelleiste->setVisible(true);
  Bild->setVisible(true);
  for (QWidget* w : {static_cast<QWidget*>(Text), static_cast<QWidget*>(Play), static_cast<QWidget*>(Pause_),
                     static_cast<QWidget*>(Stop)})
    if (w) w->setVisible(true);
  plat::DoEvents();
}

// A request already on screen opens no second window. Up to the third window a new slot is taken
// each time; after that a hidden one is reused.
void Fenster_Oeffnen(const QString& Art, const QString& R, const QString& Titel, const Host_t& Host) {
  for (int k = 1; k <= Medienfenster_Anzahl; ++k) {
    plat::PictureBox* b = Element(Host.Bild, k);
    if (b && b->Tag() == R && b->Visible()) return;
  }
  int n = 0;
  if (Medienfenster_Anzahl < 3) {
    n = ++Medienfenster_Anzahl;
  } else {
    // Counting down makes the lowest hidden slot win: with 1 and 3 hidden, n becomes 3 and then 1.
    for (int k = 3; k >= 1; --k) {
      plat::PictureBox* b = Element(Host.Bild, k);
      if (!b || !b->Visible()) n = k;
    }
    // With all three windows visible the request is dropped without a message.
    if (n == 0) return;
  }
  // The slot may still hold parts of a hidden window or of one whose disc prompt was cancelled;
  // its sound device is closed along with them.
  Fenster_entfernen(Host, n, false);

  Fenster f{Host, n, Art, R, plat::Mid(R, 5), Titel};
  f.Teile_laden();
  f.Titelleiste->ZOrder(0);
  if (Ist_Klang(Art))
    for (plat::PictureButton* b : {f.Play, f.Pause_, f.Stop}) b->ZOrder(0);
  if (Art != QLatin1String("PIC")) f.Bild->ZOrder(0);
  if (f.Text) f.Text->raise();
  f.Platzieren();
  // After a cancelled disc prompt the parts stay loaded but Zeigen does not run; the next use of
  // the slot or Medien_Schliessen removes them.
  if (!f.Inhalt_fuellen()) return;
  f.Titelleiste_setzen();
  f.Zeigen();
  if (Ist_Klang(Art)) Medium_Abspielen(n, Host);
}

}  // namespace

void Medium_Oeffnen(int Index, const Medienfenster_Steuerelemente& Host) {
  // Declared outside the try block so that the error message can name the request; it is still
  // empty if the item itself was missing.
  QString R;
  try {
    if (!Host.Fenster) return;
    const QString Sektion = Host.Fenster->Tag();
    if (Sektion == QLatin1String("Fremdwortlex") || Sektion == QLatin1String("Englischlex")) return;
    plat::Control* Traeger = Host.Media_Item ? Host.Media_Item(Index) : nullptr;
    if (!Traeger)
      throw plat::Error(QStringLiteral("Das Steuerelement Media_Item(%1) fehlt.").arg(Index), 340);
    // The item supplies the request in its Tag and the window's title in its tool tip.
    R = Traeger->Tag();
    const QString Art = Art_von(R);
    if (Weitergeben(Art, R, plat::Mid(R, 5), Traeger->ToolTipText(), Host)) return;
    if (Art == QLatin1String("PIC") || Ist_Klang(Art) || Ist_Text(Art))
      Fenster_Oeffnen(Art, R, Traeger->ToolTipText(), Host);
  } catch (const std::exception& e) {
    plat::MsgBox(QStringLiteral("Beim Öffnen des folgenden Mediums trat ein Fehler auf: ") + Zeilenumbruch +
                     R + Zeilenumbruch + plat::errorText(e),
                 plat::vbInformation, QStringLiteral("Medien Fehler"));
  }
}

// Pauses the other sounds, then either resumes window n (tag PAUSE) or opens its file anew.
// Pressing play on a running sound therefore starts it from the beginning.
void Medium_Abspielen(int n, const Medienfenster_Steuerelemente& Host) {
  // Copied because DoEvents in the loop can run handlers that change the counter.
  const int Anzahl = Medienfenster_Anzahl;
  for (int k = 1; k <= Anzahl; ++k) {
    if (!Ist_Klang(Art_von(Anforderung_von(Host, k)))) continue;
    if (k != n && Noetig(Host.btn_Media_Play, k, "btn_Media_Play")->Tag() != Pause) Medium_Pausieren(k, Host);
    plat::DoEvents();
  }
  // Read after the loop, since the events handled there may have closed window n; its request is
  // then "" and the function returns.
  const QString R = Anforderung_von(Host, n);
  const QString Art = Art_von(R);
  if (!Ist_Klang(Art)) return;
  plat::PictureButton* Play = Noetig(Host.btn_Media_Play, n, "btn_Media_Play");
  plat::PictureButton* Stop = Noetig(Host.btn_Media_Stop, n, "btn_Media_Stop");
  // A window whose sound did not start shows as stopped: its next play opens the file again.
  auto Gescheitert = [&] {
    Play->setTag(QString());
    Stop->setTag(Stopp);
  };
  const QString A = plat::Mid(R, 5);
  if (Play->Tag() != Pause) {
    // An alias still in use would make the open command fail. When none is open the close fails
    // instead, which does no harm as its result is ignored.
    Mci(QStringLiteral("close ") + Alias(n));
    const auto W = Wurzel(plat::Left(A, 4));
    if (!W) return Gescheitert();
    const QString Datei = plat::Mid(A, 5);
    if (!Dateiname_zulaessig(Datei)) return Gescheitert();
    const QString Typ = Art == QLatin1String("SND") ? QStringLiteral(" type waveaudio alias ")
                                                    : QStringLiteral(" type mpegvideo alias ");
    // For a wave file in window 2 the command reads: open, the quoted path, type waveaudio alias
    // media2.
    const QString Befehl =
        QStringLiteral("open ") + plat::mciQuote(Mediendatei(*W, Ordner_Sounds, Datei)) + Typ + Alias(n);
    const bool Offen = plat::mciSendString(Befehl) == 0;
    plat::DoEvents();
    if (!Offen) return Gescheitert();
  } else {
    Play->setTag(QString());
  }
  // Without a start position the device plays on from where it stands, which is what resumes a
  // paused sound.
  if (plat::mciSendString(QStringLiteral("play ") + Alias(n)) != 0) return Gescheitert();
  Stop->setTag(QString());
}

// Sends the same "stop" as Medium_Stoppen and leaves the device open. The PAUSE tag makes the
// difference: it lets the next play go on without opening the file again.
void Medium_Pausieren(int n, const Medienfenster_Steuerelemente& Host) {
  Mci(QStringLiteral("stop ") + Alias(n));
  Noetig(Host.btn_Media_Play, n, "btn_Media_Play")->setTag(Pause);
  Noetig(Host.btn_Media_Stop, n, "btn_Media_Stop")->setTag(QString());
}

// Clearing the play button's tag makes the next play close and reopen the file, so it begins at
// the start.
void Medium_Stoppen(int n, const Medienfenster_Steuerelemente& Host) {
  Mci(QStringLiteral("stop ") + Alias(n));
  Noetig(Host.btn_Media_Stop, n, "btn_Media_Stop")->setTag(Stopp);
  Noetig(Host.btn_Media_Play, n, "btn_Media_Play")->setTag(QString());
}

void Medien_Schliessen(const Medienfenster_Steuerelemente& Host) {
  // Every slot the host may hold, also beyond a counter that another host reset.
  for (int n = 1; n <= 3; ++n) plat::tryStep([&] { Fenster_entfernen(Host, n, true); });
  Medienfenster_Anzahl = 0;
}
