/*
 * Sets malloc's process-wide options through mallopt, at most once however often or from whichever
 * thread it is called.
 */
#include "filedatamemory.h"

#include <malloc.h>
#include <mutex>

namespace {

constexpr int kKeptInHeap = 4 * 1024 * 1024;

}  // namespace

void ArrangeFileDataMemory()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, kKeptInHeap);
        mallopt(M_TRIM_THRESHOLD, kKeptInHeap);
    });
}
