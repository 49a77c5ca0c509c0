/*
 * Describes photos as TIFF blocks of tags and turns them into JPEG bytes. CameraBlock and MakeOnly
 * return the blocks themselves, PhotoOf and PhotoWithoutExif finished bytes, and WritePhotos and
 * NumberedPhotos write such bytes into a folder. WriteMixedBatch cycles through eight kinds of
 * input by index and takes many of its bytes from Photo and Hostile.
 */
#include "photos.h"

#include <wx/filename.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string Photo(ByteOrder order, int number)
{
    TiffBlock tiff(order);
    tiff.ifd0 = {Ascii(0x010F, "Make " + std::to_string(number)), Ascii(0x0110, "Load"),
                 Short(0x0112, {1})};
    // The remainder keeps the denominator between 1 and 4000: number 125 gives 1/126, and number
    // 4000 starts again at 1/1.
    tiff.exif = {Rational(0x829A, {{1, static_cast<uint32_t>(number % 4000 + 1)}}),
                 Short(0x8827, {200})};
    tiff.gps = {Ascii(0x0001, number % 2 ? "N" : "S"),
                Rational(0x0002, {{52, 1}, {30, 1}, {0, 1}})};
    return ExifJpeg(tiff);
}

std::string Hostile(int number, std::mt19937& random)
{
    // Only the third form draws from the shared generator, so its bytes depend on how many such
    // files came before.
    switch (number % 4) {
    case 0:
        return std::string();
    case 1:
        return std::string(4096, '\xFF');
    case 2: {
        std::string bytes(1 + random() % 8192, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return "\xFF\xD8" + bytes + "\xFF\xD9";
    }
    default: {
        TiffBlock tiff;
        tiff.ifd0 = {Ascii(0x010F, "Short APP1")};
        return Jpeg({Soi(), ExifApp1(tiff, 15), Scan(), Eoi()});
    }
    }
}

}  // namespace

TiffBlock CameraBlock(ByteOrder order)
{
    TiffBlock tiff(order);
    // Values that could be swapped differ: the resolutions are 72 and 300, and the three date
    // texts here and in the Exif entries end in seconds 05, 06 and 07.
    tiff.ifd0 = {
        Short(0x0102, {8, 8, 8}),
        Ascii(0x010E, "Harbour at dusk"),
        Ascii(0x010F, "Canon"),
        Ascii(0x0110, "Canon EOS 5D Mark III"),
        Short(0x0112, {6}),
        Rational(0x011A, {{72, 1}}),
        Rational(0x011B, {{300, 1}}),
        Short(0x0128, {2}),
        Ascii(0x0131, "Firmware 1.2.3"),
        Ascii(0x0132, "2023:09:01 17:21:05"),
        Ascii(0x8298, "Tyler"),
    };
    // Several fractions are not in lowest terms, such as 56/10 for 5.6 and 458752/65536 for 7, so
    // the value appears only after a division. The -1/3 needs a signed reading.
    tiff.exif = {
        Rational(0x829A, {{1, 125}}),
        Rational(0x829D, {{56, 10}}),
        Short(0x8822, {2}),
        Short(0x8827, {320}),
        Ascii(0x9003, "2023:09:01 17:21:06"),
        Ascii(0x9004, "2023:09:01 17:21:07"),
        SRational(0x9201, {{458752, 65536}}),
        SRational(0x9204, {{-1, 3}}),
        Rational(0x9206, {{37, 10}}),
        Short(0x9207, {5}),
        Short(0x9209, {0x0019}),
        Rational(0x920A, {{135, 1}}),
        Ascii(0x9291, "64"),
        Long(0xA002, {5760}),
        Short(0xA003, {3840}),
        Rational(0xA20E, {{5760000, 1461}}),
        Rational(0xA20F, {{3840000, 972}}),
        Short(0xA210, {2}),
        Short(0xA405, {135}),
        Rational(0xA432, {{28, 1}, {135, 1}, {35, 10}, {56, 10}}),
        Ascii(0xA433, "Canon"),
        Ascii(0xA434, "EF28-135mm f/3.5-5.6 IS USM"),
    };
    tiff.gps = {
        Ascii(0x0001, "S"),
        Rational(0x0002, {{33, 1}, {51, 1}, {3600, 100}}),
        Ascii(0x0003, "W"),
        Rational(0x0004, {{70, 1}, {39, 1}, {0, 1}}),
        Bytes(0x0005, TIFF_BYTE, std::string(1, '\x01')),
        Rational(0x0006, {{125, 10}}),
        Rational(0x0007, {{17, 1}, {21, 1}, {5, 1}}),
        Rational(0x000B, {{23, 10}}),
        Ascii(0x001D, "2023:09:01"),
    };
    return tiff;
}

