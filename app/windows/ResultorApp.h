#pragma once

#include <string>

#include "app/windows/WinApi.h"

// The application: runs the main dialog modally, and the program ends with it.
class CResultorApp {
 public:
  // FALSE: there is no message loop to enter after the dialog.
  BOOL InitInstance();
};

// The document named on `commandLine` (the first argument after the program's name, as
// "Open with" and a file dropped on the program's icon give it), or the empty text.
std::wstring GivenDocument(const wchar_t* commandLine);
