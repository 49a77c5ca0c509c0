/*
 * Copies decoded directory entries into the record, with one switch on the tag for each directory.
 * The setters check the entry's type before they store, so a tag with an unexpected type changes
 * nothing. IFD0 has to be applied before the Exif and GPS directories can be found, because its
 * pointer entries supply their positions. When a tag occurs twice, the later usable entry wins.
 */
#include "exiftags.h"

#include "exif/record.h"

#include <iterator>

namespace {

// Each setter leaves the field as it was when the entry has another type or
// carries no value.

void SetText(const IfdEntry& entry, std::string& field)
{
    // Only the type is tested here, so an ASCII entry with empty bytes sets the field to empty
    // text.
    if (entry.type == EXIF_TYPE_ASCII)
        field = entry.bytes;
}

void SetShort(const IfdEntry& entry, uint16_t& field)
{
    // A SHORT has 16 bits, so the cast from the 32-bit element loses nothing; a LONG is refused
    // rather than cut.
    if (entry.type == EXIF_TYPE_SHORT && !entry.numbers.empty())
        field = static_cast<uint16_t>(entry.numbers[0]);
}

void SetShortOrLong(const IfdEntry& entry, uint32_t& field)
{
    if ((entry.type == EXIF_TYPE_SHORT || entry.type == EXIF_TYPE_LONG) && !entry.numbers.empty())
        field = entry.numbers[0];
}

void SetRational(const IfdEntry& entry, double& field)
{
    // A zero denominator counts as a value: it stores 0.0 instead of leaving the field alone.
    if (entry.type == EXIF_TYPE_RATIONAL && !entry.rationals.empty())
        field = RationalValue(entry.rationals[0]);
}

// Exif defines shutter speed and exposure bias as SRATIONAL; cameras that
// store them unsigned are read too.
void SetSignedRational(const IfdEntry& entry, double& field)
{
    // The type decides how the same 32 bits are read: numerator 0xFFFFFFFF over 3 is -1/3 as
    // SRATIONAL but 1431655765 as RATIONAL. An empty SRATIONAL falls through to SetRational, whose
    // type check rejects it.
    if (entry.type == EXIF_TYPE_SRATIONAL && !entry.rationals.empty())
        field = SignedRationalValue(entry.rationals[0]);
    else
        SetRational(entry, field);
}

void SetFlash(const IfdEntry& entry, ExifRecord& record)
{
    if (entry.type != EXIF_TYPE_SHORT || entry.numbers.empty())
        return;
    // One SHORT packs five values. For example 0x5F (binary 1011111) gives fired 1, return 3, mode
    // 3, no-function 0 and red-eye 1.
    const uint32_t flash = entry.numbers[0];
    record.flashFired = flash & 1;
    record.flashReturn = (flash >> 1) & 3;
    record.flashMode = (flash >> 3) & 3;
    record.flashNoFunction = (flash >> 5) & 1;
    record.flashRedEye = (flash >> 6) & 1;
}

// The entry lists min focal, max focal, F-number at min, F-number at max.
void SetLensSpecification(const IfdEntry& entry, ExifLensInfo& lens)
{
    if (entry.type != EXIF_TYPE_RATIONAL)
        return;
    // The order of the pointers must match the order of the values in the entry, since the loop
    // pairs them by index. A shorter list leaves the remaining fields as they were, and values
    // after the fourth are ignored.
    double* const fields[] = {&lens.minFocalLength, &lens.maxFocalLength, &lens.fNumberMinFocal,
                              &lens.fNumberMaxFocal};
    for (size_t i = 0; i < entry.rationals.size() && i < std::size(fields); ++i)
        *fields[i] = RationalValue(entry.rationals[i]);
}

}  // namespace

void ApplyIfd0Entry(const IfdEntry& entry, ExifRecord& record, SubDirectories& subDirectories)
{
    switch (entry.tag) {
    case 0x0102:
        SetShort(entry, record.bitsPerSample);
        break;
    case 0x010E:
        SetText(entry, record.imageDescription);
        break;
    case 0x010F:
        SetText(entry, record.make);
        break;
    case 0x0110:
        SetText(entry, record.model);
        break;
    case 0x0112:
        SetShort(entry, record.orientation);
        break;
    case 0x011A:
        SetRational(entry, record.xResolution);
        break;
    case 0x011B:
        SetRational(entry, record.yResolution);
        break;
    case 0x0128:
        SetShort(entry, record.resolutionUnit);
        break;
    case 0x0131:
        SetText(entry, record.software);
        break;
    case 0x0132:
        SetText(entry, record.dateTime);
        break;
    case 0x8298:
        SetText(entry, record.copyright);
        break;
    // Directory pointers: the value field of any valid entry, whatever its type.
    case 0x8769:
        // TIFF offsets count from the TIFF header, so kTiffStart turns them into block positions.
        // Without a pointer entry the position stays at kAbsent.
        subDirectories.exif = entry.value + kTiffStart;
        break;
    case 0x8825:
        subDirectories.gps = entry.value + kTiffStart;
        break;
    // Entries that could not be decoded carry the tag EXIF_INVALID and end here, so they leave the
    // record unchanged.
    default:
        break;
    }
}

void ApplyExifIfdEntry(const IfdEntry& entry, ExifRecord& record)
{
    ExifLensInfo& lens = record.lens;
    switch (entry.tag) {
    case 0x829A:
        SetRational(entry, record.exposureTime);
        break;
    case 0x829D:
        SetRational(entry, record.fNumber);
        break;
    case 0x8822:
        SetShort(entry, record.exposureProgram);
        break;
    case 0x8827:
        SetShort(entry, record.isoSpeed);
        break;
    case 0x9003:
        SetText(entry, record.dateTimeOriginal);
        break;
    case 0x9004:
        SetText(entry, record.dateTimeDigitized);
        break;
    case 0x9201:
        // Stored as the APEX number found in the entry, not converted to seconds; exposureTime has
        // its own tag, 0x829A.
        SetSignedRational(entry, record.shutterSpeedValue);
        break;
    case 0x9204:
        SetSignedRational(entry, record.exposureBias);
        break;
    case 0x9206:
        SetRational(entry, record.subjectDistance);
        break;
    case 0x9207:
        SetShort(entry, record.meteringMode);
        break;
    case 0x9209:
        SetFlash(entry, record);
        break;
    case 0x920A:
        SetRational(entry, record.focalLength);
        break;
    case 0x9291:
        SetText(entry, record.subSecTimeOriginal);
        break;
    case 0xA002:
        // Exif allows SHORT or LONG for the pixel dimensions, so SetShort would miss the sizes
        // that are written as LONG.
        SetShortOrLong(entry, record.imageWidth);
        break;
    case 0xA003:
        SetShortOrLong(entry, record.imageHeight);
        break;
    case 0xA20E:
        SetRational(entry, lens.focalPlaneXResolution);
        break;
    case 0xA20F:
        SetRational(entry, lens.focalPlaneYResolution);
        break;
    case 0xA210:
        SetShort(entry, lens.focalPlaneResolutionUnit);
        break;
    case 0xA405:
        SetShort(entry, record.focalLength35mm);
        break;
    case 0xA432:
        SetLensSpecification(entry, lens);
        break;
    case 0xA433:
        SetText(entry, lens.lensMake);
        break;
    case 0xA434:
        SetText(entry, lens.lensModel);
        break;
    default:
        break;
    }
}
