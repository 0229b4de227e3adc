// resultor.exe: the dialog program. Its one argument, when given, is a document to analyse at
// once; it sets no exit status of its own.

#include "app/windows/ResultorApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  CResultorApp app;
  app.InitInstance();
  return 0;
}
