// Writes the seed corpus of the fuzz target: the test builder's fixtures, one
// file each, into the folder given as the only argument.
#include "exiftestutil.h"
#include "jpegbuilder.h"

#include <cstdio>
#include <fstream>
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
        {"jfif-xmp-exif.jpg",
         Jpeg({Soi(), App0Jfif(), XmpApp1("<x:xmpmeta/>"), ExifApp1(CameraBlock(ByteOrder::Intel)), Scan(),
               Eoi()})},
        {"no-exif.jpg", Jpeg({Soi(), App0Jfif(), Scan(), Eoi()})},
        {"trailer-after-eoi.jpg", intel + std::string(64, '\0')},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const auto& [name, bytes] : Seeds()) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
