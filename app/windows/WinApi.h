#pragma once

// The Windows API for the dialog's sources. windows.h defines function-like names as macros,
// and two of them are names of members: the view interface's GetModuleFileName, which every
// platform's dialog implements, and the dialog's own GetOpenFileName. Those macros are taken
// back here; the sources call the wide functions by their full names.
#include <windows.h>
#undef GetModuleFileName
#undef GetOpenFileName
