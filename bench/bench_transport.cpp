// The MIDI transport's receive path, from the bytes of a read to the observer, for channel
// messages (delivered on the input thread) and system-exclusive messages (assembled and handed
// to the delivery thread), with the heap blocks each message costs once the transport runs
// (none expected); and the latency from a send to the line an outside JACK client, jack_midi_dump,
// prints for it.
#include "bench/MallocCounter.h"
#include "platform/midi/jack/JackClient.h"
#include "platform/midi/virtual/VirtualClient.h"
#include "platform/midi/virtual/VirtualEndpoints.h"
#include "testsupport/JackTestServer.h"
#include "testsupport/MidiText.h"
#include "transport/LinuxMIDI.h"
#include "transport/MIDIMessagePool.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace MidiSys_vst_rack_qx;
using krqx::testsupport::Bytes;

namespace {

class CountingObserver : public TMIDIReaderRefConInterface {
public:
    int read(int, const void*, bool, bool fourth) override {
        (fourth ? channel : sysex).fetch_add(1, std::memory_order_release);
        return 0;
    }
    std::atomic<std::uint64_t> channel{0};
    std::atomic<std::uint64_t> sysex{0};
};

// A transport reading a source of the in-process MIDI system.
struct ReceivingTransport {
    ReceivingTransport() {
        transport = new TLinuxMIDI(nullptr, std::make_unique<VirtualClient>());
        transport->openInput(1);
        transport->registerMIDIobserver(&observer);
    }
    ~ReceivingTransport() { transport->Release(); }

    // Sends message and waits until the delivery thread handed it to the observer.
    void roundTrip(const Bytes& message) {
        const std::uint64_t before = observer.sysex.load(std::memory_order_acquire);
        source.transmit(message.data(), static_cast<int>(message.size()));
        while (observer.sysex.load(std::memory_order_acquire) == before)
            std::this_thread::yield();
    }

    VirtualSource source{"Bench", "Out"};
    CountingObserver observer;
    TLinuxMIDI* transport;
};

// A count of zero means something only when the counter sees allocations at all.
bool counterSeesAllocations() {
    const std::uint64_t before = krqx::bench::mallocCount();
    auto* probe = new std::uint64_t(before);
    benchmark::DoNotOptimize(probe);
    delete probe;
    return krqx::bench::mallocCount() > before;
}

void reportBlocks(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t blocks = krqx::bench::mallocCount() - before;
    if (!counterSeesAllocations())
        state.SkipWithError("the allocation counter sees no allocation");
    state.counters["heap_blocks_per_message"] =
        benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
}

void BM_SystemExclusiveInToDelivered(benchmark::State& state) {
    ReceivingTransport midi;
    const Bytes message =
        krqx::testsupport::sysexOfLength(static_cast<std::size_t>(state.range(0)));
    // Every pooled message array once, so that each has grown to the message's size.
    for (int i = 0; i < 2 * TMIDIMessagePool::kSlots; ++i)
        midi.roundTrip(message);
    const std::uint64_t before = krqx::bench::mallocCount();
    for (auto _ : state)
        midi.roundTrip(message);
    reportBlocks(state, before);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SystemExclusiveInToDelivered)->Arg(16)->Arg(1024)->Arg(10000)->UseRealTime();

void BM_ChannelMessageInToDelivered(benchmark::State& state) {
    ReceivingTransport midi;
    const Bytes note{0x90, 0x3C, 0x40};
    for (int i = 0; i < 100; ++i)
        midi.source.transmit(note.data(), 3);
    const std::uint64_t delivered = midi.observer.channel.load();
    const std::uint64_t before = krqx::bench::mallocCount();
    for (auto _ : state)
        midi.source.transmit(note.data(), 3);
    reportBlocks(state, before);
    if (midi.observer.channel.load() - delivered != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("a channel message was lost");
}
BENCHMARK(BM_ChannelMessageInToDelivered);

void BM_SendToJackMidiDumpLine(benchmark::State& state) {
    // A short period, as a musician's JACK runs, so that the latency is the transport's.
    krqx::testsupport::JackTestServer server(128);
    auto dump = server.startClient({"jack_midi_dump", "bench-dump"});
    if (!server.running() || !server.waitForPort("bench-dump:input")) {
        state.SkipWithError("jackd or jack_midi_dump did not start");
        return;
    }
    auto* transport = new TLinuxMIDI(nullptr, JackClient::open("MIDI Client"));
    if (transport->openOutput(1) == 0) {
        transport->Release();
        state.SkipWithError("no JACK destination");
        return;
    }
    const Bytes note{0x90, 0x3C, 0x40};
    const std::uint64_t before = krqx::bench::mallocCount();
    std::uint64_t blocksInDump = 0;
    int lostToLateCycles = 0;
    for (auto _ : state) {
        // A cycle the server ran late can lose the event in it: the note then goes again, and
        // the time is that of the send that arrived. A loss no late cycle explains is an error.
        bool printed = false;
        while (!printed) {
            const int xrunsBefore = server.xruns();
            const auto sent = std::chrono::steady_clock::now();
            transport->outputData(3, note.data());
            // Reading the line allocates in the benchmark, not in the transport: counted apart.
            const std::uint64_t beforeLine = krqx::bench::mallocCount();
            printed = dump->readLine(std::chrono::seconds(5)).has_value();
            blocksInDump += krqx::bench::mallocCount() - beforeLine;
            if (printed) {
                state.SetIterationTime(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
            } else if (server.xruns() != xrunsBefore && lostToLateCycles < 10) {
                ++lostToLateCycles;
            } else {
                break;
            }
        }
        if (!printed) {
            state.SkipWithError("jack_midi_dump printed nothing");
            break;
        }
    }
    state.counters["heap_blocks_per_message"] =
        benchmark::Counter(static_cast<double>(krqx::bench::mallocCount() - before - blocksInDump),
                           benchmark::Counter::kAvgIterations);
    state.counters["lost_to_late_cycles"] = lostToLateCycles;
    transport->Release();
}
BENCHMARK(BM_SendToJackMidiDumpLine)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
