#include "text/FilePath.h"

#include <algorithm>

CString FolderOf(const CString& path) {
  const int last = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  return path.Left(last + 1);
}
