// The whole instrument through the bulk dump, with real content servers behind it: the 2,609
// requests of the all-bulk list answered from a store filled with contents of its own, and the
// 2,609 answers received into a second store up to the store command. Reports time and heap
// allocations per whole instrument, and that time as a share of the time the same bytes take on
// a MIDI wire (31,250 baud, 10 bits a byte; goal: below 0.1 %).
#include "bda/jobs/JobBulkBDA.h"
#include "bda/tests/support/InstrumentWorld.h"
#include "bench/WireShare.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace BDA_vst_rack_qx;
using bda_test::InstrumentWorld;

// Answers every request of the list from world; true when each gave one message.
bool dumpAll(InstrumentWorld& world) {
    world.bridge->kept.clear();
    for (JobAllBulkBDA::Request request : world.bda->getAllBulkJob()->getRequests()) {
        request[2] = 0x20;
        if (world.receive({request.begin(), request.end()}) != BulkMsgType_BulkRequest) {
            return false;
        }
    }
    return world.bridge->kept.size() == world.bda->getAllBulkJob()->getRequests().size();
}

void BM_WholeInstrumentDumped(benchmark::State& state) {
    InstrumentWorld from;
    from.fillContents(3);
    dumpAll(from);
    krqx::bench::measureAgainstWire(state, krqx::bench::bytesOf(from.bridge->kept),
                                    "allocs_per_instrument", [&] { return dumpAll(from); });
}

void BM_WholeInstrumentReceived(benchmark::State& state) {
    InstrumentWorld from;
    from.fillContents(3);
    dumpAll(from);
    const std::vector<InstrumentWorld::Message> sent = from.bridge->kept;
    InstrumentWorld to;
    krqx::bench::measureAgainstWire(state, krqx::bench::bytesOf(sent), "allocs_per_instrument",
                                    [&] {
                                        for (const InstrumentWorld::Message& message : sent) {
                                            if (to.receive(message) != BulkMsgType_BulkDump) {
                                                return false;
                                            }
                                        }
                                        return to.bda->getCurrentTemporaryModel() == nullptr;
                                    });
}

BENCHMARK(BM_WholeInstrumentDumped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeInstrumentReceived)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
