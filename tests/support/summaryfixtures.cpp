/*
 * Supplies filled records and the exact summary texts expected for them. FillEveryField gives a
 * record the values that kFilledSummary shows and calls FillGpsPosition for the position, while
 * kDefaultSummary is the text with nothing filled. SummaryBlock renders a record for comparison
 * with either text, and LineWithLabel picks one line out of such a block. Numbers and texts belong
 * together: changing a value that the summary shows means changing its line in kFilledSummary.
 */
#include "summaryfixtures.h"

#include "exif/record.h"
#include "exif/summary.h"

#include <wx/tokenzr.h>

// Sets the position, the altitude and their read flags, and leaves altitudeRef, dop, date and time
// to the caller.
void FillGpsPosition(ExifGpsInfo& gps)
{
    gps.latDegrees = 33;
    gps.latMinutes = 52;
    gps.latSeconds = 4.8;
    gps.latRef = 'S';
    // South is negative: 52/60 + 33 + 4.8/3600 is 33.868, stored as -33.868. The sign is written
    // here by hand and does not follow from latRef.
    gps.latitude = -(gps.latMinutes / 60 + gps.latDegrees + gps.latSeconds / 3600);
    gps.lonDegrees = 151;
    gps.lonMinutes = 12;
    gps.lonSeconds = 30.6;
    gps.lonRef = 'E';
    // East stays positive: 12/60 + 151 + 30.6/3600 is 0.2 + 151 + 0.0085, or 151.2085.
    gps.longitude = gps.lonMinutes / 60 + gps.lonDegrees + gps.lonSeconds / 3600;
    gps.altitude = 58.5;
    gps.latitudeRead = gps.longitudeRead = gps.altitudeRead = true;
}

void FillEveryField(ExifRecord& record)
{
    record.intelByteOrder = true;
    record.fileName = "IMG_0042.jpg";
    record.make = "Canon";
    record.model = "Canon EOS 5D Mark III";
    record.software = "Firmware Version 1.2.3";
    record.imageDescription = "Harbour at dusk";
    record.orientation = 6;
    record.copyright = "Ann Example";
    record.bitsPerSample = 8;
    record.xResolution = 72;
    // Two thirds has no exact decimal form, so this line shows the rounding: the summary prints
    // 0.667, while the exposure bias of -2/3 below prints as -0.666667.
    record.yResolution = 2.0 / 3.0;
    record.resolutionUnit = 2;
    record.imageWidth = 5760;
    record.imageHeight = 3840;
    record.dateTime = "2021:03:22 18:04:05";
    record.dateTimeOriginal = "2021:03:22 18:04:01";
    record.dateTimeDigitized = "2021:03:22 18:04:02";
    record.subSecTimeOriginal = "42";
    record.exposureTime = 1.0 / 125.0;
    record.fNumber = 2.8;
    record.exposureProgram = 3;
    record.isoSpeed = 400;
    // Equals the base-2 logarithm of 125, so it agrees with the exposure time of 1/125 s.
    // kFilledSummary has no line for it.
    record.shutterSpeedValue = 6.965784;
    record.exposureBias = -2.0 / 3.0;
    record.subjectDistance = 3.75;
    record.focalLength = 50;
    record.focalLength35mm = 80;
    // The summary prints this 1 as a number, but flashReturn 2 as "Return light not detected" and
    // flashMode 3 as "Auto mode". flashNoFunction and flashRedEye have no line in the expected
    // text.
    record.flashFired = 1;
    record.flashReturn = 2;
    record.flashMode = 3;
    record.meteringMode = 5;
    record.flashNoFunction = 0;
    record.flashRedEye = 1;

    ExifGpsInfo& gps = record.gps;
    FillGpsPosition(gps);
    gps.altitudeRef = 0;
    // Small enough for the exponent form: 4.000000e-04 in the expected text.
    gps.dop = 0.0004;
    gps.dateStamp = "2021:03:22";
    // One-digit parts show the padding: 7, 4 and 1 print as 07:04:01 after the date stamp.
    gps.timeHour = 7;
    gps.timeMinute = 4;
    gps.timeSecond = 1;

    ExifLensInfo& lens = record.lens;
    lens.minFocalLength = 24;
    lens.maxFocalLength = 105;
    lens.fNumberMinFocal = 4;
    lens.fNumberMaxFocal = 5.6;
    // The two resolutions print in different forms: 3942.555145 keeps its six decimals, while
    // 12345678 becomes 1.234568e+07, rounded to six decimals before the exponent.
    lens.focalPlaneXResolution = 3942.555145;
    lens.focalPlaneYResolution = 12345678;
    lens.focalPlaneResolutionUnit = 3;
    lens.lensMake = "Canon";
    lens.lensModel = "EF24-105mm f/4L IS USM";
}

