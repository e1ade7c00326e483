// The sample's article markup and topic pages: every tag of the markup occurs,
// every tag is well formed, and every link and media reference leads somewhere.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "SampleInstallation.h"
#include "platform/db/Recordset.h"

namespace tools::test {
namespace {

// Reads the sample installation's databases and checks the markup stored in them against the files
// and articles it names. The article tests collect text fields of the Lexikon and Quiz databases,
// cut them into tag contents without angle brackets, and compare these with three shared patterns.
// The topic page tests read the Hotspot database instead and take tags apart with their brackets
// still on. Both turn a reference such as a location token plus a name into a path below the
// sample folder and ask whether that file exists.
QString path(const QString& relative) { return QDir(sampleFolder()).filePath(relative); }

// Every rendered text of the installation: articles, notes, quiz infos and the calendar tables.
QStringList markupTexts() {
  auto lexikon = sampleDb(Db::Lexikon);
  auto quiz = sampleDb(Db::Quiz);
  QStringList texts;
  const auto collect = [&](plat::Database& db, const char* sql, const char* field) {
    // Rows are maps keyed by field name, so the field has to match the column in the SQL; a wrong
    // name would yield an empty text here, not an error.
    for (const auto& row : query(db, sql)) texts << row[field].toString();
  };
  collect(*lexikon, "SELECT Artikel FROM Lexikon_Artikel", "Artikel");
  collect(*lexikon, "SELECT Info FROM Aktuell", "Info");
  collect(*lexikon, "SELECT Txt FROM WasGeschah", "Txt");
  collect(*lexikon, "SELECT Heiliger FROM Heilige", "Heiliger");
  collect(*lexikon, "SELECT Linktext FROM Gedenktage", "Linktext");
  collect(*quiz, "SELECT Info FROM Quizfragen", "Info");
  return texts;
}

QStringList tagsOf(const QString& text) {
  // The capture leaves out the brackets: "<B_F>Text<END>" gives "B_F" and "END". The content may
  // span lines and is empty for "<>".
  static const QRegularExpression tag(QStringLiteral("<([^>]*)>"));
  QStringList tags;
  for (const auto& m : tag.globalMatch(text)) tags << m.captured(1);
  return tags;
}

// Text boundaries are lost in this flat list, so the tests that pair tags with each other go
// through markupTexts() themselves.
QStringList allTags() {
  QStringList tags;
  for (const QString& t : markupTexts()) tags << tagsOf(t);
  return tags;
}

// The file a location token and name point to in the sample, or empty for a disc not in the drive.
QString mediaFile(const QString& reference, const QString& folder) {
  // "HDD:berg.bmp" splits into "HDD:" and "berg.bmp". With an unknown token the result is empty,
  // and as QFile::exists is false for an empty name, the caller's expectation fails.
  const QString token = reference.left(4), name = reference.mid(4);
  if (token == "HDD:") return path("MM_Medien/" + folder + '/' + name);
  if (token == "CD0:" || token == "CD1:" || token == "CD2:")
    return path("CD1/MM_Medien/" + folder + '/' + name);
  return {};
}

// Captures the kind, the reference and the second quoted text: PIC "HDD:a.bmp", "Titel" gives PIC,
// HDD:a.bmp and Titel. The raw string needs its own delimiter because the pattern itself contains
// a closing parenthesis followed by a quote.
const QRegularExpression kMediaTag(
    QString::fromUtf8(R"~(^(PIC|SND|MP3|AVI|TXT|LNK)[^"]*"([^"]+)", "([^"]+)"$)~"));
// Here the kind stands between underscores and no blank follows the comma. The groups are numbered
// as in kMediaTag, so a match of either pattern can be evaluated by the same code.
const QRegularExpression kRewrittenMedia(
    QString::fromUtf8(R"~(^L_(PIC|SND|MP3|AVI|TXT|LNK)_"([^"]+)","([^"]+)"$)~"));
// After PM or PL come one character other than a blank, a digit from 1 to 9 and the quoted
// reference, which is the only capture.
const QRegularExpression kPictureTag(QString::fromUtf8(R"~(^P[ML][^ ][1-9] *"([^"]+)"$)~"));

// TXT and every kind not named above it end in "Texte". Kinds are compared in upper case, as the
// patterns capture them.
QString folderOfKind(const QString& kind) {
  if (kind == "PIC") return "Bilder";
  if (kind == "SND" || kind == "MP3") return "Sounds";
  if (kind == "AVI") return "Videos";
  return "Texte";
}

// The tags of the markup, each with a test on a tag's content (compared in upper case).
struct TagCase {
  // The name serves only the failure message; the match decides.
  QString name;
  std::function<bool(const QString&)> matches;
};

std::vector<TagCase> markupTagList() {
  std::vector<TagCase> cases;
  for (const char* exact :
       {"B_F", "B_K", "B_U", "B_G", "B_GG", "B_GGG", "B_H", "B_T", "D", "NZ", "B_L", "_", "END"})
    cases.push_back({exact, [e = QString(exact)](const QString& t) { return t.toUpper() == e; }});
  for (int n = 0; n <= 20; ++n)
    cases.push_back({QStringLiteral("T_%1").arg(n),
                     [n](const QString& t) { return t.toUpper() == QStringLiteral("T_%1").arg(n); }});
  // The pattern is anchored at both ends, so "L_" with digits accepts "L_12" but not a rewritten
  // "L_PIC_" link, which has a case of its own.
  const auto prefixed = [](const char* prefix, const char* rest) {
    const QRegularExpression re(QStringLiteral("^%1%2$").arg(prefix, rest));
    return [re](const QString& t) { return re.match(t.toUpper()).hasMatch(); };
  };
  cases.push_back({"L_ (Artikel)", prefixed("L_", "\\d+")});
  cases.push_back({"GO_", prefixed("GO_", "\\d+")});
  cases.push_back({"REF_", prefixed("REF_", "\\d+")});
  // kPictureTag accepts both PM and PL, so the prefix is tested as well; otherwise a PL tag alone
  // would satisfy the PM case.
  cases.push_back(
      {"PM", [](const QString& t) { return t.startsWith("PM") && kPictureTag.match(t).hasMatch(); }});
  cases.push_back(
      {"PL", [](const QString& t) { return t.startsWith("PL") && kPictureTag.match(t).hasMatch(); }});
  // Comparing the captured kind makes each of the six kinds need an example of its own.
  for (const char* kind : {"PIC", "SND", "MP3", "AVI", "TXT", "LNK"})
    cases.push_back({kind, [k = QString(kind)](const QString& t) {
                       const auto m = kMediaTag.match(t);
                       return m.hasMatch() && m.captured(1) == k;
                     }});
  cases.push_back(
      {"L_PIC_ (umgeschrieben)", [](const QString& t) { return kRewrittenMedia.match(t).hasMatch(); }});
  // The cases above that convert to upper case cannot tell how a tag was written. This one
  // compares the raw content and is met by any one of the three spellings.
  cases.push_back(
      {"klein geschrieben", [](const QString& t) { return t == "nz" || t == "b_f" || t == "d"; }});
  return cases;
}

TEST(SampleMarkup, EveryTagOfTheMarkupOccurs) {
  const QStringList tags = allTags();
  for (const TagCase& c : markupTagList())
    EXPECT_TRUE(std::any_of(tags.begin(), tags.end(), c.matches)) << c.name.toStdString();
  // CR LF in the text breaks the line as NZ does.
  const QStringList texts = markupTexts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.contains("\r\n"); }));
}

TEST(SampleMarkup, TagsAreWellFormed) {
  for (const QString& text : markupTexts()) {
    // With all complete tags removed, a "<" that is left was never closed: "<B_F>x <NZ" leaves "x
    // <NZ".
    const QString plainPart = QString(text).remove(QRegularExpression("<[^>]*>"));
    EXPECT_FALSE(plainPart.contains('<')) << text.left(60).toStdString();
    for (const QString& t : tagsOf(text)) {
      const QString up = t.toUpper();
      // A tag that begins like a media tag must fit the whole pattern. Rewritten links begin with
      // "L_" and are not covered by this check.
      if (t.startsWith("PIC") || t.startsWith("SND") || t.startsWith("MP3") || t.startsWith("AVI") ||
          t.startsWith("TXT") || t.startsWith("LNK")) {
        EXPECT_TRUE(kMediaTag.match(t).hasMatch()) << t.toStdString();
      }
      if (t.startsWith("PM") || t.startsWith("PL")) {
        EXPECT_TRUE(kPictureTag.match(t).hasMatch()) << t.toStdString();
      }
      if (up.startsWith("T_")) {
        // toInt returns 0 for text that is no number, and 0 is in the range, so "T_x" is only
        // caught through ok.
        bool ok = false;
        const int n = up.mid(2).toInt(&ok);
        EXPECT_TRUE(ok && n >= 0 && n <= 20) << t.toStdString();
      }
      if (up.startsWith("REF_")) {
        EXPECT_LE(up.mid(4).toInt(), 200);
      }
    }
  }
}

TEST(SampleMarkup, LinksEndAndJumpsHaveTheirAnchors) {
  for (const QString& text : markupTexts()) {
    // Both sets start anew for each text, so a jump needs its anchor in the same text. They are
    // compared as strings after the loop, which lets a jump stand before its anchor.
    QSet<QString> anchors, jumps;
    // A flag, not a count: "L_", including rewritten media links, and "GO_" set it, and the next
    // "END" clears it.
    bool open = false;
    for (const QString& t : tagsOf(text)) {
      const QString up = t.toUpper();
      if (up.startsWith("L_") || up.startsWith("GO_")) open = true;
      if (up == "END") open = false;
      if (up.startsWith("REF_")) anchors << up.mid(4);
      if (up.startsWith("GO_")) jumps << up.mid(3);
      if (kMediaTag.match(t).hasMatch()) {
        EXPECT_FALSE(open) << "media tag inside a link";
      }
    }
    EXPECT_FALSE(open) << text.left(60).toStdString();
    for (const QString& j : jumps) EXPECT_TRUE(anchors.contains(j)) << "GO_" << j.toStdString();
  }
}

TEST(SampleMarkup, ArticleLinksAndMediaReferencesLeadSomewhere) {
  auto db = sampleDb(Db::Lexikon);
  QSet<qint64> articles;
  for (const auto& r : query(*db, "SELECT ID FROM Lexikon_Artikel")) articles.insert(r["ID"].toLongLong());
  int media = 0;
  for (const QString& t : allTags()) {
    const QString up = t.toUpper();
    if (QRegularExpression("^L_\\d+$").match(up).hasMatch()) {
      EXPECT_TRUE(articles.contains(up.mid(2).toLongLong())) << t.toStdString();
    }
    // The equal group numbers of the two patterns let the code below treat both forms alike.
    auto m = kMediaTag.match(t);
    if (!m.hasMatch()) m = kRewrittenMedia.match(t);
    if (m.hasMatch()) {
      ++media;
      // A LNK reference is a web address, so its beginning is compared instead of looking for a
      // file.
      if (m.captured(1) == "LNK") {
        EXPECT_TRUE(m.captured(2).startsWith("http://127.0.0.1")) << t.toStdString();
      } else {
        EXPECT_TRUE(QFile::exists(mediaFile(m.captured(2), folderOfKind(m.captured(1))))) << t.toStdString();
      }
    }
    const auto p = kPictureTag.match(t);
    if (p.hasMatch()) {
      EXPECT_TRUE(QFile::exists(mediaFile(p.captured(1), "Bilder"))) << t.toStdString();
    }
  }
  // Makes sure that the loop really met media references; LNK tags count, picture tags do not.
  EXPECT_GT(media, 10);
}

TEST(SampleMarkup, LongArticlesScroll) {
  auto db = sampleDb(Db::Lexikon);
  int longOnes = 0;
  for (const auto& r : query(*db, "SELECT Artikel FROM Lexikon_Artikel"))
    longOnes += r["Artikel"].toString().count("<NZ>") >= 25;
  EXPECT_GE(longOnes, 3);
}

// The tags of a topic page's field: from each "<" up to and including the next ">".
QStringList clickTags(const QString& field) {
  // A piece starts right behind the previous ">", so characters between two tags stay at the front
  // of the next piece, where the callers' checks reject them. An empty field gives an empty list.
  QStringList tags;
  const QString s = field.trimmed();
  for (qsizetype u = 0; u < s.size();) {
    const qsizetype p = s.indexOf('>', u + 1);
    if (p < 0) {
      // The unclosed rest is kept as a piece so that the caller's check on the closing bracket
      // fails.
      tags << s.mid(u);
      break;
    }
    // For "<L_12><L_7>" the first round has u = 0 and p = 5, takes 6 characters and goes on at 6.
    tags << s.mid(u, p - u + 1);
    u = p + 1;
  }
  return tags;
}

TEST(SampleTopicPages, PagesPicturesAndTagsLeadSomewhere) {
  auto hotspot = sampleDb(Db::Hotspot);
  auto lexikon = sampleDb(Db::Lexikon);
  QSet<qint64> articles;
  for (const auto& r : query(*lexikon, "SELECT ID FROM Lexikon_Artikel"))
    articles.insert(r["ID"].toLongLong());
  QSet<QString> kinds;
  const auto menu = query(*hotspot, "SELECT * FROM Themenseiten_Menu ORDER BY Sort ASC;");
  for (const auto& page : menu) {
    const QString table = page["Seitenname"].toString();
    SCOPED_TRACE(table.toStdString());
    // Counts the START and STRIPE rows; a page must have exactly one of them.
    int pageTags = 0;
    for (const auto& row : query(*hotspot, "SELECT * FROM " + table)) {
      const QString zusatz = row["Zusatz"].toString();
      if (zusatz.toUpper().startsWith("<START ")) {
        ++pageTags;
        // Position 7 follows "<START "; the length drops these 7 characters and the final ">", so
        // "<START HDD:a.bmp>" with 17 characters leaves the 9 of "HDD:a.bmp".
        EXPECT_TRUE(QFile::exists(mediaFile(zusatz.mid(7, zusatz.size() - 8), "Hotspot")));
      } else if (zusatz.toUpper().startsWith("<STRIPE ")) {
        ++pageTags;
        const auto m =
            QRegularExpression(QString::fromUtf8(R"~(^<STRIPE (HDD:)(.*)0(\.\w{3}), LEN=(\d+)>$)~"))
                .match(zusatz);
        // ASSERT leaves the test here, as the captures below mean nothing without a match.
        ASSERT_TRUE(m.hasMatch()) << zusatz.toStdString();
        // LEN=200 gives 4 strips, so "berg0.jpg" stands for berg0.jpg to berg3.jpg; the 0 in front
        // of the extension is replaced by each strip's number.
        const int strips = m.captured(4).toInt() / 50;
        for (int k = 0; k < strips; ++k)
          EXPECT_TRUE(
              QFile::exists(path("MM_Medien/Hotspot/" + m.captured(2) + QString::number(k) + m.captured(3))));
      }
      // Only rows without a Zusatz must have a rectangle, with a width and height above zero.
      if (zusatz.isEmpty()) {
        EXPECT_LT(row["X1"].toDouble(), row["X2"].toDouble());
        EXPECT_LT(row["Y1"].toDouble(), row["Y2"].toDouble());
      }
      for (const QString& t : clickTags(row["MouseMov"].toString())) {
        const auto m = QRegularExpression("^<PIC (HDD:[^,]+),(\\d+),(\\d+)>$").match(t);
        ASSERT_TRUE(m.hasMatch()) << t.toStdString();
        EXPECT_TRUE(QFile::exists(mediaFile(m.captured(1), "Hotspot"))) << t.toStdString();
      }
      for (const QString& t : clickTags(row["MouseClk"].toString())) {
        ASSERT_TRUE(t.startsWith('<') && t.endsWith('>')) << t.toStdString();
        // Link tags have a two-character kind, the others three letters and a blank, which shifts
        // the argument's start and length below.
        const QString kind = t.mid(1, 2).toUpper() == "L_" ? "L_" : t.mid(1, 3).toUpper();
        kinds << kind;
        // "<L_12>" takes 6 - 4 = 2 characters from position 3, "<TXT 12>" takes 8 - 6 = 2 from
        // position 5; both give "12".
        const QString arg = t.mid(kind.size() == 2 ? 3 : 5, t.size() - (kind.size() == 2 ? 4 : 6));
        if (kind == "L_" || kind == "TXT") {
          EXPECT_TRUE(articles.contains(arg.trimmed().toLongLong())) << t.toStdString();
        } else if (kind == "POP" || kind == "FIX") {
          // The article number comes first, followed by two more values for POP and four for FIX.
          EXPECT_TRUE(articles.contains(arg.section(',', 0, 0).toLongLong())) << t.toStdString();
          EXPECT_EQ(arg.count(','), kind == "POP" ? 2 : 4) << t.toStdString();
        } else if (kind == "THE") {
          EXPECT_TRUE(hotspot->tableExists(arg)) << t.toStdString();
        } else if (kind == "FST") {
          // The argument is still in quotes, which mid() cuts off at both ends.
          EXPECT_TRUE(QFile::exists(mediaFile(arg.mid(1, arg.size() - 2), "Texte"))) << t.toStdString();
        } else {
          // The remaining kinds have two quoted texts with a blank between them, not a comma as in
          // the articles. For DIA the first names a table, otherwise a media file.
          const auto m =
              QRegularExpression(QString::fromUtf8(R"~(^<([A-Z0-9]{3}) "([^"]+)" "([^"]+)">$)~")).match(t);
          ASSERT_TRUE(m.hasMatch()) << t.toStdString();
          if (kind == "DIA") {
            EXPECT_TRUE(hotspot->tableExists(m.captured(2)));
          } else {
            EXPECT_TRUE(QFile::exists(mediaFile(m.captured(2), folderOfKind(kind)))) << t.toStdString();
          }
        }
      }
    }
    EXPECT_EQ(pageTags, 1);
  }
  // The kinds are gathered over all pages, so one page need not show each of them.
  for (const char* k : {"L_", "THE", "FST", "TXT", "POP", "FIX", "PIC", "SND", "MP3", "DIA"})
    EXPECT_TRUE(kinds.contains(k)) << k;
}

TEST(SampleTopicPages, SlideShowStepsHaveTheirFilesAndEveryTransition) {
  auto hotspot = sampleDb(Db::Hotspot);
  const auto steps = query(*hotspot, "SELECT * FROM Dia_Alpen");
  ASSERT_GE(steps.size(), 5u);
  QSet<int> effects;
  bool sound = false;
  for (const auto& s : steps) {
    const QString datei = s["Datei"].toString();
    EXPECT_TRUE(QFile::exists(mediaFile(datei, "Slideshow"))) << datei.toStdString();
    // A step with Aktion 0 counts as the sound step and its Effekt is ignored; its file is looked
    // for in the same folder as the others.
    if (s["Aktion"].toInt() == 0)
      sound = true;
    else
      effects << s["Effekt"].toInt();
  }
  EXPECT_TRUE(sound);
  for (int e = 0; e <= 7; ++e) EXPECT_TRUE(effects.contains(e)) << e;
}

}  // namespace
}  // namespace tools::test
