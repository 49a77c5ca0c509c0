// Cost of rendering one photo's summary block, the work every output does.
#include "summaryfixtures.h"

#include "exif/record.h"
#include "exif/summary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_RenderSummaryFilledRecord(benchmark::State& state)
{
    ExifRecord record;
    FillEveryField(record);
    wxString text;
    for (auto _ : state) {
        text = SummaryBlock(record);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RenderSummaryFilledRecord);

void BM_RenderSummaryUtf8(benchmark::State& state)
{
    // The form standard output and the text files write.
    ExifRecord record;
    FillEveryField(record);
    std::string utf8;
    for (auto _ : state) {
        utf8 = RenderSummary(record);
        benchmark::DoNotOptimize(utf8);
    }
}
BENCHMARK(BM_RenderSummaryUtf8);

void BM_RenderSummaryNonAsciiText(benchmark::State& state)
{
    // Windows-1252 text takes the slower decoding path.
    ExifRecord record;
    FillEveryField(record);
    record.make = "Caf\xE9";
    record.imageDescription = "Hafen \xE0 l'aube \x96 \xA9 2021";
    record.copyright = "\xA9 Ann \xC9xample";
    wxString text;
    for (auto _ : state) {
        text = SummaryBlock(record);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RenderSummaryNonAsciiText);

}  // namespace

BENCHMARK_MAIN();
