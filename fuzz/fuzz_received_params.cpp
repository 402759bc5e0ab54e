// Hands arbitrary bytes, as they could arrive from the instrument after the assistant's header
// tests, to the received-parameter handlers in a receive tree over a served model set. The
// first input byte picks the state, the edited part and whether the bytes are a parameter
// change or a request; the rest, copied into an exactly sized block, is the message from its
// address bytes on. Every call must leave the change origin as it found it.
#include "cma/assistant/Assistant.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/receive/params/ReceivedArpeggioHandlers.h"
#include "cma/receive/params/ReceivedMultiHandlers.h"
#include "cma/receive/params/ReceivedSystemHandlers.h"
#include "cma/receive/params/ReceivedVoiceHandlers.h"
#include "cma/receive/params/RecevedMultiPartParam8.h"
#include "cma/receive/params/RecevedMultiPartVoice.h"
#include "cma/receive/params/RecevedSystemParam16.h"
#include "cma/receive/params/RecevedSystemParam8.h"
#include "cma/receive/params/RecevedVoiceCommonParam8.h"
#include "cma/receive/params/RecevedVoiceElementParam8.h"
#include "cma/send/SendMessageBridge.h"
#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"
#include "fuzz/ReceivedMessageFuzz.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

// Holds one message tree and the objects its handlers work on. The constructor fills the models,
// then hangs chosen leaves by their high, mid and low address bytes. The holder is not given
// emptyTree, so place has to cope with a high or a node that is already there.
struct Tree {
    Tree() {
        // The last argument, 1, replaces a value inherited from the process environment. models is
        // still null when this body starts, so the model server is built with these three
        // variables already set.
        setenv("EVTSRV_STOP_THREAD", "", 1);
        setenv("EVTSRV_STOP_FIFO", "", 1);
        setenv("EVTSRV_STOP_SOCKET", "", 1);
        models = std::make_unique<CoreModelServer>(
            &manager, CoreModelSpec{{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true});
        models->multi()->initialize(false);
        models->arpeggio()->initialize(false, true, true);
        // The models are initialized before the assistant and the transmitter are given them. Only
        // the arpeggio model gets a subscriber in this tree.
        assistant.setCoreModel(models.get());
        transmitter.subscribe(*models->arpeggio());

        // Leaf arguments count from 0 while the low bytes start at 1: low 1 gives 0 and low 3
        // gives 2. Each pass allocates a dispatcher, and place keeps at most one of them.
        for (std::uint8_t low = 1; low <= 3; ++low)
            place(new SysExHighMulti, 0x37, {0x00, 0x05, 0x0F}, low,
                  new RecevedMultiPartVoice(low - 1u, 1));
        // A null top is allowed because the loop above has already made sure that 0x37 has a
        // dispatcher. The same holds for the later null calls, so the first call for a high must
        // stay ahead of them.
        place(nullptr, 0x37, {0x00, 0x05, 0x0F}, 0x0E, new RecevedMultiPartParam8(11, 1));
        place(nullptr, 0x37, {0x00, 0x05, 0x0F}, 0x11, new RecevedMultiPartParam8(13, 2));
        place(nullptr, 0x37, {0x00, 0x05, 0x0F}, 0x20, new RecevedMultiPartParam8(24, 1));
        place(nullptr, 0x37, {0x00, 0x05, 0x0F}, 0x21, new RecevedMultiPartParam8(29, 1));
        place(nullptr, 0x37, {0x00, 0x05, 0x0F}, 0x22, new RecevedMultiPartParam8(35, 1));
        place(nullptr, 0x37, {0x00, 0x05, 0x0F}, 0x31, new RecevedMultiPartEqParam8(0, 2));
        for (std::uint8_t low = 0; low < 20; ++low)
            place(new SysExHighMulti, 0x36, {0x00}, low, new RecevedMultiCommonName(low, 1));
        place(nullptr, 0x36, {0x00}, 0x4D, new RecevedMultiPartParam8(54, 4));
        // The lows advance by each leaf's second argument: 0x00 plus 2 gives 0x02, and 0x02 plus 1
        // gives 0x03.
        place(nullptr, 0x36, {0x01}, 0x00, new RecevedMultiReverbParam16(1, 2));
        place(nullptr, 0x36, {0x01}, 0x02, new RecevedMultiReverbParam16(4, 1));
        place(nullptr, 0x36, {0x01}, 0x03, new RecevedMultiReverbParam16(5, 2));
        place(nullptr, 0x36, {0x01}, 0x23, new RecevedMultiReverbParam8(0, 1));
        place(nullptr, 0x36, {0x30}, 0x05, new RecevedArpeggioCommonParam8(2, 2));
        place(nullptr, 0x36, {0x30}, 0x01, new RecevedArpeggioCommonParam16(0, 2));
        place(new SysExHighMulti, 0x38, {0x00, 0x05, 0x0F}, 0x12,
              new RecevedArpeggioPartParam8(15, 2));
        place(nullptr, 0x38, {0x00, 0x05, 0x0F}, 0x38, new RecevedArpeggioPartParam16(0, 2));

        place(new SysExHigh, 0x00, {0x00}, 0x0F, new RecevedSystemParam8(9, 1));
        place(nullptr, 0x00, {0x00}, 0x02, new RecevedSystemParam16(0, 4));
        place(nullptr, 0x00, {0x30, 0x31, 0x37}, 0x02, new RecevedSystemMicroTuningParam8(1, 2));
        for (std::uint8_t low = 0; low < 20; ++low)
            place(nullptr, 0x00, {0x50, 0x57}, low, new RecevedMicroTuningName(low, 1));
        for (std::uint8_t low = 0; low < 8; ++low)
            place(nullptr, 0x00, {0x60, 0x62}, low, new RecevedQuickSetupName(low, 1));
        place(nullptr, 0x00, {0x41}, 0x01, new RecevedSystemAudioInPartParam8(1, 1));

        for (std::uint8_t low = 0; low < 20; ++low)
            place(new SysExHighNormalVoice, 0x40, {0x00}, low, new RecevedVoiceCommonName(low, 1));
        place(nullptr, 0x40, {0x00}, 0x1F, new RecevedVoiceCommonParam8(5, 1));
        place(nullptr, 0x40, {0x06}, 0x01, new RecevedVoiceCommonParam8(40, 2));
        // The voice-mode leaves take the same arguments as their counterparts under 0x36 and 0x38,
        // (1, 2) and (15, 2), but are reached through high 0x40.
        place(nullptr, 0x40, {0x01}, 0x00, new RecevedMultiReverbParam16ForVoiceMode(1, 2));
        place(nullptr, 0x40, {0x30}, 0x1F, new RecevedArpeggioPartParam8ForVoiceMode(15, 2));
        place(new SysExHighNormalVoice, 0x41, {0x00, 0x07}, 0x19,
              new RecevedVoiceElementParam8(22, 2));
        place(nullptr, 0x41, {0x00, 0x07}, 0x1B, new RecevedVoiceElementParam8(28, 2));
        place(nullptr, 0x41, {0x00, 0x07}, 0x03, new RecevedVoiceElementParam16(0, 2));
    }
    // Members are destroyed only after this body, so the transmitter unsubscribes and the
    // assistant lets go of the models while both still exist.
    ~Tree() {
        transmitter.unsubscribe();
        assistant.setCoreModel(nullptr);
    }

    // Places leaf under high (its dispatcher made from top when high is new; top is deleted
    // otherwise), one node for all mids, at low.
    void place(MIDIBase* top, std::uint8_t high, std::initializer_list<std::uint8_t> mids,
               std::uint8_t low, MIDIBase* leaf) {
        // The caller gives up top in either case and must not use it afterwards.
        auto at = holder.find(high);
        if (at == holder.end()) {
            holder.add(high, top);
            // The iterator from the failed search is still end(), so the new entry has to be
            // looked up again.
            at = holder.find(high);
        } else {
            delete top;
        }
        // Only the first mid is looked up, so mids must not be empty. If it already has a node,
        // the leaf goes into that one and the other mids are left as they are; they reach the leaf
        // only if they share the node. Calls for one group should therefore list the same mids.
        MIDIBase* node = at->second->next(*mids.begin());
        if (node == nullptr) {
            node = new SysExMidBase;
            for (std::uint8_t mid : mids)
                at->second->add(mid, node);
        }
        node->add(low, leaf);
    }

    // Declaration order matters: the assistant takes the addresses of manager and bridge, and the
    // transmitter and holder take objects from the assistant. Destruction runs in reverse, so
    // models outlives all three.
    EvtSrv_vst_rack_qx::EventPortManager manager;
    std::unique_ptr<CoreModelServer> models;
    SendMessageBridge bridge;
    Assistant assistant{&manager, nullptr, 16, nullptr, &bridge};
    ArpeggioParameterUpdater transmitter{&assistant, nullptr, assistant.getSysExMessageBuffer()};
    SystemExclusiveHolder holder{assistant.getGeneralStateTool()};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for later ones, so model values changed by one input are
    // still there for the next.
    static Tree* tree = new Tree;
    if (size > 0) {
        // The top four bits give a part from 0 to 15, within the 16 the assistant is built with;
        // 0x53 selects part 5. An empty input has no first byte and leaves the previous part in
        // place.
        tree->assistant.setPartSetControl(static_cast<unsigned char>(data[0] >> 4));
    }
    // As a message from the instrument: origin 7 for changes and requests alike.
    krqx::fuzz::routeReceivedMessage(tree->holder, tree->assistant, data, size, 7, 7);
    return 0;
}
