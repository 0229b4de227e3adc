#include "text/Utf8Text.h"

#include <array>
#include <iterator>

// Only the header-only UTF traits of Boost.Locale are used; there is no library to link.
#define BOOST_LOCALE_NO_LIB
#include <boost/locale/utf.hpp>

namespace {

using Utf8 = boost::locale::utf::utf_traits<char>;

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  auto next = bytes.begin();
  while (next != bytes.end()) {
    const boost::locale::utf::code_point point = Utf8::decode(next, bytes.end());
    if (point == boost::locale::utf::illegal || point == boost::locale::utf::incomplete) {
      return false;
    }
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
      text += byte;  // ASCII, most of any report, is the same in both
      continue;
    }
    const char32_t point = value <= 0x9F ? kCp1252High[value - 0x80] : value;
    Utf8::encode(point, std::back_inserter(text));
  }
  return text;
}

std::string ToUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}
