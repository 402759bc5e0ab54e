// Hands an arbitrary byte stream to the bulk dump, message by message, as the console passes
// what the instrument sends (and requests on the other connections), with the whole model
// assistant behind it. The first input byte picks the state (bit 0), the device-number setting
// (bits 1-2), the bulk receive switch (bit 3) and the connection (bits 4-5); the rest is cut into
// messages after each F7 (the last one may lack it), each copied into an exactly sized block.
//
// Checked on the way: every message the bulk dump builds is one framed system-exclusive message
// of 7-bit data, a bulk dump among them with its count and checksum right (a received message
// passed on to another connection goes unchanged); and the live models change only at the footer
// of a run whose header came before it, or by a system block (the system settings are always
// received into the live model). Each input ends without a run and without pending file
// dumps, and the live models are set back to their start images.
#include "bda/assistant/BulkDumpAssistant.h"
#include "bda/assistant/BulkDumpBridge.h"
#include "bda/blocks/filedump/BulkExecuterFileDump.h"
#include "bda/executers/CheckSumCalculator.h"
#include "bda/table/BulkTable.h"
#include "fuzz/BulkDumpFuzz.h"
#include "fuzz/CoreModelStartState.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/model/voice/VoiceParameterModelMap.h"
#include "cma/send/SendMessageBridge.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace CMA_vst_rack_qx;
using namespace BDA_vst_rack_qx;

constexpr unsigned int kDeviceNumber = 43;
constexpr unsigned int kBulkReceiveSwitch = 42;

using krqx::fuzz::check;

// Every message leaving the bulk dump, checked as a receiver of it would read it; a copy of the
// message being received, which goes on unchanged, is only compared with it.
class CheckingBridge : public BulkDumpBridge {
public:
    using BulkDumpBridge::BulkDumpBridge;
    void receiving(const std::uint8_t* bytes, std::uint32_t length) {
        received_ = bytes;
        receivedLength_ = length;
    }
    void sendBulkDumpFromBDA(const std::uint8_t* bytes, std::uint32_t length,
                             DevicePortNum port) override {
        if (port == DevicePort_Forward && length == receivedLength_ &&
            std::memcmp(bytes, received_, length) == 0) {
            return;
        }
        check(length >= 5 && bytes[0] == 0xF0 && bytes[length - 1] == 0xF7);
        for (std::uint32_t i = 1; i + 1 < length; ++i) {
            check(bytes[i] < 0x80);
        }
        if ((bytes[2] & 0xF0) == 0x00 && length >= 12) {
            check(length == CheckSumCalculator::byteCount(bytes) + 12u);
            check(CheckSumCalculator::isCorrectCheckSum(bytes, length));
        }
    }

private:
    const std::uint8_t* received_ = nullptr;
    std::uint32_t receivedLength_ = 0;
};

// The memory of the live models a run can reach, as they hold it: each root's memory, found
// once (its place and size stay while the model lives), kept in a reused buffer.
class LiveMemory {
public:
    explicit LiveMemory(CoreModel& models) {
        auto add = [this](ModelSrv_vst_rack_qx::ModelPart& part) {
            regions_.push_back({static_cast<const std::uint8_t*>(
                                    part.getMemory(ModelSrv_vst_rack_qx::ModelPartIndex_All)),
                                part.getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All)});
        };
        for (unsigned int part = 0; part < models.voice()->getPartSum(); ++part) {
            add(*models.voice(part));
        }
        add(*models.multi());
        add(*models.arpeggio());
        add(*models.system());
    }
    void copyInto(std::vector<std::uint8_t>& out) const {
        out.clear();
        for (const auto& [bytes, size] : regions_) {
            out.insert(out.end(), bytes, bytes + size);
        }
    }
    // Whether the models differ from what copyInto or the last refresh kept; the buffer then
    // takes what they hold. Compared in place: copying all of it before and after every message
    // cost a tenth of an input.
    bool refresh(std::vector<std::uint8_t>& kept) const {
        bool changed = false;
        std::uint8_t* at = kept.data();
        for (const auto& [bytes, size] : regions_) {
            if (std::memcmp(at, bytes, size) != 0) {
                std::memcpy(at, bytes, size);
                changed = true;
            }
            at += size;
        }
        return changed;
    }

