#include "filedatamemory.h"

#include <malloc.h>
#include <mutex>

namespace {

constexpr int kOwnMappingFrom = 1024 * 1024;
constexpr int kKeptInHeap = 4 * 1024 * 1024;
// The C library's own trim threshold.
constexpr int kDefaultTrim = 128 * 1024;

/// Guards the choice: loader threads' setting wins for good.
std::mutex choiceMutex;
bool returnChosen = false;  ///< guarded by choiceMutex

}  // namespace

void ReturnFreedFileData()
{
    const std::lock_guard<std::mutex> lock(choiceMutex);
    if (returnChosen)
        return;
    returnChosen = true;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kDefaultTrim);
}

void KeepFreedFileData()
{
    const std::lock_guard<std::mutex> lock(choiceMutex);
    if (returnChosen)
        return;
    mallopt(M_MMAP_THRESHOLD, kKeptInHeap);
    mallopt(M_TRIM_THRESHOLD, kKeptInHeap);
}
