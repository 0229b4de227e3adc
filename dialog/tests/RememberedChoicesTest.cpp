/*
 * Tests CRememberedChoices over MemoryStore, a settings store held in a map that can be made to
 * fail its reads or writes and that counts write attempts. The analysis item is kept by its
 * registry name under Analysis, and the last document's folder under LastFolder. BrowseFolder
 * picks the folder that browsing opens at. A failing store loses only the choices, and an
 * unchanged choice is not written again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "dialog/DialogBehaviour.h"
#include "dialog/RememberedChoices.h"
#include "tests/support/TempDir.h"

namespace {

// A store in memory, which can be made to fail its reads or its writes.
class MemoryStore : public CSettingsStore {
 public:
  // A failed read looks the same as a name never written.
  std::optional<CString> Read(std::string_view name) const override {
    if (failReads) return std::nullopt;
    const auto found = values.find(std::string(name));
    return found == values.end() ? std::nullopt : std::optional<CString>(found->second);
  }
  bool Write(std::string_view name, const CString& value) override {
    // Counted before the failure check, so failed attempts are counted too.
    ++writes;
    if (failWrites) return false;
    values[std::string(name)] = value;
    return true;
  }

  std::map<std::string, CString> values;
  bool failReads = false;
  bool failWrites = false;
  int writes = 0;
};

// The path's own bytes as a CString, to compare with what is stored.
CString Bytes(const std::filesystem::path& path) { return CString(path.string()); }

TEST(RememberedChoices, TheAnalysisItemIsKeptByName) {
  ASSERT_FALSE(CDialogBehaviour::AnalysisItems().empty());
  MemoryStore store;
  CRememberedChoices choices(store);
  EXPECT_EQ(choices.AnalysisItem(), -1) << "nothing kept yet: the default";
  choices.KeepAnalysisItem(0);
  EXPECT_EQ(store.values["Analysis"].View(), CDialogBehaviour::AnalysisItems()[0]->name);
  EXPECT_EQ(CRememberedChoices(store).AnalysisItem(), 0) << "the next run";
  choices.KeepAnalysisItem(-1);
  // -1 is stored as the name clause, and reading clause gives -1 back, as an empty or unknown name
  // does.
  EXPECT_EQ(store.values["Analysis"].View(), "clause");
  EXPECT_EQ(CRememberedChoices(store).AnalysisItem(), -1);
  for (const char* stored : {"", "no such analysis", "clause"}) {
    store.values["Analysis"] = stored;
    EXPECT_EQ(choices.AnalysisItem(), -1) << stored;
  }
}

TEST(RememberedChoices, BrowseOpensAtTheTypedFolderElseTheLastDocumentsFolder) {
  const TempDir dir;
  std::filesystem::create_directories(dir.Path() / "week1");
  std::filesystem::create_directories(dir.Path() / "week2");
  const std::string document = dir.Write("week1/leeds.txt", "Leeds 2-1 Hull\n");
  // A kept folder ends with a slash, while a typed folder is returned as typed.
  const CString week1 = Bytes(dir.Path() / "week1") + "/";
  const CString week2 = Bytes(dir.Path() / "week2");
  MemoryStore store;
  CRememberedChoices choices(store);
  EXPECT_TRUE(choices.BrowseFolder("").IsEmpty()) << "nothing typed, nothing kept";
  choices.KeepDocument(CString(document));
  EXPECT_TRUE(store.values["LastFolder"] == week1);
  struct Case {
    const char* name;
    CString typed;
    CString folder;
  };
  // A typed path counts only where its folder exists: a document's path gives its folder with a
  // slash, and a folder's path gives itself. A missing folder or a bare name falls back to the
  // last kept folder.
  const Case cases[] = {
      {"nothing typed", "", week1},
      {"a document's path", week2 + "/any name.txt", week2 + "/"},
      {"a folder's path", week2, week2},
      {"a folder that is not there", Bytes(dir.Path() / "gone" / "x.txt"), week1},
      {"a name without a folder", "x.txt", week1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(choices.BrowseFolder(c.typed) == c.folder)
        << c.name << ": " << choices.BrowseFolder(c.typed).View();
  }
  // A kept folder that has gone since is the system's choice again.
  choices.KeepDocument(week2 + "/later.txt");
  std::filesystem::remove(dir.Path() / "week2");
  EXPECT_TRUE(choices.BrowseFolder("").IsEmpty());
  // A document without a folder that is there keeps the last one.
  choices.KeepDocument(week1 + "leeds.txt");
  choices.KeepDocument("x.txt");
  choices.KeepDocument(Bytes(dir.Path() / "gone" / "x.txt"));
  EXPECT_TRUE(store.values["LastFolder"] == week1);
}

TEST(RememberedChoices, AStoreThatFailsCostsOnlyTheChoices) {
  const TempDir dir;
  const std::string document = dir.Write("leeds.txt", "Leeds 2-1 Hull\n");
  MemoryStore unreadable;
  // Stored values that cannot be read give the defaults: item -1 and no folder.
  unreadable.values = {{"Analysis", "context"}, {"LastFolder", Bytes(dir.Path())}};
  unreadable.failReads = true;
  const CRememberedChoices reading(unreadable);
  EXPECT_EQ(reading.AnalysisItem(), -1);
  EXPECT_TRUE(reading.BrowseFolder("").IsEmpty());

  MemoryStore unwritable;
  unwritable.failWrites = true;
  CRememberedChoices writing(unwritable);
  writing.KeepAnalysisItem(0);
  writing.KeepDocument(CString(document));
  writing.KeepAnalysisItem(-1);
  // The first KeepAnalysisItem fails, so KeepDocument and the second KeepAnalysisItem are not
  // tried.
  EXPECT_EQ(unwritable.writes, 1) << "after a failed write nothing more is tried";
  // The failed write left nothing to read back.
  EXPECT_EQ(writing.AnalysisItem(), -1);

  // An unchanged choice is not written again.
  MemoryStore store;
  CRememberedChoices choices(store);
  choices.KeepAnalysisItem(0);
  choices.KeepAnalysisItem(0);
  choices.KeepDocument(CString(document));
  choices.KeepDocument(CString(document));
  // One write for the item and one for the folder; the repeats add none.
  EXPECT_EQ(store.writes, 2);
}

}  // namespace
