/*
 * Splits paths into folder, name and extension by position alone, without touching the file
 * system; ModuleFileName widens the UTF-8 text of ExecutablePath.
 */
#include "app/windows/ModulePath.h"

#include "app/windows/WideText.h"
#include "process/ExecutablePath.h"

namespace {

std::size_t NameStart(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

// Where the extension's dot is, or the end when the name has none.
std::size_t ExtensionStart(const std::wstring& path) {
  const std::size_t dot = path.rfind(L'.');
  // A dot in a folder name is no extension: in C:\a.b\run the dot lies before the name's start, so
  // the whole path counts as having none.
  return dot == std::wstring::npos || dot < NameStart(path) ? path.size() : dot;
}

}  // namespace

std::wstring ModuleFileName() { return WidenUtf8(ExecutablePath().View()); }

std::wstring BaseNameOf(const std::wstring& path) {
  const std::size_t start = NameStart(path);
  return path.substr(start, ExtensionStart(path) - start);
}

std::wstring WithExtension(const std::wstring& path, const std::wstring& extension) {
  return path.substr(0, ExtensionStart(path)) + extension;
}
