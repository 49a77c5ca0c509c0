// The EXIF record of one image: a plain value with a default for every field.
// Each field is listed once, in the lists below; the members, their defaults
// and the walk over all fields (ForEachExifField) are made from those lists.
#pragma once

#include <cstdint>
#include <string>

// FIELD(type, name, default) for each field, in declaration order.

/// GPS values of the GPS IFD. Whether the position and altitude were decoded
/// is kept apart: a stored 0 is a value, unlike a missing entry, though the
/// summary shows both as 0.
#define EXIF_GPS_FIELDS(FIELD)                                                                     \
    FIELD(double, latitude, 0.0)  /* decimal degrees, negative south */                            \
    FIELD(double, longitude, 0.0) /* decimal degrees, negative west */                             \
    FIELD(double, altitude, 0.0)  /* metres, negative below sea level */                           \
    FIELD(uint8_t, altitudeRef, 0)                                                                 \
    FIELD(double, dop, 0.0)                                                                        \
    FIELD(std::string, dateStamp, )                                                                \
    FIELD(double, timeHour, 0.0)                                                                   \
    FIELD(double, timeMinute, 0.0)                                                                 \
    FIELD(double, timeSecond, 0.0)                                                                 \
    FIELD(double, latDegrees, 0.0)                                                                 \
    FIELD(double, latMinutes, 0.0)                                                                 \
    FIELD(double, latSeconds, 0.0)                                                                 \
    FIELD(char, latRef, '?') /* as stored; '?' when absent or NUL */                               \
    FIELD(double, lonDegrees, 0.0)                                                                 \
    FIELD(double, lonMinutes, 0.0)                                                                 \
    FIELD(double, lonSeconds, 0.0)                                                                 \
    FIELD(char, lonRef, '?') /* as stored; '?' when absent or NUL */                               \
    FIELD(bool, latitudeRead, false)                                                               \
    FIELD(bool, longitudeRead, false)                                                              \
    FIELD(bool, altitudeRead, false)

/// Lens specification, focal plane resolution, lens make and model.
#define EXIF_LENS_FIELDS(FIELD)                                                                    \
    FIELD(double, fNumberMinFocal, 0.0)                                                            \
    FIELD(double, fNumberMaxFocal, 0.0)                                                            \
    FIELD(double, minFocalLength, 0.0)                                                             \
    FIELD(double, maxFocalLength, 0.0)                                                             \
    FIELD(double, focalPlaneXResolution, 0.0)                                                      \
    FIELD(double, focalPlaneYResolution, 0.0)                                                      \
    FIELD(uint16_t, focalPlaneResolutionUnit, 0)                                                   \
    FIELD(std::string, lensMake, )                                                                 \
    FIELD(std::string, lensModel, )

/// The fields of IFD0 and the Exif IFD, and the file's name.
#define EXIF_RECORD_FIELDS(FIELD)                                                                  \
    FIELD(bool, intelByteOrder, false)                                                             \
    FIELD(std::string, imageDescription, )                                                         \
    FIELD(std::string, make, )                                                                     \
    FIELD(std::string, model, )                                                                    \
    FIELD(uint16_t, orientation, 0)                                                                \
    FIELD(uint16_t, bitsPerSample, 0)                                                              \
    FIELD(std::string, software, )                                                                 \
    FIELD(std::string, dateTime, )                                                                 \
    FIELD(std::string, dateTimeOriginal, )                                                         \
    FIELD(std::string, dateTimeDigitized, )                                                        \
    FIELD(std::string, subSecTimeOriginal, )                                                       \
    FIELD(std::string, copyright, )                                                                \
    FIELD(double, exposureTime, 0.0)                                                               \
    FIELD(double, fNumber, 0.0)                                                                    \
    FIELD(uint16_t, exposureProgram, 0)                                                            \
    FIELD(uint16_t, isoSpeed, 0)                                                                   \
    FIELD(double, shutterSpeedValue, 0.0)                                                          \
    FIELD(double, exposureBias, 0.0)                                                               \
    FIELD(double, subjectDistance, 0.0)                                                            \
    FIELD(double, focalLength, 0.0)                                                                \
    FIELD(uint16_t, focalLength35mm, 0)                                                            \
    FIELD(uint8_t, flashFired, 0)                                                                  \
    FIELD(uint16_t, flashReturn, 0)                                                                \
    FIELD(uint16_t, flashMode, 0)                                                                  \
    FIELD(uint16_t, meteringMode, 0)                                                               \
    FIELD(uint32_t, imageWidth, 0)                                                                 \
    FIELD(uint32_t, imageHeight, 0)                                                                \
    FIELD(std::string, fileName, )                                                                 \
    FIELD(double, xResolution, 0.0)                                                                \
    FIELD(double, yResolution, 0.0)                                                                \
    FIELD(uint16_t, resolutionUnit, 0)                                                             \
    FIELD(uint16_t, flashNoFunction, 0)                                                            \
    FIELD(uint16_t, flashRedEye, 0)

#define EXIF_DECLARE_FIELD(type, name, initial) type name{initial};

struct ExifGpsInfo
{
    EXIF_GPS_FIELDS(EXIF_DECLARE_FIELD)
};

struct ExifLensInfo
{
    EXIF_LENS_FIELDS(EXIF_DECLARE_FIELD)
};

/// Texts are the bytes of the ASCII entries exactly as stored (at most one
/// trailing NUL removed); they may hold NULs. A record made with {} holds
/// every default: empty texts, zeros, '?' for the GPS references.
struct ExifRecord
{
    EXIF_RECORD_FIELDS(EXIF_DECLARE_FIELD)
    ExifGpsInfo gps;
    ExifLensInfo lens;
};

#undef EXIF_DECLARE_FIELD

/// Calls visit(name, value) for every field of the record, in declaration
/// order: the record's own by their names ("make"), then the GPS fields as
/// "gps.<name>" and the lens fields as "lens.<name>".
template <typename Record, typename Visit>
void ForEachExifField(Record& record, Visit&& visit)
{
#define EXIF_VISIT_FIELD(type, name, initial) visit(#name, record.name);
#define EXIF_VISIT_GPS_FIELD(type, name, initial) visit("gps." #name, record.gps.name);
#define EXIF_VISIT_LENS_FIELD(type, name, initial) visit("lens." #name, record.lens.name);
    EXIF_RECORD_FIELDS(EXIF_VISIT_FIELD)
    EXIF_GPS_FIELDS(EXIF_VISIT_GPS_FIELD)
    EXIF_LENS_FIELDS(EXIF_VISIT_LENS_FIELD)
#undef EXIF_VISIT_FIELD
#undef EXIF_VISIT_GPS_FIELD
#undef EXIF_VISIT_LENS_FIELD
}
