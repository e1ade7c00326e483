// Hooks in the platform's file writes for tests: a space limit, so that a
// full disk can be tried without a small file system or privileges, and a
// call just before a written file takes the place of the old one, where a
// test can kill the process. Without a test setting them they cost nothing.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace plat::testing {

// From now on at most this many bytes are written to files before writes
// fail as on a full disk; nullopt lifts the limit.
void setSpaceLimit(std::optional<qint64> bytes);
// Runs with the real path of each file that writeFile or a copy has written
// completely, just before it replaces the file of that name; {} removes it.
void setBeforeReplace(std::function<void(const QString& path)> hook);

}  // namespace plat::testing

namespace plat::detail {

// Takes `bytes` of the space limit; false when they are not left (nothing taken).
bool takeSpace(qint64 bytes);
void beforeReplace(const QString& path);

}  // namespace plat::detail
