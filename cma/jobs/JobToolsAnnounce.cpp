// Live nodes sent once more (after a skipped record) or reset to their initial values.
#include "cma/jobs/JobTools.h"

#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/CoreModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/SendMessageTools.h"

#include "contsrv/files/Data.h"

namespace CMA_vst_rack_qx {

using ContSrv_vst_rack_qx::Data;

namespace {

constexpr unsigned int waveSelectIndex = 1;
constexpr unsigned int waveNumberIndex = 0;
constexpr unsigned int insertionConnectIndex = 0;

// Writes a stored value again with force, so that every updater and client of the block hears
// it once more.
template <typename T> void announce(ModelParams<T>& block, unsigned int index) {
    T value{};
    block.get(value, index, false);
    block.set(value, index, true);
}

template <typename T> void announceAll(ModelParams<T>& block) {
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        announce(block, i);
    }
}

// The values the block's specification lets through, then the block whole, with the
// specification's re-initialisation at a type change held off meanwhile.
template <typename T> void announceEffectBlock(ModelParams<T>& block) {
    TypeChangeHold hold(*block.getSpec());
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        if (block.getSpec()->isEnableUpdate(i)) {
            announce(block, i);
        }
    }
    announceWhole(block);
}

// An effect node sent again: its effect block, then its settings block.
template <typename Node> void announceEffectNode(Node& node) {
    announceEffectBlock(node.getParam16());
    announceAll(node.getParam8());
}

template <typename T> void setForced(ModelParams<T>& block, unsigned int index, T value) {
    block.set(value, index, true);
}

} // namespace

void JobTools::trigger(void (SendMessageTools::*send)(std::uint32_t), unsigned int part) {
    if (messages_ != nullptr) {
        (messages_->*send)(part & 0x0F);
    }
}

void JobTools::skipDataToMultiReverbNode(Data* data, unsigned int part) {
    if (data != nullptr) {
        skipNodeRecord(data);
    }
    if (MultiParameterModel* multi = multiModel()) {
        announceEffectNode(multi->reverb);
        trigger(&SendMessageTools::sendTgBulkCategoryEffect, part);
    }
}

void JobTools::skipDataToMultiChorusNode(Data* data, unsigned int part) {
    if (data != nullptr) {
        skipNodeRecord(data);
    }
    if (MultiParameterModel* multi = multiModel()) {
        announceEffectNode(multi->chorus);
        trigger(&SendMessageTools::sendTgBulkCategoryEffect, part);
    }
}

void JobTools::skipDataToVoiceCommonNode(Data* data, unsigned int part) {
    if (data != nullptr) {
        skipNodeRecord(data);
    }
    VoiceParameterModel* voice = voiceOf(part);
    if (voice == nullptr) {
        return;
    }
    ModelParams<unsigned char>& common = voice->common.param8;
    models_->enableVoiceTypeChange(false);
    for (unsigned int i = 0; i < common.getElementSum(); ++i) {
        if (common.getSpec()->isEnableUpdate(i)) {
            announce(common, i);
        }
    }
    models_->enableVoiceTypeChange(true);
    trigger(&SendMessageTools::sendTgBulkCategoryVoice, part);
}

void JobTools::skipDataToVoiceInsertionNode(Data* data, unsigned int part) {
    if (data != nullptr) {
        skipNodeRecord(data);
    }
    VoiceParameterModel* voice = voiceOf(part);
    if (voice == nullptr) {
        return;
    }
    VoiceParameterModel::InsertionNode& insertion = voice->insertion;
    announce(insertion.param8, insertionConnectIndex);
    announceEffectBlock(insertion.param16);
    for (unsigned int i = 0; i < insertion.blocks.getCount(); ++i) {
        announceEffectBlock(insertion.blocks[i].getParam16());
    }
    trigger(&SendMessageTools::sendTgBulkCategoryInsertion, part);
}

void JobTools::skipDataToVoiceElementNode(Data* data, unsigned int part, unsigned int element) {
    if (data != nullptr) {
        skipNodeRecord(data);
    }
    VoiceParameterModel* voice = voiceOf(part);
    VoiceParameterModel::ElementNode* node = voice != nullptr ? voice->element(element) : nullptr;
    if (node == nullptr) {
        return;
    }
    {
        ElementRulesHold hold(*this, *node, part, element);
        announceAll(node->param8);
        announce(node->param16, waveNumberIndex);
    }
    trigger(&SendMessageTools::sendTgBulkCategoryVoice, part);
}

void JobTools::initializeDataToMultiReverbNode(unsigned int part) {
    if (MultiParameterModel* multi = multiModel()) {
        multi->reverb.initialize(true);
        trigger(&SendMessageTools::sendTgBulkCategoryEffect, part);
    }
}

void JobTools::initializeDataToMultiChorusNode(unsigned int part) {
    if (MultiParameterModel* multi = multiModel()) {
        multi->chorus.initialize(true);
        trigger(&SendMessageTools::sendTgBulkCategoryEffect, part);
    }
}

void JobTools::initializeDataToVoiceCommonNode(unsigned int part, unsigned char voiceType) {
    VoiceParameterModel* voice = voiceOf(part);
    if (voice == nullptr) {
        return;
    }
    models_->enableVoiceTypeChange(false);
    voice->common.initialize(voiceType, true);
    models_->enableVoiceTypeChange(true);
    trigger(&SendMessageTools::sendTgBulkCategoryVoice, part);
}

void JobTools::initializeDataToVoiceInsertionNode(unsigned int part) {
    if (VoiceParameterModel* voice = voiceOf(part)) {
        voice->insertion.initialize(true);
        trigger(&SendMessageTools::sendTgBulkCategoryInsertion, part);
    }
}

void JobTools::initializeDataToVoiceElementNode(unsigned int part, unsigned int element,
                                                bool full) {
    VoiceParameterModel* voice = voiceOf(part);
    VoiceParameterModel::ElementNode* node = voice != nullptr ? voice->element(element) : nullptr;
    if (node == nullptr) {
        return;
    }
    {
        ElementRulesHold hold(*this, *node, part, element);
        ModelParams<unsigned char>& param8 = node->param8;
        param8.setEach(0, param8.getElementSum() - 1, true, [&](unsigned int i, unsigned char& v) {
            if (full || i != waveSelectIndex) {
                param8.setCurrentIndex(i);
                v = param8.initial();
            } else {
                // The stored wave selection is written again, so that it is heard once more.
                param8.get(v, i, false);
            }
            return true;
        });
        if (full) {
            node->param16.setCurrentIndex(waveNumberIndex);
            setForced(node->param16, waveNumberIndex, node->param16.initial());
        } else {
            announce(node->param16, waveNumberIndex);
        }
    }
    trigger(&SendMessageTools::sendTgBulkCategoryVoice, part);
}

} // namespace CMA_vst_rack_qx
