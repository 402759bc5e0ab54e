#pragma once

#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/Assistant.h"
#include "cma/send/UpdaterToSendMIDIMeassage.h"

namespace CMA_vst_rack_qx {

// A transmitting updater of the additional model: a change becomes its parameter change (the
// same address in every state) under the framework's origin and action rules, and nothing at all
// while a tone-generator bulk of either kind runs. It never marks an edit: the editor's own state
// is not part of the voice or multi. The assistant must outlive it.
class AdditionalUpdaterToSendMIDIMessage : public UpdaterToSendMIDIMeassage<unsigned char> {
public:
    AdditionalUpdaterToSendMIDIMessage(Assistant* assistant,
                                       MeassageSpecInterface<unsigned char>* spec,
                                       SysExMessageBuffer* sysExBuffer)
        : UpdaterToSendMIDIMeassage<unsigned char>(assistant, assistant->getSendMessageBridge(),
                                                   spec, sysExBuffer) {
        bulkMask = ActionStatus_Execut_SendTgiBulk | ActionStatus_Execut_SendTgiBulkWave;
    }
};

// The audition switch: 70 04 00 with the switch.
class AdditionalAuditionParam8Updater final : public AdditionalUpdaterToSendMIDIMessage {
public:
    using AdditionalUpdaterToSendMIDIMessage::AdditionalUpdaterToSendMIDIMessage;
};

// The tempo source ("External Flag"): 70 07 00 with the flag.
class AdditionalTempoParam8Updater final : public AdditionalUpdaterToSendMIDIMessage {
public:
    using AdditionalUpdaterToSendMIDIMessage::AdditionalUpdaterToSendMIDIMessage;
};

} // namespace CMA_vst_rack_qx
