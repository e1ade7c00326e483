#include "platform/core/Error.h"

#include <cstdio>

namespace plat {

namespace {

// "folder/file.cpp" of a source path: enough to find the step, the same on every machine.
QString shortFile(const char* path) {
  const QString p = QString::fromUtf8(path).replace(u'\\', u'/');
  const qsizetype last = p.lastIndexOf(u'/');
  const qsizetype before = last > 0 ? p.lastIndexOf(u'/', last - 1) : -1;
  return p.mid(before + 1);
}

void reportDropped(const CallSite& where, const QString& text) {
  QString line = QStringLiteral("Fehler übergangen in %1 (%2:%3): %4")
                     .arg(QString::fromUtf8(where.function), shortFile(where.file))
                     .arg(where.line)
                     .arg(text.simplified());
  line += u'\n';
  // One write per line, so that lines of several threads do not mix.
  std::fputs(line.toUtf8().constData(), stderr);
}

}  // namespace

bool tryStep(const std::function<void()>& step, CallSite where) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    reportDropped(where, errorText(e));
    return false;
  }
}

QString errorText(const std::exception& e) {
  if (auto* err = dynamic_cast<const Error*>(&e)) return err->text();
  return QString::fromUtf8(e.what());
}

}  // namespace plat
