#include "dialog/tests/engine/FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

// The tests run on one thread, so plain variables do.
bool g_armed = false;
long g_failAt = -1;
long g_count = 0;
bool g_fired = false;
int g_pauses = 0;

void* Allocate(std::size_t size) {
  if (g_armed && g_pauses == 0 && g_count++ == g_failAt) {
    g_fired = true;
    throw std::bad_alloc();
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

AllocationFailure::AllocationFailure(long index) {
  g_armed = true;
  g_failAt = index;
  g_count = 0;
  g_fired = false;
}

AllocationFailure::~AllocationFailure() { g_armed = false; }

long AllocationFailure::Count() const { return g_count; }

bool AllocationFailure::Fired() const { return g_fired; }

AllocationPause::AllocationPause() { ++g_pauses; }

AllocationPause::~AllocationPause() { --g_pauses; }

// Every form is replaced, the non-throwing ones included, so that each allocation and its
// release go to malloc and free alike; the sanitizer would otherwise see mismatched pairs.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
