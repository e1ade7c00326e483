/*
 * Holds a byte budget and a callback for file writes, both process-wide and unset at first, when
 * takeSpace grants everything and beforeReplace does nothing.
 */
#include "platform/sys/WriteHooks.h"

namespace plat {
namespace {

std::optional<qint64> spaceLeft;
std::function<void(const QString&)> replaceHook;

}  // namespace

void testing::setSpaceLimit(std::optional<qint64> bytes) { spaceLeft = bytes; }

void testing::setBeforeReplace(std::function<void(const QString&)> hook) { replaceHook = std::move(hook); }

bool detail::takeSpace(qint64 bytes) {
  if (!spaceLeft) return true;
  // With 10 left, 12 fails and leaves 10.
  if (bytes > *spaceLeft) return false;
  *spaceLeft -= bytes;
  return true;
}

void detail::beforeReplace(const QString& path) {
  if (replaceHook) replaceHook(path);
}

}  // namespace plat
