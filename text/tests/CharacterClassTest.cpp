/*
 * Checks the byte classes and Trim from CharacterClass.h. Each class is compared with its ASCII
 * definition over every byte value, and Trim is checked on short texts with blanks at their ends
 * and inside.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/CharacterClass.h"

namespace {

// Every byte against its class by the ASCII table.
TEST(CharacterClass, ClassesAreAsciiOnly) {
  struct ClassCase {
    const char* name;
    bool (*is)(char);
    bool (*expected)(int);
  };
  const ClassCase classes[] = {
      {"digit", IsDigit, [](int c) { return c >= '0' && c <= '9'; }},
      {"upper", IsUpper, [](int c) { return c >= 'A' && c <= 'Z'; }},
      {"letter", IsAsciiLetter,
       [](int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }},
      {"space", IsSpace,
       [](int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }},
  };
  for (const ClassCase& k : classes) {
    // Running c from -128 to 127 and casting it to char covers all 256 byte values whether char is
    // signed or not. The int oracle never accepts a negative c, so high bytes belong to no class,
    // and IsSpace leaves out LF.
    for (int c = -128; c < 128; ++c)
      EXPECT_EQ(k.is(static_cast<char>(c)), k.expected(c)) << k.name << ' ' << c;
  }
}

struct TrimCase {
  std::string text;
  std::string trimmed;
};

// Trim removes IsSpace bytes from both ends and leaves runs inside, such as the double space,
// untouched.
TEST(CharacterClass, TrimTakesBlanksOffBothEndsOnly) {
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
