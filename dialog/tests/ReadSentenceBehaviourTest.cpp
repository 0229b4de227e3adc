// The analyses of the registry as every dialog switches them through the behaviour.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "context/Analyses.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/tests/FakeView.h"
#include "tests/support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// Only the whole sentence says who won: it names the loser first.
constexpr char kMatch[] = "Rain held up play. Tom Askew lost 6-4 6-2 to Lars Berg on Tuesday.\n";
constexpr char kContextWinner[] = "Winner: Lars Berg\r\n";

// The analysis that the "Read the whole sentence" item picks.
const RegisteredAnalysis& WholeSentence() {
  for (const RegisteredAnalysis& analysis : Analyses()) {
    if (analysis.dialogItem == "Read the whole sentence") return analysis;
  }
  ADD_FAILURE() << "no analysis has the item";
  return Analyses().front();
}

std::string ResultFor(FakeView& view, CDialogBehaviour& behaviour, const std::string& path) {
  behaviour.OnGetResult(CString(path));
  if (!view.PumpRun(behaviour, [] {})) return "(the analysis did not end)";
  return view.result;
}

TEST(DialogBehaviour, ReadWholeSentenceSwitchesTheAnalysis) {
  TempDir dir;
  const std::string match = dir.Write("match.txt", kMatch);
  FakeView view;
  view.modulePath = (dir.Path() / "resultor.exe").string();
  CDialogBehaviour behaviour(view);
  const std::string clause = ResultFor(view, behaviour, match);
  EXPECT_EQ(clause.find(kContextWinner), std::string::npos) << clause;
  behaviour.UseAnalysis(WholeSentence());
  const std::string context = ResultFor(view, behaviour, match);
  EXPECT_NE(context.find(kContextWinner), std::string::npos) << context;
  behaviour.UseAnalysis(Analyses().front());
  EXPECT_EQ(ResultFor(view, behaviour, match), clause);
  // No side list beside the executable takes evidence away and says nothing.
  for (const std::string& call : view.calls) EXPECT_EQ(call.rfind("message", 0), std::string::npos);
}

// A list read in part, and one that exists but cannot be opened, are told of once, the first
// time the item is checked.
TEST(DialogBehaviour, SideListThatCannotBeUsedWholeIsToldOfOnce) {
  std::string overLimit;
  while (overLimit.size() <= (4u << 20)) overLimit += "Lars Berg\n";
  const struct {
    const char* what;
    bool folder;
    const char* told;
  } cases[] = {
      {"more than 4 MiB", false, " could not be read completely: only its first 4 MiB are read"},
      {"a folder", true, " could not be opened for reading"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = (dir.Path() / "sides.dat").string();
    if (c.folder) {
      std::filesystem::create_directory(path);
    } else {
      dir.Write("sides.dat", overLimit);
    }
    FakeView view;
    view.modulePath = (dir.Path() / "resultor.exe").string();
    CDialogBehaviour behaviour(view);
    const Calls told = {"message Resultor: The file " + path + c.told + " [information]"};
    behaviour.UseAnalysis(WholeSentence());
    EXPECT_EQ(view.calls, told) << c.what;
    // Read the first time only: switching off and on again tells nothing more.
    behaviour.UseAnalysis(Analyses().front());
    behaviour.UseAnalysis(WholeSentence());
    EXPECT_EQ(view.calls, told) << c.what;
  }
}

// An analysis that cannot run, as one whose built-in lists were refused: its one message is
// shown once each time it is picked, and the analysis in use stays.
MadeAnalysis Refused(const AnalysisSources&) {
  return {nullptr, {Message{"The built-in en.dat was refused", CString(), MessageIcon::Error}}};
}

TEST(DialogBehaviour, AnAnalysisThatCannotRunIsToldOfInOneMessageAndLeavesTheOneInUse) {
  TempDir dir;
  const std::string match = dir.Write("match.txt", kMatch);
  FakeView view;
  view.modulePath = (dir.Path() / "resultor.exe").string();
  CDialogBehaviour behaviour(view);
  const std::string clause = ResultFor(view, behaviour, match);
  const RegisteredAnalysis refused{"refused", "", "Refused", true, Refused};
  view.calls.clear();
  behaviour.UseAnalysis(refused);
  const Calls told = {"message Resultor: The built-in en.dat was refused [error]"};
  EXPECT_EQ(view.calls, told);
  EXPECT_EQ(ResultFor(view, behaviour, match), clause);
}

}  // namespace
