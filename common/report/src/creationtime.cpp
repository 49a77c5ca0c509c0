#include "report/creationtime.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

std::time_t DocumentCreationTime()
{
    // Up to the year 9999, the last a PDF or workbook date can hold.
    constexpr long long kLastShownSecond = 253402300799;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    long long seconds = -1;
    if (epoch && *epoch) {
        const char* end = epoch + std::strlen(epoch);
        const std::from_chars_result read = std::from_chars(epoch, end, seconds);
        if (read.ec != std::errc() || read.ptr != end)
            seconds = -1;
    }
    if (seconds < 0 || seconds > kLastShownSecond)
        return std::time(nullptr);
    return static_cast<std::time_t>(seconds);
}
