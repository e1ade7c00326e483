// The installation builder: collects the rows of the four databases, the
// settings of Installation.ini and the files of the installation folder, and
// writes all of it with build(). Tests make their own installation with exactly
// the rows they need; Installation_Erstellen writes the full sample.
//
//   tools::InstallationBuilder b(dir, tools::Content::SettingsOnly);
//   b.setEdition("6");
//   qint64 id = b.addHeadword({.druckwort = "Haus", .artikel = "Ein <B_F>Haus<D>."});
//   b.build();
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "tools/builder/Schema.h"

namespace tools {

// One row: field names and values. An invalid QVariant is Null; bool is stored
// as Yes/No (-1 / 0). Yes/No fields a row leaves out are No, as Jet's default.
using Row = std::vector<std::pair<QString, QVariant>>;

enum class Content {
  Sample,        // the full sample content with its media files
  SettingsOnly,  // only the settings rows (Programm, media kinds, colours): tables otherwise empty
};

struct Headword {
  qint64 id = 0;  // 0: the next free article number
  QString druckwort{};
  QString vorname{};
  QString anhang{};     // `Druckwort_Anhang`
  QString sorthaupt{};  // empty: sortKey() of the headword (and first name)
  QString sort1{};
  QString sort2{};
  QString sort3{};
  // Section columns set to Yes (names as the columns: "kernbuch", "Personenlex", ...).
  QStringList sections = {QStringLiteral("kernbuch")};
  // The article markup; without a value the article row holds Null.
  std::optional<QString> artikel = QString();
};

struct Medium {
  qint64 id = 0;  // 0: next free
  int art = 0;    // `Medien_Art`: 0 picture, 1 wave, 2 MP3, 3 video, 4 text, 5 3D, 6 slide show, 7 note
  QString dateiname{};
  QString cd = QStringLiteral("HDD:");  // location token; empty for slide shows and notes
  QString beschreibung{};
  QString unterschrift{};
  int sort = 0;
};

struct Hotspot {
  QString zusatz{};  // page tag (`<START HDD:file>`, `<STRIPE ...>`) or empty
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  QString mouseMov{};
  QString mouseClk{};
};

struct TopicPage {
  qint64 id = 0;  // `Themenseiten_Menu.ID`; 0: next free
  QString titel{};
  QString seitenname{};  // name of the page's table
  QString lexikon{};     // section key as the menu stores it ('kernbuch', 'olympialex', 'Tierlex', ...)
  int sort = 0;
  std::vector<Hotspot> rows{};
};

struct SlideStep {
  int aktion = 1;   // 0 sound, else picture
  QString datei{};  // location token and file name in MM_Medien\Slideshow
  int posX = 0, posY = 0;
  int effekt = 0;
  int startHH = 0, startSS = 0, startMM = 0;
};

struct QuizQuestion {
  qint64 id = 0;  // 0: next free
  QString frage{};
  QString richtig{};
  QString falsch1{};
  QString falsch2{};
  QString falsch3{};
  int bId = 1;
  QString pic{};  // name without ".jpg" on disc 2, or empty
  QString snd{};  // name without ".mp3" on disc 2, or empty
  QString info{};
};

// Writes one file of the installation at its full path.
using FileWriter = std::function<void(const QString& path)>;

class InstallationBuilder {
 public:
  explicit InstallationBuilder(QString folder, Content content = Content::Sample);

  const QString& folder() const { return folder_; }

  // --- Settings ---
  // `Programm_Version` (edition "1" to "6").
  InstallationBuilder& setEdition(const QString& code);
  // A field of the one `Programm` row.
  InstallationBuilder& setProgramm(const QString& field, const QVariant& value);
  // A key of [Installation] in Installation.ini (passwords, addresses, notices).
  InstallationBuilder& setSetting(const QString& key, const QString& value);
  QString setting(const QString& key) const;
  // The folder that holds the programs Lexikon and Service, which the
  // installation links to; default: the folder of the running program.
  InstallationBuilder& setProgramDir(const QString& dir);
  // Window bitmaps (both resolution folders, start picture, quiz bitmaps); on by default.
  InstallationBuilder& withBitmaps(bool on);
  // The word index beside `Volltextsuche` that the full-text search answers
  // its words from; on by default.
  InstallationBuilder& withFullTextIndex(bool on);