TiffBlock MakeOnly(const std::string& make)
{
    TiffBlock tiff;
    tiff.ifd0.push_back(Ascii(0x010F, make));
    return tiff;
}

std::string PhotoOf(const std::string& make, const std::string& model)
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0.push_back(Ascii(0x010F, make));
    tiff.ifd0.push_back(Ascii(0x0110, model));
    tiff.exif.push_back(Rational(0x829D, {{28, 10}}));
    return ExifJpeg(tiff);
}

std::string PhotoWithoutExif()
{
    return Jpeg({Soi(), App0Jfif(), Scan(), Eoi()});
}

wxArrayString WritePhotos(const TempDir& folder, std::initializer_list<const char*> makes)
{
    wxArrayString photos;
    // The name comes from the count before the push, so makes of A, nothing and B give 0.jpg,
    // 1.jpg without Exif, and 2.jpg.
    for (const char* make : makes)
        photos.push_back(folder.Write(wxString::Format("%zu.jpg", photos.size()),
                                      *make ? PhotoOf(make) : PhotoWithoutExif()));
    return photos;
}

wxArrayString NumberedPhotos(const TempDir& folder, int count)
{
    wxArrayString photos;
    for (int i = 0; i < count; ++i)
        photos.push_back(
            folder.Write(wxString::Format("%03d.jpg", i), PhotoOf("Make " + std::to_string(i))));
    return photos;
}

wxArrayString WriteMixedBatch(const wxString& folder, int count, const wxArrayString& samples)
{
    std::vector<std::string> sampleBytes;
    for (const wxString& sample : samples)
        sampleBytes.push_back(ReadFileBytes(sample));
    // A fixed seed repeats the same random files on every run.
    std::mt19937 random(1982);

    wxArrayString inputs;
    for (int i = 0; i < count; ++i) {
        const wxString path = wxString::Format("%s/%05d.jpg", folder, i);
        const int turn = i / 8;
        switch (i % 8) {
        case 0:
            WriteFileBytes(path, Photo(ByteOrder::Intel, i));
            break;
        case 1:
            WriteFileBytes(path, Photo(ByteOrder::Motorola, i));
            break;
        case 2:
            WriteFileBytes(path, Photo(ByteOrder::Intel, i) + Photo(ByteOrder::Motorola, i));
            break;
        case 3:
            WriteFileBytes(path, Jpeg({Soi(), App0Jfif(), Scan(), Eoi()}));
            break;
        case 4: {
            const std::string photo = Photo(ByteOrder::Motorola, i);
            // Turn 0 gives an empty file and turn 10 (input 84) the first ten bytes; the remainder
            // keeps the cut shorter than the whole photo.
            WriteFileBytes(path, photo.substr(0, turn % photo.size()));
            break;
        }
        case 5:
            // The turn goes in, not i: i is 5, 13, 21 and so on here, so i % 4 would be 1 every
            // time and give one form alone.
            WriteFileBytes(path, Hostile(turn, random));
            break;
        case 6:
            WriteFileBytes(path, sampleBytes.empty() ? Photo(ByteOrder::Intel, i)
                                                     : sampleBytes[turn % sampleBytes.size()]);
            break;
        default:
            // Inputs 7 and 23 become folders, 15 and 31 stay missing; the path is returned in both
            // cases.
            if (turn % 2 == 0)
                wxFileName::Mkdir(path);
            break;  // otherwise the file is never written: it vanished
        }
        inputs.push_back(path);
    }
    return inputs;
}
