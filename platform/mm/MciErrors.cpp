/*
 * Maps an MCI error number to a fixed German sentence through one switch that keeps no state. Each
 * case returns directly, and a number without a case still gets a text, so the caller never
 * receives an empty string.
 */
#include "platform/mm/MciErrors.h"

namespace plat {

QString mciGetErrorString(int code) {
  switch (code) {
    // Success has a sentence too, so a caller must test the code itself before showing an error
    // box; a non-empty text does not mean failure.
    case mcierr::None:
      return QStringLiteral("Der Befehl wurde ausgeführt.");
    case mcierr::UnrecognizedKeyword:
      return QStringLiteral("Der Befehl enthält einen unbekannten Parameter.");
    case mcierr::UnrecognizedCommand:
      return QStringLiteral("Der Befehl ist unbekannt.");
    case mcierr::InvalidDeviceName:
      return QStringLiteral("Das angegebene Gerät ist nicht geöffnet oder unbekannt.");
    // Close in wording to DuplicateAlias below, but a separate number: 265 speaks of the device
    // name, 289 of the alias.
    case mcierr::DeviceOpen:
      return QStringLiteral("Der Gerätename wird bereits verwendet. Verwenden Sie einen eindeutigen Alias.");
    case mcierr::MissingCommandString:
      return QStringLiteral("Es wurde kein Befehl angegeben.");
    case mcierr::MissingStringArgument:
      return QStringLiteral("Im Befehl fehlt ein Textwert.");
    case mcierr::BadInteger:
      return QStringLiteral("Eine Zahl im Befehl ist ungültig oder fehlt.");
    case mcierr::MissingParameter:
      return QStringLiteral("Im Befehl fehlt ein erforderlicher Parameter.");
    case mcierr::UnsupportedFunction:
      return QStringLiteral("Das Gerät unterstützt diese Funktion nicht.");
    case mcierr::FileNotFound:
      return QStringLiteral("Die angegebene Datei wurde nicht gefunden.");
    case mcierr::Internal:
      return QStringLiteral("Interner Fehler der Medienwiedergabe.");
    case mcierr::CannotUseAll:
      return QStringLiteral("Der Gerätename \"all\" ist für diesen Befehl nicht zulässig.");
    case mcierr::ExtensionNotFound:
      return QStringLiteral("Der Dateiendung ist kein Gerätetyp zugeordnet. Geben Sie einen Gerätetyp an.");
    case mcierr::OutOfRange:
      return QStringLiteral("Der angegebene Wert liegt außerhalb des zulässigen Bereichs.");
    case mcierr::FlagsNotCompatible:
      return QStringLiteral("Die angegebenen Parameter können nicht zusammen verwendet werden.");
    case mcierr::DuplicateAlias:
      return QStringLiteral("Der angegebene Alias wird bereits verwendet.");
    case mcierr::BadConstant:
      return QStringLiteral("Der Wert eines Parameters ist unbekannt.");
    case mcierr::MissingDeviceName:
      return QStringLiteral("Es wurde kein Gerätename angegeben.");
    // Comes from mciTokenize when the command ends inside a quoted word.
    case mcierr::NoClosingQuote:
      return QStringLiteral("Im Befehl fehlt ein schließendes Anführungszeichen.");
    case mcierr::DuplicateFlags:
      return QStringLiteral("Ein Parameter wurde doppelt angegeben.");
    case mcierr::InvalidFile:
      return QStringLiteral(
          "Die Datei kann mit diesem Gerät nicht wiedergegeben werden. "
          "Sie ist beschädigt oder hat ein falsches Format.");
    // The tokenizer's other error: a closing quote must be followed by a blank, a tab or the end,
    // so "a.wav"alias gives this.
    case mcierr::ExtraCharacters:
      return QStringLiteral("Nach dem schließenden Anführungszeichen stehen ungültige Zeichen.");
    case mcierr::DeviceNotInstalled:
      return QStringLiteral("Der angegebene Gerätetyp ist nicht installiert.");
    case mcierr::NoWindow:
      return QStringLiteral("Es gibt kein Anzeigefenster.");
    case mcierr::CreateWindow:
      return QStringLiteral("Das Anzeigefenster konnte nicht erstellt oder verwendet werden.");
    // Carries the number in the text so that an unlisted code can still be identified: 300 ends in
    // "(300).". A constant added to mcierr without a case here also lands in this branch.
    default:
      return QStringLiteral("Unbekannter Fehler der Medienwiedergabe (%1).").arg(code);
  }
}

}  // namespace plat
