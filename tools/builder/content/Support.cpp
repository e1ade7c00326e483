/*
 * Fills an installation with its help and imprint topics, the service texts and style sheets under
 * Support, two web pages in the disc folder, and sample history entries and memos. addSupport is
 * the entry point and passes one builder through three helpers, which share nothing else and need
 * no particular order among themselves. The helpers carry fixed German text. The history and memo
 * entries also need the ids of three headwords, so ids must be able to resolve these when
 * addSupport runs.
 */
#include "tools/builder/Installation.h"
#include "tools/builder/Settings.h"
#include "tools/builder/content/Content.h"
#include "tools/media/Documents.h"

namespace tools::content {

namespace {

// The number after the group name restarts in each group: Hilfe runs from 1 to 4, Impressum from 1
// to 2. A new topic takes the next number of its own group.
void helpTopics(InstallationBuilder& b) {
  // A comma ends a paragraph, while neighbouring literals without one join into a single string.
  // Here five literals make three paragraphs, so a literal that is continued must keep its
  // trailing space or two words run together.
  b.addHelpTopic(
      "Hilfe", 1, "Erste Schritte", "hilfe_start.rtf", "Erste Schritte",
      {"Auf der Startseite wählen Sie ein Lexikon, suchen ein Stichwort oder öffnen eine Themenseite.",
       "Im Hauptfenster steht links die Stichwortliste, in der Mitte der Artikel und rechts die "
       "Zusatzspalte mit Gliederung, Medien, Internetverweisen und weiteren Aktionen.",
       "Tippen Sie die ersten Buchstaben eines Stichworts in das Suchfeld über der Liste; die Liste "
       "springt zum ersten passenden Eintrag. Mit der Eingabetaste öffnen Sie ihn."});
  b.addHelpTopic(
      "Hilfe", 2, "Suchen", "hilfe_suchen.rtf", "Suchen",
      {"Die Volltextsuche findet ein Wort oder zwei mit Und oder Oder verbundene Wörter in allen "
       "Artikeln des gewählten Lexikons.",
       "Die Filtersuche wählt Einträge nach Merkmalen aus, etwa Personen nach Herkunftsland, Bereich "
       "und Geburtsjahr.",
       "Die Medienauswahl zeigt nur Artikel mit Bildern, Klängen, Videos oder anderen Medien."});
  // This text states a limit of three open windows and the request for a missing CD, so it has to
  // change together with that behaviour.
  b.addHelpTopic(
      "Hilfe", 3, "Medien", "hilfe_medien.rtf", "Medien",
      {"Bilder, Klänge und Texte öffnen sich in kleinen Fenstern, von denen bis zu drei gleichzeitig "
       "offen sein können. Videos laufen in einem eigenen Fenster.",
       "Liegt ein Medium auf einer CD, werden Sie gebeten, die CD einzulegen."});
  b.addHelpTopic(
      "Hilfe", 4, "Referate und Memos", "hilfe_referate.rtf", "Referate und Memos",
      {"Mit „Für Referat vormerken“ sammeln Sie Artikel für ein Referat, das Sie im Referate Manager "
       "ordnen, bearbeiten, zusammenstellen, speichern und drucken.",
       "Memos sind Notizen zu einem Artikel; über die Lesezeichen springen Sie später zurück."});
  b.addHelpTopic("Impressum", 1, "Herausgeber", "impressum_verlag.rtf", "Herausgeber",
                 {"Lindenblatt Verlag", "Musterweg 1, 96047 Bamberg",
                  "Dieses Beispiel-Lexikon dient zum Ausprobieren des Programms."});
  b.addHelpTopic("Impressum", 2, "Mitarbeit", "impressum_mitarbeit.rtf", "Mitarbeit",
                 {"Redaktion: Beispielredaktion",
                  "Bilder, Klänge und Videos wurden für diese Beispielinstallation "
                  "erzeugt."});
}

// Help texts of the service program in the support folder.
void serviceTexts(InstallationBuilder& b) {
  // The outer lambda runs at once and may hold b by reference. The inner one copies what it
  // captures, because paragraphs refers to a temporary list that is gone after the call. For title
  // only the pointer is copied, which is enough as long as callers pass string literals.
  const auto rtf = [&](const char* file, const char* title, const QStringList& paragraphs) {
    // The file name is appended as given, including its case: "Update.rtf" becomes
    // "Support/Update.rtf" and "system_check.rtf" stays in lower case.
    b.addFile(QStringLiteral("Support/") + file,
              [=](const QString& p) { writeRtfDocument(p, title, paragraphs); });
  };
  rtf("willkommen.rtf", "Willkommen im Service-Center",
      {"Hier prüfen und reparieren Sie die Einstellungen Ihres Computers für das Lexikon, erstellen ein "
       "Diagnoseblatt, testen Medien und Internetverbindung, kopieren die Medien auf die Festplatte und "
       "holen "
       "Aktualisierungen."});
  rtf("system_check.rtf", "Systemcheck",
      {"Der Systemcheck prüft Schriftgröße und Bildschirmauflösung, sichert WIN.INI und SYSTEM.INI und "
       "stellt die "
       "Multimedia-Einträge richtig ein."});
  rtf("Diagnose.rtf", "Diagnose",
      {"Das Diagnoseblatt fasst Angaben zu System, Speicher, Prozessoren, Ordnern, Laufwerken und den "
       "Multimedia-Einträgen zusammen. Sie können es drucken oder in die Zwischenablage kopieren."});
  rtf("multimedia_check.rtf", "Multimedia-Test",
      {"Legen Sie die CD 1 ein und prüfen Sie, ob sie erkannt wird und ob MP3-Klänge sowie MPEG- und "
       "WMV-Videos abgespielt werden. Der Internet-Test öffnet die Startseite des Verlags."});
  rtf("medien_kopieren.rtf", "Medien kopieren",
      {"Kopieren Sie die Medien der CD auf eine Festplatte, damit das Lexikon sie ohne CD abspielt. Wählen "
       "Sie "
       "das Ziellaufwerk und klicken Sie auf „Kopieren starten“."});
  // The text quotes the file name update.zip and a button label, both of which must match what the
  // user finds in the program.
  rtf("Update.rtf", "Online-Update",
      {"Das Update lädt die neuesten Meldungen des Lexikons aus dem Internet und installiert sie. Eine "
       "gespeicherte Datei update.zip im Installationsordner installieren Sie mit „Manuelle Installation“."});
}

// The style sheets go to Support and the two pages to the htmls folder below kDiscFolder.
void webFiles(InstallationBuilder& b) {
  // One byte array feeds both style sheets, so they stay identical; a rule meant for just one of
  // them needs an array of its own.
  const QByteArray css =
      "body { font-family: Arial, sans-serif; font-size: 10pt; }\r\n"
      "input.text { border: 1px solid #7f9db9; }\r\ninput.button { font-weight: bold; }\r\n";
  b.addTextFile("Support/style_ns4.css", css);
  b.addTextFile("Support/style_else.css", css);
  // The pages of disc 2 that the menus open.
  const QString htmls = QStringLiteral("%1/MM_Medien/htmls/").arg(kDiscFolder);
  // The page declares utf-8 and toUtf8 writes it that way; both must change together, or umlauts
  // added later would be garbled. The three links point to the local machine and open only while a
  // server listens there on that port.
  b.addTextFile(
      htmls + "index_links.html",
      QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Internetverweise</title></head><body>"
                     "<h1>Internetverweise</h1><ul>"
                     "<li><a href=\"http://127.0.0.1:8931/alpen\">Die Alpen</a></li>"
                     "<li><a href=\"http://127.0.0.1:8931/raumfahrt/planeten\">Planeten</a></li>"
                     "<li><a href=\"http://127.0.0.1:8931/sport/olympia\">Olympia</a></li>"
                     "</ul></body></html>\r\n")
          .toUtf8());
  // The rows are fixed text, already ordered by gold medals (16, 12, 4). Nothing sorts them, so a
  // new row has to be inserted at its place.
  b.addTextFile(
      htmls + "index_oly.html",
      QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Medaillenspiegel</title></head><body>"
                     "<h1>Medaillenspiegel (Beispiel)</h1><table border=1>"
                     "<tr><th>Land</th><th>Gold</th><th>Silber</th><th>Bronze</th></tr>"
                     "<tr><td>Norwegen</td><td>16</td><td>8</td><td>13</td></tr>"
                     "<tr><td>Deutschland</td><td>12</td><td>10</td><td>5</td></tr>"
                     "<tr><td>Kanada</td><td>4</td><td>8</td><td>14</td></tr>"
                     "</table></body></html>\r\n")
          .toUtf8());
}

}  // namespace

