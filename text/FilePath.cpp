#include "text/FilePath.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

CString FolderOf(const CString& path) {
  const int last = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return path.Left(last + 1);
}

bool PathExists(const CString& path) {
  if (path.View().find('\0') != std::string_view::npos) return false;  // no file has that name
#ifdef _WIN32
  struct _stat64 status;
  if (::_stat64(path.GetString(), &status) == 0) return true;
#else
  struct stat status;
  if (::stat(path.GetString(), &status) == 0) return true;
#endif
  // Anything else (no access to a folder on the way, a loop of links) leaves something there.
  return errno != ENOENT && errno != ENOTDIR;
}
