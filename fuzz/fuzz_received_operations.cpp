// Hands arbitrary bytes, as they could arrive from the instrument after the assistant's header
// tests, to the operation handlers placed under their addresses over the served model set. The
// first input byte picks the state and whether the bytes are a parameter change or a request;
// the rest, copied into an exactly sized block, is the message from its address bytes on.
#include "cma/Assistant.h"
#include "cma/CoreModelServer.h"
#include "cma/FavoriteTargetTable.h"
#include "cma/ReceiveFavoriteOperateTempoIntExt.h"
#include "cma/ReceiveFvrtOperateNormalVoicePre1.h"
#include "cma/ReceiveGeneralOperateAsgnFuncSw.h"
#include "cma/ReceiveGeneralOperateAuditionSw.h"
#include "cma/ReceiveGeneralOperateChangeMix.h"
#include "cma/ReceiveGeneralOperateCopyMixVoice.h"
#include "cma/ReceiveGeneralOperateFxBypassSw.h"
#include "cma/ReceiveGeneralOperateHBusMonitorSetup.h"
#include "cma/ReceiveGeneralOperateQuickSetupNumber.h"
#include "cma/ReceiveGeneralOperateStoreInformationMessage.h"
#include "cma/ReceiveGeneralOperateStoreMultiCurrent.h"
#include "cma/ReceiveGeneralOperateStoreSystem.h"
#include "cma/ReceiveModeChange.h"
#include "cma/ReceiveMultiOperateMute.h"
#include "cma/ReceiveMultiOperateSelectedPart.h"
#include "cma/ReceiveMultiOperateSetup.h"
#include "cma/ReceiveMultiOperateSolo.h"
#include "cma/ReceivePartSetControl.h"
#include "cma/ReceiveResult.h"
#include "cma/ReceiveVoiceOperateVoiceChange.h"
#include "cma/SysExHigh.h"
#include "cma/SysExHighMulti.h"
#include "cma/SysExHighVoice.h"
#include "cma/SysExMidBase.h"
#include "cma/SystemExclusiveHolder.h"
#include "fuzz/ReceivedMessageFuzz.h"

#include "syssrv/EventPortManager.h"
#include "syssrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using namespace CMA_vst_rack_qx;

void place(SysExHighBase* high, std::uint8_t mid,
           std::initializer_list<std::pair<std::uint8_t, MIDIBase*>> leaves) {
    auto* node = new SysExMidBase;
    for (const auto& [low, leaf] : leaves) {
        node->add(low, leaf);
    }
    high->add(mid, node);
}

template <std::uint32_t... Rows>
void placeFavorites(SysExHighBase* high, std::integer_sequence<std::uint32_t, Rows...>) {
    (high->add(kFavoriteTargetTable[Rows], new ReceiveFvrtOperateBank<Rows>), ...);
}

struct Tree {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CoreModelServer models{&manager, {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}};
    Assistant assistant{&manager, nullptr, 16};
    SystemExclusiveHolder holder{assistant.getGeneralStateTool()};

    Tree() {
        assistant.setCoreModel(&models);
        holder.add(0x0A, new ReceiveModeChange(holder.getStateTool()));
        holder.add(0x0D, new ReceivePartSetControl);
        auto* multi = new SysExHighMulti;
        place(multi, 0x00, {{0x00, new ReceiveMultiOperateMute}});
        place(multi, 0x01, {{0x00, new ReceiveMultiOperateSolo}});
        place(multi, 0x02, {{0x00, new ReceiveMultiOperateSetup}});
        place(multi, 0x03, {{0x00, new ReceiveMultiOperateSelectedPart}});
        holder.add(0x64, multi);
        auto* voice = new SysExHighVoice;
        auto* change = new ReceiveVoiceOperateVoiceChange;
        place(voice, 0x00, {{0x00, change}, {0x01, change}, {0x02, change}});
        holder.add(0x65, voice);
        auto* general = new SysExHigh;
        place(general, 0x00,
              {{0x00, new ReceiveGeneralOperateStoreInformationMessage},
               {0x03, new ReceiveGeneralOperateCopyMixVoice},
               {0x04, new ReceiveGeneralOperateChangeMix},
               {0x07, new ReceiveGeneralOperateStoreSystem},
               {0x08, new ReceiveGeneralOperateStoreMultiCurrent}});
        place(general, 0x02,
              {{0x00, new ReceiveGeneralOperateQuickSetupNumber},
               {0x01, new ReceiveGeneralOperateHBusMonitorSetup}});
        place(general, 0x03, {{0x00, new ReceiveGeneralOperateFxBypassSw}});
        place(general, 0x04, {{0x00, new ReceiveGeneralOperateAuditionSw}});
        place(general, 0x05, {{0x00, new ReceiveGeneralOperateAsgnFuncSw}});
        place(general, 0x07, {{0x00, new ReceiveFavoriteOperateTempoIntExt}});
        holder.add(0x70, general);
        auto* favorites = new SysExHigh;
        placeFavorites(favorites, std::make_integer_sequence<std::uint32_t, 15>{});
        holder.add(0x71, favorites);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree* tree = new Tree;
    krqx::fuzz::routeReceivedMessage(tree->holder, tree->assistant, data, size);
    return 0;
}