// Zero does not look the same on every line: the exposure time prints as 1/0 s, the orientation as
// Undefined, the flash mode as unknown and the returned light as plain 0. Labels are padded to 21
// characters, the length of "Lens min focal length", so that the colons line up.
const char kDefaultSummary[] = "Filename             : \n"
                               "Camera make          : \n"
                               "Camera model         : \n"
                               "Software             : \n"
                               "Image description    : \n"
                               "Image orientation    : Undefined\n"
                               "Image copyright      : \n"
                               "Bits per sample      : 0\n"
                               "XResolution          : 0\n"
                               "YResolution          : 0\n"
                               "Resolution Unit      : Undefined\n"
                               "EXIF Image width     : 0\n"
                               "EXIF Image height    : 0\n"
                               "Image date/time      : \n"
                               "Original date/time   : \n"
                               "Digitize date/time   : \n"
                               "Subsecond time       : \n"
                               "Exposure time        : 1/0 s\n"
                               "F-stop               : f/0.0\n"
                               "Exposure program     : Not defined\n"
                               "ISO speed            : 0\n"
                               "Subject distance     : 0 m\n"
                               "Exposure bias        : 0 EV\n"
                               "Flash used?          : 0\n"
                               "Flash returned light : 0\n"
                               "Flash mode           : unknown\n"
                               "Metering mode        : unknown\n"
                               "Lens focal length    : 0 mm\n"
                               "35mm focal length    : 0 mm\n"
                               "GPS Latitude         : 0 deg (0 deg, 0 min, 0 sec ?)\n"
                               "GPS Longitude        : 0 deg (0 deg, 0 min, 0 sec ?)\n"
                               "GPS Altitude         : 0 m\n"
                               "GPS Precision (DOP)  : 0\n"
                               "GPS date/time (UTC)  : \n"
                               "Lens min focal length: 0 mm\n"
                               "Lens max focal length: 0 mm\n"
                               "Lens f-stop min      : f/0.0\n"
                               "Lens f-stop max      : f/0.0\n"
                               "Lens make            : \n"
                               "Lens model           : \n"
                               "Focal plane XRes     : 0\n"
                               "Focal plane YRes     : 0\n"
                               "Focal plane ResUnit  : Undefined\n";

// Coded values appear as words here: orientation 6 as Right top, exposure program 3 as Aperture
// Priority, metering mode 5 as Multi-Segment, and units 2 and 3 as inch and cm.
const char kFilledSummary[] = "Filename             : IMG_0042.jpg\n"
                              "Camera make          : Canon\n"
                              "Camera model         : Canon EOS 5D Mark III\n"
                              "Software             : Firmware Version 1.2.3\n"
                              "Image description    : Harbour at dusk\n"
                              "Image orientation    : Right top\n"
                              "Image copyright      : Ann Example\n"
                              "Bits per sample      : 8\n"
                              "XResolution          : 72\n"
                              "YResolution          : 0.667\n"
                              "Resolution Unit      : inch\n"
                              "EXIF Image width     : 5760\n"
                              "EXIF Image height    : 3840\n"
                              "Image date/time      : 2021:03:22 18:04:05\n"
                              "Original date/time   : 2021:03:22 18:04:01\n"
                              "Digitize date/time   : 2021:03:22 18:04:02\n"
                              "Subsecond time       : 42\n"
                              "Exposure time        : 1/125 s\n"
                              "F-stop               : f/2.8\n"
                              "Exposure program     : Aperture Priority\n"
                              "ISO speed            : 400\n"
                              "Subject distance     : 3.75 m\n"
                              "Exposure bias        : -0.666667 EV\n"
                              "Flash used?          : 1\n"
                              "Flash returned light : Return light not detected\n"
                              "Flash mode           : Auto mode\n"
                              "Metering mode        : Multi-Segment\n"
                              "Lens focal length    : 50 mm\n"
                              "35mm focal length    : 80 mm\n"
                              "GPS Latitude         : -33.868 deg (33 deg, 52 min, 4.8 sec S)\n"
                              "GPS Longitude        : 151.2085 deg (151 deg, 12 min, 30.6 sec E)\n"
                              "GPS Altitude         : 58.5 m\n"
                              "GPS Precision (DOP)  : 4.000000e-04\n"
                              "GPS date/time (UTC)  : 2021:03:22 07:04:01\n"
                              "Lens min focal length: 24 mm\n"
                              "Lens max focal length: 105 mm\n"
                              "Lens f-stop min      : f/4.0\n"
                              "Lens f-stop max      : f/5.6\n"
                              "Lens make            : Canon\n"
                              "Lens model           : EF24-105mm f/4L IS USM\n"
                              "Focal plane XRes     : 3942.555145\n"
                              "Focal plane YRes     : 1.234568e+07\n"
                              "Focal plane ResUnit  : cm\n";

wxString SummaryBlock(const ExifRecord& record)
{
    return SummaryText(RenderSummary(record));
}

wxString LineWithLabel(const wxString& block, const wxString& label)
{
    // The '\0' switches off wxSplit's escape character: by default a backslash before a line break
    // would keep two lines joined. The first match wins, so the label GPS gives the latitude line.
    for (const wxString& line : wxSplit(block, '\n', '\0'))
        if (line.StartsWith(label))
            return line;
    return "(no line " + label + ")";
}

// GoogleTest finds this overload through the argument's type and uses it to show a wxString in
// failure messages as quoted UTF-8.
void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}
