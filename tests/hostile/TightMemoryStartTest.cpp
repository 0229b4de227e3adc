// resultor-report under address-space limits too tight for it to start: status 1 and at most one
// line where the loader lets it run at all, never an abort.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

// The status the dynamic loader ends with when it cannot map the program's libraries.
constexpr int kLoaderFailed = 127;

TEST(TightMemory, StartingEndsWithOneLineAndStatusOne) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limits leave";
#endif
  const TempDir dir;
  const std::string document = dir.Write("games.txt", "Leeds 2-1 Hull.\n");
  const std::vector<std::vector<std::string>> commands = {
      {"--version"},
      {"--analysis", "clause", document},
      {"--analysis", "context", "--explain", document},
  };
  for (const auto& arguments : commands) {
    int refused = 0;
    // From below what the loader needs to well past what a start needs, in steps of 50 KB: the
    // limits that let it start only to run out span about 80 KB, which moves with the size of
    // the program, so a coarser step can pass over all of them.
    for (unsigned long long kilobytes = 4000; kilobytes <= 9000; kilobytes += 50) {
      const ProgramResult run = RunProgram(RESULTOR_REPORT, arguments,
                                           {.input = {},
                                            .environment = {},
                                            .addressSpace = kilobytes << 10,
                                            .timeLimitSeconds = 60});
      const std::string at = arguments[0] + " at " + std::to_string(kilobytes) + " KB";
      ASSERT_NE(run.status, -1) << at << ": aborted: " << run.err;
      if (run.status == kLoaderFailed || run.status == 0) continue;
      EXPECT_EQ(run.status, 1) << at << ": " << run.err;
      EXPECT_EQ(run.out, "") << at;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << at << ": " << run.err;
      ++refused;
    }
    EXPECT_GT(refused, 0) << arguments[0] << ": no limit let it start only to run out";
  }
}

}  // namespace
