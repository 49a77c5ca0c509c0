#include "exiftestutil.h"

ParseOutcome ParseFile(const std::string& file)
{
    ParseOutcome outcome{0, {}};
    outcome.code = outcome.record.ParseJpeg(reinterpret_cast<const unsigned char*>(file.data()),
                                            static_cast<uint32_t>(file.size()));
    return outcome;
}

TiffBlock CameraBlock(ByteOrder order)
{
    TiffBlock tiff(order);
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
