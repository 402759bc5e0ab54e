/*
 * Sends changes of a part's block to the tone generator and as parameter changes, with special
 * paths for the indices whose tone-generator form differs from the stored value. execUpdate picks
 * the path; each path does its tone-generator step first and then passes the unconverted model
 * value to finishNormally for the parameter change and edit mark. The insertion switch also keeps
 * the assistant's unit tool in step, and may write to another part's switch or the voice's
 * insertion block, so an update can set off further updates. Those derived writes run inside an
 * OriginScope.
 */
#include "cma/send/multi/MultiPartParam8ConvertUpdater.h"

#include "cma/assistant/InsertionUnitManagementTool.h"
#include "cma/model/CoreModel.h"
#include "cma/model/ParentNodeIndex.h"
#include "cma/model/additional/AdditionalParamSpecs.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/TG.h"

namespace CMA_vst_rack_qx {
namespace {

using ModelSrv_vst_rack_qx::ModelPart;

// The result starts at 0, so a get that writes nothing reads as switched off.
unsigned char paramOf(ModelParams<unsigned char>& block, unsigned int index) {
    unsigned char value = 0;
    block.get(value, index, false);
    return value;
}

// Pushes a change origin for the life of the object.
class OriginScope {
public:
    // The origin is set up here and given back in the destructor, so the pair stays balanced on
    // early returns too. Copying is disabled because a copy would give it back twice.
    OriginScope(Assistant* assistant, unsigned int id) : groups(assistant->getGroupIdTool()) {
        groups->setup(id);
    }
    ~OriginScope() { groups->returns(); }
    OriginScope(const OriginScope&) = delete;
    OriginScope& operator=(const OriginScope&) = delete;

private:
    GroupIdManagementTool* groups;
};

} // namespace

MultiPartParam8ConvertUpdater::MultiPartParam8ConvertUpdater(
    Assistant* assistant, MeassageSpecInterface<unsigned char>* spec, TGInterfaceBuffer* tgBuffer,
    SysExMessageBuffer* sysExBuffer)
    : MultiEditFlagConverter(assistant, assistant->getSendMessageBridge(), spec,
                             tgiMultiPartParam8Table, tgBuffer, sysExBuffer) {}

unsigned char MultiPartParam8ConvertUpdater::tgValueOf(unsigned int index, unsigned char value) {
    if (index == PortamentoSwitchIndex) {
        return value & 1u;
    }
    // The subtraction wraps in eight bits: 64 becomes 0, 74 becomes 10 and 63 becomes 255. Indices
    // 52 and 53 lie past this range and pass through unchanged, although execUpdate sends them
    // down the same path.
    if (index >= OffsetFirst && index <= OffsetLast) {
        return static_cast<unsigned char>(value - 64u);
    }
    return value;
}

void MultiPartParam8ConvertUpdater::execUpdate(ModelPart* part, const unsigned char& value,
                                               unsigned int index) {
    if (index == PartSwitchIndex) {
        updateToPartSwitch(part, value);
    } else if (index == PortamentoSwitchIndex || (index >= OffsetFirst && index <= FilterLast)) {
        updateToTwoValues(part, value, index);
    } else if (index >= ReceiveSwitchFirst && index <= ReceiveSwitchLast) {
        updateToReceiveSwitch(part, value, index);
    } else if (index == InsertionSwitchIndex) {
        updateToInsSwitch(part, value);
    } else {
        // Detune also arrives here; its special form is made later, in drawUpTgIParameterCode.
        sendMessageToNormal(part, value, index);
    }
}

bool MultiPartParam8ConvertUpdater::drawUpTgIParameterCode(ModelPart* part, unsigned char value,
                                                           unsigned int index) {
    if (index != DetuneIndex) {
        return MultiEditFlagConverter::drawUpTgIParameterCode(part, value, index);
    }
    const unsigned char* code = tgiTable.code(index);
    if (code == nullptr || tgBuffer == nullptr) {
        return false;
    }
    // The value is split over the last two of four data bytes: 0x5A gives 0, 0, 5, 10.
    const unsigned char nibbles[4] = {0, 0, static_cast<unsigned char>(value >> 4u),
                                      static_cast<unsigned char>(value & 0x0Fu)};
    tgBuffer->addParameInterface(code, nibbles);
    return true;
}

std::uint32_t MultiPartParam8ConvertUpdater::tgCommandOption(ModelPart* part) {
    return parentNodeIndex(part);
}

// Closing steps shared by the special paths. The value must be the model's own, not the one
// converted for the tone generator.
void MultiPartParam8ConvertUpdater::finishNormally(ModelPart* part, unsigned char value,
                                                   unsigned int index) {
    if (midiStepAllowed()) {
        sendMidiMessage(part, value, index);
    }
    if (editFlagStepAllowed()) {
        execEditFlag(part, index);
    }
}

void MultiPartParam8ConvertUpdater::sendTgCode(ModelPart* part, const TGInterfaceTableRef& table,
                                               unsigned int index, unsigned char value) {
    // An index without a code in the table, or a missing buffer, sends nothing; the caller still
    // goes on to its closing steps.
    const unsigned char* code = table.code(index);
    if (code == nullptr || tgBuffer == nullptr) {
        return;
    }
    tgBuffer->addParameInterface(code, value);
    sendTgEntries(table.command | tgCommandOption(part));
}

void MultiPartParam8ConvertUpdater::updateToPartSwitch(ModelPart* part, unsigned char value) {
    AdditionalParameterModel* additional = additionalModelOf(assistant);
    // Solo and mute live in the additional model, so in the voice state or without that model the
    // switch is sent as it is.
    if (assistant->isStateVoice() || additional == nullptr) {
        sendMessageToNormal(part, value, PartSwitchIndex);
        return;
    }
    const unsigned int p = parentNodeIndex(part);
    bool silenced = false;
    // Solo takes precedence over mute. With solo on and part 2 selected, part 5 gets 0, while part
    // 2 gets its own switch value even if it is muted.
    if (paramOf(additional->multi.param8, ADD::Multi_SoloSwitch) == 1) {
        silenced = p != paramOf(additional->multi.param8, ADD::Multi_CurrentSelectPart);
    } else {
        auto* mute = additional->multi.part(p);
        silenced = value == 0 || (mute != nullptr && paramOf(mute->param8, 0) == 1);
    }
    if (tgStepAllowed()) {
        if (silenced) {
            assistant->getSendMessageTools()->sendDamp(static_cast<unsigned char>(p));
        }
        sendTgInterface(part, silenced ? 0 : value, PartSwitchIndex);
    }
    // The stored value goes out here even when the part was silenced above, so solo and mute do
    // not leak into the parameter change.
    finishNormally(part, value, PartSwitchIndex);
}

void MultiPartParam8ConvertUpdater::updateToTwoValues(ModelPart* part, unsigned char value,
                                                      unsigned int index) {
    // Only the tone generator gets the converted value. A decay time of 70 is sent as 6 under both
    // decay codes, while the closing steps get 70.
    const unsigned char converted = tgValueOf(index, value);
    if (tgStepAllowed()) {
        sendTgInterface(part, converted, index);
        if (index == AegDecayIndex) {
            sendTgCode(part, tgiPartPartAegDecay2TimeTable, 0, converted);
        } else if (index == FegDecayIndex) {
            sendTgCode(part, tgiPartPartFegDecay2TimeTable, 0, converted);
        }
    }
    finishNormally(part, value, index);
}

void MultiPartParam8ConvertUpdater::updateToReceiveSwitch(ModelPart* part, unsigned char value,
                                                          unsigned int index) {
    if (tgStepAllowed()) {
        sendTgInterface(part, value, index);
        if (!(index == ReceiveVolumeIndex && assistant->isStateVoice())) {
            sendTgCode(part, tgiMultiPartReceiveSwitchTable, index, value);
        }
    }
    finishNormally(part, value, index);
}

// Finds a unit for part p and records it in the tool; unit returns the choice. The result is
// false, with nothing recorded, when no unit is free.
bool MultiPartParam8ConvertUpdater::allocateUnit(unsigned int p, unsigned char& unit) {
    InsertionUnitManagementTool* tool = insertionUnitToolOf(assistant);
    if (!tool->seekUnUsed(unit)) {
        return false;
    }
    if (p != 0 || unit == 0) {
        tool->use(unit, p);
        return true;
    }
    // Part 0 always plays through unit 0.
    const unsigned int holder = tool->seekPart(0);
    MultiParameterModel* multi = multiModelOf(assistant);
    MultiParameterModel::PartNode* other =
        multi != nullptr && holder < multi->partSum ? multi->part(holder) : nullptr;
    // Unit 0 is free after all, so part 0 takes it instead of the unit the search offered.
    if (holder == tool->freeMarker()) {
        unit = 0;
        tool->use(unit, 0);
        return true;
    }
    if (other != nullptr) {
        // The holder gives unit 0 up and, switched on again, takes the free unit.
        OriginScope derived(assistant, GroupId_Derived);
        // The order matters: switching the holder off releases unit 0, part 0 then claims it, and
        // only then is the holder switched on again. If part 3 holds unit 0 and unit 2 is the
        // lowest free one, part 3 ends up on unit 2. Claiming later would let the holder's search
        // find unit 0 again.
        other->param8.set(0, InsertionSwitchIndex, false);
        tool->use(0, 0);
        other->param8.set(1, InsertionSwitchIndex, false);
        unit = 0;
        return true;
    }
    // A holder that is no multi part (the audio-input part) keeps its unit; part 0 takes the
    // free one.
    tool->use(unit, p);
    return true;
}

void MultiPartParam8ConvertUpdater::sendInsSwitch(unsigned char unit, unsigned int data) {
    InsertionUnitManagementTool* tool = insertionUnitToolOf(assistant);
    const unsigned char* code = TG::MP_INSERTION_SWITCH;
    // The third code byte is replaced by the unit's own switch code; data is the part served or
    // the free marker.
    tgBuffer->addParameInterface(code[0], code[1], tool->tgiSwitchCode(unit), code[3], data);
    sendTgEntries(InsertionSwitchCommand);
}

void MultiPartParam8ConvertUpdater::resendVoiceInsertion(unsigned int p) {
    CoreModel* models = assistant->getCoreModel();
    VoiceParameterModel* voice = models != nullptr ? models->voice(p) : nullptr;
    if (voice == nullptr) {
        return;
    }
    // A forced write of the stored value runs the voice's insertion updaters for the new unit.
    OriginScope derived(assistant, GroupId_Derived);
    voice->insertion.param8.set(paramOf(voice->insertion.param8, 0), 0, true);
}

void MultiPartParam8ConvertUpdater::updateToInsSwitch(ModelPart* part, unsigned char value) {
    InsertionUnitManagementTool* tool = insertionUnitToolOf(assistant);
    const unsigned int p = parentNodeIndex(part);
    if (tool != nullptr && tgBuffer != nullptr) {
        unsigned char unit = 0;
        // A part that already holds a unit keeps it, so switching on twice allocates nothing new
        // but does send the assignment again.
        const bool owned = tool->seekUsed(p, unit);
        if (value == 1) {
            const bool allocated = owned || allocateUnit(p, unit);
            if (allocated && tgStepAllowed()) {
                sendInsSwitch(unit, p);
                // While a multi is being reflected, the voice's insertion is not sent again from
                // here.
                if (!assistant->getActionStateTool()->check(ActionStatus_Execut_ReflectMulti)) {
                    resendVoiceInsertion(p);
                }
            }
        } else if (value == 0 && owned) {
            if (tgStepAllowed()) {
                sendInsSwitch(unit, InsertionUnitFree);
            }
            // The unit is released even when the tone-generator step is not allowed, so the tool's
            // records follow the switch.
            tool->use(unit, InsertionUnitFree);
        }
    }
    // Units are assigned and freed during a bulk as well; only the parameter change and edit mark
    // are left out.
    if (inBulk()) {
        return;
    }
    finishNormally(part, value, InsertionSwitchIndex);
}

} // namespace CMA_vst_rack_qx
