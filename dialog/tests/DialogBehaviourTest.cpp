/*
 * Drives CDialogBehaviour through FakeView, which logs each call on the window as a short line, so
 * each test compares the exact order of those lines and the result box's bytes. Documents are real
 * files from TempDir. Where timing matters, ScriptedAnalysis takes the engine's place: it spends a
 * millisecond per game and reports one byte of progress per game, so the progress delay, Cancel, a
 * second click and closing mid-run can all be timed. A click (OnGetResult) waits up to
 * CAnalysisRun::kQuietTime. A longer run is then finished on the test's thread by pumping its
 * notices with PumpRun, as the window's loop would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dialog/DialogBehaviour.h"
#include "dialog/tests/FakeView.h"
#include "engine/ClauseAnalysis.h"
#include "engine/DocumentAnalysis.h"
#include "tests/support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// Two statements, the second ending the text with no full stop or newline; the 0-0 score is
// reported as Winner: Dogfall.
constexpr char kWeekend[] = "Leeds 2-1 Hull.\nYork 0-0 Bury";
// Each game gives five CRLF lines, the last of them blank, so a finished scripted run of n games
// has 5 * n newlines.
constexpr char kWeekendReport[] =
    "Related Statement: Leeds 2-1 Hull\r\nTeams: Leeds vs Hull\r\nScore: 2-1\r\nWinner: Leeds\r\n"
    "\r\nRelated Statement: York 0-0 Bury\r\nTeams: York vs Bury\r\nScore: 0-0\r\nWinner: "
    "Dogfall\r\n\r\n";

// An analysis that takes its time: a game every millisecond, for `games` games or until the
// user cancels, one byte of progress each; or one that runs out of memory after a game.
class ScriptedAnalysis : public DocumentAnalysis {
 public:
  // With runOutOfMemory set, the run throws after its first game, whatever `games` is.
  explicit ScriptedAnalysis(int games, bool runOutOfMemory = false)
      : m_games(games), m_runOutOfMemory(runOutOfMemory) {}

  // Ignores the text it is given; it stops early only when onProgress answers false, which is how
  // a Cancel reaches it.
  void ReadText(std::string_view, const GameSink& onGame,
                const TextProgress& onProgress) const override {
    GameEntry entry;
    entry.statement = "Leeds 2-1 Hull";
    entry.teams = TeamNames{"Leeds", "Hull"};
    entry.score = "2-1";
    entry.outcome = GameOutcome::FirstTeamWon;
    entry.winner = "Leeds";
    for (int game = 0; game < m_games; ++game) {
      onGame(entry);
      // Thrown from inside the run, so the behaviour has to turn bad_alloc into its memory message
      // before the click returns.
      if (m_runOutOfMemory) throw std::bad_alloc();
      // Progress is game + 1, so after the last of n games it equals n, the byte size of
      // ScriptedDocument(dir, n).
      if (!onProgress(static_cast<std::size_t>(game) + 1)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  int m_games;
  bool m_runOutOfMemory;
};

// A document for ScriptedAnalysis, one byte of text for each of its games.
std::string ScriptedDocument(const TempDir& dir, int games) {
  // games - 1 bytes of x and a newline make exactly `games` bytes; games must be at least one.
  return dir.Write("scripted.txt", std::string(static_cast<std::size_t>(games) - 1, 'x') + "\n");
}

// The first game of the weekend's report, which ScriptedAnalysis repeats.
std::string WeekendEntry() {
  const std::string report = kWeekendReport;
  // Searching from position 1 skips the first entry's own Related and stops at the second's, so
  // the substring is the first entry with its blank line.
  return report.substr(0, report.find("Related", 1));
}

// The stop-word list is stopwords.dat in the executable's folder; a missing list is no error, and
// an unknown module path gives an information message.
TEST(DialogBehaviour, StartUpLoadsTheListBesideTheExecutable) {
  const struct {
    const char* name;
    const char* list;  // nullptr: no list
    bool modulePathKnown;
    int words;  // -1: not checked
    Calls calls;
  } cases[] = {
      {"a list", "Monday\nFC\r\n\nTown", true, 3, {}},
      {"no list", nullptr, true, 0, {}},
      {"no module path",
       nullptr,
       false,
       -1,
       {"message Resultor: Failed to get module .exe path. [information]"}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // Four lines give three words: the CRLF ending is taken off and the empty line adds no word.
    if (c.list) dir.Write("stopwords.dat", c.list);
    FakeView view;
    if (c.modulePathKnown) view.modulePath = (dir.Path() / "resultor.exe").string();
    CDialogBehaviour behaviour(view);
    // Nothing is loaded until OnInitDialog.
    EXPECT_EQ(behaviour.Engine().StopWords().GetSize(), 0) << c.name;
    behaviour.OnInitDialog();
    if (c.words >= 0) {
      EXPECT_EQ(behaviour.Engine().StopWords().GetSize(), c.words) << c.name;
    }
    EXPECT_EQ(view.calls, c.calls) << c.name;
  }
}

// Lines of Monday\n are 7 bytes each, so 16 MiB holds 2396745 whole lines and one byte more; only
// the whole lines are expected to be kept, along with an information message naming the file.
TEST(DialogBehaviour, ListReadInPartKeepsItsWordsAndSaysSo) {
  TempDir dir;
  std::string list;
  while (list.size() <= (16u << 20)) list += "Monday\n";
  const std::string path = dir.Write("stopwords.dat", list);
  FakeView view;
  view.modulePath = (dir.Path() / "resultor.exe").string();
  CDialogBehaviour behaviour(view);
  behaviour.OnInitDialog();
  EXPECT_EQ(behaviour.Engine().StopWords().GetSize(), (16 << 20) / 7);
  EXPECT_EQ(view.calls, Calls({"message Resultor: The file " + path +
                               " could not be read completely [information]"}));
}

// A click turns input off and clears the box, and always ends with input on; a failure shows one
// message with its own caption and icon in place of a report.
TEST(DialogBehaviour, GetResultShowsTheReportOrOneMessage) {
  TempDir dir;
  const std::string weekend = dir.Write("weekend.txt", kWeekend);
  const std::string quiet = dir.Write("quiet.txt", "No games were played.\n");
  const std::string missing = (dir.Path() / "missing.txt").string();
  const std::string folder = dir.Path().string();
  // Larger than any text can be, and sparse, so that it costs no disk.
  const std::string huge = dir.Write("huge.txt", "");
  // One byte past 2 GiB; the expected result is the too-large message, not an open failure.
  std::filesystem::resize_file(huge, (2ull << 30) + 1);
  // An empty path is refused before anything else: no input off, no clear, a message without an
  // icon, and the box keeps its text.
  const struct {
    const char* name;
    std::string path;
    Calls calls;
    std::string result;
  } cases[] = {
      {"empty path", "", {"message Resultor: Enter a filename before trying it. [none]"}, "kept"},
      {"two games", weekend, {"input off", "clear", "result", "input on"}, kWeekendReport},
      {"no game",
       quiet,
       {"input off", "clear", "result", "input on"},
       "Sorry, no info could be found."},
      {"missing file",
       missing,
       {"input off", "clear",
        "message File Open Failed: The file " + missing +
            " could not be opened for reading [error]",
        "input on"},
       ""},
      {"a folder",
       folder,
       {"input off", "clear",
        "message File Open Failed: The file " + folder + " could not be opened for reading [error]",
        "input on"},
       ""},
      {"too large",
       huge,
       {"input off", "clear",
        "message Resultor: The file " + huge + " is too large to analyse [error]", "input on"},
       ""},
  };
  for (const auto& c : cases) {
    FakeView view;
    view.modulePath = (dir.Path() / "resultor.exe").string();
    CDialogBehaviour behaviour(view);
    behaviour.OnInitDialog();
    // Marks the box, so the empty-path case can show it untouched while every run clears it first.
    view.result = "kept";
    behaviour.OnGetResult(CString(c.path));
    // A short run is over when the click returns, as in a program of one thread.
    EXPECT_FALSE(behaviour.IsRunning()) << c.name;
    EXPECT_EQ(view.calls, c.calls) << c.name;
    EXPECT_EQ(view.result, c.result) << c.name;
    EXPECT_TRUE(view.inputEnabled) << c.name;
  }
}

// The progress a run shows: bytes of the document text, after each statement.
TEST(DialogBehaviour, AnalysisTellsHowFarItHasCome) {
  TempDir dir;
  const std::string path = dir.Write("weekend.txt", std::string(kWeekend) + ". No game here.");
  std::vector<std::pair<long long, long long>> progress;
  // ClauseAnalysis is called directly, without a dialog; each progress call answers true to go on.
  const std::optional<Message> failure = ClauseAnalysis().AnalyseDocument(
      CString(path), [](const GameEntry&) {},
      [&](long long done, long long total) {
        progress.emplace_back(done, total);
        return true;
      });
  EXPECT_FALSE(failure);
  // The text: "Leeds 2-1 Hull.\nYork 0-0 Bury. No game here.\n"; two statements.
  const std::vector<std::pair<long long, long long>> expected = {{0, 45}, {14, 45}, {29, 45}};
  // The call at 0 comes before any statement. 14 and 29 are the ends of Leeds 2-1 Hull and York
  // 0-0 Bury, before their full stops, and the sentence with no game adds no call. The total of 45
  // counts a newline after the 44 bytes written.
  EXPECT_EQ(progress, expected);
}

// Ten one-byte games, but the throw after the first ends the run at once, so it is over when the
// click returns; the message names the file.
TEST(DialogBehaviour, RunningOutOfMemoryGivesTheMemoryMessage) {
  TempDir dir;
  const std::string path = ScriptedDocument(dir, 10);
  FakeView view;
  // The second argument puts this analysis in place of the one the behaviour would otherwise use.
  CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(10, true));
  behaviour.OnGetResult(CString(path));
  EXPECT_FALSE(behaviour.IsRunning());
  EXPECT_EQ(view.calls, Calls({"input off", "clear",
                               "message Resultor: There is not enough memory to analyse the file " +
                                   path + " [error]",
                               "input on"}));
}

// The click waits for the run up to the progress's delay: one that ends within it has put its
// report in place when the click returns, one that does not returns to the window's loop then.
TEST(DialogBehaviour, ClickWaitsForTheRunUpToTheProgressDelay) {
  // 100 games end within the quiet time, so the click itself shows the report. 2000 games outlast
  // it, and the click returns after only input off and clear.
  const struct {
    const char* name;
    int games;  // a millisecond each, at least
    bool running;
    Calls calls;
  } cases[] = {
      {"a tenth of a second", 100, false, {"input off", "clear", "result", "input on"}},
      {"two seconds", 2000, true, {"input off", "clear"}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const CString path(ScriptedDocument(dir, c.games));
    FakeView view;
    CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(c.games));
    const auto start = std::chrono::steady_clock::now();
    behaviour.OnGetResult(path);
    const auto returnedAfter = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(behaviour.IsRunning(), c.running) << c.name;
    EXPECT_EQ(view.calls, c.calls) << c.name;
    if (c.running) {
      // However long the run, the click returns no sooner than the quiet time and well within four
      // times it.
      EXPECT_GE(returnedAfter, CAnalysisRun::kQuietTime) << c.name;
      EXPECT_LT(returnedAfter, CAnalysisRun::kQuietTime * 4) << c.name;
      // Cancelled and pumped to its end, so the behaviour is not destroyed mid-run.
      behaviour.Cancel();
      ASSERT_TRUE(view.PumpRun(behaviour)) << c.name;
    } else {
      // Five newlines a game: every one of the 100 games reached the report.
      EXPECT_EQ(std::count(view.result.begin(), view.result.end(), '\n'), 5 * c.games) << c.name;
    }
  }
}

// A run that outlasts the quiet time shows the progress, hides it at the end, and only then shows
// the report.
TEST(DialogBehaviour, LongRunShowsProgressAfterHalfASecond) {
  TempDir dir;
  const std::string path = ScriptedDocument(dir, 1000);
  FakeView view;
  CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(1000));  // a second at least
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration shownAfter{};
  behaviour.OnGetResult(CString(path));
  ASSERT_TRUE(
      view.PumpRun(behaviour, [&] { shownAfter = std::chrono::steady_clock::now() - start; }));
  EXPECT_EQ(view.calls, Calls({"input off", "clear", "progress shown", "progress hidden", "result",
                               "input on"}));
  EXPECT_GE(shownAfter, CAnalysisRun::kQuietTime);
  EXPECT_LT(shownAfter, std::chrono::seconds(5));
  // One byte a game, so the total is the document's 1000 bytes.
  EXPECT_EQ(view.progressTotal, 1000);
  std::string report;
  for (int game = 0; game < 1000; ++game) report += WeekendEntry();
  EXPECT_EQ(view.result, report);
}

TEST(DialogBehaviour, CancelEndsTheRunWithAnEmptyResult) {
  TempDir dir;
  const std::string path = ScriptedDocument(dir, 1'000'000);
  FakeView view;
  // Over a quarter of an hour, unless cancelled.
  CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(1'000'000));
  behaviour.OnGetResult(CString(path));
  const auto start = std::chrono::steady_clock::now();
  // Cancelled at the notice that shows the progress; the box stays as the click's clear left it.
  ASSERT_TRUE(view.PumpRun(behaviour, [&] { behaviour.Cancel(); }));
  // Far below the run's full length, and loose enough for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(view.calls,
            Calls({"input off", "clear", "progress shown", "progress hidden", "input on"}));
  EXPECT_EQ(view.result, "");
}

// A save is a run like any other: no input, its progress after half a second; its Cancel leaves
// no file, the older one in its place and the report on screen.
TEST(DialogBehaviour, LongSaveShowsProgressAndCancelLeavesNoFile) {
  TempDir dir;
  const std::string path = ScriptedDocument(dir, 2000);  // two seconds at least
  FakeView view;
  CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(2000));
  behaviour.OnGetResult(CString(path));
  // The first run is allowed to finish, so there is a report to save.
  ASSERT_TRUE(view.PumpRun(behaviour));
  const std::string shown = view.result;
  const std::string target = dir.Write("saved.txt", "an older report");
  // Only the save's calls count from here on; it has no clear, since the report stays on screen.
  view.calls.clear();
  behaviour.OnSaveReport(CString(target), SaveFormats().front());
  EXPECT_FALSE(behaviour.CanSaveReport()) << "not during a run";
  // Cancelled as the save's progress shows.
  ASSERT_TRUE(view.PumpRun(behaviour, [&] { behaviour.Cancel(); }));
  EXPECT_EQ(view.calls, Calls({"input off", "progress shown", "progress hidden", "input on"}));
  EXPECT_EQ(view.result, shown);
  std::ifstream saved(target, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "an older report");
  // Two entries only: the cancelled save left no file of its own beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            2);  // the document and the older report
}

// Clicks during a run do nothing at all, not even the empty-path message, and the run still shows
// just one result.
TEST(DialogBehaviour, NoSecondRunWhileOneIsActive) {
  TempDir dir;
  FakeView view;
  const std::string path = ScriptedDocument(dir, 2000);  // past the half second a click waits
  CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(2000));
  behaviour.OnGetResult(CString(path));
  behaviour.OnGetResult("second.txt");
  behaviour.OnGetResult("");  // not even the empty-path message
  EXPECT_TRUE(behaviour.IsRunning());
  EXPECT_EQ(view.calls, Calls({"input off", "clear"}));
  ASSERT_TRUE(view.PumpRun(behaviour));
  EXPECT_EQ(view.calls.back(), "input on");
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "result"), 1);
}

// Destroying the behaviour mid-run cancels the run and waits for it, and tells the window nothing
// more, not even input on.
TEST(DialogBehaviour, ClosingDuringARunCancelsAndWaitsForIt) {
  TempDir dir;
  const std::string path = ScriptedDocument(dir, 1'000'000);
  FakeView view;
  const auto start = std::chrono::steady_clock::now();
  {
    CDialogBehaviour behaviour(view, std::make_shared<ScriptedAnalysis>(1'000'000));
    behaviour.OnGetResult(CString(path));
    // The click has already returned after the quiet time; this lets the run go on a little longer
    // before the scope ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // The run would take over a quarter of an hour, so this bound shows that the destructor stopped
  // it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(view.calls, Calls({"input off", "clear"}));
}

}  // namespace
