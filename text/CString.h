#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A counted byte string with value semantics, at most kMaxLength bytes long (positions are
// 32-bit): growing it further raises std::length_error. Positions are zero-based byte indexes and
// -1 means "not found". Out-of-range positions and counts are clamped rather than rejected, because
// the analysis passes computed positions straight in and relies on the clamped answers.
class CString {
 public:
  static constexpr std::size_t kMaxLength = 0x7FFFFFFF;

  CString() = default;
  CString(const char* text);  // NOLINT(google-explicit-constructor): literals read naturally
  CString(const char* bytes, int length);
  explicit CString(std::string_view bytes);

  CString& operator=(const char* text);
  CString& operator+=(const CString& text);
  CString& operator+=(char ch);
  CString& Append(const char* bytes, std::size_t length);
  // Empties the text but keeps its room, so that refilling it up to there never reallocates.
  void Empty() { m_bytes.clear(); }
  // Makes room for `length` bytes in all, so that appending up to there never reallocates.
  void Preallocate(int length);

  int GetLength() const { return static_cast<int>(m_bytes.size()); }
  bool IsEmpty() const { return m_bytes.empty(); }
  // NUL-terminated view for platform calls; bytes after an embedded NUL are invisible there.
  const char* GetString() const { return m_bytes.c_str(); }
  std::string_view View() const { return m_bytes; }

  int Find(char ch, int start = 0) const;
  int Find(const CString& text) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const CString& set) const;

  CString Left(int count) const;
  CString Right(int count) const;
  // The bytes that Left and Right give, as views into this text.
  std::string_view LeftView(int count) const;
  std::string_view RightView(int count) const;
  CString Mid(int first, int count) const;

  int Delete(int index, int count = 1);
  void TrimLeft(const CString& set);
  void TrimRight(const CString& set);

  friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
  friend CString operator+(CString left, const CString& right) { return left += right; }
  friend CString operator+(CString left, char right) { return left += right; }

 private:
  void CheckGrowth(std::size_t extra) const;

  std::string m_bytes;
};

// The integer at the start of a text, as written: leading white space (0x09-0x0D, 0x20) is
// skipped, then one optional sign is taken, then the run of decimal digits (possibly empty).
struct DecimalPrefix {
  bool negative = false;
  std::string_view digits;
};
DecimalPrefix ReadDecimalPrefix(std::string_view text);

// The integer at the start of a text: leading white space (0x09-0x0D, 0x20), one optional
// sign, then decimal digits. Unlike the C library's atoi it never saturates: the value wraps
// modulo 2^32, so any digit run, however long, yields a defined result.
int atoi(const CString& text);
