#include <gtest/gtest.h>

#include <string>

#include "text/CharacterClass.h"

namespace {

TEST(Characters, DigitsAndBlanksAreAsciiOnly) {
  for (int c = -128; c < 128; ++c) {
    const char ch = static_cast<char>(c);
    EXPECT_EQ(IsDigit(ch), c >= '0' && c <= '9') << c;
    const bool blank = ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
    EXPECT_EQ(IsSpace(ch), blank) << c;
  }
}

struct TrimCase {
  std::string text;
  std::string trimmed;
};

TEST(Characters, TrimTakesBlanksOffBothEndsOnly) {
  const TrimCase cases[] = {
      {"", ""},
      {" \t\r\f\v", ""},
      {"Leeds", "Leeds"},
      {" \tOxley Town\r", "Oxley Town"},
      {"\vTarn  Rovers\f ", "Tarn  Rovers"},
      // A line end is no blank, and neither is a non-breaking space's byte.
      {"\nLeeds\n", "\nLeeds\n"},
      {"\xA0Leeds", "\xA0Leeds"},
  };
  for (const TrimCase& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
}

}  // namespace
