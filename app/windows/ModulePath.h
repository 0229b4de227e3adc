#pragma once

#include <string>

// The running executable's full path (ExecutablePath) in UTF-16, or the empty text when the
// system cannot tell.
std::wstring ModuleFileName();

// The name of `path` without its folder and extension, and the path with its extension
// replaced by `extension`. Both separators count: Windows takes "/" as well as "\".
std::wstring BaseNameOf(const std::wstring& path);
std::wstring WithExtension(const std::wstring& path, const std::wstring& extension);
