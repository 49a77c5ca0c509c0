// Reading only what the parse needs from a photo must give exactly what
// parsing the whole file gives: the same result, record and messages. Checked
// on built cases at the edges of what the first reads hold, on every sample
// photo and on the checked-in regression inputs.
#include "exactparse.h"
#include "logcapture.h"
#include "photos.h"
#include "processreads.h"
#include "recordfields.h"
#include "samples.h"
#include "tempdir.h"

#include "bytesource.h"
#include "openfileloader.h"
#include "sourceparser.h"

#include <wx/dir.h>
#include <wx/ffile.h>

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct LoadResult
{
    bool loaded = false;
    ExifRecord record;
    std::vector<CapturedLog> log;
};

auto Comparable(const LoadResult& r)
{
    std::vector<std::tuple<wxLogLevel, wxString, wxString>> log;
    for (const CapturedLog& entry : r.log)
        log.emplace_back(entry.level, entry.message, entry.function);
    return std::make_tuple(r.loaded, r.record.intelByteOrder, RecordFields(r.record), log);
}

/// What loading gave when the loader read every byte: the parse of the whole
/// file image and its message.
LoadResult ParseWholeFile(const std::string& bytes)
{
    LoadResult result;
    LogCapture capture;
    const ParsedImage parsed = ParseExactCopy(bytes);
    LogParseError(parsed.result);
    result.loaded = parsed.result == ParseResult::Ok;
    result.record = parsed.record;
    result.log = capture.Records();
    return result;
}

LoadResult LoadThroughLoader(const wxString& path)
{
    LoadResult result;
    wxFFile file(path, "rb");
    LogCapture capture;
    result.loaded = LoadOpenFile(fileno(file.fp()), result.record);
    result.log = capture.Records();
    return result;
}

enum class ReadPath
{
    Part,
    WholeFile
};

/// Whether the loader reads part of this file or all of it.
ReadPath PathFor(const wxString& path)
{
    wxFFile file(path, "rb");
    const auto size = static_cast<uint32_t>(file.Length());
    FileByteSource source(fileno(file.fp()), size);
    ExifRecord record;
    const BytesRead before = BytesReadSoFar();
    ParseJpegSource(source, record);
    const uint64_t read = BytesReadBetween(before, BytesReadSoFar());
    EXPECT_LE(read, size) << "no byte is read twice";
    return read < size ? ReadPath::Part : ReadPath::WholeFile;
}

void ExpectSameAsWholeFile(const std::string& bytes, const wxString& path)
{
    EXPECT_EQ(Comparable(LoadThroughLoader(path)), Comparable(ParseWholeFile(bytes))) << path;
}

// Image data without an end marker in it, large enough that the loader
// reads the file in parts.
std::string ImageData(size_t size)
{
    std::string data = Scan();
    while (data.size() < size)
        data += "ImageData-";
    return data;
}

const size_t kLarge = 100 * 1024;

/// A camera photo whose first IFD0 entry is replaced: its value lies
/// `intoImageData` bytes into the image data behind the Exif segment.
std::string PhotoWithValueInImageData(uint32_t intoImageData)
{
    auto build = [](uint32_t offset) {
        TiffBlock tiff = CameraBlock(ByteOrder::Intel);
        for (TiffEntry& entry : tiff.ifd0)
            if (entry.tag == 0x010F)  // the camera make
                entry = RawEntry(0x010F, TIFF_ASCII, 20, offset);
        return Jpeg({Soi(), ExifApp1(tiff), ImageData(kLarge), Eoi()});
    };
    const std::string probe = build(0);
    const size_t tiffStart = probe.find(std::string("Exif\0\0", 6)) + 6;
    const size_t imageData = probe.find("ImageData-");
    return build(static_cast<uint32_t>(imageData + intoImageData - tiffStart));
}

std::string PhotoWithGpsDirectoryAt(uint32_t offset)
{
    TiffBlock tiff = CameraBlock(ByteOrder::Motorola);
    tiff.gps.clear();
    tiff.ifd0.push_back(RawEntry(0x8825, TIFF_LONG, 1, offset));
    return Jpeg({Soi(), ExifApp1(tiff), ImageData(kLarge), Eoi()});
}

