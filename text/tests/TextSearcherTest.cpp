/*
 * Tests TextSearcher(text).FindIn(subject) against std::string::find, so it must give the same
 * position or npos in every case. The cases are fixed edge cases, 20,000 seeded random pairs over
 * two or three letters, and long runs under a time bound.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "text/TextSearcher.h"

namespace {

using namespace std::string_literals;

TEST(TextSearcher, FindsTheFirstOccurrence) {
  const struct {
    const char* name;
    std::string text;
    std::string subject;
  } cases[] = {
      {"empty text", "", "abc"},
      {"empty text in empty subject", "", ""},
      {"longer than the subject", "abcd", "abc"},
      {"one byte", "c", "abcabc"},
      {"two equal bytes", "aa", "abaab"},
      {"two bytes", "ba", "aabba"},
      {"at the start", "Leeds", "Leeds Leeds"},
      {"at the end", "Hull", "Leeds 2-1 Hull"},
      {"absent", "York", "Leeds 2-1 Hull"},
      {"periodic text", "abab", "abaabababab"},
      {"periodic text with a tail", "abababc", "ababababababcab"},
      {"almost there", "aaaab", "aaaaaaaaaaaaaaaaaaaaaaaab"},
      {"NUL and high bytes", "\0\xFF\0"s, "\xFF\0\0\xFF\0\xFF"s},
      {"the whole subject", "Leeds", "Leeds"},
  };
  for (const auto& c : cases) {
    // Following find, an empty text is found at 0, even in an empty subject, and a text longer
    // than the subject gives npos.
    EXPECT_EQ(TextSearcher(c.text).FindIn(c.subject), c.subject.find(c.text)) << c.name;
  }
}

// Texts over two or three letters repeat in every way that matters to the search's shifts.
TEST(TextSearcher, AgreesWithThePlainSearchOnGeneratedTexts) {
  std::mt19937 random(20261216);  // fixed: the same texts on every run
  // With letters of 2 or 3, each byte is 'a' to 'b' or 'a' to 'c'.
  auto randomText = [&](std::size_t length, char letters) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + random() % letters);
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const char letters = static_cast<char>(2 + i % 2);
    // Subjects are 0 to 39 bytes; texts are 1 to 8 bytes, with 2 and 3 letters alternating by i.
    const std::string subject = randomText(random() % 40, letters);
    // Half of the texts are taken from the subject, so that they occur.
    std::string text = randomText(1 + random() % 8, letters);
    if (i % 2 && !subject.empty()) {
      const std::size_t from = random() % subject.size();
      // from lies in [0, size) and the length in [1, size - from], so the text is non-empty, lies
      // inside the subject and surely occurs.
      text = subject.substr(from, 1 + random() % (subject.size() - from));
    }
    // ASSERT ends the test at the first disagreement, with the pair printed.
    ASSERT_EQ(TextSearcher(text).FindIn(subject), subject.find(text))
        << "text \"" << text << "\" in \"" << subject << "\"";
  }
}

TEST(TextSearcher, RepetitiveTextsTakeLinearTime) {
  const std::string run(400000, 'a');
  const struct {
    const char* name;
    std::string text;
    std::string subject;
    std::size_t found;
  } cases[] = {
      {"a run in a longer run", run, run + run, 0},
      {"a run with another end", run + "b", run + run, std::string::npos},
      {"another start", "b" + run, run + "b" + run, run.size()},
  };
  for (const auto& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(TextSearcher(c.text).FindIn(c.subject), c.found) << c.name;
    // A gross bound only: a search with a quadratic part takes minutes here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
  }
}

}  // namespace
