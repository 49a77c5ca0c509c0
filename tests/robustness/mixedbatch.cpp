/*
 * Fills a folder with numbered .jpg paths in which eight kinds of input repeat in a fixed order: i
 * % 8 picks the kind and i / 8, the round, varies it. Sample photos are listed and read into
 * memory once, before the loop; the other contents are built as byte strings just before they are
 * written. One random generator is shared by the whole batch, so the bytes of a random file depend
 * on the random files before it.
 */
#include "mixedbatch.h"

#include <jpegbuilder.h>
#include <tempdir.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string Photo(ByteOrder order, int number)
{
    TiffBlock tiff(order);
    tiff.ifd0 = {Ascii(0x010F, "Make " + std::to_string(number)), Ascii(0x0110, "Load"), Short(0x0112, {1})};
    // Adding 1 keeps the denominator between 1 and 4000, never zero: number 4999 gives 1/1000.
    tiff.exif = {Rational(0x829A, {{1, static_cast<uint32_t>(number % 4000 + 1)}}), Short(0x8827, {200})};
    tiff.gps = {Ascii(0x0001, number % 2 ? "N" : "S"), Rational(0x0002, {{52, 1}, {30, 1}, {0, 1}})};
    return ExifJpeg(tiff);
}

std::string Hostile(int number, std::mt19937& random)
{
    switch (number % 4) {
    case 0: return std::string();
    case 1: return std::string(4096, '\xFF');
    case 2: {
        std::string bytes(1 + random() % 8192, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        // Start and end markers enclose 1 to 8192 random bytes, so the file begins like a JPEG and
        // fails only further in.
        return "\xFF\xD8" + bytes + "\xFF\xD9";
    }
    default: {
        TiffBlock tiff;
        tiff.ifd0 = {Ascii(0x010F, "Short APP1")};
        // A segment's length counts its own two bytes, so 15 leaves 13, one fewer than the Exif
        // identifier (6) and TIFF header (8) need.
        return Jpeg({Soi(), ExifApp1(tiff, 15), Scan(), Eoi()});
    }
    }
}

wxArrayString SamplePhotos(const wxString& samplesDir)
{
    wxArrayString photos;
    if (samplesDir.empty() || !wxDirExists(samplesDir))
        return photos;
    wxArrayString files;
    wxDir::GetAllFiles(samplesDir, &files);
    for (const wxString& file : files)
        if (!file.Contains("/reference/") && !file.EndsWith(".md"))
            photos.push_back(file);
    // Directory listing order is not fixed; sorting gives each sample the same turn in every run.
    photos.Sort();
    return photos;
}

}  // namespace

wxArrayString WriteMixedBatch(const wxString& folder, int count, const wxString& samplesDir)
{
    const wxArrayString samples = SamplePhotos(samplesDir);
    std::vector<std::string> sampleBytes;
    for (const wxString& sample : samples)
        sampleBytes.push_back(ReadFileBytes(sample));
    // The fixed seed makes the random files repeat from run to run.
    std::mt19937 random(1982);

    wxArrayString inputs;
    for (int i = 0; i < count; ++i) {
        const wxString path = wxString::Format("%s/%05d.jpg", folder, i);
        const int turn = i / 8;
        switch (i % 8) {
        case 0: WriteFileBytes(path, Photo(ByteOrder::Intel, i)); break;
        case 1: WriteFileBytes(path, Photo(ByteOrder::Motorola, i)); break;
        case 2: WriteFileBytes(path, Photo(ByteOrder::Intel, i) + Photo(ByteOrder::Motorola, i)); break;
        case 3: WriteFileBytes(path, Jpeg({Soi(), App0Jfif(), Scan(), Eoi()})); break;
        case 4: {
            const std::string photo = Photo(ByteOrder::Motorola, i);
            // The cut moves one byte per round: input 4 is empty, input 12 has one byte. The
            // remainder keeps it shorter than the whole photo.
            WriteFileBytes(path, photo.substr(0, turn % photo.size()));
            break;
        }
        // Takes the round, not i: here i % 4 is always 1, which would select the same hostile kind
        // every time.
        case 5: WriteFileBytes(path, Hostile(turn, random)); break;
        case 6:
            WriteFileBytes(path, sampleBytes.empty() ? Photo(ByteOrder::Intel, i)
                                                     : sampleBytes[turn % sampleBytes.size()]);
            break;
        default:
            if (turn % 2 == 0)
                wxFileName::Mkdir(path);
            break;  // otherwise the file is never written: it vanished
        }
        // Added even when nothing was written, so the result has one path per input.
        inputs.push_back(path);
    }
    return inputs;
}