std::string App2(size_t size)
{
    return Segment(0xE2, std::string(size, 'P'));
}

struct LoadCase
{
    const char* name;
    std::string bytes;
    ReadPath path;  ///< how much of it the loader must read
};

std::vector<LoadCase> LoadCases()
{
    const std::string intel = ExifApp1(CameraBlock(ByteOrder::Intel));
    const std::string motorola = ExifApp1(CameraBlock(ByteOrder::Motorola));
    const std::string photo = Jpeg({Soi(), App0Jfif(), intel, ImageData(kLarge), Eoi()});
    // The last end marker straddles the start of the second, 64 KiB tail read.
    std::string straddling =
        Jpeg({Soi(), intel, ImageData(kLarge), Eoi()}) + std::string(65535, '\0');
    return {
        {"camera photo, Intel order", photo, ReadPath::Part},
        {"camera photo, Motorola order", Jpeg({Soi(), motorola, ImageData(kLarge), Eoi()}),
         ReadPath::Part},
        {"small photo read whole", ExifJpeg(CameraBlock(ByteOrder::Intel)), ReadPath::WholeFile},
        {"value stored in the image data", PhotoWithValueInImageData(40000), ReadPath::Part},
        {"value beyond the end of the image", PhotoWithValueInImageData(kLarge * 4),
         ReadPath::Part},
        {"GPS directory in the image data", PhotoWithGpsDirectoryAt(40000), ReadPath::Part},
        {"GPS directory beyond the image", PhotoWithGpsDirectoryAt(0x7FFFFFF0), ReadPath::Part},
        {"no Exif segment", Jpeg({Soi(), App0Jfif(), ImageData(kLarge), Eoi()}),
         ReadPath::WholeFile},
        {"Exif behind a 60 KiB APP2",
         Jpeg({Soi(), App2(60000), intel, ImageData(3 * kLarge), Eoi()}), ReadPath::Part},
        {"Exif behind 200 KiB of APP2",
         Jpeg({Soi(), App2(65000), App2(65000), App2(65000), intel, ImageData(kLarge), Eoi()}),
         ReadPath::Part},
        {"APP1 found only by searching", Jpeg({Soi(), "\x01\x02", intel, ImageData(kLarge), Eoi()}),
         ReadPath::WholeFile},
        {"a little data after the end marker", photo + std::string(100, 'T'), ReadPath::Part},
        {"padding after the end marker", photo + std::string(10000, 'T'), ReadPath::Part},
        {"much data after the end marker", photo + std::string(kLarge, 'T'), ReadPath::WholeFile},
        {"value in the data after the end marker",
         PhotoWithValueInImageData(kLarge + 100) + std::string(kLarge, 'T'), ReadPath::WholeFile},
        {"end marker straddling the tail", straddling, ReadPath::WholeFile},
        {"no end marker", Jpeg({Soi(), intel, ImageData(kLarge)}), ReadPath::WholeFile},
        {"Exif segment too short",
         Jpeg({Soi(), ExifApp1(CameraBlock(ByteOrder::Intel), 12), ImageData(kLarge), Eoi()}),
         ReadPath::Part},
        {"Exif segment longer than the file",
         Jpeg({Soi(), ExifApp1(CameraBlock(ByteOrder::Intel), 0xFFF0)}) + std::string(20000, 'x') +
             Eoi(),
         ReadPath::Part},
        {"byte order unknown",
         Jpeg({Soi(),
               [] {
                   TiffBlock t;
                   t.byteOrderMark = "XX";
                   return ExifApp1(t);
               }(),
               ImageData(kLarge), Eoi()}),
         ReadPath::Part},
        {"MPO: two photos", photo + photo, ReadPath::Part},
        {"empty file", "", ReadPath::WholeFile},
    };
}

TEST(LoadPaths, BuiltCasesGiveTheWholeFileResultAndTakeTheExpectedPath)
{
    TempDir dir;
    for (const LoadCase& c : LoadCases()) {
        SCOPED_TRACE(c.name);
        const wxString path = dir.Write("case.jpg", c.bytes);
        EXPECT_EQ(PathFor(path), c.path);
        ExpectSameAsWholeFile(c.bytes, path);
    }
}

