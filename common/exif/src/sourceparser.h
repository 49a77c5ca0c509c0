// The parser over a byte source, which reads a file on demand.
#pragma once

#include "exif/parser.h"

class ByteSource;
class ImageEnd;

/// ParseJpeg on a file image read on demand; when the source's reads
/// failed, the result says nothing about the file.
ParseResult ParseJpegSource(ByteSource& source, ExifRecord& record);

/// Parses an Exif block of `length` bytes from `start` in the source:
/// identifier, TIFF header, IFD0, Exif IFD, GPS IFD.
ParseResult ParseExifBlock(ByteSource& source, uint64_t start, uint32_t length, ExifRecord& record);

/// The same for a block that runs from `start` to the end of the image.
ParseResult ParseExifBlock(ByteSource& source, uint64_t start, ImageEnd& end, ExifRecord& record);
