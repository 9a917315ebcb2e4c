/*
 * Reports how much memory the process holds now, either as the allocator's own count of live heap
 * bytes or as resident memory from /proc/self/statm, so that tests can compare the two moments
 * before and after.
 */
#include "memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vantrel::test {

std::size_t heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

const char* heapInUseSource()
{
#ifdef __SANITIZE_ADDRESS__
    return "sanitizer allocator, current allocated bytes";
#else
    return "mallinfo2().uordblks";
#endif
}

std::size_t residentBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    // The second statm field counts resident pages, so 1000 pages of 4096 bytes give 4096000. A
    // failed open or a short read gives 0.
    return read == 2 ? resident * std::size_t(sysconf(_SC_PAGESIZE)) : 0;
}

bool heapCountIsExact()
{
#ifdef __SANITIZE_ADDRESS__
    return true;
#else
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, "glibc.malloc.tcache_count=0");
#endif
}

} // namespace vantrel::test
