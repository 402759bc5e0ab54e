// One parameter change to the finished message bytes at the send bridge: from a write into a
// parameter block through its transmitting updater (a test block, and the served multi model
// through its own converter), and from the value alone. Reports time and
// heap allocations per change, and the time as a fraction of the message's own time on a MIDI
// wire (31,250 baud, 10 bits per byte).
#include "bench/ConsumingBridge.h"
#include "bench/TimedRun.h"
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/CoreModelSpec.h"
#include "cma/model/CustomModelRoot.h"
#include "cma/model/ModelParams.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/send/PartParamsSysExSpecIFaceTableForMultiMode.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/SX.h"
#include "cma/send/addresses/TG.h"
#include "cma/send/multi/MultiParameterUpdater.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/sysex/SysExConstants.h"
#include "cma/sysex/SysExEnvelope.h"
#include "cma/sysex/SysExMessageBuffer.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelNodeArray.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace CMA_vst_rack_qx;

// At ten bits a byte this gives 3125 bytes a second, or 0.32 ms for each byte.
constexpr double kWireBitsPerSecond = 31250.0;
constexpr double kBitsPerByte = 10.0;

using krqx::bench::ConsumingBridge;

// Reports the counters of one run of changes, each message being messageBytes long.
void report(benchmark::State& state, const krqx::bench::RunCost& cost, double messageBytes,
            std::uint64_t bytesReceived) {
    const double changes = static_cast<double>(state.iterations());
    // For a 10-byte message this is 10 * 10 / 31250 = 0.0032 s, reported as 3.2 in wire_ms.
    const double wireSeconds = messageBytes * kBitsPerByte / kWireBitsPerSecond;
    krqx::bench::reportPerChange(state, cost.seconds, cost.allocations);
    state.counters["wire_ms"] = wireSeconds * 1e3;
    // The mean time of one change over the wire time of its message. With 10-byte messages, a
    // change costing 3.2 microseconds gives 0.001.
    state.counters["fraction_of_wire_time"] = cost.seconds / changes / wireSeconds;
    // The byte total has to match exactly, so a missing message, an extra one or one of another
    // length fails the run. The cast drops any fraction, so messageBytes must be a whole number.
    if (bytesReceived != static_cast<std::uint64_t>(messageBytes) * state.iterations()) {
        state.SkipWithError("the bridge did not receive every message");
    }
}

// A multi of sixteen parts with a four-parameter block each, served in this process.
constexpr ParamSpecEntry<unsigned char> kRows[] = {
    {"Mode", 128, 127, 0, 0, 0, nullptr},
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Pan", 128, 127, 0, 0, 64, nullptr},
    {"Detune", 128, 127, 0, 0, 64, nullptr},
};
// Entries follow the order of kRows, so index 1 is the address for "Volume"; "Mode" has none. This
// table and the next are template arguments of the converter's spec, which is why they are
// constants at namespace scope and not locals of the benchmark.
constexpr const unsigned char* sysExBenchPartTable[4] = {nullptr, SX::MLT::MP_VOLUME,
                                                         SX::MLT::MP_PAN, SX::MLT::MP_DETUNE};
constexpr unsigned char sysExSpecBenchPartTable[4] = {1, 1, 1, 2};
// Also in the order of kRows: only "Volume" and "Pan" have an entry here, while "Mode" and
// "Detune" are null.
constexpr TGInterfaceTable<4> tgiBenchPartTable = {0xF0000200u,
                                                   {nullptr, TG::VC_VOLUME, TG::MP_PAN, nullptr}};
// One spec shared by the blocks of all sixteen parts. They keep to its address, so it lives at
// namespace scope and outlasts each root built in a benchmark.
ParamSpecInterface<unsigned char> partSpec{kRows};

class PartNode : public ModelSrv_vst_rack_qx::ModelNode {
public:
    PartNode(ModelSrv_vst_rack_qx::ModelPart* parent, const char* name) : ModelNode(parent, name) {}
    ModelParams<unsigned char> param8{this, "param8", &partSpec};
};

// Owns the sixteen part nodes and runs them as a local server for as long as it exists.
class MultiRoot : public CustomModelRoot {
public:
    explicit MultiRoot(EvtSrv_vst_rack_qx::EventPortManager* manager) : CustomModelRoot(manager) {
        startAsLocalServer("", false);
        for (unsigned int p = 0; p < parts.getCount(); ++p) {
            // Indices 0 to 3 cover the four rows of kRows; a row added there needs a higher last
            // index here, and longer tables above.
            parts[p].param8.initilalize(this, 0, 3);
        }
    }
    // Runs before the parts are destroyed, so the server is stopped while its nodes are still
    // there.
    ~MultiRoot() override { stop(); }
    ModelSrv_vst_rack_qx::ModelNodeArray<PartNode, 16> parts{this, "part"};
};

