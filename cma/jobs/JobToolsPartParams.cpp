// A part's parameters and its voice's common parameters brought into line after a voice change
// and before a voice is stored from the part.
#include "cma/jobs/JobTools.h"

#include "cma/assistant/ActionStateManagementTool.h"
#include "cma/assistant/ActionStatus.h"
#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/ModelValues.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "cma/send/SendMessageTools.h"

#include <cstdint>
#include <span>

namespace CMA_vst_rack_qx {

namespace {

// Multi part "param8".
constexpr unsigned char P_PartMode = 2;
constexpr unsigned char P_PitchBendUpper = 7;
constexpr unsigned char P_PitchBendLower = 8;
constexpr unsigned char P_ReverbSend = 14;
constexpr unsigned char P_ChorusSend = 15;
constexpr unsigned char P_NoteShift = 17;
constexpr unsigned char P_ParamWithVoice = 18;
constexpr unsigned char P_VoiceWithArp = 19;
constexpr unsigned char P_PortamentoSwitch = 20;
constexpr unsigned char P_PortamentoTime = 21;
constexpr unsigned char P_PortamentoMode = 22;
// Multi common "param8".
constexpr unsigned int M_AssignableKnob1 = 26;
constexpr unsigned int M_AssignableKnob2 = 27;
// Voice common "param8".
constexpr unsigned char V_NoteShift = 6;
constexpr unsigned int V_AssignableKnob1 = 17;
constexpr unsigned int V_AssignableKnob2 = 18;
constexpr unsigned char V_MonoPoly = 25;
constexpr unsigned char V_PitchBendUpper = 28;
constexpr unsigned char V_PitchBendLower = 29;
constexpr unsigned char V_PortamentoMode = 30;
constexpr unsigned char V_PortamentoSwitch = 31;
constexpr unsigned char V_PortamentoTime = 32;
constexpr unsigned char V_ReverbSend = 35;
constexpr unsigned char V_ChorusSend = 36;

// Where a value comes from.
enum class From : std::uint8_t { Constant, Voice, Part, PartNumber, PartInitial, Nothing };

struct Source {
    From from;
    unsigned char value; // the constant, or the index read
};

constexpr Source constant(unsigned char v) {
    return {From::Constant, v};
}
constexpr Source voice(unsigned char index) {
    return {From::Voice, index};
}
constexpr Source part(unsigned char index) {
    return {From::Part, index};
}
constexpr Source partNumber{From::PartNumber, 0};
constexpr Source partInitial{From::PartInitial, 0};
constexpr Source nothing{From::Nothing, 0};

// One parameter written or announced: its index in the target block and where its value comes
// from.
struct Assignment {
    unsigned char target;
    Source source;
};

// In the voice state the part plays alone: these values are announced to its multi part block,
// a normal voice's and a drum voice's, in this order.
struct VoiceStateRow {
    unsigned char target;
    Source normal;
    Source drum;
};
constexpr VoiceStateRow voiceStateRows[] = {
    {1, partNumber, partNumber},
    {P_PartMode, voice(V_MonoPoly), constant(1)},
    {3, constant(1), constant(1)},
    {4, constant(127), constant(127)},
    {5, constant(0), constant(0)},
    {6, constant(127), constant(127)},
    {P_PitchBendUpper, voice(V_PitchBendUpper), voice(V_PitchBendUpper)},
    {P_PitchBendLower, voice(V_PitchBendLower), voice(V_PitchBendLower)},
    {9, constant(64), constant(64)},
    {10, constant(64), constant(64)},
    {11, constant(127), constant(127)},
    {13, constant(128), constant(128)},
    {P_ReverbSend, voice(V_ReverbSend), voice(V_ReverbSend)},
    {P_ChorusSend, voice(V_ChorusSend), voice(V_ChorusSend)},
    {16, constant(127), constant(127)},
    {P_NoteShift, nothing, constant(64)},
    {P_PortamentoSwitch, voice(V_PortamentoSwitch), constant(0)},
    {P_PortamentoTime, voice(V_PortamentoTime), constant(64)},
    {P_PortamentoMode, voice(V_PortamentoMode), constant(0)},
    {23, constant(0), constant(127)},
    {42, constant(1), constant(1)},
    {49, constant(64), constant(64)},
};

// In the multi state the part takes the new voice's mode and portamento, ...
constexpr Assignment copyAlways[] = {
    {P_PartMode, voice(V_MonoPoly)},
    {P_PortamentoSwitch, voice(V_PortamentoSwitch)},
    {P_PortamentoTime, voice(V_PortamentoTime)},
    {P_PortamentoMode, voice(V_PortamentoMode)},
};
// ... and, when its parameters follow the voice, the pitch bend, envelope and filter offsets.
constexpr Assignment copyWithVoiceNormal[] = {
    {P_PitchBendUpper, voice(V_PitchBendUpper)},
    {P_PitchBendLower, voice(V_PitchBendLower)},
    {43, voice(7)},
    {44, voice(8)},
    {45, voice(9)},
    {46, voice(10)},
    {47, voice(11)},
    {48, voice(12)},
    {49, constant(64)},
    {50, voice(13)},
    {51, voice(14)},
    {52, voice(15)},
    {53, voice(16)},
    {P_NoteShift, voice(V_NoteShift)},
};
constexpr Assignment copyWithVoiceDrum[] = {
    {P_PitchBendUpper, voice(V_PitchBendUpper)},
    {P_PitchBendLower, voice(V_PitchBendLower)},
    {43, voice(7)},
    {44, voice(8)},
    {45, partInitial},
    {46, partInitial},
    {47, partInitial},
    {48, partInitial},
    {49, partInitial},
    {50, partInitial},
    {51, partInitial},
    {52, voice(15)},
    {53, voice(16)},
    {P_NoteShift, partInitial},
};

// The part's values the voice's common block is told of, in the multi state.
constexpr Assignment sendsToVoice[] = {
    {V_ChorusSend, part(P_ChorusSend)},
    {V_ReverbSend, part(P_ReverbSend)},
};
constexpr Assignment rewriteToNormalVoice[] = {
    {V_MonoPoly, part(P_PartMode)},
    {V_ChorusSend, part(P_ChorusSend)},
    {V_ReverbSend, part(P_ReverbSend)},
};
constexpr Assignment rewriteToDrumVoice[] = {
    {V_ReverbSend, part(P_ReverbSend)},
    {V_ChorusSend, part(P_ChorusSend)},
};
// The multi's own values announced again while a multi is reflected.
constexpr unsigned char rewriteNormalPart[] = {P_PartMode,       P_PortamentoSwitch,
                                               P_PortamentoTime, P_PortamentoMode,
                                               P_PitchBendUpper, P_PitchBendLower};
constexpr unsigned char rewriteDrumPart[] = {P_PitchBendUpper, P_PitchBendLower};

// The part's values written into its voice before the voice is stored: the mode, portamento,
// pitch bend and amplitude attack of every voice, the other envelope offsets of a normal voice,
// and the filter of every voice.
constexpr Assignment storeEvery[] = {
    {V_MonoPoly, part(P_PartMode)},
    {V_PortamentoSwitch, part(P_PortamentoSwitch)},
    {V_PortamentoTime, part(P_PortamentoTime)},
    {V_PortamentoMode, part(P_PortamentoMode)},
    {V_PitchBendUpper, part(P_PitchBendUpper)},
    {V_PitchBendLower, part(P_PitchBendLower)},
    {7, part(43)},
    {8, part(44)},
};
constexpr Assignment storeNormalEnvelopes[] = {
    {9, part(45)}, {10, part(46)}, {11, part(47)}, {12, part(48)}, {13, part(50)}, {14, part(51)},
};
constexpr Assignment storeFilter[] = {
    {15, part(52)},
    {16, part(53)},
};
constexpr Assignment storeNormalNoteShift[] = {
    {V_NoteShift, part(P_NoteShift)},
};

// The blocks a part's alignment reads and writes.
struct PartBlocks {
    ModelParams<unsigned char>& part;
    ModelParams<unsigned char>& voice;
    unsigned int partNumber;

