// The loader: a photo's path in, its EXIF record out, or messages that say
// why not.
#pragma once

#include "exif/openedphoto.h"

#include <wx/string.h>

struct ExifRecord;

/// Reads and parses the file at path, as given, into a fresh record whose
/// file name is the path's last part. Only a regular file is opened; every
/// failure is logged. True on success. A file opened ahead for path is read
/// instead of opening the name again.
bool LoadExifRecord(const wxString& path, ExifRecord& record, OpenedPhoto opened = {});
