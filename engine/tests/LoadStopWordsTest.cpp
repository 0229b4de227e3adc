/*
 * Tests CResultorEngine::LoadStopWords, which reads "stopwords.dat" from the folder of the module
 * path that the FakeOwner reports, one entry per line. Each test builds an engine over a
 * FakeOwner, runs the load, and then checks engine.m_stopWords and the messages the owner
 * recorded. The table pins the line-end handling: LF and CR LF both split lines, empty lines stay
 * as empty entries, and spaces, a byte-order mark and duplicates are kept as they are. Other tests
 * cover a missing file, an empty or separator-free module path, a read error, and a file that
 * LoadStopWordsFrom cannot open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeOwner.h"
#include "ResultorEngine.h"
#include "TempDir.h"

namespace {

// Copies each CString into a std::string so that EXPECT_EQ can compare whole lists and print them
// readably when they differ.
std::vector<std::string> Entries(const CStringArray& words) {
  std::vector<std::string> entries;
  for (const CString& word : words) entries.emplace_back(word.View());
  return entries;
}

TEST(LoadStopWords, ReadsOneEntryPerLineBesideTheExecutable) {
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> entries;
  } cases[] = {
      {"LF, no final line end", "Monday\n\nFC", {"Monday", "", "FC"}},
      {"CR LF", "Monday\r\n\r\nFC\r\n", {"Monday", "", "FC"}},
      {"spaces kept", " Town\nFC \n", {" Town", "FC "}},
      {"byte-order mark belongs to the first entry",
       "\xEF\xBB\xBFMonday\n",
       {"\xEF\xBB\xBFMonday"}},
      {"duplicates kept", "FC\nFC\n", {"FC", "FC"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("stopwords.dat", c.file);
    FakeOwner owner;
    // Only the folder part of this path matters: the loader looks for stopwords.dat beside
    // "Resultor", and this test never creates that file.
    owner.modulePath = (dir.Path() / "Resultor").string();
    CResultorEngine engine(owner);
    engine.LoadStopWords();
    EXPECT_EQ(Entries(engine.m_stopWords), c.entries) << c.name;
    EXPECT_TRUE(owner.messages.empty()) << c.name;
  }
}

TEST(LoadStopWords, MissingFileGivesAnEmptyListSilently) {
  TempDir dir;
  FakeOwner owner;
  owner.modulePath = (dir.Path() / "Resultor").string();
  CResultorEngine engine(owner);
  engine.LoadStopWords();
  // A missing file gives no entries and raises no message, so a missing list is not treated as an
  // error.
  EXPECT_EQ(engine.m_stopWords.GetSize(), 0);
  EXPECT_TRUE(owner.messages.empty());
}

// Runs LoadStopWords with the current directory set to a folder holding "stopwords.dat".
std::vector<std::string> LoadFromCurrentDirectory(FakeOwner& owner) {
  TempDir dir;
  dir.Write("stopwords.dat", "Monday\n");
  // The current directory is shared by the whole process, so it is saved here and restored after
  // the load, before later tests run.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  CResultorEngine engine(owner);
  engine.LoadStopWords();
  std::filesystem::current_path(previous);
  return Entries(engine.m_stopWords);
}

TEST(LoadStopWords, UnknownExecutablePathIsReportedThenTheBareNameIsTried) {
  FakeOwner owner;
  // An empty module path gets one Information message, and the load still finds the file under its
  // bare name in the current directory.
  owner.modulePath = "";
  EXPECT_EQ(LoadFromCurrentDirectory(owner), std::vector<std::string>{"Monday"});
  ASSERT_EQ(owner.messages.size(), 1u);
  EXPECT_EQ(owner.messages[0].text, "Failed to get module .exe path.");
  EXPECT_EQ(owner.messages[0].caption, "Resultor");
  EXPECT_EQ(owner.messages[0].icon, CResultOwner::MessageIcon::Information);
}

TEST(LoadStopWords, ExecutablePathWithoutSeparatorLooksInTheCurrentDirectory) {
  FakeOwner owner;
  owner.modulePath = "Resultor";
  EXPECT_EQ(LoadFromCurrentDirectory(owner), std::vector<std::string>{"Monday"});
  EXPECT_TRUE(owner.messages.empty());
}

#ifdef __linux__
TEST(LoadStopWords, ReadErrorIsReportedAndTheDialogGoesOn) {
  FakeOwner owner;
  CResultorEngine engine(owner);
  // The true return only means the file opened; the failed read shows up only as the message and
  // an empty list.
  EXPECT_TRUE(engine.LoadStopWordsFrom("/proc/self/mem"));  // opens, but reading fails
  EXPECT_EQ(engine.m_stopWords.GetSize(), 0);
  ASSERT_EQ(owner.messages.size(), 1u);
  EXPECT_EQ(owner.messages[0].text, "The file /proc/self/mem could not be read completely");
  EXPECT_EQ(owner.messages[0].icon, CResultOwner::MessageIcon::Information);
}
#endif

TEST(LoadStopWords, UnopenableFileIsToldToTheCaller) {
  FakeOwner owner;
  CResultorEngine engine(owner);
  // False means the open failed. No message is shown, so reporting the failure is left to the
  // caller.
  EXPECT_FALSE(engine.LoadStopWordsFrom("/nonexistent/stopwords.dat"));
  EXPECT_TRUE(owner.messages.empty());
}

}  // namespace
