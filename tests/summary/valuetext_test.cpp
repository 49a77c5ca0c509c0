// Number formatting, exposure time, GPS date/time and the coded-value tables.
#include "exif/record.h"
#include "exifvaluetext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase
{
    double value;
    // Digits after the point, before any trimming.
    int precision;
    const char* expected;
};

// The cases sit on both sides of each threshold: 0.001 stays fixed but 0.0005 takes an exponent,
// and 10000000 stays fixed but 12345678 does not. Fixed results lose their trailing zeros, so
// 9.9999999 rounds to 10.000000 and ends as 10, while exponent results keep theirs.
TEST(FormatNumber, FixedTrimmedOrExponentAtTheThresholds)
{
    const NumberCase cases[] = {
        {72, 3, "72"},
        {300, 3, "300"},
        {2.0 / 3.0, 3, "0.667"},
        {0.001, 3, "0.001"},          // lower threshold is exclusive
        {0.0004999, 3, "4.999e-04"},  // exponent form keeps the mantissa whole
        {0.5, 6, "0.5"},
        {-33.868, 6, "-33.868"},
        {1234567.5, 6, "1234567.5"},
        {10000000, 6, "10000000"},  // upper threshold is exclusive
        {12345678, 6, "1.234568e+07"},
        {-12345678, 6, "-1.234568e+07"},
        {0.0005, 6, "5.000000e-04"},
        {-0.0, 6, "0"},
        {0.0, 3, "0"},
        {100, 6, "100"},       // zeros before the point stay
        {0.0015, 3, "0.002"},  // rounded, then trimmed
        {9.9999999, 6, "10"},  // rounds up to a whole number: point removed
        {1e-300, 6, "1.000000e-300"},
    };
    // EXPECT lets the remaining cases run after a failure; the message gives the inputs.
    for (const NumberCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.precision), c.expected)
            << "value " << c.value << ", precision " << c.precision;
}

struct ExposureCase
{
    // Written as a quotient where the file would store a rational, so the rounding error of the
    // division is part of the test.
    double seconds;
    const char* expected;
    const char* why;
};

// Up to 0.5 s the reciprocal is cut to a whole number: 0.3 gives 3.33 and so 1/3. For 0.6 it is
// 1.67, which would be cut to the 1/1 of a full second, so seconds are shown instead. Exactly 1 s
// keeps the fraction form.
TEST(ExposureTimeText, ReciprocalUpToOneSecondSecondsBeyond)
{
    const ExposureCase cases[] = {
        {0.0, "1/0 s", "not stored"},
        {1.0 / 125, "1/125 s", "common fraction"},
        {1.0 / 99, "1/99 s", "reciprocal computes a hair below 99; not truncated to 98"},
        {1.0 / 3, "1/3 s", "exact third"},
        {0.5, "1/2 s", "half a second"},
        {1.0, "1/1 s", "exactly one second"},
        {0.6, "0.6 s", "between 0.5 s and 1 s: seconds, not 1/1"},
        {0.8, "0.8 s", "between 0.5 s and 1 s"},
        {2.0, "2 s", "longer than a second: seconds, not 1/0"},
        {2.5, "2.5 s", "fractional seconds"},
        {30.0, "30 s", "tripod exposure"},
        {0.3, "1/3 s", "no exact reciprocal at or below 0.5 s: truncated"},
        {10.0 / 1250, "1/125 s", "stored as 10/1250"},
        {1.0 / 4294967295.0, "1/4294967295 s", "shortest storable: printed whole, not wrapped"},
    };
    for (const ExposureCase& c : cases)
        EXPECT_EQ(ExposureTimeText(c.seconds), c.expected) << c.why;
}

// Sets the date and time alone; the other fields keep their initial values. The date is a
// std::string so that a NUL inside it is passed on.
ExifGpsInfo GpsWith(const std::string& date, double hour, double minute, double second)
{
    ExifGpsInfo gps{};
    gps.dateStamp = date;
    gps.timeHour = hour;
    gps.timeMinute = minute;
    gps.timeSecond = second;
    return gps;
}

