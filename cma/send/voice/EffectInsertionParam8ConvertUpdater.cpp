/*
 * Passes on a change of a voice's insertion connection and, when the connection itself changed,
 * runs the insertion blocks through their own first updaters again. execUpdate is the entry: a
 * bulk gets a tone-generator entry alone, while other changes take the framework's normal path
 * first and then the re-send. drawUpTgIParameterCode puts the unit held by the part into the
 * entry, and updateToConnectType reads the values to re-send from the core model's voice.
 */
#include "cma/send/voice/EffectInsertionParam8ConvertUpdater.h"

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/CoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/voice/VoiceInsertionUnit.h"

#include "syssrv/modelsrv/ModelRoot.h"

namespace CMA_vst_rack_qx {
namespace {

// Insertion blocks re-sent on a connection change: A, then B.
constexpr unsigned int kResentBlocks = 2;

} // namespace

void EffectInsertionParam8ConvertUpdater::execUpdate(Part* part, const unsigned char& value,
                                                     unsigned int index) {
    if (inBulk()) {
        if (sendTgCommands && tgiTable.code(index) != nullptr) {
            drawUpTgIParameterCode(part, value, index);
        }
        return;
    }
    sendMessageToNormal(part, value, index);
    if (index == ConnectTypeIndex) {
        updateToConnectType(part, value);
    }
}

bool EffectInsertionParam8ConvertUpdater::drawUpTgIParameterCode(Part* part, unsigned char value,
                                                                 unsigned int index) {
    const unsigned char* code = tgiTable.code(index);
    unsigned char unit = 0;
    // A part that holds no insertion unit has nothing to address, so false reports that no entry
    // was added.
    if (code == nullptr || tgBuffer == nullptr || !voiceInsertionUnit(assistant, part, unit)) {
        return false;
    }
    tgBuffer->addParameInterface(code[0], insertionUnitTool(assistant)->tgiParameterCode(unit),
                                 code[2], code[3], value);
    return true;
}

void EffectInsertionParam8ConvertUpdater::updateToConnectType(Part* part, unsigned char value) {
    CoreModel* models = assistant->getCoreModel();
    VoiceParameterModel* voice = models != nullptr ? models->voice(getPartNumber(part)) : nullptr;
    GroupIdManagementTool* origins = assistant->getGroupIdTool();
    // Set up before the value and the voice are tested, so the returns() at the end has its match
    // on every path.
    origins->setup(GroupId_Derived);
    if (value <= LastResentConnectType && voice != nullptr) {
        auto& blocks = voice->insertion.blocks;
        for (unsigned int b = 0; b < kResentBlocks && b < blocks.getCount(); ++b) {
            auto& block = blocks[b].getParam16();
            auto* spec = block.getSpec();
            // Re-sending the type must not reload the effect's preset.
            spec->enableInitAtChangeType(false);
            for (unsigned int i = 0; i < block.getElementSum(); ++i) {
                if (!spec->isEnableUpdate(i)) {
                    continue;
                }
                unsigned short current = 0;
                block.setCurrentIndex(i);
                block.get(current, i, false);
                // The stored value is handed straight to the updater, not set in the block, so it
                // goes out although nothing in the block changed.
                if (ModelSrv_vst_rack_qx::ModelUpdater<unsigned short>* first =
                        block.firstUpdater()) {
                    first->update(&block, current, i);
                }
            }
            block.sendEvent(block.getRoot(),
                            ModelSrv_vst_rack_qx::ModelRoot::EvtTyp_Model_Initialize);
            // Switched back on only after the event, so the whole re-send runs with preset loading
            // off.
            spec->enableInitAtChangeType(true);
        }
    }
    origins->returns();
}

} // namespace CMA_vst_rack_qx
