/*
 * IsValidUtf8 decides which reading a text gets, and ToUtf8 applies that rule.
 * AppendWindows1252AsUtf8 turns each byte into one code point, taken from kCp1252High for 0x80 to
 * 0x9F and equal to the byte above that. The UTF-16 helpers look only at lead bytes and count two
 * units for a four-byte lead, so they expect text that is already valid UTF-8.
 */
#include "text/Utf8Text.h"

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The code points below 0x10000 that reach here take two or three bytes.
void AppendUtf8(std::string& text, char32_t point) {
  // For example, 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. Values from 0x800 up take
  // the three-byte branch.
  if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
  } else {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
  }
  text += static_cast<char>(0x80 | (point & 0x3F));
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    // The range of the second byte shuts out overlong forms, surrogates and points past
    // U+10FFFF; every later byte is a plain continuation byte.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // After 0xE0, a second byte below 0xA0 would be overlong; after 0xED, one above 0x9F would
      // encode a surrogate.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // In the same way, after 0xF0 a second byte below 0x90 is overlong, and after 0xF4 one above
      // 0x8F passes U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      // Lone continuation bytes, 0xC0, 0xC1 and leads from 0xF5 up start no valid sequence.
      return false;
    }
    if (bytes.size() - at < length) return false;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    at += length;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  AppendWindows1252AsUtf8(text, bytes);
  return text;
}

void AppendWindows1252AsUtf8(std::string& text, std::string_view bytes) {
  text.reserve(text.size() + bytes.size());
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
      text += byte;  // ASCII, most of any report, is the same in both
      continue;
    }
    const char32_t point = value <= 0x9F ? kCp1252High[value - 0x80] : value;
    AppendUtf8(text, point);
  }
}

std::string ToUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::size_t Utf16Length(std::string_view bytes) {
  std::size_t units = 0;
  for (const char byte : bytes) units += static_cast<std::size_t>(Utf16UnitsAt(byte));
  return units;
}

std::size_t Utf8OffsetOfUtf16Index(std::string_view bytes, std::size_t index) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (IsUtf8Continuation(bytes[at])) continue;
    // Returns at the first lead byte reached once the count meets index, so an index inside a
    // surrogate pair gives the start of the next character. For example, in 'a', a four-byte
    // character, 'b', an index of 2 or 3 gives 5.
    if (units >= index) return at;
    units += static_cast<std::size_t>(Utf16UnitsAt(bytes[at]));
  }
  return bytes.size();
}

bool IsAscii(std::string_view bytes) {
  unsigned char any = 0;
  // The OR of every byte has its top bit set only when some byte is 0x80 or more; an empty text
  // counts as ASCII.
  for (const char byte : bytes) any |= static_cast<unsigned char>(byte);
  return any < 0x80;
}
