// The directory tables: which tags fill which fields of the record.
#pragma once

#include "exififd.h"

struct ExifRecord;
struct ExifGpsInfo;

/// Block positions of the Exif and GPS directories named by IFD0.
struct SubDirectories
{
    /// Beyond any file a 32-bit offset can reach: no directory there.
    static constexpr uint64_t kAbsent = uint64_t{1} << 40;
    uint64_t exif = kAbsent;
    uint64_t gps = kAbsent;
};

void ApplyIfd0Entry(const IfdEntry& entry, ExifRecord& record, SubDirectories& subDirectories);
void ApplyExifIfdEntry(const IfdEntry& entry, ExifRecord& record);
/// GPS entries are decoded here from the raw 12 bytes at `pos`: their
/// rationals and date are always read at the offset in the value field.
void ApplyGpsEntry(const ExifBlock& block, uint64_t pos, ExifGpsInfo& gps);
