// Writes the load test's mixed batch into a folder, for the peak-memory
// benchmark (bench/peak_memory.sh): make_mixed_batch FOLDER COUNT [SAMPLES]
// prints the inputs' paths, one a line, in run order.
#include <photos.h>
#include <samples.h>

#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk() || argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT [SAMPLES]\n", argv[0]);
        return 2;
    }
    const wxArrayString inputs =
        WriteMixedBatch(argv[1], std::atoi(argv[2]), SampleFiles(argc == 4 ? argv[3] : ""));
    for (const wxString& input : inputs)
        std::printf("%s\n", static_cast<const char*>(input.utf8_str()));
    return 0;
}
