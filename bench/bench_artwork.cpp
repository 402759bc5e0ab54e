// Drawing and writing the editor's whole image set, as the build does it: every row of the
// table painted, encoded and written into one resource folder per owner. The goal is well under
// ten seconds for the whole set, so that the build stays quick.
#include "tools/artwork/ArtworkTable.h"
#include "tools/artwork/ArtworkWriter.h"
#include "tools/artwork/Painters.h"
#include "utilities/fonts/ProductFonts.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_GenerateWholeSet(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        // A fresh folder each time, so that every file is written as on a clean build.
        QTemporaryDir out(dir.path() + "/run-XXXXXX");
        QString error;
        if (!Artwork::writeArtwork(out.path(), out.path(), &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.counters["images"] = static_cast<double>(Artwork::imageTable().size());
}
BENCHMARK(BM_GenerateWholeSet)->Unit(benchmark::kMillisecond);

// Painting alone, without encoding or files: where the time goes.
void BM_PaintWholeSet(benchmark::State& state) {
    for (auto _ : state) {
        for (const Artwork::ImageSpec& spec : Artwork::imageTable()) {
            benchmark::DoNotOptimize(Artwork::paintImage(spec));
        }
    }
}
BENCHMARK(BM_PaintWholeSet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!ProductFonts::registerProductFonts()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
