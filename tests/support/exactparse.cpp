#include "exactparse.h"

#include <algorithm>
#include <memory>

ParsedImage ParseExactCopy(const unsigned char* data, size_t size)
{
    const std::unique_ptr<unsigned char[]> copy(new unsigned char[size]);
    std::copy(data, data + size, copy.get());
    ParsedImage parsed{0, {}};
    parsed.code = parsed.record.ParseJpeg(copy.get(), static_cast<uint32_t>(size));
    return parsed;
}

ParsedImage ParseExactCopy(const std::string& file)
{
    return ParseExactCopy(reinterpret_cast<const unsigned char*>(file.data()), file.size());
}

bool RendersFullBlock(const wxEXIFFile& record)
{
    wxString text;
    return record.FormatSummary(text) && text.Freq('\n') == 43 && text.EndsWith("\n");
}
