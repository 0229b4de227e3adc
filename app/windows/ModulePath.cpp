#include "app/windows/ModulePath.h"

#include "app/windows/WinApi.h"

namespace {

std::size_t NameStart(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

// Where the extension's dot is, or the end when the name has none.
std::size_t ExtensionStart(const std::wstring& path) {
  const std::size_t dot = path.rfind(L'.');
  return dot == std::wstring::npos || dot < NameStart(path) ? path.size() : dot;
}

}  // namespace

std::wstring ModuleFileName() {
  // A path may be longer than MAX_PATH; the buffer grows until the whole of it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= 32768) return std::wstring();
    path.resize(path.size() * 2);
  }
}

std::wstring BaseNameOf(const std::wstring& path) {
  const std::size_t start = NameStart(path);
  return path.substr(start, ExtensionStart(path) - start);
}

std::wstring WithExtension(const std::wstring& path, const std::wstring& extension) {
  return path.substr(0, ExtensionStart(path)) + extension;
}
