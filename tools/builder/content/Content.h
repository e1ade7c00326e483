// The parts of the sample content and the article IDs they share.
#pragma once

#include <QHash>
#include <QString>

namespace tools {
class InstallationBuilder;
}

namespace tools::content {

// Article IDs by headword, and the links "[[Headword|label]]" and "{{id:Headword}}" resolved with them.
class Ids {
 public:
  void add(const QString& headword, qint64 id);
  // Throws plat::Error for a headword the sample does not have.
  qint64 operator()(const QString& headword) const;
  // "[[Headword]]" and "[[Headword|label]]" become "<L_id>label<END>", "{{id:Headword}}" the ID.
  QString resolve(const QString& text) const;

 private:
  QHash<QString, qint64> ids_;
};

Ids addEntries(InstallationBuilder& b);
void addMedia(InstallationBuilder& b, const Ids& ids);
void addLinksAndNews(InstallationBuilder& b, const Ids& ids);
void addCalendar(InstallationBuilder& b, const Ids& ids);
void addQuiz(InstallationBuilder& b, const Ids& ids);
void addTopicPages(InstallationBuilder& b, const Ids& ids);
void addSupport(InstallationBuilder& b, const Ids& ids);

}  // namespace tools::content
