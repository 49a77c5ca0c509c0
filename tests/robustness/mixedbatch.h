// A large batch of every kind of input a user can select: photos from the
// test builder, the sample photos, and hostile files. Used by the load test
// and by the peak-memory benchmark.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

/// Writes `count` inputs into `folder` and returns their paths in run order.
/// Kinds take turns: Intel and Motorola photos, two-image MPO files, JPEGs
/// without Exif, photos cut short, hostile files (empty, all 0xFF, random
/// bytes, APP1 length 15), copies of the files in `samplesDir` (builder
/// photos when it is empty), folders named like a JPEG and paths of files
/// that do not exist.
wxArrayString WriteMixedBatch(const wxString& folder, int count, const wxString& samplesDir);
