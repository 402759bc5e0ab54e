/*
 * Puts the multi and arpeggio models back to their initial values, as a whole or for chosen parts.
 * JobMixInit::execEvent unpacks the request and keeps the multi-reflect status raised while
 * initMix writes. initMix does the common block first, then the chosen parts, then the chosen
 * audio inputs, using the MultiInitBase methods. A part's bank and program are written before its
 * voice is loaded, because the load goes by them.
 */
#include "cma/jobs/init/MultiInit.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobEvents.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/jobs/voice/VoiceReflect.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/specs/InitialValues.h"

#include "syssrv/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>

namespace CMA_vst_rack_qx {

namespace {

// Counts in the 16-bit parameters of an effect or insertion block; programNumberIndex has the same
// number but counts in a part's voice block.
constexpr unsigned int typeIndex = 2;
constexpr unsigned int bankSelectMsbIndex = 0;
constexpr unsigned int bankSelectLsbIndex = 1;
constexpr unsigned int programNumberIndex = 2;
// Counted from 0, so this is the tenth part.
constexpr unsigned int gmDrumPart = 9;
constexpr unsigned int gmDrumBankRow = 12;
constexpr unsigned int gmBankRow = 11;
constexpr unsigned int audioInputParts = 2;

// A name of at most 20 characters, zero-filled, written whole.
void writeName(ModelLeafStr<21>& leaf, const char* text, bool force) {
    char name[21] = {};
    // Copies at most 20 characters, so the last byte stays zero and a longer text is cut.
    std::strncpy(name, text, sizeof name - 1);
    leaf.setToServer(name, ModelSrv_vst_rack_qx::ModelPartIndex_All, leaf.getRoot(), force);
}

// The effect type of an effect block to its initial value.
template <typename Node> void initEffectType(Node& node, bool force) {
    // No TypeChangeHold is taken, so the specification's re-initialisation at a type change stays
    // enabled while the type is written.
    node.getParam16().set(node.getSpec().initial(typeIndex), typeIndex, force);
}

} // namespace

void MultiInitBase::initCommonBlock(bool force) {
    JobTools& tools = *getTools();
    MultiParameterModel* multi = tools.multiModel();
    ArpeggioParameterModel* arpeggio = tools.arpeggioModel();
    if (multi == nullptr || arpeggio == nullptr) {
        return;
    }
    writeName(multi->common.name, "Initialized Multi", false);
    setInitialValues(multi->common.param8, force);
    initEffectType(multi->reverb, force);
    setInitialValues(multi->reverb.getParam8(), force);
    initEffectType(multi->chorus, force);
    setInitialValues(multi->chorus.getParam8(), force);
    setInitialValues<unsigned char>(multi->masterEq.getParam8(), force);
    setInitialValues(multi->masterEffect.getParam8(), force);
    initEffectType(multi->masterEffect, force);
    // The flags must be reset before the bracket below opens: the bracket marks Reflect in this
    // same block, and a later reset would overwrite the mark.
    setInitialValues(arpeggio->commonFlag().param8, force);
    ArpeggioReflectBracket reflect(arpeggio);
    setInitialValues(arpeggio->common().param8, force);
    setInitialValues(arpeggio->common().param16, force);
}

void MultiInitBase::initPartBlockParam8(unsigned int /*part*/, MultiParameterModel::PartNode& node,
                                        bool force) {
    setInitialValues<unsigned char>(node.param8, force);
}

void MultiInitBase::initPartBlock(unsigned int part, unsigned char gm, bool force) {
    JobTools& tools = *getTools();
    MultiParameterModel* multi = tools.multiModel();
    ArpeggioParameterModel* arpeggio = tools.arpeggioModel();
    MultiParameterModel::PartNode* node = multi != nullptr ? multi->part(part) : nullptr;
    if (node == nullptr || arpeggio == nullptr) {
        return;
    }
    ModelParams<unsigned char>& voice = node->voice;
    unsigned char msb = 0;
    unsigned char lsb = 0;
    if (gm != 0) {
        // With gm set, part 9 takes row 12 and any other part row 11; a row begins with the bank
        // MSB, then the LSB.
        const unsigned char* bank =
            MultiParameterModel::voiceBankSelTable[part == gmDrumPart ? gmDrumBankRow : gmBankRow];
        msb = bank[0];
        lsb = bank[1];
    } else {
        // initial() takes no index and answers for the current one, so the index has to be set
        // before each call.
        voice.setCurrentIndex(bankSelectMsbIndex);
        msb = voice.initial();
        voice.setCurrentIndex(bankSelectLsbIndex);
        lsb = voice.initial();
    }
    voice.set(msb, bankSelectMsbIndex, force);
    voice.set(lsb, bankSelectLsbIndex, force);
    // The voice is loaded below, once the part is set up, not by the program change.
    tools.enableProgramChangeFromParamUpdate(part, false);
    // The program is the initial one with or without gm; gm changes just the bank.
    voice.setCurrentIndex(programNumberIndex);
    voice.set(voice.initial(), programNumberIndex, force);
    tools.enableProgramChangeFromParamUpdate(part, true);

    setInitialValues(node->eq.param8, force);
    initPartBlockParam8(part, *node, force);
    {
        // The inner scope clears the Reflect flag again before the voice is loaded.
        ArpeggioReflectBracket reflect(arpeggio);
        if (ArpeggioParameterModel::PartNode* arpeggioPart = arpeggio->part(part)) {
            setInitialValues<unsigned char>(arpeggioPart->param8, force);
            setInitialValues(arpeggioPart->param16, force);
        }
        if (ArpeggioParameterModel::PartFlagNode* flags = arpeggio->partFlag(part)) {
            setInitialValues(flags->param8, force);
        }
    }
    // For these two events the part keeps its new bank and program numbers, but no voice is loaded
    // here.
    if (getEventType() == EvtTyp_ReflectOfMultiCommonBlock ||
        getEventType() == EvtTyp_ReflectOfDemoCommonBlock) {
        return;
    }
    // Called directly instead of through an event. Bank MSB 1, LSB 2 and program 3 make content
    // number 0x010203; the final false leaves the part's mute and solo switches alone.
    VoiceReflect reflect(&tools, EvtTyp_ReflectOfVoice);
    reflect.reflectVoiceContents(voiceNumberOfPart(tools, part), part, false);
}

void MultiInitBase::initAudioPartBlock(unsigned int audioPart, bool force) {
    MultiParameterModel* multi = getTools()->multiModel();
    MultiParameterModel::AudioInputPartNode* node =
        multi != nullptr ? multi->audioInputPart(audioPart) : nullptr;
    if (node == nullptr) {
        return;
    }
    setInitialValues(node->param8, force);
    // The insertion blocks are shared by the whole multi, so they are reset once, along with audio
    // input 0.
    if (audioPart != 0) {
        return;
    }
    for (unsigned int i = 0; i < multi->insBlockSum; ++i) {
        if (BlockNode* block = multi->insertion.block(i)) {
            block->getParam16().set(0, typeIndex, force);
        }
    }
}

unsigned int JobMixInit::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                   EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    JobTools* tools = getTools();
    JobPayloadFields fields;
    // A request that cannot be read ends here with the reader's own result, before any status or
    // model is touched.
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    if (tools == nullptr) {
        return JOB::Result_Failed;
    }
    tools->sendMmsEventPortStopArpeggio(true, nullptr);
    tools->changeStatusReflectMultiExecut(true);
    // The fields are, in order, all, gm, common, part mask and audio input mask. The result is not
    // looked at, since initMix answers Done on each path.
    initMix(static_cast<unsigned char>(fields[0]), static_cast<unsigned char>(fields[1]),
            static_cast<unsigned char>(fields[2]), static_cast<unsigned short>(fields[3]),
            static_cast<unsigned char>(fields[4]));
    tools->setEditFlagToMulti();
    tools->changeStatusReflectMultiExecut(false);
    tools->sendSysExGeneralOperateChangeMix();
    return JOB::Result_Done;
}

