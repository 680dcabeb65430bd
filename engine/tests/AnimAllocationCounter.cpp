/*
 * Replaces the program's global operator new and delete with malloc and free, tallying allocations
 * per thread while a counter lives. AllocationCounter switches the tally on and reports the growth
 * since its construction, so counters can nest.
 */
#include "engine/tests/AnimAllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t g_allocations = 0;
thread_local bool g_counting = false;

void* Allocate(std::size_t n) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, which would pass for exhausted memory here, so an empty request
  // takes one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace eng::test {

// The previous flag is saved so that the end of an inner counter leaves an outer one still
// counting.
AllocationCounter::AllocationCounter() : start_(g_allocations), wasCounting_(g_counting) { g_counting = true; }
AllocationCounter::~AllocationCounter() { g_counting = wasCounting_; }
size_t AllocationCounter::count() const { return g_allocations - start_; }

}  // namespace eng::test