TEST(LoadPaths, ValueInImageDataIsReadFromThere)
{
    // The fallback is not merely taken but gives the value the file holds.
    TempDir dir;
    const LoadResult result =
        LoadThroughLoader(dir.Write("p.jpg", PhotoWithValueInImageData(40000)));
    ASSERT_TRUE(result.loaded);
    // 20 bytes from 40000 into the image data, beyond the first read; no NUL among them to drop.
    const std::string stored = ImageData(kLarge).substr(Scan().size() + 40000, 20);
    EXPECT_EQ(result.record.make, stored);
}

/// The Exif segment with an end marker at the end of its payload, where a
/// camera puts its thumbnail's.
std::string WithThumbnailEnd(std::string app1)
{
    app1 += "\xFF\xD9";
    const size_t length = app1.size() - 2;
    app1[2] = static_cast<char>(length >> 8);
    app1[3] = static_cast<char>(length & 0xFF);
    return app1;
}

TEST(LoadPaths, PhotoWithThumbnailIsReadOnlyAtItsHead)
{
    // The thumbnail's end marker bounds the end of the image: no byte at
    // the file's end is needed, also when values lie beyond the segment.
    TempDir dir;
    for (const ByteOrder order : {ByteOrder::Intel, ByteOrder::Motorola}) {
        const std::string app1 = WithThumbnailEnd(ExifApp1(CameraBlock(order)));
        const std::string bytes = Jpeg({Soi(), App0Jfif(), app1, ImageData(kLarge), Eoi()});
        const size_t head = bytes.find(app1) + app1.size();
        const wxString path = dir.Write("thumb.jpg", bytes);
        wxFFile file(path, "rb");
        FileByteSource source(fileno(file.fp()), static_cast<uint32_t>(bytes.size()));
        ExifRecord record;
        const BytesRead before = BytesReadSoFar();
        EXPECT_EQ(ParseJpegSource(source, record), ParseResult::Ok);
        EXPECT_LE(BytesReadBetween(before, BytesReadSoFar()), std::max<size_t>(head, 4096));
        ExpectSameAsWholeFile(bytes, path);
    }
}

std::vector<wxString> FilesIn(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    return {files.begin(), files.end()};
}

TEST(LoadPaths, EverySamplePhotoGivesTheWholeFileResult)
{
    REQUIRE_SAMPLES();
    int fromHead = 0;
    for (const wxString& path : SampleFiles()) {
        const std::string bytes = ReadFileBytes(path);
        if (PathFor(path) == ReadPath::Part)
            ++fromHead;
        ExpectSameAsWholeFile(bytes, path);
    }
    // The large camera photos are the point of reading the head only.
    EXPECT_GT(fromHead, 0);
}

TEST(LoadPaths, MixedBatchGivesTheWholeFileResult)
{
    // Builder photos in both byte orders, MPO files, photos cut short and
    // hostile files, besides the samples where present.
    TempDir dir;
    int files = 0;
    for (const wxString& path : WriteMixedBatch(dir.Path(), 400, SampleFiles()))
        if (wxFileExists(path)) {
            ++files;
            ExpectSameAsWholeFile(ReadFileBytes(path), path);
        }
    EXPECT_GT(files, 300);
}

TEST(LoadPaths, RegressionInputsGiveTheWholeFileResult)
{
    TempDir dir;
    const wxString folder = VANTRELL_REGRESSION_DIR "/inputs";
    const std::vector<wxString> inputs = FilesIn(folder);
    ASSERT_FALSE(inputs.empty()) << "no regression inputs in " << folder;
    for (const wxString& path : inputs) {
        const std::string input = ReadFileBytes(path);
        // The inputs are small; grown with image data and an end marker they
        // also go through the head and tail reading.
        for (const std::string& bytes : {input, input + ImageData(40000) + Eoi()}) {
            SCOPED_TRACE(path.utf8_string());
            ExpectSameAsWholeFile(bytes, dir.Write("input.jpg", bytes));
        }
    }
}

}  // namespace
