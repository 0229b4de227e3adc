// resultor: the dialog program. It takes no arguments; its exit status is always 0 once the
// dialog has run, and 1 when there is no display to run it on.

#include <QtGlobal>
#include <cstdio>

#include "ResultorApp.h"

namespace {

// Without this check the toolkit aborts with several lines about platform plugins.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
  return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs("resultor: no display found; set DISPLAY or run under xvfb-run\n", stderr);
    return 1;
  }
  CResultorApp app(argc, argv);
  app.InitInstance();
  return 0;
}