// Measures the path from block.set through the subscribed converter to the bridge. The converter
// is given pointers to the assistant, bridge, spec and both buffers, so these are declared before
// it and destroyed after it.
void BM_BlockWriteToBridge(benchmark::State& state) {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    MultiRoot root(&manager);
    Assistant assistant(&manager, nullptr, 16); // device "all", change origin: a user edit
    assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    ConsumingBridge bridge;
    TGInterfaceBuffer tgBuffer(12);
    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    PartParamsSysExSpecIFaceTableForMultiMode<unsigned char, 4, sysExBenchPartTable,
                                              sysExSpecBenchPartTable>
        spec;
    UpdaterToSendMeassage<unsigned char, 4> converter(&assistant, &bridge, &spec, tgiBenchPartTable,
                                                      &tgBuffer, &buffer);
    // The third part, as parts are indexed from 0.
    ModelParams<unsigned char>& block = root.parts[2].param8;
    block.subscribe(&converter, false, ModelSrv_vst_rack_qx::ModelPartIndex_All);

    unsigned char value = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        // Index 1 is "Volume" in kRows, and so picks the second entry of each table.
        block.set(value, 1, false);
        // Wraps from 127 to 0, so the value stays within seven bits and two writes in a row never
        // carry the same one.
        value = static_cast<unsigned char>((value + 1) & 0x7F);
    });
    benchmark::DoNotOptimize(bridge.last);
    // The converter is a local declared after root and is destroyed first, so it is taken off the
    // block before the function ends.
    block.unsubscribe(&converter, false);
    // One data byte and nine others make the 10 bytes expected for each write.
    report(state, cost, 10.0, bridge.bytes);
}

// The same edit on the served model set: a part's "Volume" written into the multi model reaches
// the bridge through the multi updater's part converter, with its tone-generator command.
void BM_ServedMultiPartVolumeToBridge(benchmark::State& state) {
    // The position of "Volume" in the served part's block, which is laid out differently from
    // kRows, where it is 1.
    constexpr unsigned int VolumeIndex = 11;
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CoreModelServer models(&manager,
                           CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true});
    ConsumingBridge bridge;
    // The bridge is handed to the assistant here, whereas the test block's converter above takes
    // it directly.
    Assistant assistant(&manager, nullptr, 16, nullptr, &bridge);
    assistant.setCoreModel(&models);
    assistant.getGeneralStateTool()->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralMulti);
    MultiParameterUpdater updater(&assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
                                  &assistant.getSendMessageTools()->voiceTgiBuffer(),
                                  assistant.getSysExMessageBuffer());
    updater.subscribeTo(*models.multi());
    // Comes after the subscription, so whatever this sends to the bridge has to be left out of the
    // count; bytesBefore, read below, does that.
    models.multi()->initialize(true); // the part's volume starts at 100
    ModelParams<unsigned char>& block = models.multi()->part(2)->param8;
    const std::uint64_t bytesBefore = bridge.bytes;

    // The first value written is 0, which differs from the starting 100, so even the first write
    // is a change.
    unsigned char value = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        block.set(value, VolumeIndex, false);
        value = static_cast<unsigned char>((value + 1) & 0x7F);
    });
    benchmark::DoNotOptimize(bridge.last);
    // The updater is detached while the assistant still has its model set, and only then is the
    // model set taken from the assistant. Both happen before any of these locals is destroyed.
    updater.unsubscribeFrom(*models.multi());
    assistant.setCoreModel(nullptr);
    report(state, cost, 10.0, bridge.bytes - bytesBefore);
}

// The baseline without a model or an updater: the message is built straight into one reused buffer
// and handed to the bridge. Comparing it with the two benchmarks above shows what the model and
// the converter add to each change.
void changeToBytes(benchmark::State& state, unsigned char dataBytes) {
    ConsumingBridge bridge;
    SysExMessageBuffer buffer(sysExHeaderFormatBulkDump, 128);
    const unsigned char* address = SX::MLT::MP_VOLUME;
    unsigned int value = 0;
    const krqx::bench::RunCost cost = krqx::bench::timedRun(state, [&] {
        // The header must be set before the data and the message finished last. The middle address
        // byte is replaced by 2, the index of the part that the other benchmarks write to; the
        // first and third come from the "Volume" address.
        buffer.setHeader(kSysExKindParameterChange, address[0], 2, address[2]);
        buffer.setData(value, dataBytes);
        buffer.finish(kMidiCommonMessage);
        bridge.sendMIDICommonMessage(buffer);
        // Keeps the value within 14 bits, what two seven-bit data bytes can hold, so 16383 is
        // followed by 0.
        value = (value + 1) & 0x3FFF;
    });
    benchmark::DoNotOptimize(bridge.last);
    // Nine bytes surround the data: one data byte makes 10 bytes and 3.2 ms on the wire, two make
    // 11 bytes and 3.52 ms.
    report(state, cost, 9.0 + dataBytes, bridge.bytes);
}

void BM_ParameterChangeOneDataByte(benchmark::State& state) {
    changeToBytes(state, 1);
}
void BM_ParameterChangeTwoDataBytes(benchmark::State& state) {
    changeToBytes(state, 2);
}

BENCHMARK(BM_BlockWriteToBridge);
BENCHMARK(BM_ServedMultiPartVolumeToBridge);
BENCHMARK(BM_ParameterChangeOneDataByte);
BENCHMARK(BM_ParameterChangeTwoDataBytes);

} // namespace

BENCHMARK_MAIN();
