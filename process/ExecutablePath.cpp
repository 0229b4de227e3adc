#include "process/ExecutablePath.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "text/FilePath.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

std::size_t QueryModulePath(char* buffer, std::size_t size) {
#ifdef _WIN32
  // The wide name, which spells every folder whatever the code page, in a path's bytes. A wide
  // path cut short fills its buffer, which then grows.
  std::wstring wide(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = ::GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()))) ==
             wide.size() &&
         wide.size() < 32768) {
    wide.resize(wide.size() * 2);
  }
  if (length == 0 || length >= wide.size()) return 0;
  const CString bytes = NativePath::BytesOf(std::wstring_view(wide.data(), length));
  const std::size_t count = std::min<std::size_t>(bytes.View().size(), size);
  std::memcpy(buffer, bytes.View().data(), count);
  return count;  // `size` when the bytes did not all fit
#else
  const ssize_t length = ::readlink("/proc/self/exe", buffer, size);
  return length < 0 ? 0 : static_cast<std::size_t>(length);
#endif
}

CString ExecutablePath(ModulePathQuery query) {
  // No fixed limit: the buffer grows until the whole path fits.
  std::string buffer(256, '\0');
  for (;;) {
    const std::size_t length = query(buffer.data(), buffer.size());
    if (length == 0) return CString();
    if (length < buffer.size()) return CString(buffer.data(), static_cast<int>(length));
    buffer.resize(buffer.size() * 2);
  }
}
