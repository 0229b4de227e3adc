#pragma once

#include "text/CString.h"

// The folder part of `path` up to and including its last separator, or the empty text when it
// has none. Both "\" and "/" separate: Windows accepts either, and a path may mix them.
CString FolderOf(const CString& path);

// Whether anything, of any kind, is at `path`: false only when nothing is there to open.
bool PathExists(const CString& path);