// The space before the time stays when there is no date, and the text is empty only when the date
// is empty and the time is zero. Seconds are rounded without a carry, so 59.5 gives 60 and leaves
// the minute alone.
TEST(GpsDateTimeText, DateFollowedByRoundedTime)
{
    struct Case
    {
        ExifGpsInfo gps;
        const char* expected;
    };
    // In the last case the length 14 covers 10 date characters, the NUL and "pad"; the text must
    // end at the NUL.
    const Case cases[] = {
        {GpsWith("2021:03:22", 3, 16, 50), "2021:03:22 03:16:50"},
        {GpsWith("", 0, 0, 0), ""},
        {GpsWith("", 12, 0, 0), " 12:00:00"},
        {GpsWith("", 0, 0, 0.25), " 00:00:00"},  // any time above zero shows
        {GpsWith("2021:03:22", 0, 0, 0), "2021:03:22 00:00:00"},
        {GpsWith("", 1, 2, 59.5), " 01:02:60"},  // half rounds up, not normalised
        {GpsWith("", 1, 2, 59.49), " 01:02:59"},
        {GpsWith("", 23.9, 59.9, 0), " 23:59:00"},  // hours and minutes round down
        {GpsWith("", 25, 0, 0), " 25:00:00"},
        {GpsWith(std::string("2021:03:22\0pad", 14), 3, 16, 50), "2021:03:22 03:16:50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GpsDateTimeText(c.gps), c.expected);
}

// Tries codes at the ends of the tables and next to them. EXPECT_STREQ compares the characters,
// where EXPECT_EQ on two C strings would compare addresses.
TEST(ValueTables, KnownCodesAndFallbacks)
{
    EXPECT_STREQ(OrientationText(1), "Top left");
    EXPECT_STREQ(OrientationText(8), "Left bottom");
    EXPECT_STREQ(OrientationText(0), "Undefined");
    EXPECT_STREQ(OrientationText(9), "Undefined");

    EXPECT_STREQ(ResolutionUnitText(2), "inch");
    EXPECT_STREQ(ResolutionUnitText(5), "micron");
    EXPECT_STREQ(ResolutionUnitText(1), "Undefined");
    EXPECT_STREQ(ResolutionUnitText(6), "Undefined");

    EXPECT_STREQ(ExposureProgramText(1), "Manual");
    EXPECT_STREQ(ExposureProgramText(8),
                 "Landscape mode (for landscape photos with the background in focus)");
    EXPECT_STREQ(ExposureProgramText(0), "Not defined");
    EXPECT_STREQ(ExposureProgramText(9), "Not defined");

    // 255 has its own text although it lies far from the other codes; 7, just after Partial, falls
    // back.
    EXPECT_STREQ(MeteringModeText(6), "Partial");
    EXPECT_STREQ(MeteringModeText(255), "Other");
    EXPECT_STREQ(MeteringModeText(7), "unknown");
    EXPECT_STREQ(MeteringModeText(0), "unknown");

    // Takes the two mode bits, not the whole Exif Flash value: 16 has mode 2, 24 has mode 3 and 32
    // has mode 0.
    EXPECT_STREQ(FlashModeText(0), "unknown");
    EXPECT_STREQ(FlashModeText(1), "Compulsory flash firing");
    EXPECT_STREQ(FlashModeText(2), "Compulsory flash suppression");
    EXPECT_STREQ(FlashModeText(3), "Auto mode");

    // Codes 0 and 1 come back as digits; only 2 and 3 have words.
    EXPECT_EQ(FlashReturnText(0), "0");
    EXPECT_EQ(FlashReturnText(1), "1");
    EXPECT_EQ(FlashReturnText(2), "Return light not detected");
    EXPECT_EQ(FlashReturnText(3), "Return light detected");
}

}  // namespace
