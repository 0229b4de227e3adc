#pragma once

#include <cstddef>

// The bytes of the heap that the program's operator new has handed out and not yet taken back,
// and the most of them at any time since ResetHeapPeak: what a fuzz target weighs an input's
// memory by, free of the sanitizer's own and of what the process held before.
std::size_t LiveHeapBytes();
std::size_t HeapPeakBytes();
void ResetHeapPeak();
