#include "exififd.h"

#include <optional>

namespace {

constexpr uint64_t kEntrySize = 12;
constexpr uint64_t kValueFieldSize = 4;

constexpr uint16_t kShutterSpeedValue = 0x9201;
constexpr uint16_t kExposureBiasValue = 0x9204;

/// Bytes per value; 0 for the recognised types that load no values, nothing
/// for unsupported types.
std::optional<uint64_t> ElementSize(uint16_t tag, uint16_t type)
{
    switch (type) {
    case EXIF_TYPE_BYTE:
    case EXIF_TYPE_ASCII:
        return 1;
    case EXIF_TYPE_SHORT:
        return 2;
    case EXIF_TYPE_LONG:
        return 4;
    case EXIF_TYPE_RATIONAL:
        return 8;
    // Only the two signed tags the record takes load their values; any other
    // SRATIONAL entry stays valid without values, so that a directory pointer
    // stored with that type is followed whatever its count.
    case EXIF_TYPE_SRATIONAL:
        return tag == kShutterSpeedValue || tag == kExposureBiasValue ? 8 : 0;
    case EXIF_TYPE_UNDEFINED:
    case EXIF_TYPE_SLONG:
        return 0;
    default:
        return std::nullopt;
    }
}

void LoadValues(const ExifBlock& block, uint64_t start, IfdEntry& entry)
{
    const unsigned char* data = block.Bytes(start);
    switch (entry.type) {
    case EXIF_TYPE_ASCII:
        entry.bytes = AsciiText(data, entry.count);
        break;
    case EXIF_TYPE_BYTE:
        entry.bytes.assign(reinterpret_cast<const char*>(data), entry.count);
        break;
    case EXIF_TYPE_SHORT:
        for (uint32_t i = 0; i < entry.count; ++i)
            entry.numbers.push_back(ReadU16(data + 2 * i, block.intel));
        break;
    case EXIF_TYPE_LONG:
        for (uint32_t i = 0; i < entry.count; ++i)
            entry.numbers.push_back(ReadU32(data + 4 * i, block.intel));
        break;
    default:  // RATIONAL, SRATIONAL
        for (uint32_t i = 0; i < entry.count; ++i)
            entry.rationals.push_back(ReadRational(data + 8 * i, block.intel));
        break;
    }
}

}  // namespace

IfdEntry ReadIfdEntry(const ExifBlock& block, uint64_t pos)
{
    IfdEntry entry;
    if (!block.Contains(pos, kEntrySize))
        return entry;
    entry.tag = block.U16(pos);
    entry.type = block.U16(pos + 2);
    entry.count = block.U32(pos + 4);
    entry.value = block.U32(pos + 8);

    const std::optional<uint64_t> elementSize = ElementSize(entry.tag, entry.type);
    if (!elementSize) {
        entry.tag = EXIF_INVALID;
        entry.type = EXIF_INVALID;
        return entry;
    }
    if (*elementSize == 0)
        return entry;

    // At most (2^32 - 1) * 8: no overflow in 64 bits, and nothing is
    // allocated before the data is known to lie inside the block.
    const uint64_t dataSize = entry.count * *elementSize;
    uint64_t start = pos + 8;
    if (dataSize > kValueFieldSize) {
        start = entry.value + kTiffStart;
        if (!block.Contains(start, dataSize)) {
            entry.tag = EXIF_INVALID;
            return entry;
        }
    }
    LoadValues(block, start, entry);
    return entry;
}

std::string AsciiText(const unsigned char* data, uint32_t count)
{
    std::string text(reinterpret_cast<const char*>(data), count);
    // One terminating NUL is not part of the text; padding NULs are.
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

ExifRational ReadRational(const unsigned char* bytes, bool intel)
{
    return {ReadU32(bytes, intel), ReadU32(bytes + 4, intel)};
}

double RationalValue(ExifRational rational)
{
    if (rational.denominator == 0)
        return 0.0;
    return static_cast<double>(rational.numerator) / rational.denominator;
}

double SignedRationalValue(ExifRational rational)
{
    const auto numerator = static_cast<int32_t>(rational.numerator);
    const auto denominator = static_cast<int32_t>(rational.denominator);
    if (denominator == 0)
        return 0.0;
    return static_cast<double>(numerator) / denominator;
}
