#include "ExecutablePath.h"

#include <algorithm>
#include <string>

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>
#else
#include <unistd.h>
#endif

CString ExecutablePath() {
  // No fixed limit: the buffer grows until the whole path fits.
  std::string buffer(256, '\0');
  for (;;) {
#ifdef _WIN32
    const long length = static_cast<long>(
        ::GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())));
#else
    const long length =
        static_cast<long>(::readlink("/proc/self/exe", buffer.data(), buffer.size()));
#endif
    if (length <= 0) return CString();
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return CString(buffer.data(), static_cast<int>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

CString ApplicationNameOf(const CString& path) {
  int directoryEnd = path.ReverseFind('/');
#ifdef _WIN32
  directoryEnd = std::max(directoryEnd, path.ReverseFind('\\'));
#endif
  const CString name = path.Mid(directoryEnd + 1, path.GetLength());
  const int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}
