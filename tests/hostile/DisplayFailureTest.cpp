// The dialog program without a display it can use: one line on standard error and exit
// status 1, where the toolkit on its own aborts.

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
  const struct {
    const char* name;
    Environment environment;
  } cases[] = {
      {"no display named", {{"DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}}},
      {"a display that no server answers",
       {{"DISPLAY", UnansweredDisplay()}, {"QT_QPA_PLATFORM", {}}}},
      {"a platform that does not exist",
       {{"DISPLAY", {}}, {"QT_QPA_PLATFORM", "no-such-platform"}}},
  };
  for (const auto& c : cases) {
    ProgramSetting setting{.input = {}, .environment = c.environment, .timeLimitSeconds = 60};
    setting.environment.emplace_back("WAYLAND_DISPLAY", std::nullopt);
    const ProgramResult run = RunProgram(RESULTOR_DIALOG, {}, setting);
    EXPECT_FALSE(run.killed) << c.name;
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, kNoDisplay) << c.name;
  }
}

}  // namespace
