// A parsed record's fields by name, for table rows, expectation files and
// whole-record comparisons.
#pragma once

#include "exif/record.h"

#include <string>
#include <utility>
#include <vector>

/// Fields of a record as (name, text) pairs: texts as stored, numbers in the
/// shortest form that reads back as the same value, a GPS reference as its
/// character. Names are the members' ("make", "exposureTime",
/// "gps.dateStamp", "lens.lensModel").
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

/// Every field except the byte order, for whole-record comparisons.
FieldTexts RecordFields(const ExifRecord& record);

/// The fields named in `expected`, in its order, read from the record; a name
/// the record does not have reads "(no such field)". Compare the result with
/// `expected` itself.
FieldTexts FieldsNamedIn(const ExifRecord& record, const FieldTexts& expected);

/// A number as a record field's text shows it.
std::string NumberText(double value);
