#pragma once
// Counts heap allocations made through operator new on this thread while a
// counter lives, so a test can assert that a frame allocates nothing. The
// replacement operator new is in AnimAllocationCounter.cpp (one per test
// program; reuse this header rather than adding another).
#include <cstddef>

namespace eng::test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;
  /// Allocations since the counter was made.
  size_t count() const;

 private:
  size_t start_;
  bool wasCounting_;
};

}  // namespace eng::test
