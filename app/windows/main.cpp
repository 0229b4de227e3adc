// resultor.exe: the dialog program. It takes no arguments and sets no exit status of its own.

#include "app/windows/ResultorApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  CResultorApp app;
  app.InitInstance();
  return 0;
}
