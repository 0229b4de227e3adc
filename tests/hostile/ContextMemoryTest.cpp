// The context analysis's peak memory on the shapes that made what it keeps of an article grow
// with every result or description: at two sizes, within 1.5 times the document and 64 MB, and
// growing from the one to the other by no more than 1.5 times the bytes added and the room of
// constant size that it may keep them in.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

// A capitalised name of its own for each number: "Na", "Nb", ... "Nba".
std::string NameOf(int number) {
  std::string name = "N";
  do {
    name += static_cast<char>('a' + number % 26);
    number /= 26;
  } while (number > 0);
  return name;
}

// Lines made by `line` for 0, 1, ..., up to `size` bytes.
std::string Lines(std::size_t size, const std::function<std::string(int)>& line) {
  std::string text;
  for (int i = 0; text.size() < size; ++i) text += line(i) + "\n";
  return text;
}

TEST(ContextMemory, HeldWithinABoundOfTheDocumentOnEveryShape) {
#if RESULTOR_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's own memory would hide what the bound measures";
#endif
  const struct {
    const char* name;
    std::function<std::string(int)> line;
  } shapes[] = {
      {"headline-like lines of new sides",
       [](int i) { return NameOf(2 * i) + " 2-1 " + NameOf(2 * i + 1); }},
      {"a pronoun and a score in every sentence",
       [](int i) {
         return NameOf(3 * i) + " beat " + NameOf(3 * i + 1) + " 2-1. He beat " +
                NameOf(3 * i + 2) + " 3-1.";
       }},
      {"described names read back",
       [](int i) {
         const std::string age = std::to_string(i);
         return NameOf(2 * i) + ", " + age + ", reached the final. The " + age + "-year-old beat " +
                NameOf(2 * i + 1) + " 2-1.";
       }},
      {"described names with a score each",
       [](int i) {
         return "Spanish " + NameOf(2 * i) + ", " + std::to_string(i) + ", beat " +
                NameOf(2 * i + 1) + " 2-1.";
       }},
      {"ages beside both names and no result",
       [](int i) {
         return NameOf(2 * i) + ", " + std::to_string(i) + ", beat " + NameOf(2 * i + 1) + ", " +
                std::to_string(i + 1) + ", 2-1.";
       }},
  };
  // Large enough that 1.5 times the document and 64 MB is no longer room for a few times it.
  constexpr std::size_t kSmall = 6 << 20;
  constexpr std::size_t kLarge = 24 << 20;
  constexpr long kConstantRoomKilobytes = 32 << 10;
  const auto bound = [](std::size_t bytes) {
    return static_cast<long>(bytes * 3 / 2 / 1024) + 65536;
  };
  const TempDir dir;
  const std::string stopWords = dir.Write("stop.dat", "");
  for (const auto& shape : shapes) {
    long peak[2] = {};
    std::size_t sizes[2] = {};
    for (int i = 0; i < 2; ++i) {
      const std::string document = Lines(i == 0 ? kSmall : kLarge, shape.line);
      sizes[i] = document.size();
      const ProgramResult run =
          RunProgram(RESULTOR_REPORT,
                     {"--analysis", "context", "--format", "csv", "--stopwords", stopWords,
                      dir.Write("shape.txt", document)},
                     {.input = {}, .environment = {}, .timeLimitSeconds = 120});
      ASSERT_EQ(run.status, 0) << shape.name << ": " << run.err;
      peak[i] = run.peakKilobytes;
      EXPECT_LE(peak[i], bound(sizes[i])) << shape.name << ", " << sizes[i] << " bytes: kilobytes";
    }
    EXPECT_LE(peak[1] - peak[0],
              static_cast<long>((sizes[1] - sizes[0]) * 3 / 2 / 1024) + kConstantRoomKilobytes)
        << shape.name << ": kilobytes more for " << sizes[1] - sizes[0] << " bytes more";
  }
}

}  // namespace
