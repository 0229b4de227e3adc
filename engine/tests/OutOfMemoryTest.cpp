// Memory running out at each allocation of an analysis or of loading the stop words in turn:
// every one of them ends in the one message, never in an exception that escapes.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ResultorEngine.h"
#include "engine/tests/FailingAllocation.h"
#include "engine/tests/FakeOwner.h"
#include "tests/support/ReportEntry.h"
#include "tests/support/TempDir.h"

namespace {

// Records without allocating under the failure being tested.
class PausingOwner : public FakeOwner {
 public:
  // The AllocationPause is scoped, so injected failures resume as soon as the fake's own
  // recording, with its string and vector growth, has finished.
  void SetResultText(const CString& text) override {
    const AllocationPause pause;
    FakeOwner::SetResultText(text);
  }
  void ShowMessage(const CString& text, const CString& caption, MessageIcon icon) override {
    const AllocationPause pause;
    FakeOwner::ShowMessage(text, caption, icon);
  }
};

// The index is added to each assertion so that a failure names the allocation that was made to
// fail.
void ExpectOneMemoryMessage(const FakeOwner& owner, const std::string& path, long index) {
  ASSERT_EQ(owner.messages.size(), 1u) << "allocation " << index;
  EXPECT_EQ(owner.messages[0].text, "There is not enough memory to analyse the file " + path)
      << "allocation " << index;
  EXPECT_EQ(owner.messages[0].caption, "Resultor");
  EXPECT_EQ(owner.messages[0].icon, CResultOwner::MessageIcon::Error);
}

TEST(OutOfMemory, AtAnyAllocationTheAnalysisEndsWithTheMessage) {
  const TempDir dir;
  const std::string path = dir.Write("games.txt", "Leeds 2-1 Hull. York 0-0 Bury, a cup tie\n");
  const std::string report = ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
                             ReportEntry(" York 0-0 Bury", "York vs Bury", "0-0", "Dogfall");
  long allocations = 0;
  for (int run = 0; run < 2; ++run) {  // the first run makes what lives on (locale data)
    PausingOwner owner;
    CResultorEngine engine(owner);
    CString argument(path);
    // Constructed with -1, the object only counts allocations. The count from the second run is
    // kept, once the data that lives on has already been made.
    const AllocationFailure counting(-1);
    ASSERT_EQ(engine.ProcessDocument(std::move(argument)), 1);
    ASSERT_EQ(owner.result, report);
    allocations = counting.Count();
  }
  // A tiny count would mean the loop below barely exercises the analysis.
  ASSERT_GT(allocations, 10);
  // Each index fails exactly that one allocation in a fresh engine. For example, with 40 counted
  // allocations this makes 40 analyses, and each must return 0, leave the result empty and show
  // the single memory message.
  for (long index = 0; index < allocations; ++index) {
    PausingOwner owner;
    CResultorEngine engine(owner);
    CString argument(path);  // made, and then moved in, outside the failure
    int processed = -1;
    bool fired = false;
    {
      const AllocationFailure failure(index);
      try {
        processed = engine.ProcessDocument(std::move(argument));
      } catch (...) {
        // -2 tells an escaped exception apart from a handled failure (0) and from success (1).
        processed = -2;
      }
      // Fired is read while the failure object still exists, inside the block.
      fired = failure.Fired();
    }
    // If the failure never fired, the analysis made fewer allocations than in the counting run.
    EXPECT_TRUE(fired) << "allocation " << index;
    EXPECT_NE(processed, -2) << "an exception escaped at allocation " << index;
    EXPECT_EQ(processed, 0) << "allocation " << index;
    EXPECT_EQ(owner.result, "") << "allocation " << index;
    ExpectOneMemoryMessage(owner, path, index);
    if (HasFailure()) break;  // one allocation's story is enough
  }
  // Afterwards the same engine analyses as before.
  PausingOwner owner;
  CResultorEngine engine(owner);
  EXPECT_EQ(engine.ProcessDocument(CString(path)), 1);
  EXPECT_EQ(owner.result, report);
}

TEST(OutOfMemory, AtAnyAllocationLoadingTheStopWordsEmptiesTheList) {
  const TempDir dir;
  const std::string path = dir.Write("stopwords.dat", "Monday\nFC\nA rather long stop word\n");
  long allocations = 0;
  for (int run = 0; run < 2; ++run) {
    PausingOwner owner;
    CResultorEngine engine(owner);
    const CString argument(path);
    const AllocationFailure counting(-1);
    // The counting run also confirms that all three lines load.
    ASSERT_EQ(engine.LoadStopWordsFrom(argument), CResultorEngine::StopWordsLoad::Loaded);
    ASSERT_EQ(engine.m_stopWords.GetSize(), 3);
    allocations = counting.Count();
  }
  ASSERT_GT(allocations, 3);
  for (long index = 0; index < allocations; ++index) {
    PausingOwner owner;
    CResultorEngine engine(owner);
    const CString argument(path);
    auto loaded = CResultorEngine::StopWordsLoad::Loaded;
    bool fired = false;
    bool escaped = false;
    {
      const AllocationFailure failure(index);
      try {
        loaded = engine.LoadStopWordsFrom(argument);
      } catch (...) {
        escaped = true;
      }
      fired = failure.Fired();
    }
    EXPECT_TRUE(fired) << "allocation " << index;
    EXPECT_FALSE(escaped) << "an exception escaped at allocation " << index;
    // A failure at any allocation must give OutOfMemory and an emptied list, never a partial list.
    EXPECT_EQ(loaded, CResultorEngine::StopWordsLoad::OutOfMemory) << "allocation " << index;
    EXPECT_EQ(engine.m_stopWords.GetSize(), 0) << "allocation " << index;
    ExpectOneMemoryMessage(owner, path, index);
    if (HasFailure()) break;
  }
}

}  // namespace
