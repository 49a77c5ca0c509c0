// Parsing file images the way a fuzzer would catch a stray read: from a heap
// copy of exactly their size, so AddressSanitizer sees any byte past the end
// (a std::string holds a terminating NUL and often spare capacity behind it).
#pragma once

#include "exif/parser.h"

#include <ostream>
#include <string>

struct ParsedImage
{
    ParseResult result;
    ExifRecord record;
};

ParsedImage ParseExactCopy(const std::string& file);
ParsedImage ParseExactCopy(const unsigned char* data, size_t size);

/// The summary block of a record has its 43 lines whatever state a parse left it in.
bool RendersFullBlock(const ExifRecord& record);

/// Lets GoogleTest show a parse result by its name.
void PrintTo(ParseResult result, std::ostream* out);
