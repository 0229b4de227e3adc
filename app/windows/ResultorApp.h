#pragma once

#include "app/windows/WinApi.h"

// The application: runs the main dialog modally, and the program ends with it.
class CResultorApp {
 public:
  // FALSE: there is no message loop to enter after the dialog.
  BOOL InitInstance();
};
