// Memory running out at each allocation of an analysis or of loading the stop words or the side
// list in turn: every one of them ends in the one message, never in an exception that escapes.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "context/SideList.h"
#include "dialog/ReportSink.h"
#include "dialog/ResultorEngine.h"
#include "dialog/tests/engine/FailingAllocation.h"
#include "engine/StopWordList.h"
#include "tests/support/ReportEntry.h"
#include "tests/support/TempDir.h"

namespace {

// `what` is what ran out of memory: "analyse the file" or "load the side list".
void ExpectOneMemoryMessage(const std::vector<Message>& messages, const std::string& path,
                            long index, const std::string& what = "analyse the file") {
  ASSERT_EQ(messages.size(), 1u) << "allocation " << index;
  EXPECT_EQ(messages[0].text.View(), "There is not enough memory to " + what + " " + path)
      << "allocation " << index;
  EXPECT_EQ(messages[0].caption.View(), "");  // the application's name
  EXPECT_EQ(messages[0].icon, MessageIcon::Error);
}

TEST(OutOfMemory, AtAnyAllocationTheAnalysisEndsWithTheMessage) {
  const TempDir dir;
  const std::string path = dir.Write("games.txt", "Leeds 2-1 Hull. York 0-0 Bury, a cup tie\n");
  const std::string report = ReportEntry("Leeds 2-1 Hull", "Leeds vs Hull", "2-1", "Leeds") +
                             ReportEntry(" York 0-0 Bury", "York vs Bury", "0-0", "Dogfall");
  long allocations = 0;
  const CResultorEngine engine;
  for (int run = 0; run < 2; ++run) {  // the first run makes what lives on (locale data)
    CString argument(path);
    CReportSink result;
    int returned = 0;
    {
      const AllocationFailure counting(-1);
      returned = engine.ProcessDocument(std::move(argument), result);
      allocations = counting.Count();
    }
    ASSERT_EQ(returned, 1);
    ASSERT_EQ(result.Report().Bytes(0, result.Report().GetLength()), report);
  }
  ASSERT_GT(allocations, 10);
  for (long index = 0; index < allocations; ++index) {
    CString argument(path);  // made, and then moved in, outside the failure
    CReportSink result;
    int returned = -1;
    bool escaped = false;
    bool fired = false;
    {
      const AllocationFailure failure(index);
      try {
        returned = engine.ProcessDocument(std::move(argument), result);
      } catch (...) {
        escaped = true;
      }
      fired = failure.Fired();
    }
    EXPECT_TRUE(fired) << "allocation " << index;
    EXPECT_FALSE(escaped) << "an exception escaped at allocation " << index;
    EXPECT_EQ(returned, 0) << "allocation " << index;
    EXPECT_TRUE(result.Report().IsEmpty()) << "allocation " << index;
    ASSERT_TRUE(result.Failure()) << "allocation " << index;
    ExpectOneMemoryMessage({*result.Failure()}, path, index);
    if (HasFailure()) break;  // one allocation's story is enough
  }
  // Afterwards the same engine analyses as before.
  CReportSink result;
  EXPECT_EQ(engine.ProcessDocument(CString(path), result), 1);
  EXPECT_EQ(result.Report().Bytes(0, result.Report().GetLength()), report);
}

TEST(OutOfMemory, AtAnyAllocationLoadingTheStopWordsEmptiesTheList) {
  const TempDir dir;
  const std::string path = dir.Write("stopwords.dat", "Monday\nFC\nA rather long stop word\n");
  long allocations = 0;
  for (int run = 0; run < 2; ++run) {
    const CString argument(path);
    LoadedStopWords loaded;
    {
      const AllocationFailure counting(-1);
      loaded = LoadStopWordFile(argument);
      allocations = counting.Count();
    }
    ASSERT_EQ(loaded.outcome, StopWordsLoad::Loaded);
    ASSERT_EQ(loaded.words.GetSize(), 3);
  }
  ASSERT_GT(allocations, 3);
  for (long index = 0; index < allocations; ++index) {
    const CString argument(path);
    LoadedStopWords loaded;
    bool fired = false;
    bool escaped = false;
    {
      const AllocationFailure failure(index);
      try {
        loaded = LoadStopWordFile(argument);
      } catch (...) {
        escaped = true;
      }
      fired = failure.Fired();
    }
    EXPECT_TRUE(fired) << "allocation " << index;
    EXPECT_FALSE(escaped) << "an exception escaped at allocation " << index;
    EXPECT_EQ(loaded.outcome, StopWordsLoad::OutOfMemory) << "allocation " << index;
    EXPECT_EQ(loaded.words.GetSize(), 0) << "allocation " << index;
    ExpectOneMemoryMessage(loaded.messages, path, index);
    if (HasFailure()) break;
  }
}

TEST(OutOfMemory, AtAnyAllocationLoadingTheSideListEmptiesTheList) {
  const TempDir dir;
  // A list read in part, so that memory may also run out on the way to its message.
  const std::string path = dir.Write("sides.dat", "Ardens\nOxley Town\nWessex\n\x1AHullbury\n");
  long allocations = 0;
  for (int run = 0; run < 2; ++run) {
    const CString argument(path);
    LoadedSides loaded;
    {
      const AllocationFailure counting(-1);
      loaded = LoadSideFile(argument);
      allocations = counting.Count();
    }
    ASSERT_FALSE(loaded.outOfMemory);
    ASSERT_TRUE(loaded.sides->Contains("Oxley Town"));
    ASSERT_EQ(loaded.messages.size(), 1u);
  }
  ASSERT_GT(allocations, 3);
  for (long index = 0; index < allocations; ++index) {
    const CString argument(path);
    LoadedSides loaded;
    bool fired = false;
    bool escaped = false;
    {
      const AllocationFailure failure(index);
      try {
        loaded = LoadSideFile(argument);
      } catch (...) {
        escaped = true;
      }
      fired = failure.Fired();
    }
    EXPECT_TRUE(fired) << "allocation " << index;
    EXPECT_FALSE(escaped) << "an exception escaped at allocation " << index;
    EXPECT_TRUE(loaded.outOfMemory) << "allocation " << index;
    // Only the list's own first allocation leaves no list at all.
    if (index > 0) {
      ASSERT_TRUE(loaded.sides) << "allocation " << index;
      EXPECT_TRUE(loaded.sides->IsEmpty()) << "allocation " << index;
    }
    ExpectOneMemoryMessage(loaded.messages, path, index, "load the side list");
    if (HasFailure()) break;
  }
}

}  // namespace
