/*
 * Fills a builder with the sample content; the entries come first because every later step needs
 * the Ids they return.
 */
#include "tools/builder/Sample.h"

#include "tools/builder/content/Content.h"

namespace tools {

void addSampleContent(InstallationBuilder& b) {
  const content::Ids ids = content::addEntries(b);
  content::addMedia(b, ids);
  content::addLinksAndNews(b, ids);
  content::addCalendar(b, ids);
  content::addQuiz(b, ids);
  content::addTopicPages(b, ids);
  content::addSupport(b, ids);
}

}  // namespace tools
