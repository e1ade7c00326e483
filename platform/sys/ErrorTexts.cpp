/*
 * Two plain switches turn library error codes into German reasons. The texts are fragments without
 * a full stop, fit to stand inside a longer message, and a code without a case of its own yields a
 * text with its number, so the result is never empty.
 */
#include "platform/sys/ErrorTexts.h"

#include <zip.h>

#include <QNetworkReply>

namespace plat {

// Takes the libzip code itself, not the errno value that libzip may keep beside it. 0, the code
// for no error, has no case and would read as error 0, so ask only after a failure.
QString zipErrorText(int code) {
  switch (code) {
    case ZIP_ER_MULTIDISK:
      return QStringLiteral("mehrteilige ZIP-Archive werden nicht unterstützt");
    // libzip writes a changed archive to a temporary file and renames it over the old one on
    // closing, so this code and ZIP_ER_TMPOPEN point to the archive's folder rather than to an
    // entry.
    case ZIP_ER_RENAME:
      return QStringLiteral("die temporäre Datei kann nicht umbenannt werden");
    case ZIP_ER_CLOSE:
      return QStringLiteral("das Archiv kann nicht geschlossen werden");
    case ZIP_ER_SEEK:
      return QStringLiteral("Fehler beim Positionieren in der Datei");
    case ZIP_ER_READ:
      return QStringLiteral("Lesefehler");
    case ZIP_ER_WRITE:
      return QStringLiteral("Schreibfehler");
    // The data could be unpacked but does not match the stored checksum; data that cannot be
    // unpacked at all has ZIP_ER_COMPRESSED_DATA.
    case ZIP_ER_CRC:
      return QStringLiteral("die Prüfsumme stimmt nicht");
    case ZIP_ER_ZIPCLOSED:
      return QStringLiteral("das Archiv wurde geschlossen");
    // libzip uses this code for a missing archive as well as for a name not found inside one; the
    // text fits both.
    case ZIP_ER_NOENT:
      return QStringLiteral("die Datei ist nicht vorhanden");
    case ZIP_ER_EXISTS:
      return QStringLiteral("die Datei ist schon vorhanden");
    case ZIP_ER_OPEN:
      return QStringLiteral("die Datei kann nicht geöffnet werden");
    case ZIP_ER_TMPOPEN:
      return QStringLiteral("die temporäre Datei kann nicht angelegt werden");
    case ZIP_ER_ZLIB:
      return QStringLiteral("Fehler beim Entpacken");
    case ZIP_ER_MEMORY:
      return QStringLiteral("nicht genügend Arbeitsspeicher");
    case ZIP_ER_CHANGED:
      return QStringLiteral("der Eintrag wurde geändert");
    case ZIP_ER_COMPNOTSUPP:
      return QStringLiteral("das Kompressionsverfahren wird nicht unterstützt");
    case ZIP_ER_EOF:
      return QStringLiteral("die Datei endet vorzeitig");
    case ZIP_ER_INVAL:
      return QStringLiteral("ungültige Angabe");
    // The file could be opened but has no ZIP structure; a ZIP whose parts contradict each other
    // is ZIP_ER_INCONS.
    case ZIP_ER_NOZIP:
      return QStringLiteral("kein ZIP-Archiv");
    case ZIP_ER_INTERNAL:
      return QStringLiteral("interner Fehler");
    case ZIP_ER_INCONS:
      return QStringLiteral("das Archiv ist in sich widersprüchlich");
    case ZIP_ER_REMOVE:
      return QStringLiteral("die Datei kann nicht entfernt werden");
    case ZIP_ER_DELETED:
      return QStringLiteral("der Eintrag wurde gelöscht");
    case ZIP_ER_ENCRNOTSUPP:
      return QStringLiteral("das Verschlüsselungsverfahren wird nicht unterstützt");
    case ZIP_ER_RDONLY:
      return QStringLiteral("das Archiv ist schreibgeschützt");
    // No password was given at all; a password that was given but does not fit is the next case.
    case ZIP_ER_NOPASSWD:
      return QStringLiteral("das Archiv verlangt ein Kennwort");
    case ZIP_ER_WRONGPASSWD:
      return QStringLiteral("das Kennwort ist falsch");
    case ZIP_ER_OPNOTSUPP:
      return QStringLiteral("der Vorgang wird nicht unterstützt");
    case ZIP_ER_INUSE:
      return QStringLiteral("die Datei ist noch in Gebrauch");
    case ZIP_ER_TELL:
      return QStringLiteral("die Position in der Datei ist nicht lesbar");
    case ZIP_ER_COMPRESSED_DATA:
      return QStringLiteral("die komprimierten Daten sind ungültig");
    case ZIP_ER_CANCELLED:
      return QStringLiteral("der Vorgang wurde abgebrochen");
    // Keeps the number for codes without a text, such as those a newer libzip may add.
    default:
      return QStringLiteral("Fehler %1 der ZIP-Bibliothek").arg(code);
  }
}

// Takes the value as an int and casts it back, so that the header needs no Qt Network include.
// HTTP failures arrive as these codes too, since Qt maps the status to them.
QString networkErrorText(int error) {
  switch (QNetworkReply::NetworkError(error)) {
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("der Server hat die Verbindung abgelehnt");
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("der Server hat die Verbindung vorzeitig beendet");
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("der Server wurde nicht gefunden");
    case QNetworkReply::TimeoutError:
      return QStringLiteral("der Server antwortet nicht");
    // Reported when the program itself ends the request through abort() or close(), so it need not
    // mean a fault of the network.
    case QNetworkReply::OperationCanceledError:
      return QStringLiteral("der Vorgang wurde abgebrochen");
    case QNetworkReply::SslHandshakeFailedError:
      return QStringLiteral("die sichere Verbindung kann nicht aufgebaut werden");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return QStringLiteral("das Netzwerk ist nicht erreichbar");
    case QNetworkReply::TooManyRedirectsError:
      return QStringLiteral("zu viele Weiterleitungen");
    case QNetworkReply::InsecureRedirectError:
      return QStringLiteral("eine Weiterleitung auf eine unsichere Adresse");
    // The proxy failures share one text, as the remedy is the same; only a missing login has its
    // own, because the user can supply it.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
      return QStringLiteral("der Proxy-Server ist nicht erreichbar");
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return QStringLiteral("der Proxy-Server verlangt eine Anmeldung");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
      return QStringLiteral("der Zugriff wurde verweigert");
    // HTTP 404 and 410 both mean that the file is not to be had at this address.
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
      return QStringLiteral("die Datei gibt es auf dem Server nicht");
    case QNetworkReply::AuthenticationRequiredError:
      return QStringLiteral("der Server verlangt eine Anmeldung");
    // Status 500 and server errors that Qt has no own code for.
    case QNetworkReply::InternalServerError:
    case QNetworkReply::UnknownServerError:
      return QStringLiteral("Fehler auf dem Server");
    case QNetworkReply::ServiceUnavailableError:
      return QStringLiteral("der Dienst ist zurzeit nicht verfügbar");
    case QNetworkReply::ProtocolUnknownError:
      return QStringLiteral("die Adresse hat ein unbekanntes Protokoll");
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
      return QStringLiteral("Fehler im Übertragungsprotokoll");
    // Also catches Qt's general codes: UnknownNetworkError, which is 99, gives "Netzwerkfehler
    // 99".
    default:
      return QStringLiteral("Netzwerkfehler %1").arg(error);
  }
}

}  // namespace plat
