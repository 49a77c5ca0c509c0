// Photos for tests, built in code: single files as bytes, and sets of photos
// written into a folder (numbered photos, photos of given cameras, and a
// large batch of every kind of input a user can select).
#pragma once

#include "jpegbuilder.h"
#include "tempdir.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>
#include <string>

/// A photo's worth of IFD0, Exif IFD and GPS entries, every decoded tag once.
TiffBlock CameraBlock(ByteOrder order);

/// Exif entries with the camera make alone: the least a photo names.
TiffBlock MakeOnly(const std::string& make);

/// A small JPEG whose Exif block names this camera.
std::string PhotoOf(const std::string& make, const std::string& model = "Model X");
/// A JPEG without any Exif block (the loader refuses it).
std::string PhotoWithoutExif();

/// Writes 0.jpg, 1.jpg, ... into the folder, one per make, and returns their
/// paths in that order; an empty make stands for a photo without Exif.
wxArrayString WritePhotos(const TempDir& folder, std::initializer_list<const char*> makes);
/// Writes `count` photos 000.jpg, 001.jpg, ... whose makes are "Make 0",
/// "Make 1", ..., and returns their paths in that order.
wxArrayString NumberedPhotos(const TempDir& folder, int count);

/// Writes `count` inputs into `folder` and returns their paths in run order.
/// Kinds take turns: Intel and Motorola photos, two-image MPO files, JPEGs
/// without Exif, photos cut short, hostile files (empty, all 0xFF, random
/// bytes, APP1 length 15), copies of the `samples` (builder photos when there
/// are none), folders named like a JPEG and paths of files that do not exist.
wxArrayString WriteMixedBatch(const wxString& folder, int count, const wxArrayString& samples);
