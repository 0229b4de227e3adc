#pragma once

#include <string>

// The bytes of `units` as UTF-16 in either byte order, as a file holds them.
inline std::string Utf16Bytes(const std::u16string& units, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : units) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The same after the byte order mark that editors save UTF-16 with.
inline std::string MarkedUtf16(const std::u16string& units, bool bigEndian) {
  return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Utf16Bytes(units, bigEndian);
}