// Ids are looked up by key, and the key can differ from the title shown: "en:house" finds the
// entry titled "house", and "Goethe" the one titled "Johann Wolfgang von Goethe".
void addSupport(InstallationBuilder& b, const Ids& ids) {
  helpTopics(b);
  serviceTexts(b);
  webFiles(b);
  b.addHistory(0, double(ids("Alpen")), "Alpen");
  b.addHistory(5, double(ids("Goethe")), "Johann Wolfgang von Goethe");
  b.addHistory(2, double(ids("en:house")), "house", "Englisch");
  // This entry passes a literal 1 where the others pass a looked-up id. Its title repeats the
  // titel of the topic page TS_Alpen, so renaming that page means changing it here too.
  b.addHistory(8, 1, "Die Alpen entdecken", "Kernbuch");
  // Memos name their section by key, such as "Personenlex", and take the id without the cast to
  // double used for the history.
  b.addMemo("Kernbuch", ids("Alpen"), "Alpen",
            "Im Sommer die Zugspitze besteigen. Wetterbericht vorher ansehen!");
  b.addMemo("Personenlex", ids("Goethe"), "Johann Wolfgang von Goethe",
            "Für das Referat: Faust I lesen, Szene „Nacht“.");
  b.addMemo("Englischlex", ids("en:house"), "house", "Vokabel lernen: house – das Haus");
}

}  // namespace tools::content
