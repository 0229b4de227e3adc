// Cancel and the progress with every analysis of the registry, on a document that none of them
// reads in less than seconds.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "context/Analyses.h"
#include "dialog/DialogBehaviour.h"
#include "dialog/tests/FakeView.h"
#include "engine/DocumentAnalysis.h"
#include "tests/support/TempDir.h"
#include "text/CStringArray.h"

namespace {

using Calls = std::vector<std::string>;

// A score in every short sentence, a hundred sentences a line: each is a game for either
// analysis, so a run is long. Big enough that the faster of them, at some 100 MB/s, is far from
// its end when the progress shows after half a second.
std::string DenseDocument() {
  constexpr std::size_t kBytes = 128 << 20;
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
  const std::string document = DenseDocument();
  const std::string path = dir.Write("dense.txt", document);
  const auto total = static_cast<long long>(document.size());
  for (const RegisteredAnalysis& analysis : Analyses()) {
    FakeView view;
    view.modulePath = (dir.Path() / "resultor.exe").string();
    CDialogBehaviour behaviour(view);
    behaviour.UseAnalysis(analysis);
    behaviour.OnGetResult(CString(path));
    // Cancelled once the bar has moved, which it does soon after it shows.
    std::chrono::steady_clock::time_point cancelledAt;
    long long doneAtCancel = -1;
    ASSERT_TRUE(view.PumpRunUntil(
        behaviour, [&] { return view.progressDone > 0; },
        [&] {
          doneAtCancel = view.progressDone;
          cancelledAt = std::chrono::steady_clock::now();
          behaviour.Cancel();
        }))
        << analysis.name;
    const std::chrono::duration<double> stopping = std::chrono::steady_clock::now() - cancelledAt;
    EXPECT_EQ(view.calls,
              Calls({"input off", "clear", "progress shown", "progress hidden", "input on"}))
        << analysis.name;
    // The run had come some way, and was far from done.
    EXPECT_GT(doneAtCancel, 0) << analysis.name;
    EXPECT_LT(doneAtCancel, total / 2) << analysis.name;
    EXPECT_EQ(view.progressTotal, total) << analysis.name;
    // Loose enough for a loaded machine; a run that ignores Cancel takes seconds more.
    EXPECT_LT(stopping.count(), 0.2) << analysis.name;
    EXPECT_EQ(view.result, "") << analysis.name;
  }
}

// The progress's answer stops every analysis at once, while the document is still being read
// (the first call) as well as later.
TEST(DialogBehaviour, EveryAnalysisStopsWhereItsProgressSaysSo) {
  TempDir dir;
  std::string document;
  while (document.size() < (1u << 20)) document += "Leeds 2-1 Hull.\n";
  const std::string path = dir.Write("long.txt", document);
  const CStringArray noStopWords;
  for (const RegisteredAnalysis& registered : Analyses()) {
    const MadeAnalysis made = registered.make({noStopWords, CString()});
    for (const int stopAt : {1, 40, 1000}) {
      int calls = 0;
      int games = 0;
      long long lastTotal = -1;
      const std::optional<Message> failure = made.analysis->AnalyseDocument(
          CString(path), [&](const GameEntry&) { ++games; },
          [&](long long, long long total) {
            lastTotal = total;
            return ++calls < stopAt;
          });
      EXPECT_FALSE(failure) << registered.name << " " << stopAt;
      EXPECT_EQ(calls, stopAt) << registered.name;
      EXPECT_LT(games, stopAt) << registered.name << " " << stopAt;
      if (stopAt == 1) {
        EXPECT_EQ(games, 0) << registered.name;
        EXPECT_EQ(lastTotal, 0) << registered.name;  // the text not yet whole
      } else {
        EXPECT_GT(games, 0) << registered.name << " " << stopAt;
      }
    }
  }
}

}  // namespace
