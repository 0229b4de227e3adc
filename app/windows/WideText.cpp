#include "app/windows/WideText.h"

#include <new>

#include "app/windows/WinApi.h"

namespace {

std::wstring Widen(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return std::wstring();
  const int size = static_cast<int>(bytes.size());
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
  do {
    AppendDecoded(codePage, report.LineBytes(unit.start, unit.end), shown);
    if (unit.EndsLine() && unit.nextLine <= report.GetLength()) shown += L"\r\n";
  } while (report.NextUnit(unit));
  if (!shown.empty() && shown.front() == 0xFEFF) shown.erase(0, 1);
  return shown;
}
