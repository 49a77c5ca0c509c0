/*
 * Reads the kernel's rchar counter and gives the difference between two readings.
 */
#include "processreads.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

BytesRead BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    const std::string report((std::istreambuf_iterator<char>(io)),
                             std::istreambuf_iterator<char>());
    const size_t at = report.find("rchar: ");
    if (at == std::string::npos)
        ADD_FAILURE() << "no rchar in /proc/self/io";
    return {at == std::string::npos ? 0 : std::stoull(report.substr(at + 7)), report.size()};
}

uint64_t BytesReadBetween(const BytesRead& before, const BytesRead& after)
{
    // Reading the first report raises the counter too: from 1000 with a 100-byte report to 1600
    // leaves 500.
    return after.total - before.total - before.report;
}
