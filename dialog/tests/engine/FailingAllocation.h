#pragma once

// The test program's global operator new, replaced so that a chosen allocation fails with
// std::bad_alloc as if memory ran out right there. It works the same under AddressSanitizer,
// which reserves too much address space for an RLIMIT_AS to bring memory to an end.
class AllocationFailure {
 public:
  // Allocation number `index` from now on (0 is the next one) raises std::bad_alloc; the ones
  // before and after it succeed. A negative index fails none and only counts.
  explicit AllocationFailure(long index);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;

  // How many allocations have been made (or refused) since construction.
  long Count() const;
  bool Fired() const;
};

// While one lives, allocations are neither counted nor failed: for the test's own records.
class AllocationPause {
 public:
  AllocationPause();
  ~AllocationPause();
  AllocationPause(const AllocationPause&) = delete;
  AllocationPause& operator=(const AllocationPause&) = delete;
};
