#pragma once

#include <cstddef>

#include "text/CString.h"

// Asks the platform for the full path of the running executable: stores at most `size` bytes
// of it in `buffer` and returns how many, `size` itself when the path was cut short, 0 when
// the platform cannot tell.
using ModulePathQuery = std::size_t (*)(char* buffer, std::size_t size);

// The platform's own answer: GetModuleFileName on Windows, /proc/self/exe elsewhere.
std::size_t QueryModulePath(char* buffer, std::size_t size);

// The full path of the running executable, or the empty text when the platform cannot tell.
CString ExecutablePath(ModulePathQuery query = QueryModulePath);
