/*
 * CString keeps its bytes in one std::string and reports positions as int, with -1 for not found.
 * Each append passes CheckGrowth first. The range helpers clamp out-of-range counts instead of
 * throwing. Trimming and FindOneOf share WithMembers to test bytes against a set.
 * ReadDecimalPrefix splits off a leading signed decimal, which atoi folds into a 32-bit value.
 */
#include "text/CString.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <stdexcept>

#include "memory/WritablePages.h"

namespace {

int PositionOf(std::string::size_type position) {
  return position == std::string::npos ? -1 : static_cast<int>(position);
}

}  // namespace

CString::CString(const char* text) : m_bytes(text) {}

// A negative length gives an empty string instead of a huge size_t count.
CString::CString(const char* bytes, int length) : m_bytes(bytes, std::max(length, 0)) {}

CString::CString(std::string_view bytes) : m_bytes(bytes) {}

CString& CString::operator=(const char* text) {
  m_bytes = text;
  return *this;
}

void CString::CheckGrowth(std::size_t extra) const {
  // Compared against the room left rather than summed, so a large `extra` cannot wrap size_t
  // before the test.
  if (extra > kMaxLength - m_bytes.size()) throw std::length_error("CString longer than 2 GiB");
}

CString& CString::operator+=(const CString& text) {
  CheckGrowth(text.m_bytes.size());
  m_bytes += text.m_bytes;
  return *this;
}

CString& CString::operator+=(char ch) {
  CheckGrowth(1);
  m_bytes += ch;
  return *this;
}

CString& CString::Append(const char* bytes, std::size_t length) {
  CheckGrowth(length);
  m_bytes.append(bytes, length);
  return *this;
}

void CString::Preallocate(int length) {
  // Zero or negative reserves nothing.
  if (length <= 0) return;
  m_bytes.reserve(static_cast<std::size_t>(length));
  // A whole document is written into this room next (a 16 MB document read in a third of the
  // time with its pages mapped at once).
  if (length >= (1 << 20)) MapPagesForWriting(m_bytes.data(), static_cast<std::size_t>(length));
}

int CString::Find(char ch, int start) const {
  // A start at or past the end is -1 without searching; a negative start searches from 0.
  if (start >= GetLength()) return -1;
  return PositionOf(m_bytes.find(ch, std::max(start, 0)));
}

// An empty `text` is found at 0.
int CString::Find(const CString& text) const { return PositionOf(m_bytes.find(text.m_bytes)); }

int CString::ReverseFind(char ch) const { return PositionOf(m_bytes.rfind(ch)); }

CString CString::Left(int count) const { return CString(LeftView(count)); }

CString CString::Right(int count) const { return CString(RightView(count)); }

std::string_view CString::LeftView(int count) const {
  // A count past the end is cut by substr; a negative count gives an empty view.
  return std::string_view(m_bytes).substr(0, std::max(count, 0));
}

std::string_view CString::RightView(int count) const {
  // Clamped so the substr start never underflows: "Hull".Right(9) keeps 4 and starts at 0.
  const int kept = std::clamp(count, 0, GetLength());
  return std::string_view(m_bytes).substr(m_bytes.size() - kept);
}

CString CString::Mid(int first, int count) const {
  // A negative start does not shorten the count: Mid(-2, 2) is Left(2).
  first = std::max(first, 0);
  count = std::max(count, 0);
  // A start at or past the end is empty; a count past the end stops at it, so "Hull".Mid(3, 10) is
  // "l".
  if (first >= GetLength()) return CString();
  return CString(std::string_view(m_bytes).substr(first, count));
}

int CString::Delete(int index, int count) {
  // An out-of-range index or non-positive count changes nothing; a count past the end erases to
  // the end.
  if (index >= 0 && index < GetLength() && count > 0) m_bytes.erase(index, count);
  return GetLength();
}

namespace {

// Calls `use` with a test of whether a byte is one of `set`'s. The analysis trims every name it
// meets and looks for separators in every score, with sets of a few bytes: those are compared
// one by one, and only a longer set is put in a table first.
template <class Use>
auto WithMembers(std::string_view set, Use&& use) {
  constexpr std::size_t kCompared = 16;
  if (set.size() <= kCompared) {
    // Both branches must hand `use` a test whose call gives the same result type, since the auto
    // return is deduced from both.
    return use([set](char byte) {
      for (const char member : set) {
        if (member == byte) return true;
      }
      return false;
    });
  }
  std::bitset<256> members;
  // Indexed through unsigned char so bytes above 0x7F land in 128 to 255, not at negative
  // positions.
  for (const char byte : set) members.set(static_cast<unsigned char>(byte));
  return use([&members](char byte) { return members[static_cast<unsigned char>(byte)]; });
}

}  // namespace

// First position holding any byte of `set`; -1 when none does or `set` is empty.
int CString::FindOneOf(const CString& set) const {
  return WithMembers(set.m_bytes, [&](auto holds) {
    for (std::size_t at = 0; at < m_bytes.size(); ++at) {
      if (holds(m_bytes[at])) return static_cast<int>(at);
    }
    return -1;
  });
}

// An empty set trims nothing; a string made only of members becomes empty.
void CString::TrimLeft(const CString& set) {
  const std::size_t first = WithMembers(set.m_bytes, [&](auto holds) {
    std::size_t at = 0;
    while (at < m_bytes.size() && holds(m_bytes[at])) ++at;
    return at;
  });
  if (first > 0) m_bytes.erase(0, first);
}

void CString::TrimRight(const CString& set) {
  const std::size_t end = WithMembers(set.m_bytes, [&](auto holds) {
    std::size_t at = m_bytes.size();
    while (at > 0 && holds(m_bytes[at - 1])) --at;
    return at;
  });
  if (end < m_bytes.size()) m_bytes.erase(end);
}

// Skips space and tab to carriage return, takes one optional sign, then the digit run. "  -12ab"
// gives negative with digits "12". "-x" gives negative with no digits.
DecimalPrefix ReadDecimalPrefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  DecimalPrefix number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  std::size_t end = i;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  number.digits = text.substr(i, end - i);
  return number;
}

int atoi(const CString& text) {
  const DecimalPrefix number = ReadDecimalPrefix(text.View());
  // Accumulated unsigned so overflow wraps modulo 2^32: "4294967297" gives 1, and no digits give
  // 0.
  std::uint32_t value = 0;
  for (const char digit : number.digits) {
    value = value * 10u + static_cast<std::uint32_t>(digit - '0');
  }
  if (number.negative) value = 0u - value;
  // Values above INT32_MAX wrap into the negative range: "2147483648" and "-2147483648" both give
  // -2147483648.
  return static_cast<std::int32_t>(value);
}
