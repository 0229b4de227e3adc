#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Documents come as UTF-8 or in Windows-1252, and nothing in them says which. The rule that
// every output uses: a text that is valid UTF-8 as a whole is UTF-8, any other is Windows-1252.

// True when every byte belongs to a well-formed UTF-8 sequence: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short. NUL is a character like any other.
bool IsValidUtf8(std::string_view bytes);

// Each byte read as one Windows-1252 character, in UTF-8. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same value, as
// Windows itself decodes them, so that no byte is lost.
std::string Windows1252ToUtf8(std::string_view bytes);
// The same appended to `text`.
void AppendWindows1252AsUtf8(std::string& text, std::string_view bytes);

// The bytes unchanged when they are valid UTF-8, otherwise all of them read as Windows-1252.
std::string ToUtf8(std::string_view bytes);

// True when no byte is above 0x7F, so that every byte is a character of its own.
bool IsAscii(std::string_view bytes);

// A byte that goes on with a UTF-8 sequence instead of starting a character.
constexpr bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The UTF-16 code units, as text boxes count, of the character that UTF-8 byte `byte` starts:
// two for a four-byte sequence, one for any other, none for a continuation byte.
constexpr int Utf16UnitsAt(char byte) {
  return IsUtf8Continuation(byte) ? 0 : static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
}

// The UTF-16 code units of UTF-8 `bytes`; and the byte where the character at code unit `index`
// starts, bytes.size() when there is none.
std::size_t Utf16Length(std::string_view bytes);
std::size_t Utf8OffsetOfUtf16Index(std::string_view bytes, std::size_t index);
