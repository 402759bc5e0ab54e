// Hands arbitrary bytes, as they could arrive from the instrument after the assistant's header
// tests, to the receive tree the holder builds, over the served model set with the multi, voice,
// system and arpeggio updaters subscribed (so that requests are answered and received values
// reach the updaters). The first input byte picks whether the bytes are a parameter change or a
// request (bit 0), the state (bits 1-2), the part set control (bits 3-6) and the voice type of
// that part (bit 7); the rest, copied into an exactly sized block, is the message from its
// address bytes on.
#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModelServer.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/receive/SystemExclusiveHolder.h"
#include "cma/send/arpeggio/ArpeggioParameterUpdater.h"
#include "cma/send/multi/MultiParameterUpdater.h"
#include "cma/send/system/SystemParameterUpdater.h"
#include "cma/send/voice/VoiceParameterUpdater.h"
#include "fuzz/ReceivedMessageFuzz.h"

#include "syssrv/evtsrv/EventPortManager.h"
#include "syssrv/stmcsrv/StateMachineTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

using namespace CMA_vst_rack_qx;

constexpr unsigned int kParts = 16;
constexpr unsigned int kFromInstrument = 7;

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Tree* tree = new Tree;
    if (size > 0) {
        // Bits 3 to 6 choose the part voice messages address, bit 7 that voice's type.
        const std::uint8_t control = data[0];
        const unsigned char part = static_cast<unsigned char>((control >> 3) & 0x0F);
        tree->assistant.setPartSetControl(part);
        tree->models.voice(part)->common.type.set(static_cast<unsigned char>(control >> 7), false);
    }
    krqx::fuzz::routeReceivedMessage(tree->holder, tree->assistant, data, size,
                                     GroupId_RequestAnswer, kFromInstrument);
    return 0;
}
