#pragma once

// What the process holds now: for tests that compare it before and after.

#include <cstddef>

namespace vantrel::test {

// Bytes the program has allocated and not yet freed: glibc's count of the
// heap in use (mallinfo2().uordblks), or the sanitizer's own count in a
// sanitizer build, whose allocator replaces glibc's.
std::size_t heapInUse();

// Where heapInUse() comes from, for reports.
const char* heapInUseSource();

// Resident memory of the process now, in bytes.
std::size_t residentBytes();

// Whether glibc's per-thread cache of freed blocks is off (the tunable
// glibc.malloc.tcache_count=0). Blocks in that cache still count as in use,
// so with it on, heapInUse() wanders by up to a few hundred kilobytes as the
// cache fills, without anything being kept.
bool heapCountIsExact();

} // namespace vantrel::test
