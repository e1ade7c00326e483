// Medium_Suchen: the media root for a location token, with the insert-disc prompt.
#include <optional>

#include "platform/forms/Forms.h"
#include "platform/sys/Drives.h"
#include "platform/sys/Files.h"
#include "shell/Dialograhmen.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// "CD0:" to "CD8:", exactly.
bool Ist_Disc_Kennung(const QString& Ort) {
  return Ort.size() == 4 && Ort.startsWith(QLatin1String("CD")) && Ort[2] >= u'0' && Ort[2] <= u'8' &&
         Ort[3] == u':';
}

// Whether drive L holds the disc's marker file; only its existence counts.
bool Kennung_Vorhanden(QChar Laufwerk, QChar Disc) {
  if (!plat::fileExists(QString(Laufwerk) + QStringLiteral(":\\MM_Medien\\CD_") + Disc +
                        QStringLiteral(".ID")))
    return false;
  plat::DoEvents();
  return true;
}

// The first CD-ROM or fixed drive from C: to Z: that holds the disc.
std::optional<QChar> Laufwerk_Suchen(QChar Disc) {
  for (char16_t Buchstabe = u'C'; Buchstabe <= u'Z'; ++Buchstabe) {
    const QChar L(Buchstabe);
    const plat::DriveType Typ = plat::driveType(QString(L) + QStringLiteral(":\\"));
    if (Typ != plat::DriveType::CdRom && Typ != plat::DriveType::Fixed) continue;
    if (Kennung_Vorhanden(L, Disc)) return L;
  }
  return std::nullopt;
}

// The prompt's text and pictures by CD_DVD_Selector and the token.
void Aufforderung_Beschriften(frm_CD_Suchen& Fenster, const QString& Ort) {
  plat::Label* Text = Fenster.Info_Label;
  const QString Anfrage = QStringLiteral(
                              "Die %1, auf der sich das zu öffnende Medium befindet, konnte nicht gefunden "
                              "werden.") +
                          Zeilenumbruch + Zeilenumbruch +
                          QStringLiteral("Bitte legen Sie die %1 ein und klicken Sie auf Wiederholen.");
  switch (CD_DVD_Selector) {
    case 0:
      Text->setCaption(Zeilenumbruch + Anfrage.arg(QStringLiteral("DVD")));
      break;
    case 1:
      Text->setCaption(Zeilenumbruch + Anfrage.arg(QStringLiteral("CD")));
      break;
    case 2:
      if (Ort == QLatin1String("CD0:")) {
        Text->setCaption(
            QStringLiteral("Es befindet sich keine Lexikon-CD im Laufwerk. Daher können keine Bilder geladen "
                           "werden. Bitte legen "
                           "Sie eine CD ein oder wählen Sie die Option 'Keine Bilder'; diese Einstellung "
                           "kann mit dem Menüpunkt "
                           "'Extras' / 'Vorschaubilder anzeigen' wieder geändert werden."));
        Text->setFontSize(8 * Skalierung);
        Knopf_Bilder_Laden(Fenster.btn_Wiederholen, QStringLiteral("cd_wiederholen"));
        Fenster.btn_Wiederholen->Refresh();
        Knopf_Bilder_Laden(Fenster.btn_Abbrechen, QStringLiteral("cd_bilder"));
      } else {
        Text->setCaption(Text->Caption() + Zeilenumbruch + Zeilenumbruch + QStringLiteral("'CD Nr.") +
                         Ort[2] + QStringLiteral("'"));
      }
      break;
    default:
      break;
  }
}

// Shows the prompt once. A prompt that cannot be prepared (a missing bitmap)
// counts as cancelled, after the error has been shown.
void Aufforderung_Zeigen(const QString& Ort) {
  frm_CD_Suchen& Fenster = frm_CD_Suchen_();
  try {
    Fenster.Hide();
    Aufforderung_Beschriften(Fenster, Ort);
    Fenster.ShowModal();
  } catch (const plat::Error& e) {
    Fenster.Unload();
    CD_Suche_abgebrochen = true;
    plat::showError(e);
  }
}

}  // namespace

void Medium_Suchen(const QString& Medien_Ort) {
  CD_Suche_abgebrochen = false;
  if (Medien_Ort == QLatin1String("HDD:")) {
    Medien_Pfad = App_Pfad;
    return;
  }
  if (!Ist_Disc_Kennung(Medien_Ort)) {
    Medien_Pfad.clear();
    CD_Suche_abgebrochen = true;
    return;
  }
  for (;;) {
    if (const auto Laufwerk = Laufwerk_Suchen(Medien_Ort[2])) {
      Medien_Pfad = QString(*Laufwerk) + u':';
      return;
    }
    Aufforderung_Zeigen(Medien_Ort);
    plat::DoEvents();
    if (CD_Suche_abgebrochen) break;
  }
  if (Medien_Ort == QLatin1String("CD0:")) Keine_Vorschaubilder = true;
  // The caller must not take the last root for the medium it gave up.
  Medien_Pfad.clear();
}
