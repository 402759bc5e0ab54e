// Hands arbitrary bytes, as they could arrive from the instrument after the assistant's header
// tests, to the receive tree the holder builds, over the served model set with the multi, voice,
// system and arpeggio updaters subscribed (so that requests are answered and received values
// reach the updaters). The first input byte picks whether the bytes are a parameter change or a
// request (bit 0), the state (bits 1-2), the part set control (bits 3-6) and the voice type of
// that part (bit 7); the rest, copied into an exactly sized block, is the message from its
// address bytes on.
#include "cma/ArpeggioParameterModel.h"
#include "cma/ArpeggioParameterUpdater.h"
#include "cma/Assistant.h"
#include "cma/CoreModelServer.h"
#include "cma/MultiParameterModel.h"
#include "cma/MultiParameterUpdater.h"
#include "cma/ReceiveResult.h"
#include "cma/SystemExclusiveHolder.h"
#include "cma/SystemParameterModel.h"
#include "cma/SystemParameterUpdater.h"
#include "cma/VoiceParameterModel.h"
#include "cma/VoiceParameterUpdater.h"

#include "syssrv/EventPortManager.h"
#include "syssrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kParts = 16;
constexpr unsigned int kUserEdit = 37;
constexpr unsigned int kFromInstrument = 7;
constexpr unsigned int kRequestAnswer = 40;

struct Tree {
    EvtSrv_vst_rack_qx::EventPortManager manager;
    CoreModelServer models{&manager, {{16, 2, 2}, {16, 2, 73}, {1, 1, 1}, {0, 2, 8, 3}, true}};
    Assistant assistant{&manager, nullptr, kParts};
    MultiParameterUpdater multiUpdater{
        &assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
        &assistant.getSendMessageTools()->voiceTgiBuffer(), assistant.getSysExMessageBuffer()};
    VoiceParameterUpdater voiceUpdater{&assistant,
                                       &assistant.getSendMessageTools()->voiceTgiBuffer(),
                                       assistant.getSysExMessageBuffer()};
    SystemParameterUpdater systemUpdater{
        &assistant, &assistant.getSendMessageTools()->commonTgiBuffer(),
        assistant.getSysExMessageBuffer(), assistant.getSendMessageTools()};
    ArpeggioParameterUpdater arpeggioUpdater{&assistant, nullptr,
                                             assistant.getSysExMessageBuffer()};
    SystemExclusiveHolder holder{assistant.getGeneralStateTool()};

    Tree() {
        assistant.setCoreModel(&models);
        models.multi()->initialize(false);
        models.arpeggio()->initialize(false, true, true);
        multiUpdater.subscribeTo(*models.multi());
        for (unsigned int p = 0; p < kParts; ++p) {
            voiceUpdater.subscribe(*models.voice(p));
        }
        systemUpdater.subscribe(*models.system());
        arpeggioUpdater.subscribe(*models.arpeggio());
    }
};

const unsigned int states[] = {
    StmcSrv_vst_rack_qx::StateTyp_GeneralVoice, StmcSrv_vst_rack_qx::StateTyp_GeneralMulti,
    StmcSrv_vst_rack_qx::StateTyp_GeneralDemo, StmcSrv_vst_rack_qx::StateTyp_GeneralMain};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree* tree = new Tree;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    Assistant& assistant = tree->assistant;
    assistant.getGeneralStateTool()->changeState(states[(control >> 1) & 3]);
    const unsigned char part = static_cast<unsigned char>((control >> 3) & 0x0F);
    assistant.setPartSetControl(part);
    tree->models.voice(part)->common.type.set(static_cast<unsigned char>(control >> 7), false);

    const std::size_t length = size - 1;
    auto message = std::make_unique<std::uint8_t[]>(length == 0 ? 1 : length);
    if (length > 0) {
        std::memcpy(message.get(), data + 1, length);
    }
    const std::uint8_t* address = length > 0 ? message.get() : nullptr;
    const bool isRequest = (control & 1) != 0;
    GroupIdManagementTool& origins = *assistant.getGroupIdTool();
    origins.setup(isRequest ? kRequestAnswer : kFromInstrument);
    const int result = isRequest
                           ? tree->holder.receivedRequest(&assistant, address, length)
                           : tree->holder.receivedParameterChange(&assistant, address, length);
    origins.returns();
    if (result != ReceiveResult_Handled && result != ReceiveResult_NoHandler &&
        result != ReceiveResult_RefusedContent && result != ReceiveResult_RefusedState) {
        __builtin_trap(); // 26 never leaves a dispatcher
    }
    // A handler never leaves a change origin pushed.
    if (origins.current() != kUserEdit) {
        __builtin_trap();
    }
    return 0;
}
