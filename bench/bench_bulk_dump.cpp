// One whole normal voice through the bulk dump, with the model assistant and a real content
// server behind it: its 26 bulk dumps received (into the voice being edited, and into a user
// bank, which stores it), and the same 26 built for a request. Reports time and heap allocations
// per voice, and that time as a share of the time the same bytes take on a MIDI wire (31,250
// baud, 10 bits a byte).
#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/assistant/BulkDumpBridge.h"
#include "bench/ServedAssistant.h"
#include "bench/WireShare.h"

#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;
using namespace BDA_vst_rack_qx;
using Bytes = std::vector<std::uint8_t>;

// Keeps the messages of the latest answer, reusing their storage.
class KeepingBridge : public BulkDumpBridge {
public:
    using BulkDumpBridge::BulkDumpBridge;
    void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                             DevicePortNum) override {
        if (count == sent.size()) {
            sent.emplace_back();
        }
        sent[count++].assign(bytes, bytes + length);
    }
    std::vector<Bytes> sent;
    std::size_t count = 0;
};

// The model assistant in the voice state with its content server (ServedAssistant), and the bulk
// dump over them.
struct Served : krqx::bench::ServedAssistant {
    std::vector<JobReceiver*> jobs;
    std::unique_ptr<BulkDumpAssistant> bda;
    std::unique_ptr<KeepingBridge> bdaBridge;

    Served() {
        assistant->changeState(StmcSrv_vst_rack_qx::StateTyp_GeneralVoice,
                               StmcSrv_vst_rack_qx::StateTyp_GeneralMain);
        bda = std::make_unique<BulkDumpAssistant>(&manager, &jobs, &assistant->getBulkReceiver(),
                                                  assistant->getJobTools(), assistant->getWork(),
                                                  false);
        bdaBridge = std::make_unique<KeepingBridge>(bda.get());
    }
    ~Served() {
        bdaBridge.reset();
        bda.reset();
    }

    // The request for the voice being edited; true when it was answered.
    bool dumpEditedVoice() {
        static const Bytes request = {0xF0, 0x43, 0x20, 0x7F, 0x03, 0x0E, 0x0F, 0x00, 0xF7};
        bdaBridge->count = 0;
        return bda->receiveBulkDump(request.data(), request.size(), DevicePort_Console) ==
                   BulkMsgType_BulkRequest &&
               bdaBridge->count == 26;
    }
    // The voice being edited as 26 bulk dumps, their header and footer for (mid, low).
    std::vector<Bytes> runFor(std::uint8_t mid, std::uint8_t low) {
        dumpEditedVoice();
        std::vector<Bytes> run(bdaBridge->sent.begin(), bdaBridge->sent.begin() + 26);
        for (Bytes* control : {&run.front(), &run.back()}) {
            (*control)[8] = mid;
            (*control)[9] = low;
            (*control)[10] = static_cast<std::uint8_t>((0u - ((*control)[7] + mid + low)) & 0x7F);
        }
        return run;
    }
};

void receive(benchmark::State& state, std::uint8_t mid, std::uint8_t low) {
    Served served;
    const std::vector<Bytes> run = served.runFor(mid, low);
    krqx::bench::measureAgainstWire(state, krqx::bench::bytesOf(run), "allocs_per_voice", [&] {
        for (const Bytes& message : run) {
            if (served.bda->receiveBulkDump(message.data(), message.size(), DevicePort_Console) !=
                BulkMsgType_BulkDump) {
                return false;
            }
        }
        return served.bda->getCurrentTemporaryModel() == nullptr;
    });
}

void BM_NormalVoiceReceivedIntoTheEditedVoice(benchmark::State& state) {
    receive(state, 0x0F, 0x00);
}

void BM_NormalVoiceReceivedAndStored(benchmark::State& state) {
    receive(state, 0x0A, 0x05);
}

void BM_NormalVoiceDumped(benchmark::State& state) {
    Served served;
    served.dumpEditedVoice();
    const std::size_t wireBytes = krqx::bench::bytesOf(served.bdaBridge->sent);
    krqx::bench::measureAgainstWire(state, wireBytes, "allocs_per_voice",
                                    [&] { return served.dumpEditedVoice(); });
}

BENCHMARK(BM_NormalVoiceReceivedIntoTheEditedVoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormalVoiceReceivedAndStored)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormalVoiceDumped)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
