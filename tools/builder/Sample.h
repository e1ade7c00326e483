// The sample installation's content: every section with headwords and
// articles, media of every kind with their files, links, current events, the
// calendar, the quiz, topic pages, a slide show, help and imprint, history and
// memos, and the service program's texts.
#pragma once

namespace tools {

class InstallationBuilder;

void addSampleContent(InstallationBuilder& b);

}  // namespace tools
