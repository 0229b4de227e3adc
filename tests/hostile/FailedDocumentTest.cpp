// A document whose analysis runs out of memory half-way through resultor-report: nothing of its
// report on standard output, or, where some is out already, what is out and then the line that
// says the report is incomplete, in each format; the documents around it stay whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

// The output's lines, each with its line end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(at, next - at));
    at = next;
  }
  return lines;
}

struct Format {
  const char* name;
  // The incomplete report's ending.
  std::vector<std::string> ending;
};

// The lines of `out` that belong to `document`: in the text format those under its "==>" line,
// in the others those that name it first.
std::vector<std::string> LinesOfDocument(const std::string& out, const std::string& format,
                                         const std::string& document) {
  std::vector<std::string> mine;
  bool under = false;
  for (const std::string& line : LinesOf(out)) {
    if (format == "text") {
      if (line.starts_with("==> ")) under = line == "==> " + document + " <==\r\n";
    } else {
      under = line.starts_with(format == "jsonl" ? "{\"document\":\"" + document + "\","
                                                 : document + ",");
    }
    if (under) mine.push_back(line);
  }
  return mine;
}

TEST(FailedDocument, LeavesNoHalfReportInAnyFormatOrWithJobs) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limits leave";
#endif
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  const std::string small =
      dir.Write("small.txt", "Leeds 2-1 Hull. Ardens drew 1-1 with Wessex.\n");
  // Results of new sides, which the context analysis keeps in mind for later sentences: its
  // memory grows with them up to its bound, past the room that the limits below leave.
  std::string results;
  for (int i = 0; results.size() < (3 << 20); ++i) {
    results += "Na" + std::to_string(i) + " 2-1 Nb" + std::to_string(i) + "\n";
  }
  const std::string large = dir.Write("large.txt", results);
  const Format formats[] = {
      {"text", {"The report of this document is incomplete.\r\n", "\r\n"}},
      {"jsonl", {"{\"document\":\"" + large + "\",\"incomplete\":true}\n"}},
      {"csv", {large + ",The report of this document is incomplete.,,,,\r\n"}},
  };
  for (const Format& format : formats) {
    for (const char* jobs : {"1", "2"}) {
      const std::vector<std::string> arguments{"--analysis", "context", "--format",    format.name,
                                               "--jobs",     jobs,      "--stopwords", stopWords,
                                               small,        large,     small};
      const ProgramResult whole = RunProgram(RESULTOR_REPORT, arguments, {});
      ASSERT_EQ(whole.status, 0) << whole.err;
      const auto wholeLarge = LinesOfDocument(whole.out, format.name, large);
      const auto wholeSmall = LinesOfDocument(whole.out, format.name, small);
      const std::string at = std::string(format.name) + ", " + jobs + " jobs";
      int cut = 0;
      // From a limit that leaves too little room for the large document to one that leaves
      // enough: in between, its analysis fails after some of its report is out.
      for (unsigned long long kilobytes = 16000; kilobytes <= 60000; kilobytes += 2000) {
        const ProgramResult run = RunProgram(RESULTOR_REPORT, arguments,
                                             {.input = {},
                                              .environment = {},
                                              .addressSpace = kilobytes << 10,
                                              .timeLimitSeconds = 60});
        const std::string limit = at + ", " + std::to_string(kilobytes) + " KB";
        ASSERT_NE(run.status, -1) << limit << ": aborted";
        // With two jobs the small documents share the limit with the large one, so either of
        // them may be the one that runs short: its report is then absent, with its message. Its
        // two games never fill a piece of output, so it is never cut.
        const auto smallLines = LinesOfDocument(run.out, format.name, small);
        const std::vector<std::string> oneSmall(wholeSmall.begin(),
                                                wholeSmall.begin() + wholeSmall.size() / 2);
        if (smallLines != wholeSmall) {
          EXPECT_TRUE(smallLines.empty() || smallLines == oneSmall) << limit;
          EXPECT_NE(run.err.find("There is not enough memory to analyse the file " + small + "\n"),
                    std::string::npos)
              << limit << ": " << run.err;
        }
        const auto lines = LinesOfDocument(run.out, format.name, large);
        const bool largeWhole = lines == wholeLarge;
        if (!largeWhole) {
          EXPECT_NE(run.err.find("There is not enough memory to analyse the file " + large + "\n"),
                    std::string::npos)
              << limit << ": " << run.err;
        }
        if (!largeWhole && !lines.empty()) {
          ++cut;
          // Its lines as they come, up to a whole game, then the ending.
          ASSERT_GT(lines.size(), format.ending.size()) << limit;
          const std::size_t kept = lines.size() - format.ending.size();
          ASSERT_LE(kept, wholeLarge.size()) << limit;
          EXPECT_EQ(std::vector<std::string>(lines.begin() + kept, lines.end()), format.ending)
              << limit;
          EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + kept),
                    std::vector<std::string>(wholeLarge.begin(), wholeLarge.begin() + kept))
              << limit;
        }
        if (run.status == 0) {
          EXPECT_TRUE(largeWhole) << limit;
          EXPECT_EQ(run.err, "") << limit;
          break;
        }
      }
      EXPECT_GT(cut, 0) << at << ": no limit cut the report";
    }
  }
}

}  // namespace
