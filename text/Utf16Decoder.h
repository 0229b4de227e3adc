#pragma once

#include <cstddef>

// UTF-16 bytes of either order made into UTF-8, piece by piece: a byte or a high surrogate that
// ends one piece is held until the next. What cannot be a character (an unpaired surrogate, an
// odd byte at the end) becomes U+FFFD, so that the text made is always valid UTF-8.
class Utf16Decoder {
 public:
  enum class ByteOrder { LittleEndian, BigEndian };

  // The most bytes that Decode writes for `size` bytes, and Finish after it.
  static constexpr std::size_t MaxOutput(std::size_t size) { return size / 2 * 3 + 6; }

  explicit Utf16Decoder(ByteOrder order) : m_order(order) {}

  // Writes the UTF-8 of `bytes` to `out`, which has room for MaxOutput(size); the count written.
  std::size_t Decode(const char* bytes, std::size_t size, char* out);
  // Writes what the held byte or surrogate stands for at the end of the text; the count written.
  std::size_t Finish(char* out);

 private:
  std::size_t Unit(char16_t unit, char* out);

  ByteOrder m_order;
  int m_heldByte = -1;
  char16_t m_heldHighSurrogate = 0;
};
