/*
 * Puts a wxEXIFFile into its empty state. The constructor and Clear share one list of resets, so a
 * new object and a cleared one hold the same values in these fields.
 */
#include "exif/wxexiffile.h"

wxEXIFFile::wxEXIFFile()
{
    Clear();
}

void wxEXIFFile::Clear()
{
    m_intelByteOrder = false;
    m_imageDescription.clear();
    m_make.clear();
    m_model.clear();
    m_orientation = 0;
    m_bitsPerSample = 0;
    m_software.clear();
    m_dateTime.clear();
    m_dateTimeOriginal.clear();
    m_dateTimeDigitized.clear();
    m_subSecTimeOriginal.clear();
    m_copyright.clear();
    m_exposureTime = 0.0;
    m_fNumber = 0.0;
    m_exposureProgram = 0;
    m_isoSpeed = 0;
    m_shutterSpeedValue = 0.0;
    m_exposureBias = 0.0;
    m_subjectDistance = 0.0;
    m_focalLength = 0.0;
    m_focalLength35mm = 0;
    m_flashFired = 0;
    m_flashReturn = 0;
    m_flashMode = 0;
    m_meteringMode = 0;
    m_imageWidth = 0;
    m_imageHeight = 0;
    m_fileName.clear();
    m_xResolution = 0.0;
    m_yResolution = 0.0;
    m_resolutionUnit = 0;
    m_flashNoFunction = 0;
    m_flashRedEye = 0;
    m_gps = ExifGpsInfo{};
    // These two must follow the reset of m_gps, which replaces the whole struct and would
    // overwrite them.
    m_gps.latRef = '?';
    m_gps.lonRef = '?';
    m_lens = ExifLensInfo{};
}
