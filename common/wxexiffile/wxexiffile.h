// The EXIF record of one image, with the operations that fill it from a JPEG
// file, render it as the summary text and save that text.
#pragma once

#include "files/atomicoutputfile.h"
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

class ByteSource;
class wxFFileInputStream;

/// Parse result codes of ParseJpeg and ParseExif.
enum
{
    EXIF_OK = 0,
    EXIF_ERR_NO_JPEG = 1982,     ///< no JPEG start marker, or no end marker
    EXIF_ERR_NO_EXIF = 1983,     ///< no APP1 Exif segment
    EXIF_ERR_BYTE_ORDER = 1984,  ///< TIFF byte order neither "II" nor "MM"
    EXIF_ERR_CORRUPT = 1985      ///< Exif header found, but the data is inconsistent
};

/// GPS values of the GPS IFD.
struct ExifGpsInfo
{
    double latitude;   ///< decimal degrees, negative south
    double longitude;  ///< decimal degrees, negative west
    double altitude;   ///< metres, negative below sea level
    uint8_t altitudeRef;
    double dop;
    std::string dateStamp;
    double timeHour;
    double timeMinute;
    double timeSecond;
    double latDegrees;
    double latMinutes;
    double latSeconds;
    char latRef;  ///< as stored; '?' when absent or NUL
    double lonDegrees;
    double lonMinutes;
    double lonSeconds;
    char lonRef;  ///< as stored; '?' when absent or NUL
    // Whether the values were decoded: a stored 0 is a value, unlike a
    // missing entry, though the summary shows both as 0.
    bool latitudeRead;
    bool longitudeRead;
    bool altitudeRead;
};

/// Lens specification, focal plane resolution, lens make and model.
struct ExifLensInfo
{
    double fNumberMinFocal;
    double fNumberMaxFocal;
    double minFocalLength;
    double maxFocalLength;
    double focalPlaneXResolution;
    double focalPlaneYResolution;
    uint16_t focalPlaneResolutionUnit;
    std::string lensMake;
    std::string lensModel;
};

/// The EXIF record of one image. Texts are the bytes of the ASCII entries
/// exactly as stored (at most one trailing NUL removed); they may hold NULs.
class wxEXIFFile
{
public:
    wxEXIFFile();

    /// Restores every default: empty texts, zeros, '?' for the GPS references.
    void Clear();

    /// Locates the Exif block in a whole JPEG file image and parses it.
    int ParseJpeg(const unsigned char* data, uint32_t size);
    /// The same on a file image read on demand; when the source's reads
    /// failed, the result says nothing about the file.
    int ParseJpeg(ByteSource& source);
    /// Parses an Exif block: identifier, TIFF header, IFD0, Exif IFD, GPS IFD.
    int ParseExif(const unsigned char* block, uint32_t length);

    /// Reads and parses the file at path, as given; every failure is logged.
    /// True on success.
    bool Load(const wxString& path);
    /// Reads an opened stream and parses it; false on any failure.
    bool LoadFromFile(wxFFileInputStream& stream);
    /// Logs the message of a non-zero parse result code.
    static void ExifParseErrorMessage(int code);

    /// Renders the 43-line summary block into text (previous content discarded).
    bool FormatSummary(wxString& text) const;
    /// The same block as UTF-8 bytes, for outputs that write bytes.
    bool FormatSummary(std::string& utf8) const;
    /// Appends the summary block and one empty line to an open file.
    bool WriteSummary(wxFFile& file) const;
    /// Creates the per-image text file: byte order mark, summary, empty line.
    /// Only an absent name or a regular file is written, and the file appears
    /// under its name only when complete (see AtomicOutputFile).
    bool SaveToFile(wxFileName fileName) const;

    // The same for a block rendered before (in another thread, say).
    /// The UTF-8 block as FormatSummary(wxString&) gives it.
    static wxString SummaryText(const std::string& utf8);
    static bool WriteSummaryText(wxFFile& file, const std::string& utf8);
    /// Asked when a new name was taken meanwhile: true with fileName set to
    /// another name to try, false to give up.
    using NameTakenHandler = std::function<bool(wxFileName& fileName)>;
    /// An existing file is replaced only when existing allows; the file gets
    /// the modification time, if one is given, before its name; fileName
    /// ends as the name it was saved under.
    static bool
    SaveSummaryText(const std::string& utf8, wxFileName& fileName,
                    AtomicOutputFile::Existing existing = AtomicOutputFile::Existing::Replace,
                    const std::optional<timespec>& modified = std::nullopt,
                    const NameTakenHandler& nameTaken = nullptr);

    bool m_intelByteOrder;
    std::string m_imageDescription;
    std::string m_make;
    std::string m_model;
    uint16_t m_orientation;
    uint16_t m_bitsPerSample;
    std::string m_software;
    std::string m_dateTime;
    std::string m_dateTimeOriginal;
    std::string m_dateTimeDigitized;
    std::string m_subSecTimeOriginal;
    std::string m_copyright;
    double m_exposureTime;
    double m_fNumber;
    uint16_t m_exposureProgram;
    uint16_t m_isoSpeed;
    double m_shutterSpeedValue;
    double m_exposureBias;
    double m_subjectDistance;
    double m_focalLength;
    uint16_t m_focalLength35mm;
    uint8_t m_flashFired;
    uint16_t m_flashReturn;
    uint16_t m_flashMode;
    uint16_t m_meteringMode;
    uint32_t m_imageWidth;
    uint32_t m_imageHeight;
    std::string m_fileName;
    double m_xResolution;
    double m_yResolution;
    uint16_t m_resolutionUnit;
    uint16_t m_flashNoFunction;
    uint16_t m_flashRedEye;
    ExifGpsInfo m_gps;
    ExifLensInfo m_lens;

private:
    /// Parses the APP1 segment at app1 of an image ending at end.
    int ParseExifSegment(ByteSource& source, uint32_t end, uint64_t app1);
    /// Parses the Exif block of `length` bytes from `start` in the source.
    int ParseExifBlock(ByteSource& source, uint64_t start, uint32_t length);
};
