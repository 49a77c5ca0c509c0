// How many bytes this process has read so far, as the kernel counts them:
// what a test checks to see that a load reads only part of a file, or that
// nothing is read twice.
#pragma once

#include <cstdint>

/// Bytes this process has read so far, by any thread (rchar), and the size
/// of the report it was taken from, whose reading counts too.
struct BytesRead
{
    uint64_t total = 0;
    uint64_t report = 0;
};

/// A failed test when the kernel does not report the count.
BytesRead BytesReadSoFar();

/// The bytes read between two counts, without the earlier count's own report.
uint64_t BytesReadBetween(const BytesRead& before, const BytesRead& after);
