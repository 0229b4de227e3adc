#pragma once

#include "text/CString.h"

// The data file `name` in the folder of the executable whose full path is `executable`; the bare
// name, looked up in the current folder, when that path is empty.
inline CString DataFileBeside(const CString& executable, const CString& name) {
#ifdef _WIN32
  constexpr char kPathSeparator = '\\';
#else
  constexpr char kPathSeparator = '/';
#endif
  return executable.Left(executable.ReverseFind(kPathSeparator) + 1) + name;
}