private:
    std::vector<std::pair<const std::uint8_t*, std::size_t>> regions_;
};

struct Served : krqx::fuzz::ServedBulkDump {
    Served() : ServedBulkDump(true) {}
    // The store command's block: file dumps a run leaves pending wait for it, and without a
    // content server it drops them.
    BulkBlock& store =
        *bda.getBulkTable()->getBulkBlockFromHolder(BulkTable::Holder_FileDump, {0x11, 0x00, 0x00});
    BulkExecuterFileDump& fileDumps = dynamic_cast<BulkExecuterFileDump&>(*store.getExecuter());
    CheckingBridge bdaBridge{&bda};
    LiveMemory live{*assistant.getCoreModel()};
    std::vector<std::uint8_t> kept;
    krqx::fuzz::ModelStartState start{
        [this] { return krqx::fuzz::liveModels(*assistant.getCoreModel()); }};
};

const unsigned int states[] = {StmcSrv_vst_rack_qx::StateTyp_GeneralVoice,
                               StmcSrv_vst_rack_qx::StateTyp_GeneralMulti};
const unsigned char devices[] = {16, 0, 5, 17};
const DevicePortNum ports[] = {DevicePort_Console, DevicePort_Jobs, DevicePort_Forward,
                               DevicePort_Listen};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Served* served = new Served;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    Assistant& assistant = served->assistant;
    BulkDumpAssistant& bda = served->bda;
    CoreModel& models = *assistant.getCoreModel();
    assistant.getMidiCtrlTool()->clearBulkCtrlTarget();
    assistant.getGeneralStateTool()->changeState(states[control & 1]);
    auto& system = models.system()->system().param8;
    system.set(devices[(control >> 1) & 3], kDeviceNumber, false);
    system.set((control >> 3) & 1, kBulkReceiveSwitch, false);
    const DevicePortNum port = ports[(control >> 4) & 3];

    bool headerOpen = false;
    std::uint8_t headerMid = 0;
    std::uint8_t headerLow = 0;
    served->live.copyInto(served->kept);
    std::size_t at = 1;
    while (at < size) {
        std::size_t end = at;
        while (end < size && data[end] != 0xF7) {
            ++end;
        }
        const std::size_t length = (end < size ? end + 1 : end) - at;
        auto message = std::make_unique<std::uint8_t[]>(length);
        std::memcpy(message.get(), data + at, length);
        at += length;

        const auto length32 = static_cast<std::uint32_t>(length);
        const bool dump = bda.checkBulkDumpMessage(message.get(), length32) == BulkMsgType_BulkDump;
        served->bdaBridge.receiving(message.get(), length32);
        bda.receiveBulkDump(message.get(), length32, port);
        const bool changed = served->live.refresh(served->kept);
        const std::uint8_t high = dump ? message[7] : 0;
        if (changed) {
            check(dump && ((high == 0x0F && headerOpen && message[8] == headerMid &&
                            message[9] == headerLow) ||
                           high == 0x00));
        }
        if (dump && high == 0x0E) {
            headerOpen = true;
            headerMid = message[8];
            headerLow = message[9];
        } else if (dump && high == 0x0F) {
            headerOpen = false;
        }
        check(assistant.getGroupIdTool()->current() == GroupId_UserEdit);
    }
    // Every input ends without a run and without pending file dumps, so that the next one
    // starts from neither and what this one built goes with it (an input that leaves memory to
    // the next one is also run twice by the leak check).
    bda.init();
    if (served->fileDumps.pendingCount() != 0) {
        served->store.setBulkDumpMessage(nullptr, 0);
        check(served->fileDumps.pendingCount() == 0);
    }
    served->start.restore();
    return 0;
}