  // --- Rows ---
  qint64 addHeadword(const Headword& h);
  qint64 addEnglish(const QString& druckwort, QChar de, const QString& artikel, qint64 id = 0);
  // A foreign word: a row of `Fremdwort_Druckwort` and one of `Lexikon_Druckwort`
  // (column Fremdwortlex), both with the same ID and article.
  qint64 addForeignWord(const QString& druckwort, const QString& artikel, qint64 id = 0);
  void addOutline(qint64 articleId, const QStringList& punkte);
  qint64 addMedium(const Medium& m, const std::vector<qint64>& articleIds);
  qint64 addLink(const QString& url, const QString& ueberschrift, const QString& info,
                 const std::vector<qint64>& articleIds);
  qint64 addAktuell(const QString& datumtext, const QString& ueberschrift, const QString& info,
                    const std::vector<qint64>& articleIds);
  void addEvent(int day, int month, int year, const QString& txt);
  void addNameDay(int day, int month, const QString& name, const QString& heiliger, qint64 lexikonId = 0);
  // A person's birthday and death day (`Gedenktage`); a day or month of 0 leaves
  // that date empty, a year of 0 means no year, a negative one is before Christ.
  void addMemorial(int bornDay, int bornMonth, int bornYear, int diedDay, int diedMonth, int diedYear,
                   const QString& linktext);
  qint64 addQuizQuestion(const QuizQuestion& q);
  qint64 addTopicPage(const TopicPage& page);
  void addSlideShow(const QString& table, const std::vector<SlideStep>& steps);
  void addHistory(int lexikon, double eintrag, const QString& text, const QString& zusatz = {});
  void addMemo(const QString& lexikon, qint64 artikelId, const QString& druckwort, const QString& text);
  // A help or imprint topic ("Hilfe" or "Impressum") with its RTF file in Support.
  void addHelpTopic(const QString& thema, int sort, const QString& hilfethema, const QString& datei,
                    const QString& title, const QStringList& paragraphs);
  // N generated headwords of one section with articles and full-text rows (for
  // benchmarks); with `words` > 0 the articles hold about that many words of prose.
  void addGeneratedHeadwords(int count, const QString& section = QStringLiteral("kernbuch"), int words = 0);
  // A generated English–German dictionary (for benchmarks): `perDirection`
  // English and as many German headwords in `Englisch_Druckwort`, each with
  // its article and full-text row (see Dictionary.h).
  void addGeneratedDictionary(int perDirection);

  // Any row of a fixed table, a topic page or a slide-show table.
  void addRow(Db db, const QString& table, const Row& row);
  // Replaces all rows of a table (for the one-row settings tables).
  void setRows(Db db, const QString& table, const std::vector<Row>& rows);
  // A table beyond the fixed schema.
  void addTable(Db db, const QString& table, const std::vector<FieldDef>& fields);
  const std::vector<Row>& rows(Db db, const QString& table) const;

  // --- Files ---
  // A file of the installation, relative to its folder ("MM_Medien/Bilder/a.jpg").
  void addFile(const QString& relativePath, FileWriter writer);
  void addTextFile(const QString& relativePath, const QByteArray& content);

  // Writes the installation. The folder must be empty, missing or an earlier
  // installation (one with Installation.ini), which is replaced. Throws plat::Error.
  void build();

  qint64 nextArticleId() const { return nextArticleId_; }

 private:
  struct TableRows {
    std::vector<FieldDef> fields;
    std::vector<Row> rows;
  };
  TableRows& table(Db db, const QString& name);
  qint64 next(Db db, const QString& table);
  void addArticle(qint64 id, const std::optional<QString>& artikel);
  void useArticleId(qint64 id);

  void prepareFolder() const;
  void writeSettings() const;
  void writeDatabases() const;
  void writeDatabase(Db db) const;
  void writeFiles() const;
  void linkPrograms() const;

  struct Generated {
    qint64 firstId;
    int count;
    QString section;
    int words;
  };

  QString folder_;
  QString programDir_;
  std::vector<Generated> generated_;
  std::vector<std::pair<qint64, int>> dictionaries_;  // first ID, headwords per direction
  bool bitmaps_ = true;
  bool fullTextIndex_ = true;
  std::vector<std::pair<QString, QString>> settings_;
  std::map<std::pair<Db, QString>, TableRows> tables_;
  std::vector<std::pair<Db, QString>> tableOrder_;
  // Highest ID used per table (name in lower case).
  std::map<std::pair<Db, QString>, qint64> nextIds_;
  std::vector<std::pair<QString, FileWriter>> files_;
  qint64 nextArticleId_ = 1;
};

}  // namespace tools
