#include "platform/core/Error.h"

namespace plat {

bool tryStep(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

QString errorText(const std::exception& e) {
  if (auto* err = dynamic_cast<const Error*>(&e)) return err->text();
  return QString::fromUtf8(e.what());
}

}  // namespace plat
