// Routes arbitrary bytes, as they could arrive from the instrument after the assistant's header
// tests, through a receive tree of the real shape. The first input byte picks the state and
// whether the bytes are a parameter change or a request; the rest, copied into an exactly sized
// block, is the message from its address bytes on.
#include "cma/assistant/Assistant.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighDrumVoice.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/SysExHighVoice.h"
#include "cma/receive/SysExLowBase.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "fuzz/ReceivedMessageFuzz.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

// A leaf that reads every data byte its size allows, and its end byte.
class ReadingLeaf : public SysExLowBase {
public:
    using SysExLowBase::SysExLowBase;
    int parameterChange(Assistant*, const std::uint8_t* address,
                        const std::uint8_t* data) override {
        if (data[size] != 0xF7) {
            __builtin_trap(); // the tree calls a leaf only with its end byte in place
        }
        unsigned int sum = address[0] + address[1] + address[2];
        for (unsigned int i = 0; i < size; ++i) {
            sum += data[i];
        }
        sink = sum;
        return ReceiveResult_Handled;
    }
    int request(Assistant*, const std::uint8_t* address) override {
        if (address[3] != 0xF7) {
            __builtin_trap();
        }
        return ReceiveResult_Handled;
    }
    volatile unsigned int sink = 0;
};

// An operation that reads a few data bytes whatever the message carries.
class ReadingOperation : public MIDIBase {
public:
    int parameterChange(Assistant*, const std::uint8_t*, const std::uint8_t* data) override {
        sink = data[0] + data[1] + data[2] + data[3];
        return data[0] == 0x7F ? ReceiveResult_RefusedContent : ReceiveResult_Handled;
    }
    int request(Assistant*, const std::uint8_t* address) override {
        sink = address[3];
        return ReceiveResult_Handled;
    }
    volatile unsigned int sink = 0;
};

MIDIBase* node(std::uint8_t firstLow, std::uint8_t lows, std::uint8_t size) {
    auto* n = new SysExMidBase;
    for (std::uint8_t i = 0; i < lows; ++i) {
        n->add(static_cast<std::uint8_t>(firstLow + i), new ReadingLeaf(i, size));
    }
    return n;
}

struct Tree {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    Assistant assistant{&manager, nullptr, 16};
    SystemExclusiveHolder holder{assistant.getGeneralStateTool(), SystemExclusiveHolder::emptyTree};

    Tree() {
        holder.add(0x0A, new ReadingOperation);
        auto* multi = new SysExHighMulti;
        multi->add(0x00, node(0x00, 0x10, 1));
        multi->add(0x01, node(0x00, 0x25, 2));
        holder.add(0x36, multi);
        auto* parts = new SysExHighMulti;
        MIDIBase* part = node(0x00, 0x40, 4);
        for (std::uint8_t mid = 0; mid < 16; ++mid) {
            parts->add(mid, part);
        }
        holder.add(0x37, parts);
        auto* normal = new SysExHighNormalVoice;
        normal->add(0x00, node(0x00, 0x50, 1));
        holder.add(0x40, normal);
        auto* drum = new SysExHighDrumVoice;
        drum->add(0x00, node(0x00, 0x50, 2));
        holder.add(0x46, drum);
        auto* voice = new SysExHighVoice;
        auto* voiceOps = new SysExMidBase;
        voiceOps->add(0x00, new ReadingOperation);
        voice->add(0x00, voiceOps);
        holder.add(0x65, voice);
        auto* general = new SysExHigh;
        auto* generalOps = new SysExMidBase;
        generalOps->add(0x00, new ReadingOperation);
        general->add(0x00, generalOps);
        general->add(0x01, node(0x00, 0x80, 255));
        holder.add(0x70, general);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree* tree = new Tree;
    krqx::fuzz::routeReceivedMessage(tree->holder, tree->assistant, data, size);
    return 0;
}
