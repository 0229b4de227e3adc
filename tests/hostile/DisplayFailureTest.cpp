// The dialog program without a display it can use, or without the platform plugin to reach it
// with: one line on standard error that says which, and exit status 1, where the toolkit on its
// own aborts.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

constexpr char kNoDisplay[] = "resultor: no display found; set DISPLAY or run under xvfb-run\n";

// An X display number that no server on this machine answers.
std::string UnansweredDisplay() {
  for (int number = 90;; ++number) {
    char socket[64];
    std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", number);
    if (!std::filesystem::exists(socket)) {
      char display[16];
      std::snprintf(display, sizeof display, ":%d", number);
      return display;
    }
  }
}

TEST(DisplayFailure, NoUsableDisplayGivesOneLineAndExitStatusOne) {
  using Environment = decltype(ProgramSetting::environment);
  const std::string noPlugin =
      "resultor: the Qt platform plugin \"no-such-platform\" could not be loaded (on Debian they "
      "are in the package qt6-qpa-plugins)\n";
  const struct {
    const char* name;
    Environment environment;
    std::string message;
  } cases[] = {
      {"no display named", {{"DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}}, kNoDisplay},
      {"a display that no server answers",
       {{"DISPLAY", UnansweredDisplay()}, {"QT_QPA_PLATFORM", {}}},
       kNoDisplay},
      // As when the package of the plugins is not installed: the plugin is the reason.
      {"a platform plugin that is not there",
       {{"DISPLAY", {}}, {"QT_QPA_PLATFORM", "no-such-platform"}},
       noPlugin},
      {"a platform plugin that is not there, with a display",
       {{"DISPLAY", UnansweredDisplay()}, {"QT_QPA_PLATFORM", "no-such-platform"}},
       noPlugin},
  };
  for (const auto& c : cases) {
    ProgramSetting setting{.input = {}, .environment = c.environment, .timeLimitSeconds = 60};
    setting.environment.emplace_back("WAYLAND_DISPLAY", std::nullopt);
    const ProgramResult run = RunProgram(RESULTOR_DIALOG, {}, setting);
    EXPECT_FALSE(run.killed) << c.name;
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.message) << c.name;
  }
}

}  // namespace
