#pragma once

#include "cma/model/ParentNodeIndex.h"
#include "cma/send/UpdaterToSendMeassage.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/multi/MultiConverterRules.h"

namespace CMA_vst_rack_qx {

// An audio-input part's block: sent in the multi and voice states (by its spec interface), its
// tone-generator commands carry the audio-input part (the block's node among its siblings).
// Built over the assistant's bridge, with the audio-input part's tone-generator table.
class MultiAudioInputPartParam8ConvertUpdater
    : public MultiEditFlagConverter<UpdaterToSendMeassage<unsigned char, 8>> {
public:
    MultiAudioInputPartParam8ConvertUpdater(Assistant* assistant,
                                            MeassageSpecInterface<unsigned char>* spec,
                                            TGInterfaceBuffer* tgBuffer,
                                            SysExMessageBuffer* sysExBuffer)
        : MultiEditFlagConverter(assistant,
                                 assistant != nullptr ? assistant->getSendMessageBridge() : nullptr,
                                 spec, tgiMultiADPartParam8Table, tgBuffer, sysExBuffer) {}

protected:
    std::uint32_t tgCommandOption(ModelSrv_vst_rack_qx::ModelPart* part) override {
        return parentNodeIndex(part);
    }
};

} // namespace CMA_vst_rack_qx
