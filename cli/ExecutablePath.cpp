#include "cli/ExecutablePath.h"

#include <algorithm>
#include <string>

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
  // A path cut short still gives `size` (and the insufficient-buffer error), which asks for more.
  const DWORD capacity = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  return ::GetModuleFileNameA(nullptr, buffer, capacity);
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
