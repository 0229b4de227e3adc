/*
 * Converts between report bytes and the UTF-16 text of the Windows API, in both directions. One
 * two-pass MultiByteToWideChar helper serves whole-text widening, per-unit decoding with byte
 * offsets, and stretch-wise copies into a caller's buffer. Display text is built unit by unit from
 * the report. The code page is UTF-8 when the report says so, else 1252. A conversion that yields
 * no length is thrown as std::bad_alloc.
 */
#include "app/windows/WideText.h"

#include <algorithm>
#include <new>

#include "app/windows/WinApi.h"
#include "text/Utf8Text.h"

namespace {

std::wstring Widen(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
  // The first call only measures. A zero length means the conversion failed, so an empty result
  // always means empty input.
  const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) throw std::bad_alloc();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::wstring WidenUtf8(std::string_view utf8) { return Widen(CP_UTF8, utf8); }

namespace {

constexpr UINT kWindows1252 = 1252;

}  // namespace

void WidenReportUnit(std::string_view bytes, long long start, bool utf8, std::wstring& text,
                     std::vector<long long>& offsets) {
  text = Widen(utf8 ? CP_UTF8 : kWindows1252, bytes);
  std::replace_if(
      text.begin(), text.end(), [](wchar_t c) { return c < 0x20 || c == 0x7F; }, L' ');
  offsets.clear();
  offsets.reserve(text.size() + 1);
  // Each byte adds as many offsets as Utf16UnitsAt gives, one in Windows-1252. So "ab" at start
  // 100 gives 100, 101 and the end 102.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const int units = utf8 ? Utf16UnitsAt(bytes[at]) : 1;
    offsets.insert(offsets.end(), static_cast<std::size_t>(units),
                   start + static_cast<long long>(at));
  }
  offsets.push_back(start + static_cast<long long>(bytes.size()));
}

namespace {

// `bytes` decoded onto the end of `text`, a CR of its own as a line end.
void AppendDecoded(UINT codePage, std::string_view bytes, std::wstring& text) {
  if (bytes.empty()) return;
  const int size = static_cast<int>(bytes.size());
  const int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) throw std::bad_alloc();
  const std::size_t start = text.size();
  text.resize(start + static_cast<std::size_t>(length));
  ::MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data() + start, length);
  for (std::size_t cr = text.find(L'\r', start); cr != std::wstring::npos;
       cr = text.find(L'\r', cr + 2)) {
    text.insert(cr + 1, 1, L'\n');
  }
}

}  // namespace

CString Utf8Bytes(const std::wstring& wide) {
  if (wide.empty()) return CString();
  const int size = static_cast<int>(wide.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) throw std::bad_alloc();
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return CString(std::string_view(utf8));
}

std::wstring ReportDisplayText(const CReportBuffer& report) {
  // The report's own pieces are decoded one display unit at a time, so that no second copy of
  // its bytes is made; a unit never ends inside a character.
  const UINT codePage = report.IsUtf8() ? CP_UTF8 : kWindows1252;
  std::wstring shown;
  shown.reserve(static_cast<std::size_t>(report.GetLength()));
  CReportBuffer::Unit unit = report.FirstUnit();
  // The do-while appends the first unit even when NextUnit finds no further one.
  do {
    AppendDecoded(codePage, report.LineBytes(unit.start, unit.end), shown);
    if (unit.EndsLine() && unit.nextLine <= report.GetLength()) shown += L"\r\n";
  } while (report.NextUnit(unit));
  // A byte order mark decodes to U+FEFF and is dropped only at the very start.
  if (!shown.empty() && shown.front() == 0xFEFF) shown.erase(0, 1);
  return shown;
}

long long CopyReportText(const CReportBuffer& report, long long start, long long end,
                         wchar_t* buffer, long long capacity) {
  // Each stretch holds at most 64 KiB of bytes, which bounds the temporary copies.
  constexpr long long kStretch = 64 << 10;
  const bool utf8 = report.IsUtf8();
  long long written = 0;
  while (start < end && written < capacity) {
    std::string bytes = report.Bytes(start, std::min(end, start + kStretch));
    // A stretch ends before a character that it would cut.
    if (utf8 && start + static_cast<long long>(bytes.size()) < end) {
      std::size_t lead = bytes.size();
      while (lead > 0 && IsUtf8Continuation(bytes[lead - 1])) --lead;
      // When a lead byte precedes the trailing continuation bytes, that whole character waits for
      // the next stretch, even if it is complete. A stretch ending C3 A9 loses both bytes, and the
      // next one starts at C3.
      if (lead > 0 && static_cast<unsigned char>(bytes[lead - 1]) >= 0xC0) bytes.resize(lead - 1);
    }
    std::wstring wide = Widen(utf8 ? CP_UTF8 : kWindows1252, bytes);
    // The last stretch may be cut to fit, and then the return value equals capacity.
    const auto taken = std::min(static_cast<long long>(wide.size()), capacity - written);
    std::copy_n(wide.data(), taken, buffer + written);
    written += taken;
    // The offset advances only by the bytes decoded, so trimmed bytes are read again.
    start += static_cast<long long>(bytes.size());
  }
  return written;
}
