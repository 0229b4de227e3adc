/*
 * Checks that the built-in word lists load with no fault, and that a refused list file is told as
 * one line of text naming the file, then the line and the fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/Vocabulary.h"

namespace {

// A build whose built-in files are refused fails here, not later with empty lists.
TEST(Vocabulary, TheBuiltInFilesLoadWhole) {
  const auto fault = vocabulary::BuiltInFault();
  // The text after `<<` is only built when the check fails, so `*fault` is read only when a fault
  // is present.
  EXPECT_FALSE(fault) << *fault;
  EXPECT_GT(vocabulary::English().Size(WordList::WinVerbs), 0u);
  EXPECT_GT(vocabulary::Grounds().Size(), 0u);
}

TEST(Vocabulary, ARefusedFileIsToldByItsNameLineAndFault) {
  const struct {
    std::string text;
    const char* file;
    std::string told;
  } cases[] = {
      {"[win-verbs]\nbeat\n[win-verb]\n", "en.dat",
       "The built-in en.dat was refused, so the whole sentence cannot be read: line 3: no list is "
       "called [win-verb]"},
      {"[win-verbs]\nbeat\n", "en.dat",
       "The built-in en.dat was refused, so the whole sentence cannot be read: "},
  };
  for (const auto& c : cases) {
    const WordListsRead read = ReadWordLists(c.text);
    ASSERT_TRUE(read.fault) << c.text;
    const std::string told = vocabulary::RefusalText(c.file, *read.fault);
    // Only the start of the text is compared, so the second case, whose file lacks its later
    // sections, fixes nothing past the words before its fault.
    EXPECT_EQ(told.substr(0, c.told.size()), c.told) << c.text;
    // A refusal must fit on one line.
    EXPECT_EQ(told.find('\n'), std::string::npos) << told;
  }
}

}  // namespace
