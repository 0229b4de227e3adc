#pragma once

// The Windows API for the dialog's sources. windows.h defines function-like names as macros,
// and some of them are the names of members that the engine and the text library share with
// every platform; those macros are taken back here, after which the sources call the wide
// functions by their full names.
#include <windows.h>
#undef GetModuleFileName
#undef GetOpenFileName
#undef LoadString
