// Every prefix of real photos, as a file cut short by a failed copy or
// download would be: each length of the first 64 KiB and coarser steps after.
// Each prefix is parsed from a heap copy of exactly its length. The expected
// code of every prefix follows from three positions read off the photo
// (checked below): where its first FF D9 pair ends, where its Exif APP1
// segment ends, and its size.
//  - before the first FF D9 there is no end marker: 1982;
//  - from there on, the end limit is that FF D9 until the file's final one;
//    an APP1 segment reaching past the limit gives 1985, one that fits
//    gives the photo's values, as the whole file does.
#include "exactparse.h"
#include "summaryfixtures.h"

#include <samples.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct PrefixRange
{
    size_t from;  ///< first prefix length of the range
    size_t to;    ///< one past the last
    ParseResult result;
};

struct PhotoPrefixes
{
    const char* sample;
    size_t size;
    size_t firstEoiEnd;  ///< just past the first FF D9 pair
    size_t app1End;      ///< just past the Exif APP1 segment (marker at 2)
    std::vector<PrefixRange> ranges;
};

const PhotoPrefixes kPhotos[] = {
    // The thumbnail's FF D9 ends 2 bytes before the APP1 segment does.
    {"digicam/Canon__EOS5D-MIII___K6A7946.JPG",
     98638,
     20338,
     20340,
     {{0, 20338, ParseResult::NoJpeg},
      {20338, 98638, ParseResult::Corrupt},
      {98638, 98639, ParseResult::Ok}}},
    // The thumbnail's FF D9 is the last thing in the APP1 segment.
    {"ianare/gps__DSCN0010.jpg",
     161713,
     11262,
     11262,
     {{0, 11262, ParseResult::NoJpeg}, {11262, 161714, ParseResult::Ok}}},
    // No thumbnail: the only FF D9 ends the file.
    {"ianare/exif-org__sony-d700.jpg",
     79446,
     79446,
     15062,
     {{0, 79446, ParseResult::NoJpeg}, {79446, 79447, ParseResult::Ok}}},
};

constexpr size_t kEveryByteUpTo = 64 * 1024;
constexpr size_t kCoarseStep = 4099;

size_t FirstEoiEnd(const std::string& bytes)
{
    const size_t at = bytes.find("\xFF\xD9");
    return at == std::string::npos ? 0 : at + 2;
}

/// Lengths to try: every one up to 64 KiB, then coarser, then the last few.
std::vector<size_t> PrefixLengths(size_t size)
{
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= std::min(size, kEveryByteUpTo); ++n)
        lengths.push_back(n);
    for (size_t n = kEveryByteUpTo + kCoarseStep; n < size; n += kCoarseStep)
        lengths.push_back(n);
    for (size_t back = std::min<size_t>(size, 3); back > 0; --back)
        lengths.push_back(size - back + 1);
    return lengths;
}

std::optional<ParseResult> ExpectedResult(const PhotoPrefixes& photo, size_t length)
{
    for (const PrefixRange& range : photo.ranges)
        if (length >= range.from && length < range.to)
            return range.result;
    ADD_FAILURE() << "no range for length " << length;
    return std::nullopt;
}

class PhotoPrefix : public testing::TestWithParam<PhotoPrefixes>
{
};

TEST_P(PhotoPrefix, EveryPrefixHasItsDerivedResult)
{
    REQUIRE_SAMPLES();
    const PhotoPrefixes& photo = GetParam();
    const std::string bytes = ReadFileBytes(SamplePath(photo.sample));

    // The positions the ranges were derived from.
    ASSERT_EQ(photo.size, bytes.size());
    ASSERT_EQ(photo.firstEoiEnd, FirstEoiEnd(bytes));
    ASSERT_EQ(std::string("\xFF\xE1", 2), bytes.substr(2, 2));
    ASSERT_EQ("Exif", bytes.substr(6, 4));
    const size_t app1Length =
        static_cast<unsigned char>(bytes[4]) << 8 | static_cast<unsigned char>(bytes[5]);
    ASSERT_EQ(photo.app1End, 4 + app1Length);

    const ParsedImage whole = ParseExactCopy(bytes);
    ASSERT_EQ(ParseResult::Ok, whole.result);
    const wxString wholeSummary = SummaryBlock(whole.record);

    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int failures = 0;
    for (size_t length : PrefixLengths(bytes.size())) {
        const ParsedImage prefix = ParseExactCopy(data, length);
        const std::optional<ParseResult> expected = ExpectedResult(photo, length);
        if (prefix.result != expected ||
            (expected == ParseResult::Ok && SummaryBlock(prefix.record) != wholeSummary)) {
            ADD_FAILURE() << photo.sample << " cut to " << length
                          << " bytes: " << ParseResultName(prefix.result) << ", expected "
                          << (expected ? ParseResultName(*expected) : "none");
            if (++failures == 10)
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, PhotoPrefix, testing::ValuesIn(kPhotos),
                         [](const testing::TestParamInfo<PhotoPrefixes>& info) {
                             return std::to_string(info.index);
                         });

}  // namespace
