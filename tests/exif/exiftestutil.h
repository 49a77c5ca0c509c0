// Shared pieces of the EXIF engine tests: parsing a built file and comparing
// whole records.
#pragma once

#include "jpegbuilder.h"
#include "wxexiffile.h"

#include <string>
#include <tuple>

struct ParseOutcome
{
    int code;
    wxEXIFFile record;
};

/// Runs ParseJpeg on a file image held in a string.
ParseOutcome ParseFile(const std::string& file);

/// Every field of the record except m_intelByteOrder, for whole-record comparisons.
inline auto RecordFields(const wxEXIFFile& r)
{
    const ExifGpsInfo& g = r.m_gps;
    const ExifLensInfo& l = r.m_lens;
    return std::make_tuple(
        r.m_imageDescription, r.m_make, r.m_model, r.m_orientation, r.m_bitsPerSample,
        r.m_software, r.m_dateTime, r.m_dateTimeOriginal, r.m_dateTimeDigitized,
        r.m_subSecTimeOriginal, r.m_copyright, r.m_exposureTime, r.m_fNumber,
        r.m_exposureProgram, r.m_isoSpeed, r.m_shutterSpeedValue, r.m_exposureBias,
        r.m_subjectDistance, r.m_focalLength, r.m_focalLength35mm, r.m_flashFired,
        r.m_flashReturn, r.m_flashMode, r.m_meteringMode, r.m_imageWidth, r.m_imageHeight,
        r.m_fileName, r.m_xResolution, r.m_yResolution, r.m_resolutionUnit,
        r.m_flashNoFunction, r.m_flashRedEye,
        std::make_tuple(g.latitude, g.longitude, g.altitude, g.altitudeRef, g.dop, g.dateStamp,
                        g.timeHour, g.timeMinute, g.timeSecond, g.latDegrees, g.latMinutes,
                        g.latSeconds, g.latRef, g.lonDegrees, g.lonMinutes, g.lonSeconds, g.lonRef,
                        g.latitudeRead, g.longitudeRead, g.altitudeRead),
        std::make_tuple(l.fNumberMinFocal, l.fNumberMaxFocal, l.minFocalLength, l.maxFocalLength,
                        l.focalPlaneXResolution, l.focalPlaneYResolution,
                        l.focalPlaneResolutionUnit, l.lensMake, l.lensModel));
}

/// A photo's worth of IFD0, Exif IFD and GPS entries, every decoded tag once.
TiffBlock CameraBlock(ByteOrder order);
