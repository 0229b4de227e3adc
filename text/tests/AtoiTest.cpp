/*
 * Checks atoi on CString against a table of texts and expected ints. Leading white space is
 * skipped, then one optional sign, then decimal digits up to the first other byte. Results wrap
 * modulo 2^32 instead of saturating, and each case's name is printed when its expectation fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/CString.h"

namespace {

using namespace std::string_literals;

// 10^32 = 2^32 * 5^32, so only the last 32 digits of a run decide its value modulo 2^32:
// any digits in front of them change nothing.
std::string AfterLongRun(char digit, std::size_t runLength, const std::string& last32) {
  return std::string(runLength, digit) + last32;
}

TEST(Atoi, Table) {
  struct Case {
    const char* name;
    std::string text;
    int expected;
  };
  // A worked case: 12345678901 minus 2 * 2^32 is 3755744309, which is above 2^31 - 1, so it reads
  // as 3755744309 - 2^32 = -539222987. That is the value the cast in the "12345678901" row
  // computes. Rows holding a NUL are built with the s suffix so the NUL and the bytes after it
  // stay in the std::string.
  const Case cases[] = {
      {"empty", "", 0},
      {"no digits", "ab", 0},
      {"sign only", "-", 0},
      {"space then -12ab", " -12ab", -12},
      {"plus", "+7", 7},
      {"leading zeros", "007", 7},
      {"LF and space", "\n 42", 42},
      {"every white-space byte", "\t\n\v\f\r 5", 5},
      {"NUL is not white space",
       "\0"
       "5"s,
       0},
      {"0x85 is not white space",
       "\x85"
       "5",
       0},
      {"0xA0 is not white space",
       "\xA0"
       "5",
       0},
      {"0x1C is not white space",
       "\x1C"
       "5",
       0},
      {"two signs", "+-5", 0},
      {"space after sign", "- 5", 0},
      {"stops at dash", "5-3", 5},
      {"stops at NUL",
       "1\0"
       "2"s,
       1},
      {"stops at space", "1 2", 1},
      {"hex is not read", "0x1A", 0},
      {"minus zero", "-0", 0},
      {"largest", "2147483647", 2147483647},
      {"2^31 wraps", "2147483648", -2147483647 - 1},
      {"-2^31", "-2147483648", -2147483647 - 1},
      {"-2^31 - 1 wraps", "-2147483649", 2147483647},
      {"2^32 - 1", "4294967295", -1},
      {"2^32", "4294967296", 0},
      {"2^32 + 3", "4294967299", 3},
      {"2 * 2^32 + 5", "8589934597", 5},
      {"-(2^32 + 1)", "-4294967297", -1},
      {"2^64 + 5", "18446744073709551621", 5},
      {"12345678901", "12345678901", static_cast<int>(12345678901LL - 3 * 4294967296LL)},
      {"10^32", "1"s + std::string(32, '0'), 0},
      {"40 nines then 32 digits", AfterLongRun('9', 40, "00000000000000000000000000000042"), 42},
      {"20,000 sevens then 32 digits", AfterLongRun('7', 20000, "00000000000000000000000000000042"),
       42},
      {"minus, long run", "-"s + AfterLongRun('1', 5000, "00000000000000000000000000000042"), -42},
      {"long run ending in 2^31", AfterLongRun('3', 1000, "00000000000000000000002147483648"),
       -2147483647 - 1},
      {"long run ending in 2^32 + 3", AfterLongRun('5', 1000, "00000000000000000000004294967299"),
       3},
  };
  for (const auto& c : cases) {
    // Going through std::string_view hands atoi's CString the text's full length, so an embedded
    // NUL is part of the input rather than its end.
    EXPECT_EQ(atoi(CString(std::string_view(c.text))), c.expected) << c.name;
  }
}

}  // namespace
