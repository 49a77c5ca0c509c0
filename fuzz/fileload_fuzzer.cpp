// libFuzzer target: any bytes as a file in memory, loaded the way the batch
// run loads a photo, by reading only what the parse needs. The result and
// the record must be exactly those of parsing the whole file image.
#include "recordfields.h"

#include "bytesource.h"
#include "sourceparser.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// The memory file that holds each input in turn.
int g_file = -1;

bool WriteInput(const uint8_t* data, size_t size)
{
    if (ftruncate(g_file, 0) != 0)
        return false;
    size_t done = 0;
    while (done < size) {
        const ssize_t written = pwrite(g_file, data + done, size - done, static_cast<off_t>(done));
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    if (!initializer.IsOk())
        abort();
    wxLog::SetLogLevel(wxLOG_Warning);
    g_file = memfd_create("vantrell-fuzz-photo", MFD_CLOEXEC);
    if (g_file < 0)
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    if (!WriteInput(data, size))
        abort();  // a memory file takes what fits in memory
    const auto length = static_cast<uint32_t>(size);

    ExifRecord whole;
    const ParseResult expected = ParseJpeg(data, length, whole);

    ExifRecord partial;
    FileByteSource file(g_file, length);
    const ParseResult result = ParseJpegSource(file, partial);
    if (file.ReadFailed())
        abort();  // a memory file never fails a read
    if (result != expected || partial.intelByteOrder != whole.intelByteOrder ||
        RecordFields(partial) != RecordFields(whole))
        abort();
    return 0;
}
