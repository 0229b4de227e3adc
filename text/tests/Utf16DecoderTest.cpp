/*
 * Tests a streaming UTF-16 to UTF-8 decoder by feeding the same bytes in every split, in both byte
 * orders, and checking that the output never depends on where the input was cut. Bytes turns code
 * units into raw bytes in the chosen order. Decoded runs one fresh decoder over the pieces and
 * then calls Finish, so anything it still holds reaches the text. Each expectation is plain UTF-8,
 * with U+FFFD standing in for broken surrogates and for an odd trailing byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Utf16Bytes.h"
#include "text/Utf16Decoder.h"
#include "text/Utf8Text.h"

namespace {

using Order = Utf16Decoder::ByteOrder;

std::string Bytes(const std::u16string& units, Order order) {
  return Utf16Bytes(units, order == Order::BigEndian);
}

// `bytes` decoded in pieces that end at each of `cuts`.
std::string Decoded(const std::string& bytes, Order order, const std::vector<std::size_t>& cuts) {
  Utf16Decoder decoder(order);
  std::string text;
  std::size_t from = 0;
  auto decode = [&](std::size_t to) {
    // Each piece gets a buffer sized by MaxOutput for its own length, and the EXPECT_LE checks
    // that Decode never claims to have written past that bound.
    std::vector<char> out(Utf16Decoder::MaxOutput(to - from));
    const std::size_t written = decoder.Decode(bytes.data() + from, to - from, out.data());
    EXPECT_LE(written, out.size());
    text.append(out.data(), written);
    from = to;
  };
  // Each cut closes the piece that began at the previous cut. A cut equal to from gives a
  // zero-length Decode call, which must be harmless.
  for (const std::size_t cut : cuts) decode(cut);
  // The last call takes whatever follows the final cut; with no cuts, it takes the whole input.
  decode(bytes.size());
  // Finish gets no more input, so a buffer of MaxOutput(0) must leave room for whatever the
  // decoder is still holding at the end.
  std::vector<char> out(Utf16Decoder::MaxOutput(0));
  text.append(out.data(), decoder.Finish(out.data()));
  return text;
}

TEST(Utf16Decoder, EveryUnitAndBrokenUnitInEitherOrderAndAnyPieces) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    std::u16string units;
    std::string utf8;
  };
  const Case cases[] = {
      {"empty", u"", ""},
      {"ASCII with CR LF", u"Leeds 2-1 Hull\r\n", "Leeds 2-1 Hull\r\n"},
      {"NUL and Ctrl-Z are characters", std::u16string(u"a\0\x1A", 3), std::string("a\0\x1A", 3)},
      {"two bytes", u"M\u00e1laga", "M\xC3\xA1laga"},
      {"three bytes", u"\u8a66\u5408 \u20ac", "\xE8\xA9\xA6\xE5\x90\x88 \xE2\x82\xAC"},
      {"the last of the basic plane", u"\uffff", "\xEF\xBF\xBF"},
      {"a surrogate pair", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
      {"the last point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {"a high surrogate at the end", u"a\xD83D", "a" + replacement},
      {"a high surrogate before a letter", u"\xD83Dz", replacement + "z"},
      {"two high surrogates, then a low", u"\xD83D\xD83D\xDE00", replacement + "\xF0\x9F\x98\x80"},
      {"a lone low surrogate", u"a\xDE00z", "a" + replacement + "z"},
      {"low before high", u"\xDE00\xD83D", replacement + replacement},
  };
  for (const Case& c : cases) {
    for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
      const std::string bytes = Bytes(c.units, order);
      const char* orderName = order == Order::LittleEndian ? "LE" : "BE";
      EXPECT_EQ(Decoded(bytes, order, {}), c.utf8) << c.name << ", " << orderName;
      EXPECT_TRUE(IsValidUtf8(Decoded(bytes, order, {}))) << c.name;
      // The cut runs from 0 to the size inclusive, so it also makes an empty first or last piece.
      // Across a surrogate pair it splits a code unit between its bytes as well as the pair
      // between its units.
      for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        EXPECT_EQ(Decoded(bytes, order, {cut}), c.utf8)
            << c.name << ", " << orderName << ", cut at " << cut;
      }
      std::vector<std::size_t> everyByte;
      // Cuts at 1 up to size minus 1 give one byte per Decode call.
      for (std::size_t at = 1; at < bytes.size(); ++at) everyByte.push_back(at);
      EXPECT_EQ(Decoded(bytes, order, everyByte), c.utf8) << c.name << ", byte by byte";
    }
  }
}

TEST(Utf16Decoder, AnOddByteAtTheEndIsOneReplacement) {
  for (const Order order : {Order::LittleEndian, Order::BigEndian}) {
    EXPECT_EQ(Decoded(Bytes(u"Hull", order) + "H", order, {}), "Hull\xEF\xBF\xBD");
    EXPECT_EQ(Decoded("H", order, {}), "\xEF\xBF\xBD");
    // A held high surrogate and then the odd byte: two things that are no character.
    EXPECT_EQ(Decoded(Bytes(u"\xD83D", order) + "H", order, {}), "\xEF\xBF\xBD\xEF\xBF\xBD");
  }
}

}  // namespace
