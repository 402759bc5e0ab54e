/*
 * Turns a changed bypass switch into two kinds of traffic: the effect data that depends on the
 * switch is sent again, and then one byte with the bypass state goes out. execUpdate picks the
 * re-send by index, and each helper looks its target up in the assistant's core model at that
 * moment. A missing model skips its re-send but not the bypass byte. That byte is read from the
 * block's stored values, not from the value handed in.
 */
#include "cma/send/additional/AdditionalEfBypassParam8Updater.h"

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/additional/AdditionalUpdaterSupport.h"
#include "cma/send/additional/BlockResend.h"

namespace CMA_vst_rack_qx {

namespace {
constexpr unsigned int EffectTypeIndex = 2;
constexpr unsigned short EffectTypeThru = 0;
constexpr unsigned int MasterEffectSwitchIndex = 0;
// Insertion A and B.
constexpr unsigned int InsertionBlockSum = 2;
} // namespace

// Only a stored 1 counts as bypassed. Insertion and chorus bypassed with reverb active give 0x01 |
// 0x08 = 0x09.
unsigned char AdditionalEfBypassParam8Updater::getBypassSwData(Part* block) {
    unsigned char data = 0;
    if (storedValue(block, ADD::EfBypass_Insertion) == 1) {
        data |= 0x01;
    }
    if (storedValue(block, ADD::EfBypass_Reverb) == 1) {
        data |= 0x04;
    }
    if (storedValue(block, ADD::EfBypass_Chorus) == 1) {
        data |= 0x08;
    }
    return data;
}

void AdditionalEfBypassParam8Updater::execUpdate(Part* block, const unsigned char&,
                                                 unsigned int index) {
    {
        // The scope ends with the inner braces, before sendMessageToNormal, so only the re-sends
        // count as derived and the bypass message itself goes out as the ordinary change.
        DerivedChangeScope derived(assistant);
        switch (index) {
        case ADD::EfBypass_Reverb:
            updateToReverbBypassSwitch();
            break;
        case ADD::EfBypass_Chorus:
            updateToChorusBypassSwitch();
            break;
        case ADD::EfBypass_Insertion:
            updateToInsertionBypassSwitch();
            break;
        case ADD::EfBypass_Master:
            updateToMasterBypassSwitch();
            break;
        default:
            // Leaves the whole function, so an index that is none of the four switches sends no
            // bypass byte either.
            return;
        }
    }
    sendMessageToNormal(block, getBypassSwData(block), index);
}

void AdditionalEfBypassParam8Updater::updateToReverbBypassSwitch() {
    CoreModel* models = assistant->getCoreModel();
    if (MultiParameterModel* multi = models != nullptr ? models->multi() : nullptr) {
        resendEffectBlock<unsigned short>(multi->reverb.getParam16());
    }
}

void AdditionalEfBypassParam8Updater::updateToChorusBypassSwitch() {
    CoreModel* models = assistant->getCoreModel();
    if (MultiParameterModel* multi = models != nullptr ? models->multi() : nullptr) {
        resendEffectBlock<unsigned short>(multi->chorus.getParam16());
    }
}

void AdditionalEfBypassParam8Updater::updateToInsertionBypassSwitch() {
    if (insUnitTool_ == nullptr) {
        return;
    }
    for (unsigned int part = 0; part < AdditionalParameterModel::PartSum; ++part) {
        unsigned char unit = 0;
        // Only the yes or no matters here; unit is needed for the call and not read afterwards.
        if (insUnitTool_->seekUsed(part, unit)) {
            partInsertionBypassSwitch(part);
        }
    }
}

void AdditionalEfBypassParam8Updater::partInsertionBypassSwitch(unsigned int part) {
    CoreModel* models = assistant->getCoreModel();
    VoiceParameterModel* voice = models != nullptr ? models->voice(part) : nullptr;
    if (voice != nullptr) {
        VoiceParameterModel::InsertionNode::Blocks& blocks = voice->insertion.blocks;
        // Bounded by the real block count as well, so a voice with fewer than two insertion blocks
        // is not indexed past its end.
        for (unsigned int b = 0; b < InsertionBlockSum && b < blocks.getCount(); ++b) {
            auto& block = blocks[b].getParam16();
            auto& spec = blocks[b].getSpec();
            // Sending the type again must not reload the effect's preset.
            spec.enableInitAtChangeType(false);
            // Starting from "Thru" means that a block whose type is not filled in by get is
            // skipped like an unused one.
            unsigned short type = EffectTypeThru;
            block.get(type, EffectTypeIndex, false);
            if (type != EffectTypeThru) {
                resendEffectBlock<unsigned short>(block);
            }
            // Must be reached on every pass, also for a skipped "Thru" block: otherwise later type
            // changes on this block would no longer load their preset. Keep any early exit out of
            // the stretch between the two calls.
            spec.enableInitAtChangeType(true);
        }
    }
    // Stands outside the voice check, so the command is sent for the part even when it has no
    // voice model.
    if (tools_ != nullptr) {
        tools_->sendSetBoxControlValue(static_cast<unsigned char>(part));
    }
}

void AdditionalEfBypassParam8Updater::updateToMasterBypassSwitch() {
    CoreModel* models = assistant->getCoreModel();
    if (models == nullptr) {
        return;
    }
    if (assistant->isStateVoice()) {
        if (SystemParameterModel* system = models->system()) {
            // Only the switch element is sent again, not the whole master effect block as is done
            // for reverb and chorus.
            resendElement<unsigned char>(system->master().effect.getParam8(),
                                         MasterEffectSwitchIndex);
        }
    } else if (assistant->isStateMulti()) {
        if (MultiParameterModel* multi = models->multi()) {
            resendElement<unsigned char>(multi->masterEffect.getParam8(), MasterEffectSwitchIndex);
        }
    }
}

} // namespace CMA_vst_rack_qx
