/*
 * Runs the built resultor-report as a separate program and checks its exact standard output,
 * standard error and exit status. The cases cover the report bytes for single documents and the
 * stop-word and side lists found beside a copy of the executable. They also cover paths with
 * unusual bytes, each usage and file failure with its message, and writes to a standard output
 * that fails. Usage errors exit with 2 and print the usage line to standard error; documents and
 * stop-word files that cannot be read exit with 1.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ReportEntry.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;

const std::string kProgram = RESULTOR_REPORT;
// Must match byte for byte: every usage error prints it to standard error.
constexpr char kUsage[] =
    "usage: resultor-report [--stopwords FILE] [--analysis clause|context] [--explain] "
    "[--format text|jsonl|csv] [--jobs N] DOCUMENT...\n";
// --help: the usage line, then what each analysis does.
const std::string kHelp =
    std::string(kUsage) +
    "  --analysis clause   (the default) each clause around a score: its first score, two\n"
    "                      capitalised names near it (stop words left out), the winner by the\n"
    "                      higher number; what the dialog shows by default\n"
    "  --analysis context  the whole sentence around each score: the two sides and the winner as\n"
    "                      its verb or noun states them (beat, lost to, drew with, win over), a\n"
    "                      tennis set line as one match; years, dates, odds and running scores\n"
    "                      left out; sides.dat beside the program names known sides\n"
    "  --explain           with --analysis context only: each game also names the rule that\n"
    "                      read it, its key word, and the subject and opponent it weighed\n";

struct ReportCase {
  const char* name;
  std::string stopWords;
  std::string document;
  std::string report;
};

// With one document the output has no path header, and a document without a game gives the no-info
// line with no line end. A stop-word list ending in CR LF still matches its word.
TEST(ReportCommand, WritesExactlyTheReportBytes) {
  const ReportCase cases[] = {
      {"two games", "Monday\n", "Leeds 2-1 Hull.\nYork 0-0 Bury",
       ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
           ReportEntry("York 0-0 Bury", "York vs Bury", "0-0", "Dogfall")},
      {"a stop word and a venue", "Yesterday\n",
       "Yesterday evening Liverpool drew 1-1 with Everton at Anfield.\n",
       ReportEntry("Yesterday evening Liverpool drew 1-1 with Everton at Anfield",
                   "Liverpool vs Everton", "1-1", "Dogfall")},
      {"nearest names by spaces", "",
       "Home side Leeds 2-0 Fulham as Smith scored twice in Yorkshire.\n",
       ReportEntry("Home side Leeds 2-0 Fulham as Smith scored twice in Yorkshire",
                   "Leeds vs Fulham", "2-0", "Leeds")},
      {"no two picks", "Home\n", "Home side Leeds 2-0 Fulham as Smith scored twice in Yorkshire.\n",
       "Sorry, no info could be found."},
      {"stop word cut out of a name", "Yesterday\r\n",
       "Yesterday Manchester United drew 1-1 with Leeds",
       ReportEntry("Yesterday Manchester United drew 1-1 with Leeds", "Manchester United vs Leeds",
                   "1-1", "Dogfall")},
      {"clauses of one sentence", "",
       "Yesterday the Jets beat the Sharks 3-2 in overtime. In other news, the Hawks lost "
       "10 - 12 at home; fans left early.\n",
       ReportEntry("Yesterday the Jets beat the Sharks 3-2 in overtime", "Jets vs Sharks", "3-2",
                   "Jets")},
  };
  // One folder serves all cases; the same two file names are written again for each.
  TempDir dir;
  for (const auto& c : cases) {
    const auto result = RunProgram(kProgram, {"--stopwords", dir.Write("stop.dat", c.stopWords),
                                              dir.Write("doc.txt", c.document)});
    EXPECT_EQ(result.status, 0) << c.name;
    EXPECT_EQ(result.out, c.report) << c.name;
    EXPECT_EQ(result.err, "") << c.name;
  }
}

TEST(ReportCommand, UsesTheStopWordsBesideItsExecutable) {
  TempDir dir;
  // A copy run with no --stopwords, so the list it reads can only be the one in its own folder.
  const auto program = dir.Path() / "resultor-report";
  std::filesystem::copy_file(kProgram, program);
  const std::string document =
      dir.Write("doc.txt", "Yesterday Manchester United drew 1-1 with Leeds.");

  auto result = RunProgram(program.string(), {document});
  EXPECT_EQ(result.status, 0);
  // No stopwords.dat yet: the run still succeeds and "Yesterday" stays in the first team.
  EXPECT_NE(result.out.find("Teams: Yesterday Manchester United vs Leeds\r\n"), std::string::npos);

  dir.Write("stopwords.dat", "Yesterday\n");
  result = RunProgram(program.string(), {document});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Teams: Manchester United vs Leeds\r\n"), std::string::npos);
}

// The side list beside the program: a missing one says nothing, one that exists but cannot be
// used whole says so in one line, and the analysis goes on; a FIFO is not waited for.
TEST(ReportCommand, TellsOfASideListBesideItThatCannotBeUsed) {
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* told;  // after "The file PATH"
  } cases[] = {
      {"missing", [](const std::filesystem::path&) {}, nullptr},
      {"a folder",
       [](const std::filesystem::path& list) { std::filesystem::create_directory(list); },
       " could not be opened for reading"},
      {"a FIFO", [](const std::filesystem::path& list) { mkfifo(list.c_str(), 0600); },
       " could not be opened for reading"},
      {"a Ctrl-Z inside",
       [](const std::filesystem::path& list) {
         std::ofstream(list, std::ios::binary) << "Ardens\n\x1AHullbury\n";
       },
       " could not be read completely"},
  };
  // A time limit of 20 seconds, so a run blocked opening the FIFO is killed and shows as killed
  // instead of hanging the suite.
  const ProgramSetting limited{
      .input = {}, .environment = {}, .addressSpace = 0, .timeLimitSeconds = 20};
  for (const auto& c : cases) {
    const TempDir dir;
    // The folder is made canonical, so the expected message spells the path with any links
    // resolved.
    const auto folder = std::filesystem::canonical(dir.Path());
    std::filesystem::copy_file(kProgram, folder / "resultor-report");
    const std::string document = dir.Write("doc.txt", "Hullbury beat Ardens 2-1.\n");
    // sides.dat is made, or left absent, before the run.
    c.make(folder / "sides.dat");
    const auto result = RunProgram((folder / "resultor-report").string(),
                                   {"--analysis", "context", document}, limited);
    EXPECT_EQ(result.status, 0) << c.what;
    EXPECT_FALSE(result.killed) << c.what;
    EXPECT_EQ(result.err, c.told ? "The file " + (folder / "sides.dat").string() + c.told + "\n"
                                 : std::string())
        << c.what;
    // Whatever happened to the side list, the game is still read; the context analysis keeps the
    // full stop in the statement, unlike the clause analysis.
    EXPECT_EQ(result.out,
              ReportEntry("Hullbury beat Ardens 2-1.", "Hullbury vs Ardens", "2-1", "Hullbury"))
        << c.what;
  }
}

TEST(ReportCommand, OpensPathsWithSpacesAndNonAsciiBytes) {
  TempDir dir;
  // A name with spaces and bytes above 0x7F, opened as given.
  const std::string document = dir.Write("week 1 \xC3\xA9t\xE9.txt", "Leeds 2-1 Hull.");
  // The joined --stopwords=FILE form.
  const auto result = RunProgram(kProgram, {"--stopwords=" + dir.Write("none.dat", ""), document});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds"));
}

struct FailureCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

TEST(ReportCommand, FailuresGiveOneMessageAndTheirExitStatus) {
  TempDir dir;
  const std::string document = dir.Write("doc.txt", "Leeds 2-1 Hull.");
  const std::string missing = (dir.Path() / "missing.txt").string();
  const std::string none = dir.Write("none.dat", "");
  // Usage errors give 2 with no standard output, --version and --help give 0 with nothing on
  // standard error, and files that cannot be opened give 1. A missing document's message carries
  // the system's reason; a missing stop-word file's has none. An empty document name gives its own
  // line before the usage, and "-" may be named only once, even after --. After --, a name
  // beginning with a dash is a document.
  const FailureCase cases[] = {
      {"no arguments", {}, 2, "", kUsage},
      {"unknown option", {"--verbose", document}, 2, "", kUsage},
      {"unknown format", {"--format", "xml", document}, 2, "", kUsage},
      {"jobs not a number", {"--jobs", "many", document}, 2, "", kUsage},
      {"no jobs", {"--jobs=0", document}, 2, "", kUsage},
      {"version", {"--version"}, 0, "resultor-report " RESULTOR_VERSION "\n", ""},
      {"option without its file", {document, "--stopwords"}, 2, "", kUsage},
      {"help", {"--help"}, 0, kHelp, ""},
      {"empty document name", {""}, 2, "", "Enter a filename before trying it.\n"s + kUsage},
      {"an empty name among others",
       {document, "", document},
       2,
       "",
       "Enter a filename before trying it.\n"s + kUsage},
      {"standard input twice", {"-", document, "-"}, 2, "", kUsage},
      {"standard input twice after --", {"-", "--", "-"}, 2, "", kUsage},
      {"an empty stop-word file name", {"--stopwords=", document}, 2, "", kUsage},
      {"an empty stop-word file name apart", {"--stopwords", "", document}, 2, "", kUsage},
      {"missing document",
       {"--stopwords", none, missing},
       1,
       "",
       "The file " + missing + " could not be opened for reading: No such file or directory\n"},
      {"directory",
       {"--stopwords", none, dir.Path().string()},
       1,
       "",
       "The file " + dir.Path().string() + " could not be opened for reading: Is a directory\n"},
      {"missing stop-word file",
       {"--stopwords", missing, document},
       1,
       "",
       "The file " + missing + " could not be opened for reading\n"},
      {"a directory as the stop-word file",
       {"--stopwords", dir.Path().string(), document},
       1,
       "",
       "The file " + dir.Path().string() + " could not be opened for reading\n"},
      {"a document named like an option",
       {"--stopwords", none, "--", "-x"},
       1,
       "",
       "The file -x could not be opened for reading: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const auto result = RunProgram(kProgram, c.arguments);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(result.out, c.out) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
  }
}

// Through a shell, so that standard output is /dev/full, where every write fails.
TEST(ReportCommand, WriteErrorsAreReported) {
  TempDir dir;
  const std::string document = dir.Write("doc.txt", "Leeds 2-1 Hull.");
  // Repeats the 11-byte game until the text reaches 1 MiB: 95326 copies, 1048586 bytes, each a
  // game, so output keeps coming while the analysis runs.
  std::string dense;
  while (dense.size() < (1u << 20)) dense += "Ab 1-0 Cd. ";
  const std::string large = dir.Write("dense.txt", dense);
  const std::string missing = (dir.Path() / "missing.txt").string();
  // The one line every case ends with, whether the failed write was a report, --help or --version.
  const std::string cannotWrite = "resultor-report: could not write the report\n";
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {"a report and a missing document",
       {document, missing},
       "The file " + missing + " could not be opened for reading: No such file or directory\n" +
           cannotWrite},
      {"help", {"--help"}, cannotWrite},
      {"version", {"--version"}, cannotWrite},
      // Stops at the first failed write instead of analysing every document.
      {"many documents on two jobs",
       {"--jobs", "2", large, large, large, large, large, large},
       cannotWrite},
      {"many documents on one job",
       {"--jobs", "1", large, large, large, large, large, large},
       cannotWrite},
  };
  for (const auto& c : cases) {
    // sh runs its script with "sh" as $0 and with the program and its arguments as "$@", sending
    // standard output to /dev/full, where every write fails.
    std::vector<std::string> arguments{"-c", R"("$@" > /dev/full)", "sh", kProgram};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto result = RunProgram("/bin/sh", arguments);
    // Status 1 in every case, even for --help and --version, which otherwise give 0.
    EXPECT_EQ(result.status, 1) << c.name;
    EXPECT_EQ(result.err, c.err) << c.name;
    // Five seconds bound the run: six copies of the dense document, about 6 MiB, must not all be
    // analysed after the first failed write.
    EXPECT_LT(result.seconds, 5.0) << c.name;
  }
}

}  // namespace
