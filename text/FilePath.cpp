/*
 * Maps a path's bytes to the form the system's file functions take, and asks the file system about
 * them. NativePath converts the bytes: UTF-8 to UTF-16 on Windows, unchanged elsewhere. It also
 * marks names that no file can have, and PathExists and IsFolder answer false for those before any
 * stat or attribute call.
 */
#include "text/FilePath.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

CString FolderOf(const CString& path) {
  // ReverseFind gives -1 for a missing separator, so max picks the other kind; with neither,
  // Left(0) is empty. For a/b\c the last separator is at 3 and the folder is a/b\.
  const int last = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return path.Left(last + 1);
}

NativePath::NativePath(const CString& path) {
  const std::string_view bytes = path.View();
  if (bytes.find('\0') != std::string_view::npos) return;
#ifdef _WIN32
  m_valid = true;
  if (bytes.empty()) return;
  const int size = static_cast<int>(bytes.size());
  // The first call passes no buffer and only measures the UTF-16 length. MB_ERR_INVALID_CHARS
  // makes it return 0 on bytes that are not UTF-8.
  const int length =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) {
    m_valid = false;
    return;
  }
  m_path.resize(static_cast<std::size_t>(length));
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, m_path.data(), length);
#else
  m_path = std::string(bytes);
  m_valid = true;
#endif
}

CString NativePath::BytesOf(std::basic_string_view<Char> native) {
#ifdef _WIN32
  if (native.empty()) return CString();
  const int size = static_cast<int>(native.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, native.data(), size, nullptr, 0, nullptr, nullptr);
  // A length of 0 or less leaves bytes empty, and the second call, given no room, writes nothing
  // into it.
  std::string bytes(static_cast<std::size_t>(std::max(length, 0)), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, native.data(), size, bytes.data(), length, nullptr, nullptr);
  return CString(std::string_view(bytes));
#else
  return CString(native);
#endif
}

bool PathExists(const CString& path) {
  const NativePath native(path);
  if (!native.IsValid()) return false;  // no file has that name
#ifdef _WIN32
  struct _stat64 status;
  if (::_wstat64(native.c_str(), &status) == 0) return true;
#else
  struct stat status;
  if (::stat(native.c_str(), &status) == 0) return true;
#endif
  // Anything else (no access to a folder on the way, a loop of links) leaves something there.
  return errno != ENOENT && errno != ENOTDIR;
}

bool IsFolder(const CString& path) {
  const NativePath native(path);
  if (!native.IsValid() || path.IsEmpty()) return false;
#ifdef _WIN32
  // The C library's stat finds no folder whose name ends in a separator.
  const DWORD attributes = ::GetFileAttributesW(native.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
  struct stat status;
  return ::stat(native.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
#endif
}
