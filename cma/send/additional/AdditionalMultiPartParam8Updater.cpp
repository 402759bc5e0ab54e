/*
 * Answers a change of a part's mute switch by first sending that part's switch again and then a
 * message holding mute and part. The order is fixed in updateToMuteSwitch, and other indices of
 * the block do nothing.
 */
#include "cma/send/additional/AdditionalMultiPartParam8Updater.h"

#include "cma/model/CoreModel.h"
#include "cma/model/ParentNodeIndex.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/send/additional/AdditionalUpdaterSupport.h"
#include "cma/send/additional/BlockResend.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int MuteSwitchIndex = 0;
constexpr unsigned int PartSwitchIndex = 0;
} // namespace

void AdditionalMultiPartParam8Updater::execUpdate(Part* block, const unsigned char& value,
                                                  unsigned int index) {
    if (index == MuteSwitchIndex) {
        updateToMuteSwitch(block, value);
    }
}

void AdditionalMultiPartParam8Updater::updateToMuteSwitch(Part* block, unsigned char mute) {
    const unsigned int part = parentNodeIndex(block);
    {
        // Closed before the mute message is sent, so that only the re-sent part switch counts as a
        // derived change.
        DerivedChangeScope derived(assistant);
        CoreModel* models = assistant->getCoreModel();
        MultiParameterModel* multi = models != nullptr ? models->multi() : nullptr;
        // Guards the lookup only: for a part outside the multi, or with no multi at all, the mute
        // message below is still sent.
        if (multi != nullptr && part < multi->partSum) {
            if (MultiParameterModel::PartNode* node = multi->part(part)) {
                resendElement<unsigned char>(node->param8, PartSwitchIndex);
            }
        }
    }
    // Two data bytes: mute, then the part.
    const auto muteAndPart = static_cast<unsigned char>((mute != 0 ? 0x80 : 0) | (part & 0x7F));
    sendMessageToNormal(block, muteAndPart, MuteSwitchIndex);
}

} // namespace CMA_vst_rack_qx
