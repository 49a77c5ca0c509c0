// Cost of rendering one photo's summary block, the work every output does.
#include "exif/wxexiffile.h"
#include "summaryfixtures.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_FormatSummaryFilledRecord(benchmark::State& state)
{
    wxEXIFFile record;
    FillEveryField(record);
    wxString text;
    for (auto _ : state) {
        record.FormatSummary(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatSummaryFilledRecord);

void BM_FormatSummaryUtf8(benchmark::State& state)
{
    // The form standard output and the text files write.
    wxEXIFFile record;
    FillEveryField(record);
    std::string utf8;
    for (auto _ : state) {
        record.FormatSummary(utf8);
        benchmark::DoNotOptimize(utf8);
    }
}
BENCHMARK(BM_FormatSummaryUtf8);

void BM_FormatSummaryNonAsciiText(benchmark::State& state)
{
    // Windows-1252 text takes the slower decoding path.
    wxEXIFFile record;
    FillEveryField(record);
    record.m_make = "Caf\xE9";
    record.m_imageDescription = "Hafen \xE0 l'aube \x96 \xA9 2021";
    record.m_copyright = "\xA9 Ann \xC9xample";
    wxString text;
    for (auto _ : state) {
        record.FormatSummary(text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatSummaryNonAsciiText);

}  // namespace

BENCHMARK_MAIN();
