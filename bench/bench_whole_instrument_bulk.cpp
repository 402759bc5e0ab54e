// The whole instrument through the bulk dump, with real content servers behind it: the 2,609
// requests of the all-bulk list answered from a store filled with contents of its own, and the
// 2,609 answers received into a second store up to the store command; for the store of the
// round trip's tests and for one with every user bank and multi slot in use. Reports time and
// heap allocations per whole instrument, and that time as a share of the time the same bytes
// take on a MIDI wire (31,250 baud, 10 bits a byte; goal: below 0.1 %).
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

// The store of the round trip's tests (a few contents of each kind), or one with every user bank
// and multi slot in use (full).
void fill(InstrumentWorld& world, bool full) {
    world.fillContents(3);
    if (full) {
        world.fillEveryBank(3);
    }
}

void dumped(benchmark::State& state, bool full) {
    InstrumentWorld from;
    fill(from, full);
    dumpAll(from);
    krqx::bench::measureAgainstWire(state, krqx::bench::bytesOf(from.bridge->kept),
                                    "allocs_per_instrument", [&] { return dumpAll(from); });
}

void received(benchmark::State& state, bool full) {
    InstrumentWorld from;
    fill(from, full);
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

void BM_WholeInstrumentDumped(benchmark::State& state) {
    dumped(state, false);
}
void BM_WholeInstrumentReceived(benchmark::State& state) {
    received(state, false);
}
void BM_FullInstrumentDumped(benchmark::State& state) {
    dumped(state, true);
}
void BM_FullInstrumentReceived(benchmark::State& state) {
    received(state, true);
}

BENCHMARK(BM_WholeInstrumentDumped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeInstrumentReceived)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullInstrumentDumped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullInstrumentReceived)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