unsigned int JobMixInit::initMix(unsigned char all, unsigned char gm, unsigned char common,
                                 unsigned short partMask, unsigned char audioParts) {
    JobTools& tools = *getTools();
    MultiParameterModel* multi = tools.multiModel();
    ArpeggioParameterModel* arpeggio = tools.arpeggioModel();
    if (multi == nullptr || arpeggio == nullptr) {
        return JOB::Result_Done;
    }
    // Lives until initMix returns, so it spans the common, part and audio input writes and the
    // voice loads.
    OutputSuspension derived(tools, GroupId_Derived);
    if (common == 1 || all == 1) {
        initCommonBlock(true);
        // Has to follow initCommonBlock, which writes its own name first.
        if (gm != 0) {
            writeName(multi->common.name, "GM", true);
        }
    }
    // The part mask has 16 bits, so no part beyond that can be chosen, even if the model has more.
    const unsigned int parts = std::min(multi->partSum, 16u);
    // A full initialisation overrides both masks. Otherwise bit p chooses part p: 0x0201 chooses
    // parts 0 and 9.
    if (all == 1) {
        partMask = 0xFFFF;
        audioParts = 0x03;
        tools.turnoffAllInsertionSwitch();
        tools.turnoffAllArpeggioSwitch();
    } else {
        // The chosen parts' insertion and arpeggio switches all go off before the first part is
        // initialised.
        for (unsigned int p = 0; p < parts; ++p) {
            if (((partMask >> p) & 1) != 0) {
                multi->part(p)->param8.set(0, MultiParameterModel::PartNode::InsertionSwitchIndex,
                                           false);
                arpeggio->part(p)->param8.set(0, ArpeggioParameterModel::PartParam_Switch, false);
            }
        }
    }
    for (unsigned int p = 0; p < parts; ++p) {
        if (((partMask >> p) & 1) != 0) {
            initPartBlock(p, gm, true);
        }
    }
    for (unsigned int a = 0; a < audioInputParts; ++a) {
        if (((audioParts >> a) & 1) != 0) {
            initAudioPartBlock(a, true);
        }
    }
    return JOB::Result_Done;
}

} // namespace CMA_vst_rack_qx
