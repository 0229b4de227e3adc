#include "app/windows/WideText.h"

#include <new>

#include "app/windows/WinApi.h"
#include "text/Utf8Text.h"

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

// The system code page's bytes of `wide`; false when a character has no byte of its own there.
bool NarrowToSystem(const std::wstring& wide, CString& bytes) {
  if (wide.empty()) {
    bytes = CString();
    return true;
  }
  const int size = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr,
                                           0, nullptr, &lossy);
  if (length <= 0) return false;
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), size, narrow.data(), length,
                        nullptr, &lossy);
  bytes = CString(std::string_view(narrow));
  return !lossy;
}

std::wstring ShortPathOf(const std::wstring& path) {
  const DWORD length = ::GetShortPathNameW(path.c_str(), nullptr, 0);
  if (length == 0) return std::wstring();
  std::wstring shortPath(length, L'\0');
  const DWORD written = ::GetShortPathNameW(path.c_str(), shortPath.data(), length);
  if (written == 0 || written >= length) return std::wstring();
  shortPath.resize(written);
  return shortPath;
}

}  // namespace

std::wstring WidenUtf8(std::string_view utf8) { return Widen(CP_UTF8, utf8); }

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

std::wstring ReportDisplayText(const CString& report) {
  std::wstring text = WidenUtf8(ToUtf8(report.View()));
  std::size_t start = !text.empty() && text.front() == 0xFEFF ? 1 : 0;
  // Reports end their lines with CR LF; a statement may still hold a lone CR or LF.
  std::wstring shown;
  shown.reserve(text.size() - start);
  for (std::size_t i = start; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
      shown += L"\r\n";
      ++i;
    } else if (c == L'\r' || c == L'\n') {
      shown += L"\r\n";
    } else {
      shown += c;
    }
  }
  return shown;
}

std::wstring WidenSystemText(const CString& bytes) { return Widen(CP_ACP, bytes.View()); }

CString FileNameBytes(const std::wstring& path) {
  CString bytes;
  if (NarrowToSystem(path, bytes)) return bytes;
  CString shortBytes;
  const std::wstring shortPath = ShortPathOf(path);
  if (!shortPath.empty() && NarrowToSystem(shortPath, shortBytes)) return shortBytes;
  return bytes;
}
