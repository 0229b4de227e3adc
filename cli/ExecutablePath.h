#pragma once

#include "CString.h"

// The full path of the running executable, or the empty text when the platform cannot tell.
CString ExecutablePath();

// The file name of `path` without its directory and its extension.
CString ApplicationNameOf(const CString& path);
