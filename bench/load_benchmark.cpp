// Parse and render one sample photo from memory, per sample: the work
// every output does per image, without the file system.
#include "exif/parser.h"
#include "exif/record.h"
#include "exif/summary.h"

#include <samples.h>
#include <tempdir.h>

#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <string>

namespace {

void ParseAndRender(benchmark::State& state, const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    wxString text;
    for (auto _ : state) {
        ExifRecord exif;
        if (ParseJpeg(data, static_cast<uint32_t>(bytes.size()), exif) == ParseResult::Ok)
            text = SummaryText(RenderSummary(exif));
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    const wxString samples = argc > 1 ? wxString(argv[1]) : SamplesDir();
    for (const wxString& file : SampleFiles(samples)) {
        // The photos a user would pick with the program's file filter.
        const wxString ext = file.AfterLast('.').Lower();
        if (ext != "jpg" && ext != "jpeg" && ext != "mpo")
            continue;
        const wxString name = file.Mid(samples.length() + 1);
        benchmark::RegisterBenchmark(name.utf8_string().c_str(), ParseAndRender,
                                     ReadFileBytes(file));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
