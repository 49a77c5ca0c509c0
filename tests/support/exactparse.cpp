/*
 * Parses a file image from a heap buffer of exactly its size and pairs the result code with the
 * record; the other helpers serve the tests' checks and failure messages.
 */
#include "exactparse.h"

#include "exif/summary.h"

#include <algorithm>
#include <memory>

ParsedImage ParseExactCopy(const unsigned char* data, size_t size)
{
    const std::unique_ptr<unsigned char[]> copy(new unsigned char[size]);
    std::copy(data, data + size, copy.get());
    ParsedImage parsed{ParseResult::Ok, {}};
    parsed.result = ParseJpeg(copy.get(), static_cast<uint32_t>(size), parsed.record);
    return parsed;
}

ParsedImage ParseExactCopy(const std::string& file)
{
    return ParseExactCopy(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

bool RendersFullBlock(const ExifRecord& record)
{
    const wxString text = SummaryText(RenderSummary(record));
    // Counting newlines and asking for one at the end means 43 complete lines with no unfinished
    // one behind them.
    return text.Freq('\n') == 43 && text.EndsWith("\n");
}

void PrintTo(ParseResult result, std::ostream* out)
{
    const char* name = ParseResultName(result);
    if (name)
        *out << name;
    else
        *out << "ParseResult(" << static_cast<int>(result) << ")";
}
