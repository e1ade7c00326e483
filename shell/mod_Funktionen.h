// The procedures that windows of every folder share: cleaning file names,
// shortening texts to a box, the caption of a dialog's title bar, the
// multimedia timer's callback, locating media on the hard disk or a disc, and
// handing web pages, disc pages and the e-mail form to the browser.
#pragma once

#include <QString>
#include <QtGlobal>

namespace plat {
class Label;
class PictureBox;
}  // namespace plat

// --- Small procedures ---

// Every run of two or more backslashes becomes one; nothing else changes.
// Every file name built from the installation folder passes through here.
QString Pfad_Bereinigen(QString Pfad);

// The text, or its longest prefix followed by ".." that fits 0.99 of the box's
// width in the box's font (at least the first character and ".."). The caller
// sets the box's font first.
QString Text_Kuerzen(const QString& Text, plat::PictureBox* Box);
// The same for one line of a label: the text or its prefix with ".." that fits
// the label's width in its font.
QString Text_Kuerzen(const QString& Text, plat::Label* Zeile);

// Draws the caption into a dialog's title bar one pixel from its left and top
// edges, in the colour given, into the bar's kept image.
void Titel_Beschriften(plat::PictureBox* Box, const QString& Text, long Farbe);

// The hand-over to the service program, from the main window and the start
// page alike: starts service.exe of the installation folder with the argument
// "update", lets pending events run and ends the encyclopedia at once, without
// the exit question and without saving the history. A service program that
// does not start leaves the encyclopedia running and says so.
void Update_Aufruf();

// The callback of the slide show's multimedia timer (plat::timeSetEvent): adds
// one to MM_Takt and nothing else. Runs on the timer's own thread.
void MM_Takt_Rueckruf(quint32 uID, quintptr dwUser);

// --- Media location ---

// Finds the root of the media tree for a location token ("HDD:", "CD0:" to
// "CD8:") and puts it into Medien_Pfad; asks for the disc with frm_CD_Suchen
// until it turns up or the user cancels. Afterwards CD_Suche_abgebrochen is
// False exactly when Medien_Pfad is the root for this token. A cancelled prompt
// for "CD0:" also sets Keine_Vorschaubilder. A token that is none of the ten
// counts as not available: CD_Suche_abgebrochen becomes True, no prompt.
// Whenever the medium is not available Medien_Pfad is left empty.
void Medium_Suchen(const QString& Medien_Ort);

// --- Browser hand-off pages ---

// Writes Support\Start.html, which forwards to URL and names the page Name,
// and opens it in the default browser. Errors are ignored.
void Internetseite_Oeffnen(const QString& Name, const QString& URL);
// Deletes Support\Start.html; every error is ignored.
void Verbindungsseite_Loeschen();
// Opens the page Datei of the folder htmls on disc 2 in the browser (the title
// has no effect); nothing when the disc prompt is cancelled.
void HTML_Seite_Oeffnen(const QString& Titel, const QString& Datei);
// Writes Support\Mail.html, the e-mail form prefilled with the headline and
// the article's plain text, and opens it in the browser. Errors are ignored.
void Artikel_per_Mail(const QString& Druckwort, const QString& Artikeltext);
