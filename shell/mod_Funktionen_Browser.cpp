// The pages handed to the browser: the redirect page Start.html, the e-mail
// form Mail.html and the HTML pages of disc 2. Every value put into a page is
// HTML-escaped, so no headline, address or article text can break its markup,
// and each page is written in the encoding it declares.
#include <QStringList>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/forms/MessageBox.h"
#include "platform/sys/Files.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Launch.h"
#include "platform/sys/Paths.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace {

// The text as HTML character data or a quoted attribute value.
QString Html(const QString& Wert) {
  QString Ergebnis;
  Ergebnis.reserve(Wert.size());
  for (const QChar c : Wert) {
    switch (c.unicode()) {
      case u'&':
        Ergebnis += QStringLiteral("&amp;");
        break;
      case u'<':
        Ergebnis += QStringLiteral("&lt;");
        break;
      case u'>':
        Ergebnis += QStringLiteral("&gt;");
        break;
      case u'"':
        Ergebnis += QStringLiteral("&quot;");
        break;
      default:
        Ergebnis += c;
    }
  }
  return Ergebnis;
}

// The page's bytes: characters up to `hoechstes` (0x7F ASCII, 0xFF Latin-1,
// without the C1 controls) as one byte each, every other one as a numeric
// character reference, which shows the same character in any such encoding.
QByteArray Kodieren(const QString& Seite, char32_t hoechstes) {
  QByteArray Bytes;
  Bytes.reserve(Seite.size());
  for (const char32_t c : Seite.toUcs4()) {
    if (c <= hoechstes && (c < 0x80 || c >= 0xA0))
      Bytes += char(c);
    else
      Bytes += "&#" + QByteArray::number(quint32(c)) + ';';
  }
  return Bytes;
}

// Each line ended by CR LF.
void Seite_Schreiben(const QString& Datei, const QStringList& Zeilen, char32_t hoechstes) {
  plat::writeFile(Datei, Kodieren(Zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), hoechstes));
}

void Datei_Loeschen(const QString& Datei) {
  if (!plat::removeFile(Datei))
    throw plat::Error(
        QStringLiteral("Die Datei „%1“ kann nicht gelöscht werden.").arg(plat::displayPath(Datei)));
}

// Starts the default browser on a page; without one the user is told so.
void Browser_Starten(const QString& Seite) {
  if (!plat::openInBrowser(Seite))
    plat::MsgBox(plat::noBrowserMessage(), plat::vbExclamation, QStringLiteral("Hinweis"));
}

