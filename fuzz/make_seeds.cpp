// Writes the seed corpus of the fuzz target into a folder: the test builder's
// fixtures, one file each, and the sample photos where present. A sample
// longer than the fuzzer's maximum input keeps its head and gets an
// end-of-image marker, so that its Exif block still parses.
//
//   vantrell_fuzz_seeds FOLDER MAX_LEN
#include <jpegbuilder.h>
#include <photos.h>
#include <samples.h>
#include <tempdir.h>

#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

TiffBlock Ifd0Only(ByteOrder order)
{
    TiffBlock tiff(order);
    tiff.ifd0 = {Ascii(0x010F, "Nikon"), Ascii(0x0110, "E995"), Short(0x0112, {1})};
    return tiff;
}

std::vector<std::pair<std::string, std::string>> Seeds()
{
    const std::string intel = ExifJpeg(CameraBlock(ByteOrder::Intel));
    const std::string motorola = ExifJpeg(CameraBlock(ByteOrder::Motorola));
    return {
        {"camera-intel.jpg", intel},
        {"camera-motorola.jpg", motorola},
        {"two-images.mpo", intel + motorola},
        {"ifd0-only.jpg", ExifJpeg(Ifd0Only(ByteOrder::Motorola))},
        {"jfif-xmp-exif.jpg", Jpeg({Soi(), App0Jfif(), XmpApp1("<x:xmpmeta/>"),
                                    ExifApp1(CameraBlock(ByteOrder::Intel)), Scan(), Eoi()})},
        {"no-exif.jpg", Jpeg({Soi(), App0Jfif(), Scan(), Eoi()})},
        {"trailer-after-eoi.jpg", intel + std::string(64, '\0')},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    const size_t maxLength = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 0;
    if (!initializer.IsOk() || maxLength < 2) {
        std::fprintf(stderr, "usage: %s FOLDER MAX_LEN\n", argv[0]);
        return 2;
    }
    std::vector<std::pair<std::string, std::string>> seeds = Seeds();
    const wxArrayString samples = SampleFiles();
    if (samples.empty())
        std::printf(
            "fuzz: no sample photos (../shared/samples beside the project); starting from the regression inputs and the builder's fixtures only\n");
    for (size_t i = 0; i < samples.size(); ++i) {
        std::string bytes = ReadFileBytes(samples[i]);
        if (bytes.size() > maxLength)
            bytes = bytes.substr(0, maxLength - 2) + Eoi();
        seeds.emplace_back("sample-" + std::to_string(i + 1), bytes);
    }
    const wxString folder = wxString::FromUTF8(argv[1]);
    for (const auto& [name, bytes] : seeds) {
        if (!WriteFileBytes(folder + "/" + name, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
