// Parse and render one sample photo from memory, per sample: the work
// every output does per image, without the file system.
#include "wxexiffile.h"

#include <benchmark/benchmark.h>

#include <wx/dir.h>
#include <wx/init.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FileBytes(const wxString& path)
{
    std::ifstream file(path.fn_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ParseAndRender(benchmark::State& state, const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    wxString text;
    for (auto _ : state) {
        wxEXIFFile exif;
        if (exif.ParseJpeg(data, static_cast<uint32_t>(bytes.size())) == EXIF_OK)
            exif.FormatSummary(text);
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
    const wxString samples = argc > 1 ? wxString(argv[1]) : wxString(VANTRELL_SAMPLES_DIR);
    wxArrayString files;
    if (wxDirExists(samples))
        wxDir::GetAllFiles(samples, &files);
    files.Sort();
    for (const wxString& file : files) {
        const wxString ext = file.AfterLast('.').Lower();
        if (file.Contains("/reference/") || (ext != "jpg" && ext != "jpeg" && ext != "mpo"))
            continue;
        const wxString name = file.Mid(samples.length() + 1);
        benchmark::RegisterBenchmark(name.utf8_string().c_str(), ParseAndRender, FileBytes(file));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
