/*
 * Tests the Utf8Text helpers. IsValidUtf8 judges a whole text, and ToUtf8 passes valid UTF-8
 * through or else reads every byte as Windows-1252. Windows1252ToUtf8 maps bytes one by one
 * without checking them, and the counting helpers map UTF-16 code-unit indexes to UTF-8 byte
 * offsets. The exhaustive two-byte test ties validation to conversion: whatever ToUtf8 returns
 * must itself pass IsValidUtf8.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Utf8Text.h"

namespace {

using namespace std::string_literals;

TEST(Utf8Text, WholeTextIsUtf8OrWindows1252) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
    std::string utf8;
  };
  // The valid cases reach the edges that stay legal, such as U+D7FF, U+FFFF and U+10FFFF. The
  // invalid cases cover overlong forms, encoded surrogates, lead bytes F5 and above, and truncated
  // sequences. Each invalid text is expected byte for byte as Windows-1252: "\xC0\xAF" becomes À
  // then ¯.
  const Case cases[] = {
      {"empty", "", true, ""},
      {"ASCII", "Leeds 2-1 Hull", true, "Leeds 2-1 Hull"},
      {"NUL inside", "Leeds\0 2-1"s, true, "Leeds\0 2-1"s},
      {"only NUL", "\0"s, true, "\0"s},
      {"two-byte", "M\xC3\xA1laga", true, "Málaga"},
      {"three-byte", "\xE2\x82\xAC 5", true, "€ 5"},
      {"four-byte", "\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
      {"highest code point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
      {"last before surrogates", "\xED\x9F\xBF", true, "\xED\x9F\xBF"},
      {"noncharacter U+FFFF", "\xEF\xBF\xBF", true, "\xEF\xBF\xBF"},
      {"byte order mark stays", "\xEF\xBB\xBFLeeds", true, "\xEF\xBB\xBFLeeds"},
      {"Latin-1 letter", "M\xE1laga", false, "Málaga"},
      {"NUL in Windows-1252", "\0\xE1"s, false, "\0á"s},
      // One bad sequence makes the whole text Windows-1252, the valid pairs included.
      {"valid pair then bad byte", "\xC3\xA1 \xE1", false, "Ã¡ á"},
      {"cut short at the end", "Hull \xC3", false, "Hull Ã"},
      {"cut short before ASCII", "\xE2\x82 x", false, "â‚ x"},
      {"lone continuation byte", "\x80", false, "€"},
      {"overlong two-byte", "\xC0\xAF", false, "À¯"},
      {"overlong C1", "\xC1\xBF", false, "Á¿"},
      {"overlong three-byte", "\xE0\x80\xAF", false, "à€¯"},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", false, "ð\u008F¿¿"},
      {"encoded surrogate", "\xED\xA0\x80", false, "í\u00A0€"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, "ô\u0090€€"},
      {"lead byte F5", "\xF5\x80\x80\x80", false, "õ€€€"},
      {"byte FF", "Hull\xFF", false, "Hullÿ"},
      {"undefined bytes", "\x81\x8D\x8F\x90\x9D", false, "\u0081\u008D\u008F\u0090\u009D"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
    EXPECT_EQ(ToUtf8(c.bytes), c.utf8) << c.name;
  }
}

// 0x80-0x9F is where Windows-1252 differs from Latin-1, holes included.
TEST(Utf8Text, Windows1252HighControlRange) {
  // Indexed by byte minus 0x80. The five holes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no
  // Windows-1252 character and are expected as the C1 control of the same number: 0x81 gives
  // U+0081.
  const char* const expected[32] = {
      "€",      "\u0081", "‚", "ƒ", "„", "…",      "†", "‡",       // 80-87
      "ˆ",      "‰",      "Š", "‹", "Œ", "\u008D", "Ž", "\u008F",  // 88-8F
      "\u0090", "‘",      "’", "“", "”", "•",      "–", "—",       // 90-97
      "˜",      "™",      "š", "›", "œ", "\u009D", "ž", "Ÿ",       // 98-9F
  };
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    // The static_cast lets a byte above 0x7F become a char even where char is signed.
    EXPECT_EQ(Windows1252ToUtf8(std::string(1, static_cast<char>(byte))), expected[byte - 0x80])
        << "byte 0x" << std::hex << byte;
  }
}

TEST(Utf8Text, Windows1252OutsideThatRangeIsLatin1) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"NUL", "\0"s, "\0"s},
      {"ASCII", "Leeds 2-1", "Leeds 2-1"},
      {"DEL", "\x7F", "\x7F"},
      {"no-break space", "\xA0", "\u00A0"},
      {"copyright", "\xA9", "©"},
      {"e acute", "\xE9", "é"},
      {"y diaeresis", "\xFF", "ÿ"},
      // Valid UTF-8 is read byte by byte too: the decision is the caller's.
      {"a UTF-8 pair", "\xC3\xA1", "Ã¡"},
  };
  for (const Case& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.name;
}

// Whatever comes in, what goes out is UTF-8, and valid UTF-8 comes out as it went in.
TEST(Utf8Text, EveryPairOfBytesGivesValidUtf8) {
  // This loop covers all 65536 two-byte inputs. ASSERT stops at the first failure instead of
  // reporting thousands.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string bytes = {static_cast<char>(first), static_cast<char>(second)};
      const std::string utf8 = ToUtf8(bytes);
      ASSERT_TRUE(IsValidUtf8(utf8)) << first << " " << second;
      if (IsValidUtf8(bytes)) {
        ASSERT_EQ(utf8, bytes) << first << " " << second;
      }
    }
  }
}

// Text boxes count in UTF-16 code units: a four-byte character is two, any other one.
TEST(Utf8Text, CountsUtf16UnitsAndFindsTheirBytes) {
  // The byte layout is C, a and f at 0 to 2, é at 3 and 4, the space at 5, the trophy at 6 to 9
  // and ! at 10, for 11 bytes. In UTF-16 the units 0 to 4 are one per character, the trophy takes
  // units 5 and 6, and ! is unit 7, for 8 units.
  const std::string text = "Caf\xC3\xA9 \xF0\x9F\x8F\x86!";  // é at 3, the trophy at 6, ! at 10
  const struct {
    std::size_t units;  // a code unit index
    std::size_t byte;   // where its character starts
  } cases[] = {{0, 0}, {3, 3}, {4, 5}, {5, 6}, {6, 10}, {7, 10}, {8, 11}, {99, 11}};
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8OffsetOfUtf16Index(text, c.units), c.byte) << "unit " << c.units;
  }
  EXPECT_EQ(Utf16Length(text), 8u);
  // The first six bytes are "Café ", five characters of one unit each.
  EXPECT_EQ(Utf16Length(text.substr(0, 6)), 5u);
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_TRUE(IsAscii("Leeds 2-1 Hull\r\n"));
  EXPECT_FALSE(IsAscii(text));
  EXPECT_FALSE(IsAscii("\x80"));
  // Per byte, a lead or ASCII byte counts the units of its whole character and a continuation byte
  // counts none. Summed over text, that gives 1+1+1+1+0+1+2+0+0+0+1 = 8, the same as Utf16Length.
  const struct {
    char byte;
    bool continuation;
    int units;
  } bytes[] = {{'a', false, 1},    {'\xC3', false, 1}, {'\xA9', true, 0},
               {'\xE2', false, 1}, {'\xF0', false, 2}, {'\x80', true, 0}};
  for (const auto& b : bytes) {
    EXPECT_EQ(IsUtf8Continuation(b.byte), b.continuation)
        << int(static_cast<unsigned char>(b.byte));
    EXPECT_EQ(Utf16UnitsAt(b.byte), b.units) << int(static_cast<unsigned char>(b.byte));
  }
}

}  // namespace
