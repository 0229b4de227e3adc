// What ends the command when an exception cannot even be thrown: under a tight memory limit the
// runtime may find no room for the exception object, and would abort. It ends with status 1
// and one line on standard error instead, written without allocating.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

namespace {

[[noreturn]] void End(std::string_view text) {
  // Standard error is unbuffered: this writes at once, from no heap.
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::_Exit(1);
}

[[noreturn]] void OnTerminate() {
  // Without an active exception, the one that could not be made was for want of memory.
  if (const std::exception_ptr active = std::current_exception()) {
    try {
      std::rethrow_exception(active);
    } catch (const std::bad_alloc&) {
    } catch (...) {
      End("resultor-report: an unexpected error ended the run\n");
    }
  }
  End("resultor-report: there is not enough memory to run\n");
}

struct LastResort {
  LastResort() { std::set_terminate(OnTerminate); }
};

// Before the other objects of static duration, whose making may already run out of memory.
__attribute__((init_priority(101))) const LastResort kLastResort;

}  // namespace
