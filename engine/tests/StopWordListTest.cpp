/*
 * Tests the free functions LoadStopWordsBeside and LoadStopWordFile, which return a
 * LoadedStopWords value holding the entries, an outcome and the messages to show.
 * LoadStopWordsBeside looks for "stopwords.dat" in the folder of the given executable path, or
 * under the bare name when that path is empty or has no separator; LoadStopWordFile reads the file
 * it is given. Empty lines give no entry. A directory, a FIFO and /dev/zero all count as NotOpened
 * without a message, and reading stops at 16 MiB with an Information message while the earlier
 * words are kept.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/StopWordList.h"
#include "tests/support/TempDir.h"

namespace {

// Copies each CString into a std::string so that EXPECT_EQ can compare whole lists and print them.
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
      // An empty line would match nothing, so it gives no entry.
      {"LF, no final line end", "Monday\n\nFC", {"Monday", "FC"}},
      {"CR LF", "Monday\r\n\r\nFC\r\n", {"Monday", "FC"}},
      {"only line ends", "\n\r\n\n", {}},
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
    // The folder part of the executable path decides where stopwords.dat is looked for.
    const LoadedStopWords loaded = LoadStopWordsBeside(CString((dir.Path() / "Resultor").string()));
    EXPECT_EQ(Entries(loaded.words), c.entries) << c.name;
    EXPECT_TRUE(loaded.messages.empty()) << c.name;
  }
}

TEST(LoadStopWords, MissingFileGivesAnEmptyListSilently) {
  TempDir dir;
  const LoadedStopWords loaded = LoadStopWordsBeside(CString((dir.Path() / "Resultor").string()));
  // A missing file reports NotOpened but produces no message, so staying silent is the caller's
  // choice.
  EXPECT_EQ(loaded.outcome, StopWordsLoad::NotOpened);
  EXPECT_EQ(loaded.words.GetSize(), 0);
  EXPECT_TRUE(loaded.messages.empty());
}

// Loads the list beside `executable` with the current directory set to a folder holding
// "stopwords.dat".
LoadedStopWords LoadFromCurrentDirectory(const char* executable) {
  TempDir dir;
  dir.Write("stopwords.dat", "Monday\n");
  // The current directory is process-wide, so it is restored before the result is returned.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  LoadedStopWords loaded = LoadStopWordsBeside(executable);
  std::filesystem::current_path(previous);
  return loaded;
}

TEST(LoadStopWords, UnknownExecutablePathIsReportedThenTheBareNameIsTried) {
  // The empty path produces one Information message, and then stopwords.dat is read from the
  // current directory.
  const LoadedStopWords loaded = LoadFromCurrentDirectory("");
  EXPECT_EQ(Entries(loaded.words), std::vector<std::string>{"Monday"});
  ASSERT_EQ(loaded.messages.size(), 1u);
  EXPECT_EQ(loaded.messages[0].text.View(), "Failed to get module .exe path.");
  EXPECT_EQ(loaded.messages[0].caption.View(), "");  // the application's name
  EXPECT_EQ(loaded.messages[0].icon, MessageIcon::Information);
}

TEST(LoadStopWords, ExecutablePathWithoutSeparatorLooksInTheCurrentDirectory) {
  const LoadedStopWords loaded = LoadFromCurrentDirectory("Resultor");
  EXPECT_EQ(Entries(loaded.words), std::vector<std::string>{"Monday"});
  EXPECT_TRUE(loaded.messages.empty());
}

#ifdef __linux__
TEST(LoadStopWords, ReadErrorIsReportedAndTheDialogGoesOn) {
  // It opens, but reading fails.
  const LoadedStopWords loaded = LoadStopWordFile("/proc/self/mem");
  // The file opens, so the outcome is Loaded, yet the list stays empty and the read-incomplete
  // message is attached.
  EXPECT_EQ(loaded.outcome, StopWordsLoad::Loaded);
  EXPECT_EQ(loaded.words.GetSize(), 0);
  ASSERT_EQ(loaded.messages.size(), 1u);
  EXPECT_EQ(loaded.messages[0].text.View(), "The file /proc/self/mem could not be read completely");
  EXPECT_EQ(loaded.messages[0].icon, MessageIcon::Information);
}
#endif

TEST(LoadStopWords, WhatCannotBeOpenedIsToldToTheCallerWithoutWaiting) {
  TempDir dir;
  std::vector<std::string> paths = {(dir.Path() / "missing" / "stopwords.dat").string(),
                                    dir.Path().string()};
#ifndef _WIN32
  const std::string fifo = (dir.Path() / "fifo.dat").string();
  // Opening a FIFO for reading blocks until a writer appears, so returning at all shows that the
  // loader never blocks on it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  paths.push_back(fifo);
  paths.push_back("/dev/zero");
#endif
  for (const std::string& path : paths) {
    const LoadedStopWords loaded = LoadStopWordFile(CString(path));
    // A missing folder, a directory, a FIFO and /dev/zero must all come back as NotOpened with no
    // message.
    EXPECT_EQ(loaded.outcome, StopWordsLoad::NotOpened) << path;
    EXPECT_TRUE(loaded.messages.empty()) << path;
  }
}

#ifndef _WIN32
// The dialog's start-up must neither wait on a FIFO nor read /dev/zero for ever.
TEST(LoadStopWords, StopWordFileThatIsNoRegularFileCountsAsMissing) {
  for (const bool isFifo : {true, false}) {
    TempDir dir;
    const auto stopWords = dir.Path() / "stopwords.dat";
    // The FIFO or the symlink is placed under the stop-word file's own name, so
    // LoadStopWordsBeside must check what that name leads to.
    if (isFifo) {
      ASSERT_EQ(::mkfifo(stopWords.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", stopWords);
    }
    const LoadedStopWords loaded = LoadStopWordsBeside(CString((dir.Path() / "Resultor").string()));
    EXPECT_EQ(loaded.outcome, StopWordsLoad::NotOpened);
    EXPECT_EQ(loaded.words.GetSize(), 0);
    EXPECT_TRUE(loaded.messages.empty());
  }
}
#endif

// At most 16 MiB is read; what lies beyond is told, and the words before it stay.
TEST(LoadStopWords, FileBeyondSixteenMebibytesKeepsTheWordsBeforeTheLimit) {
  // The limit is 16 MiB, which is 16,777,216 bytes.
  constexpr std::size_t kLimit = 16u << 20;
  const std::string head = "Monday\nFC\n";
  const std::string filler(kLimit - head.size() - 5, ' ');  // with its LF, 4 bytes short
  // Worked sizes: head is 10 bytes and filler is kLimit - 15, so head + filler + LF comes to
  // kLimit - 4, and "Hull" ends exactly at the limit, which is complete with no message. One more
  // LF makes kLimit + 1 bytes, so Hull's line end lies beyond the limit and Hull is dropped. In
  // "Hul\nx", "Hul" ends at the limit and is kept, while the "x" beyond it makes the read
  // incomplete. A line therefore counts only if its end lies within the first kLimit bytes.
  const struct {
    const char* name;
    std::string file;
    std::uint64_t sparseSize;  // grown to this size with NUL bytes when not 0
    std::vector<std::string> entries;
    bool incomplete;
  } cases[] = {
      {"exactly 16 MiB", head + filler + "\nHull", 0, {"Monday", "FC", filler, "Hull"}, false},
      {"a line whose end lies beyond",
       head + filler + "\nHull\n",
       0,
       {"Monday", "FC", filler},
       true},
      {"a line that ends at the limit",
       head + filler + "\nHul\nx",
       0,
       {"Monday", "FC", filler, "Hul"},
       true},
      {"50 MB of line ends", std::string(50'000'000, '\n'), 0, {}, true},
      {"a 3 GB line", head, 3'000'000'000ull, {"Monday", "FC"}, true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.Write("stopwords.dat", c.file);
    // The file grows sparsely, so a 3 GB file takes almost no disk space. Its NUL-filled last line
    // is cut off at the limit.
    if (c.sparseSize) std::filesystem::resize_file(path, c.sparseSize);
    const LoadedStopWords loaded = LoadStopWordFile(CString(path));
    EXPECT_EQ(loaded.outcome, StopWordsLoad::Loaded) << c.name;
    const std::vector<std::string> entries = Entries(loaded.words);
    // Using EXPECT_TRUE with == keeps gtest from printing a 16 MiB entry on failure; only the
    // entry count is shown.
    EXPECT_TRUE(entries == c.entries) << c.name << ": " << entries.size() << " entries";
    if (c.incomplete) {
      ASSERT_EQ(loaded.messages.size(), 1u) << c.name;
      EXPECT_EQ(loaded.messages[0].text.View(),
                "The file " + path + " could not be read completely");
      // The caption is left empty, and the test at the top of this file reads it as the
      // application's name.
      EXPECT_EQ(loaded.messages[0].caption.View(), "");
      EXPECT_EQ(loaded.messages[0].icon, MessageIcon::Information);
    } else {
      EXPECT_TRUE(loaded.messages.empty()) << c.name;
    }
  }
}

}  // namespace
