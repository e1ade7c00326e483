// The window-system choice: X where a Wayland session also offers it, the
// user's own choice untouched, and a note where only Wayland is there.
#include <gtest/gtest.h>

#include "platform/forms/WindowSystem.h"

namespace {

// One session: its variables as NAME=value, and the platform and notice expected for it. An empty
// platform means that no choice is made.
struct Umgebung {
  const char* name;
  QStringList variables;
  QByteArray platform;
  bool notice;
};

class WindowSystemChoice : public ::testing::TestWithParam<Umgebung> {};

TEST_P(WindowSystemChoice, FollowsTheSession) {
  QProcessEnvironment env;
  // Splits at the first "="; "WAYLAND_DISPLAY=" yields a variable that is set but empty, which
  // must count as no Wayland.
  for (const QString& v : GetParam().variables) env.insert(v.section('=', 0, 0), v.section('=', 1));
  // The environment is handed over, not taken from the session the test runs in.
  const plat::WindowSystemChoice c = plat::chooseWindowSystem(env);
  EXPECT_EQ(c.platform, GetParam().platform);
  EXPECT_EQ(!c.notice.isEmpty(), GetParam().notice);
  if (GetParam().notice) {
    EXPECT_TRUE(c.notice.contains(QStringLiteral("Wayland")));
  }
}

// In these cases X is chosen where both displays are offered and QT_QPA_PLATFORM is not set; the
// notice comes with Wayland alone and again no choice by the user. The names become part of the
// test names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Sessions, WindowSystemChoice,
    ::testing::Values(Umgebung{"nothing", {}, {}, false}, Umgebung{"xOnly", {"DISPLAY=:0"}, {}, false},
                      Umgebung{"waylandOnly", {"WAYLAND_DISPLAY=wayland-0"}, {}, true},
                      Umgebung{"both", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, "xcb", false},
                      Umgebung{"emptyWayland", {"WAYLAND_DISPLAY=", "DISPLAY=:0"}, {}, false},
                      Umgebung{"userChoseWayland",
                               {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"},
                               {},
                               false},
                      Umgebung{"userChoseOffscreen",
                               {"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=offscreen"},
                               {},
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