    // The value source gives for target of the part block; false for nothing.
    bool value(Source source, unsigned char target, unsigned char& out) {
        switch (source.from) {
        case From::Constant:
            out = source.value;
            return true;
        case From::Voice:
            out = valueOf(voice, source.value);
            return true;
        case From::Part:
            out = valueOf(part, source.value);
            return true;
        case From::PartNumber:
            out = static_cast<unsigned char>(partNumber);
            return true;
        case From::PartInitial:
            part.setCurrentIndex(target);
            out = part.initial();
            return true;
        case From::Nothing:
            return false;
        }
        return false;
    }

    void set(ModelParams<unsigned char>& block, std::span<const Assignment> rows) {
        for (const Assignment& row : rows) {
            unsigned char v = 0;
            if (value(row.source, row.target, v)) {
                block.set(v, row.target, false);
            }
        }
    }
    void announce(ModelParams<unsigned char>& block, std::span<const Assignment> rows) {
        for (const Assignment& row : rows) {
            unsigned char v = 0;
            if (value(row.source, row.target, v)) {
                announceToFirst(block, row.target, v);
            }
        }
    }
    void announceOwn(std::span<const unsigned char> indexes) {
        for (unsigned char index : indexes) {
            announceToFirst(part, index, valueOf(part, index));
        }
    }
};

} // namespace

template <typename Body> void JobTools::withoutTgiBulk(Body body) {
    const bool bulk = hasStatus(ActionStatus_Execut_SendTgiBulk);
    if (bulk) {
        actions_->off(ActionStatus_Execut_SendTgiBulk);
    }
    body();
    if (bulk) {
        actions_->on(ActionStatus_Execut_SendTgiBulk);
    }
}

namespace {

// The blocks of part, or false when the live set lacks them.
template <typename Use>
void withPartBlocks(MultiParameterModel* multi, VoiceParameterModel* voice, unsigned int part,
                    Use use) {
    MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr;
    if (node == nullptr || voice == nullptr) {
        return;
    }
    PartBlocks blocks{node->param8, voice->common.param8, part};
    use(blocks);
}

} // namespace

bool JobTools::storeTgBulkVoice(unsigned int part, unsigned char voiceType, bool /*flag*/) {
    const bool drum = voiceType == VoiceParameterModel::VoiceType_Drum;
    if (messages_ == nullptr ||
        !messages_->storeTgBulkVoice(static_cast<unsigned char>(part), drum)) {
        return false;
    }
    const bool normal = voiceType == VoiceParameterModel::VoiceType_Normal;
    if (isStateVoice()) {
        if (normal) {
            initPartParameterWithNormalVoiceChange(part);
        } else if (drum) {
            initPartParameterWithDrumVoiceChange(part);
        }
        initPhysicalControllerForVoiceMode(part);
        return true;
    }
    const bool reflecting = isStatusReflectMultiExecut();
    if (normal) {
        reflecting ? rewritePartParamWithNormalVoiceChange(part)
                   : copyPartParamWithNormalVoiceChange(part);
    } else if (drum) {
        reflecting ? rewritePartParamWithDrumVoiceChange(part)
                   : copyPartParamWithDrumVoiceChange(part);
    }
    initPhysicalControllerForMultiMode();
    return true;
}

void JobTools::storeTgBulkVoice(unsigned int part, bool flag) {
    MultiParameterModel* multi = multiModel();
    VoiceParameterModel* voice = voiceOf(part);
    if (multi == nullptr || part >= multi->partSum || voice == nullptr) {
        return;
    }
    unsigned char type = 0;
    voice->common.type.get(type, false);
    storeTgBulkVoice(part, type, flag);
}

namespace {

void announceVoiceStateRows(PartBlocks& blocks, bool drum) {
    for (const VoiceStateRow& row : voiceStateRows) {
        unsigned char v = 0;
        if (blocks.value(drum ? row.drum : row.normal, row.target, v)) {
            announceToFirst(blocks.part, row.target, v);
        }
    }
}

} // namespace

void JobTools::initPartParameterWithNormalVoiceChange(unsigned int part) {
    withPartBlocks(multiModel(), voiceOf(part), part,
                   [](PartBlocks& blocks) { announceVoiceStateRows(blocks, false); });
}

void JobTools::initPartParameterWithDrumVoiceChange(unsigned int part) {
    withPartBlocks(multiModel(), voiceOf(part), part,
                   [](PartBlocks& blocks) { announceVoiceStateRows(blocks, true); });
}

void JobTools::rewritePartParamWithVoiceChange(unsigned int part, bool drum) {
    withPartBlocks(multiModel(), voiceOf(part), part, [this, drum](PartBlocks& blocks) {
        blocks.announceOwn(drum ? std::span<const unsigned char>(rewriteDrumPart)
                                : std::span<const unsigned char>(rewriteNormalPart));
        withoutTgiBulk([&] {
            blocks.announce(blocks.voice, drum ? std::span<const Assignment>(rewriteToDrumVoice)
                                               : std::span<const Assignment>(rewriteToNormalVoice));
        });
    });
}

void JobTools::rewritePartParamWithNormalVoiceChange(unsigned int part) {
    rewritePartParamWithVoiceChange(part, false);
}

void JobTools::rewritePartParamWithDrumVoiceChange(unsigned int part) {
    rewritePartParamWithVoiceChange(part, true);
}

namespace {

// Whether the part's parameters follow its voice: "Param. with Voice", or "Voice with ARP"
// during the console's voice change.
bool followsVoice(PartBlocks& blocks, unsigned int groupId) {
    return valueOf(blocks.part, P_ParamWithVoice) == 1 ||
           (valueOf(blocks.part, P_VoiceWithArp) == 1 && groupId == GroupId_VoiceChange);
}

} // namespace

void JobTools::copyPartParamWithVoiceChange(unsigned int part, bool drum) {
    withPartBlocks(multiModel(), voiceOf(part), part, [this, drum](PartBlocks& blocks) {
        const bool withVoice = followsVoice(blocks, currentGroupId());
        blocks.set(blocks.part, copyAlways);
        if (withVoice) {
            blocks.set(blocks.part, drum ? std::span<const Assignment>(copyWithVoiceDrum)
                                         : std::span<const Assignment>(copyWithVoiceNormal));
        }
        withoutTgiBulk([&] { blocks.announce(blocks.voice, sendsToVoice); });
    });
}

void JobTools::copyPartParamWithNormalVoiceChange(unsigned int part) {
    copyPartParamWithVoiceChange(part, false);
}

void JobTools::copyPartParamWithDrumVoiceChange(unsigned int part) {
    copyPartParamWithVoiceChange(part, true);
}

void JobTools::copyPartParamWithNormalVoiceStore(unsigned int part) {
    withPartBlocks(multiModel(), voiceOf(part), part, [](PartBlocks& blocks) {
        blocks.set(blocks.voice, storeEvery);
        blocks.set(blocks.voice, storeNormalEnvelopes);
        blocks.set(blocks.voice, storeFilter);
        blocks.set(blocks.voice, storeNormalNoteShift);
    });
}

void JobTools::copyPartParamWithDrumVoiceStore(unsigned int part) {
    withPartBlocks(multiModel(), voiceOf(part), part, [](PartBlocks& blocks) {
        blocks.set(blocks.voice, storeEvery);
        blocks.set(blocks.voice, storeFilter);
    });
}

namespace {

void announceKnobs(ModelParams<unsigned char>& block, unsigned int first, unsigned int second) {
    announceToFirst(block, first, valueOf(block, first));
    announceToFirst(block, second, valueOf(block, second));
}

} // namespace

void JobTools::initPhysicalControllerForVoiceMode(unsigned int part) {
    VoiceParameterModel* voice = voiceOf(part);
    if (voice == nullptr || actions_ == nullptr) {
        return;
    }
    actions_->on(ActionStatus_Execut_AsgnValFromPC);
    announceKnobs(voice->common.param8, V_AssignableKnob1, V_AssignableKnob2);
    actions_->off(ActionStatus_Execut_AsgnValFromPC);
}

void JobTools::initPhysicalControllerForMultiMode() {
    MultiParameterModel* multi = multiModel();
    if (multi == nullptr || actions_ == nullptr) {
        return;
    }
    actions_->on(ActionStatus_Execut_AsgnValFromPC);
    announceKnobs(multi->common.param8, M_AssignableKnob1, M_AssignableKnob2);
    actions_->off(ActionStatus_Execut_AsgnValFromPC);
}

} // namespace CMA_vst_rack_qx
