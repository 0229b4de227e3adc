/*
 * Writes report bytes to a C stream; on Windows a stream that is a console gets them as UTF-16
 * through WriteConsoleW instead. ConsoleOf tells a console from a file or pipe, WideOf converts
 * the bytes one line at a time, and WriteConsoleText hands the result over in bounded pieces;
 * everything else goes through fwrite unchanged.
 */
#include "cli/ConsoleOutput.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "text/Utf8Text.h"

namespace {

// WriteConsoleW takes a bounded amount at once on older systems.
constexpr std::size_t kConsolePiece = 8192;

// GetConsoleMode succeeds only on a console handle, so a file, a pipe or a stream with no handle
// gives null.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

std::wstring WideOf(std::string_view bytes) {
  std::wstring wide;
  std::string utf8;
  for (std::size_t begin = 0; begin < bytes.size();) {
    // A piece runs through its line end, or to the last byte when none follows: for "ab\ncd" the
    // pieces are "ab\n" (end 3) and "cd" (npos clamped to 4, end 5).
    const std::size_t end = std::min(bytes.find('\n', begin), bytes.size() - 1) + 1;
    const std::string_view line = bytes.substr(begin, end - begin);
    begin = end;
    utf8 = IsValidUtf8(line) ? std::string(line) : Windows1252ToUtf8(line);
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    const std::size_t at = wide.size();
    wide.resize(at + static_cast<std::size_t>(length));
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data() + at,
                          length);
  }
  return wide;
}

bool WriteConsoleText(HANDLE console, std::string_view bytes) {
  const std::wstring wide = WideOf(bytes);
  for (std::size_t at = 0; at < wide.size();) {
    const auto count = static_cast<DWORD>(std::min(kConsolePiece, wide.size() - at));
    DWORD written = 0;
    // A call that writes nothing counts as failure, or the loop would never advance.
    if (!::WriteConsoleW(console, wide.data() + at, count, &written, nullptr) || written == 0) {
      return false;
    }
    at += written;
  }
  return true;
}

}  // namespace

bool WriteOutput(std::FILE* stream, std::string_view bytes) {
  if (bytes.empty()) return true;
  if (const HANDLE console = ConsoleOf(stream)) {
    // What the C library holds for the stream goes first.
    return std::fflush(stream) == 0 && WriteConsoleText(console, bytes);
  }
  return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

#else

bool WriteOutput(std::FILE* stream, std::string_view bytes) {
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

#endif
