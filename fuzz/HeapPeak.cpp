/*
 * Replaces the plain and nothrow forms of global operator new and delete so that each block
 * carries its requested size in a header just before the pointer handed out. Allocate adds that
 * size to a live count and raises the peak, and Release subtracts it. ResetHeapPeak starts the
 * peak from what is live now, so HeapPeakBytes minus LiveHeapBytes taken just before a stretch of
 * work is the most that work added. Counts are the sizes asked for, not the header or malloc's own
 * overhead.
 */
#include "fuzz/HeapPeak.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// The block's size stands before it, in a header as long as the alignment malloc gives.
constexpr std::size_t kHeader = alignof(std::max_align_t);

// The fuzz targets run one input at a time on one thread.
std::size_t g_live = 0;
std::size_t g_peak = 0;

// Where max_align_t aligns to 16, new of 24 bytes mallocs 40, writes 24 in the first 16, and
// returns the block 16 bytes in, keeping malloc's alignment.
void* Allocate(std::size_t size) noexcept {
  auto* block = static_cast<char*>(std::malloc(size + kHeader));
  if (!block) return nullptr;
  *reinterpret_cast<std::size_t*>(block) = size;
  g_live += size;
  g_peak = std::max(g_peak, g_live);
  return block + kHeader;
}

void* AllocateOrThrow(std::size_t size) {
  void* memory = Allocate(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void Release(void* memory) noexcept {
  if (!memory) return;
  // Only pointers from Allocate may come here, since the size is read from the header in front of
  // them.
  char* block = static_cast<char*>(memory) - kHeader;
  g_live -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

std::size_t LiveHeapBytes() { return g_live; }
std::size_t HeapPeakBytes() { return g_peak; }
void ResetHeapPeak() { g_peak = g_live; }

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