QString Startseite_Datei() { return Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\Start.html")); }
QString Mailseite_Datei() { return Pfad_Bereinigen(Support_Pfad + QStringLiteral("\\Mail.html")); }

QStringList Startseite_Zeilen(const QString& Name, const QString& URL) {
  const QString Adresse = Html(plat::Trim(URL));
  const QString Titel = Html(Programm_Titel);
  return {
      QStringLiteral("<HTML>"),
      QStringLiteral("<HEAD>"),
      QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"),
      QStringLiteral("<META http-equiv=\"refresh\" content=\"0; URL=") + Adresse + QStringLiteral("\"> "),
      QStringLiteral("<TITLE>") + Titel + QStringLiteral(" (Verbindungsaufbau)</TITLE>"),
      QStringLiteral("</HEAD>"),
      QStringLiteral("<BODY BGCOLOR = \"#FFFFFF\">"),
      QStringLiteral("<P ALIGN=\"center\">"),
      QStringLiteral("<FONT COLOR = \"#000000\" SIZE = \"+3\" FACE = \"Arial\">"),
      QStringLiteral("<BR><BR><BR><BR><BR>") + Titel + QStringLiteral("<BR></FONT>"),
      QStringLiteral("<FONT COLOR = \"#000000\" SIZE = \"+1\" FACE = \"Arial\"><B>"),
      QStringLiteral("<BR>Die Verbindung zur gew&uuml;nschten Internet-Seite \"") + Html(Name) +
          QStringLiteral("\" wird aufgebaut."),
      // Quoted, unlike the forwarding target's old form, so that no address can end the tag.
      QStringLiteral(
          "<BR><BR>Sollte Ihr Browser Sie nicht automatisch verbinden, klicken Sie bitte <A HREF = \"") +
          Adresse + QStringLiteral("\">hier</A>."),
      QStringLiteral("</EM></FONT></P></BODY>"),
      QStringLiteral("</HTML>"),
  };
}

// The six lines that write one input field, narrower for Netscape 4.
QStringList Eingabefeld(const QString& Feld) {
  const QString Eingabe =
      QStringLiteral("document.write(\"<input class=\\\"text\\\" size=%1 name=\\\"%2\\\">\");}");
  return {
      QStringLiteral("<script language=\"JavaScript\">"),
      QStringLiteral(
          "if (navigator.appName == \"Netscape\" && navigator.appVersion.substring(0,1) == \"4\") {"),
      Eingabe.arg(18).arg(Feld),
      QStringLiteral("else {"),
      Eingabe.arg(30).arg(Feld),
      QStringLiteral("</script>"),
  };
}

QStringList Mailseite_Zeilen(const QString& Druckwort, const QString& Artikeltext) {
  const QString Wort = Html(Druckwort);
  QStringList z;
  z << QStringLiteral("<HTML>") << QStringLiteral("<head>")
    << QStringLiteral("<title>Lexikonartikel per E-Mail versenden</title>")
    << QStringLiteral("<script language=\"JavaScript\">")
    << QStringLiteral(
           "if (navigator.appName == \"Netscape\" && navigator.appVersion.substring(0,1) == \"4\") {")
    << QStringLiteral("document.write(\"<link rel=stylesheet type=text/css href=style_ns4.css>\");}")
    << QStringLiteral("else {")
    << QStringLiteral("document.write(\"<link rel=stylesheet type=text/css href=style_else.css>\");}")
    << QStringLiteral("</script>") << QStringLiteral("</head>") << QStringLiteral("<body>")
    << QStringLiteral("<h3>Artikel \"") + Wort + QStringLiteral("\" als E-Mail versenden</h3>")
    << QStringLiteral("<form action=\"") +
           Html(plat::setting(QStringLiteral("Mail_Skript_Adresse"), QString())) +
           QStringLiteral("\" method=post>")
    << QStringLiteral("<table border=0 cellspacing=0 cellpadding=0>") << QStringLiteral("<tr>")
    << QStringLiteral("<td style=\"padding-bottom:1px; padding-right:5px;\">Ihr Name</td>")
    << QStringLiteral("<td style=\"padding-bottom:1px; padding-right:5px;\">Ihre E-Mail-Adresse</td>")
    << QStringLiteral("</tr>") << QStringLiteral("<tr>")
    << QStringLiteral("<td style=\"padding-bottom:5px; padding-right:5px;\">")
    << Eingabefeld(QStringLiteral("AbsenderName")) << QStringLiteral("</td>")
    << QStringLiteral("<td style=\"padding-bottom:5px; padding-right:5px;\">")
    << Eingabefeld(QStringLiteral("AbsenderEmail")) << QStringLiteral("</td>")
    << QStringLiteral("<td rowspan=4 align=\"center\" width=200 valign=\"top\">")
    << QStringLiteral("<input class=\"button\" type=submit value=\"Absenden\">") << QStringLiteral("</td>")
    << QStringLiteral("</tr>") << QStringLiteral("<tr>")
    << QStringLiteral("<td>Name des Empf&auml;ngers</td>")
    << QStringLiteral("<td>E-Mail-Adresse des Empf&auml;ngers</td>") << QStringLiteral("</tr>")
    << QStringLiteral("<tr>") << QStringLiteral("<td style=\"padding-bottom:10px; padding-right:5px;\">")
    << Eingabefeld(QStringLiteral("EmpfaengerName")) << QStringLiteral("</td>")
    << QStringLiteral("<td style=\"padding-bottom:10px; padding-right:5px;\">")
    << Eingabefeld(QStringLiteral("EmpfaengerEmail")) << QStringLiteral("</td>") << QStringLiteral("</tr>")
    << QStringLiteral("<tr>")
    << QStringLiteral(
           "<td style=\"padding-bottom:5px;\" colspan=3>Sie k&ouml;nnen den Artikeltext noch "
           "bearbeiten:</td>")
    << QStringLiteral("</tr>") << QStringLiteral("</table>")
    << QStringLiteral("<textarea cols=80 rows=27 name=\"Artikel\" wrap=virtual>") << QString() << QString()
    << QString() << Wort << QString(88, u'-') << Html(Artikeltext) << QStringLiteral("</textarea>")
    << QStringLiteral("<input type=hidden name=\"druckwort\" value=\"") + Wort + QStringLiteral("\" > ")
    << QStringLiteral("<input type=hidden name=\"lexikon\" value=\"") + Html(Programm_Titel) +
           QStringLiteral("\"> ")
    << QStringLiteral("</form>") << QStringLiteral("</body>") << QStringLiteral("</HTML>");
  return z;
}

// A file name of the disc's page folder; a name that climbs out of it is refused.
bool Seitenname_Gueltig(const QString& Datei) {
  const QStringList Teile = QString(Datei).replace(u'/', u'\\').split(u'\\');
  return !Datei.isEmpty() && !Teile.contains(QStringLiteral(".."));
}

}  // namespace

void Verbindungsseite_Loeschen() {
  plat::tryStep([] { Datei_Loeschen(Startseite_Datei()); });
}

void Internetseite_Oeffnen(const QString& Name, const QString& URL) {
  Verbindungsseite_Loeschen();
  plat::tryStep([&] { Seite_Schreiben(Startseite_Datei(), Startseite_Zeilen(Name, URL), 0xFF); });
  plat::tryStep([] { Browser_Starten(Startseite_Datei()); });
}

void HTML_Seite_Oeffnen(const QString&, const QString& Datei) {
  Medium_Suchen(QStringLiteral("CD2:"));
  if (CD_Suche_abgebrochen || !Seitenname_Gueltig(Datei)) return;
  plat::tryStep([&] { Browser_Starten(Medien_Pfad + QStringLiteral("\\MM_Medien\\htmls\\") + Datei); });
}

void Artikel_per_Mail(const QString& Druckwort, const QString& Artikeltext) {
  plat::tryStep([] { Datei_Loeschen(Mailseite_Datei()); });
  // The page declares no encoding: it is written in ASCII, everything else as references.
  plat::tryStep([&] { Seite_Schreiben(Mailseite_Datei(), Mailseite_Zeilen(Druckwort, Artikeltext), 0x7F); });
  plat::tryStep([] { Browser_Starten(Mailseite_Datei()); });
}
