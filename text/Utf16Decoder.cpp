/*
 * Decode pairs bytes into 16-bit units in the chosen order, holding an odd byte in m_heldByte
 * until the next call. Unit joins surrogate pairs, holding a high surrogate in the same way, and
 * PutUtf8 writes each code point as one to four bytes. The decoder is called with Decode as often
 * as pieces come, then with Finish once to flush whatever is still held.
 */
#include "text/Utf16Decoder.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::size_t PutUtf8(char32_t point, char* out) {
  if (point < 0x80) {
    out[0] = static_cast<char>(point);
    return 1;
  }
  if (point < 0x800) {
    out[0] = static_cast<char>(0xC0 | (point >> 6));
    out[1] = static_cast<char>(0x80 | (point & 0x3F));
    return 2;
  }
  if (point < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (point >> 12));
    out[1] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (point & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (point >> 18));
  out[1] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (point & 0x3F));
  return 4;
}

}  // namespace

std::size_t Utf16Decoder::Unit(char16_t unit, char* out) {
  std::size_t written = 0;
  if (m_heldHighSurrogate != 0) {
    const char16_t high = m_heldHighSurrogate;
    m_heldHighSurrogate = 0;
    if (IsLowSurrogate(unit)) {
      // For example, high 0xD83D and low 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
      // written as four bytes.
      return PutUtf8(0x10000 + ((char32_t(high) - 0xD800) << 10) + (unit - 0xDC00), out);
    }
    // A high surrogate not followed by a low one becomes U+FFFD, and the current unit is then
    // handled as if nothing were held, so it may be held in turn.
    written = PutUtf8(kReplacement, out);
  }
  if (IsHighSurrogate(unit)) {
    m_heldHighSurrogate = unit;
    return written;
  }
  // A low surrogate with no high one before it cannot stand alone, so it becomes U+FFFD.
  return written + PutUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out + written);
}

std::size_t Utf16Decoder::Decode(const char* bytes, std::size_t size, char* out) {
  std::size_t written = 0;
  for (std::size_t at = 0; at < size; ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (m_heldByte < 0) {
      m_heldByte = byte;
      continue;
    }
    const auto first = static_cast<unsigned>(m_heldByte);
    m_heldByte = -1;
    const auto unit = static_cast<char16_t>(
        m_order == ByteOrder::LittleEndian ? first | (unsigned{byte} << 8) : (first << 8) | byte);
    written += Unit(unit, out + written);
  }
  return written;
}

std::size_t Utf16Decoder::Finish(char* out) {
  std::size_t written = 0;
  // Each held piece becomes one U+FFFD of three bytes, so that the end of the text loses nothing
  // silently.
  if (m_heldHighSurrogate != 0) written += PutUtf8(kReplacement, out);
  m_heldHighSurrogate = 0;
  if (m_heldByte >= 0) written += PutUtf8(kReplacement, out + written);
  m_heldByte = -1;
  return written;
}
