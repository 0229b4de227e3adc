#pragma once

#include <string>
#include <string_view>

#include "text/CString.h"

// The folder part of `path` up to and including its last separator, or the empty text when it
// has none. Both "\" and "/" separate: Windows accepts either, and a path may mix them.
CString FolderOf(const CString& path);

// A path as the system's file functions take it. A path's bytes are the name itself on POSIX;
// on Windows they are its UTF-8 spelling, opened as UTF-16 (the W functions), so that every
// name opens as Windows spells it, whatever the system code page, without a short (8.3) name.
// UTF-8 keeps the paths' bytes what they are everywhere else: the separators are single bytes
// that no other character contains, and messages show the name by the rule every output uses.
class NativePath {
 public:
#ifdef _WIN32
  using Char = wchar_t;
#else
  using Char = char;
#endif

  explicit NativePath(const CString& path);
  // A name as the system gives it (an argument, the program's own path) in a path's bytes. On
  // Windows a lone surrogate, which UTF-8 cannot spell, becomes U+FFFD.
  static CString BytesOf(std::basic_string_view<Char> native);

  // False when the bytes name no file: a NUL inside, which would cut the name short, or on
  // Windows bytes that are not UTF-8.
  bool IsValid() const { return m_valid; }
  const Char* c_str() const { return m_path.c_str(); }

 private:
  std::basic_string<Char> m_path;
  bool m_valid = false;
};

// Whether anything, of any kind, is at `path`: false only when nothing is there to open.
bool PathExists(const CString& path);
// Whether `path` names a folder that is there.
bool IsFolder(const CString& path);
