// Cancel and the progress with every analysis of the registry, on a document that none of them
// reads in less than seconds.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "context/Analyses.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/tests/FakeView.h"
#include "tests/support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// A score in every short sentence, a hundred sentences a line: each is a game for either
// analysis, so a run is long.
std::string DenseDocument() {
  constexpr std::size_t kBytes = 24 << 20;
  std::string line;
  for (int i = 0; i < 100; ++i) line += "Ab 1-0 Cd. ";
  line += '\n';
  std::string text;
  text.reserve(kBytes + line.size());
  while (text.size() < kBytes) text += line;
  return text;
}

TEST(DialogBehaviour, EveryAnalysisMovesTheProgressAndStopsSoonAtCancel) {
  TempDir dir;
  const std::string path = dir.Write("dense.txt", DenseDocument());
  const auto total = static_cast<long long>(DenseDocument().size());
  for (const RegisteredAnalysis& analysis : Analyses()) {
    FakeView view;
    view.modulePath = (dir.Path() / "resultor.exe").string();
    CDialogBehaviour behaviour(view);
    behaviour.UseAnalysis(analysis);
    behaviour.OnGetResult(CString(path));
    std::chrono::steady_clock::time_point cancelledAt;
    long long doneAtCancel = -1;
    ASSERT_TRUE(view.PumpRun(behaviour, [&] {
      doneAtCancel = view.progressDone;
      cancelledAt = std::chrono::steady_clock::now();
      behaviour.Cancel();
    })) << analysis.name;
    const std::chrono::duration<double> stopping = std::chrono::steady_clock::now() - cancelledAt;
    EXPECT_EQ(view.calls,
              Calls({"input off", "clear", "progress shown", "progress hidden", "input on"}))
        << analysis.name;
    // Half a second in, the run has come some way and is far from done.
    EXPECT_GT(doneAtCancel, 0) << analysis.name;
    EXPECT_LT(doneAtCancel, total) << analysis.name;
    EXPECT_EQ(view.progressTotal, total) << analysis.name;
    // Loose enough for a loaded machine; a run that ignores Cancel takes seconds more.
    EXPECT_LT(stopping.count(), 0.2) << analysis.name;
    EXPECT_EQ(view.result, "") << analysis.name;
  }
}

}  // namespace
