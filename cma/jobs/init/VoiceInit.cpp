/*
 * Rebuilds a part's voice by walking its blocks in a fixed order, resetting each one or sending it
 * again. Both job classes go through initializeVoice, which owns that order and the send status;
 * they differ in the voice type and in the callback that decides, element by element, between
 * reset and resend. Run as a job, the work is wrapped by runOnEditBuffer, which checks the state,
 * reads the request and finishes part 0. The initialize methods can also be called directly for
 * another part, and then those finishing steps do not happen.
 */
#include "cma/jobs/init/VoiceInit.h"

#include "cma/assistant/GroupIdManagementTool.h"
#include "cma/jobs/JobSupport.h"
#include "cma/jobs/ModelValues.h"
#include "cma/jobs/NodeWriteHolds.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"

#include <algorithm>

namespace CMA_vst_rack_qx {

namespace {

// Index in the voice common block's 8-bit parameters where elementSum reads the count.
constexpr unsigned int elementSumIndex = 22;
// Index in the multi part's 8-bit parameters. In the multi and demo states a value of 1 there lets
// a voice reset also reset the part's arpeggio.
constexpr unsigned int paramWithVoiceIndex = 18;
constexpr unsigned int arpeggioCommonSwitch = 0;

// Goes through the block by index and sets nothing, so the model keeps its values and an empty
// block announces nothing.
template <typename T> void announceBlockToAll(ModelParams<T>& block) {
    for (unsigned int i = 0; i < block.getElementSum(); ++i) {
        announceToAll(block, i);
    }
}

} // namespace

// Without a voice the count is 0, so the element loop of initializeVoice does not run.
unsigned int JobVoiceInitBase::elementSum(unsigned int part) {
    VoiceParameterModel* voice = getTools()->voiceOf(part);
    if (voice == nullptr) {
        return 0;
    }
    // The stored count is limited to the slots the voice has: a stored 10 with 8 slots gives 8,
    // which keeps the element loop inside the model.
    return std::min<unsigned int>(valueOf(voice->common.param8, elementSumIndex),
                                  voice->getElementSum());
}

// The callback receives each element index from 0 up to the count, in ascending order, and must
// itself reset or resend that element.
template <typename Elements>
unsigned int JobVoiceInitBase::initializeVoice(unsigned int part, unsigned char voiceType,
                                               bool common, Elements elements) {
    JobTools* tools = getTools();
    if (tools == nullptr) {
        return JOB::Result_Done;
    }
    // Part 17 becomes part 1. The callbacks capture their caller's own part, which this line does
    // not change, so they apply the same mask again.
    part &= 0x0F;
    // The status stays set until the last block is done. There is no return in between; an exit
    // added there would have to clear it first.
    tools->changeStatusSendTgiType(true);
    if (common) {
        initializeToCommon1Block(part, voiceType);
    } else {
        skipToCommon1Block(part);
    }
    // The count is read after the common block is handled because it is stored in that block; read
    // earlier, it would be the count from before the reset.
    const unsigned int sum = elementSum(part);
    for (unsigned int e = 0; e < sum; ++e) {
        elements(e);
    }
    tools->storeTgBulkVoice(part, false);
    if (common) {
        initializeToCommon2Block(part);
    } else {
        skipToCommon2Block(part);
    }
    tools->changeStatusSendTgiType(false);
    return JOB::Result_Done;
}

// A wrong state or an unreadable request returns before the status is set, so neither changes the
// voice. The return value of init is not used: once the request is read, the job answers
// Result_Done.
template <typename Init>
unsigned int JobVoiceInitBase::runOnEditBuffer(EvtSrv_vst_rack_qx::MemoryHolder* in, Init init) {
    JobTools* tools = getTools();
    if (tools == nullptr || !tools->isStateVoice()) {
        return JOB::Result_WrongState;
    }
    JobPayloadFields fields;
    if (const unsigned int read = readRequest(*this, in, fields); read != JOB::Result_Done) {
        return read;
    }
    // Covers the reset, the waveform step and the edit flag; it is cleared before the change-voice
    // message goes out.
    tools->changeStatusReflectVoiceExecut(true);
    init(fields);
    reflectWaveformFiles(0);
    tools->setEditFlagToVoice(0);
    tools->changeStatusReflectVoiceExecut(false);
    tools->sendSysExGeneralOperateChangeVoice();
    return JOB::Result_Done;
}

// Reverb and chorus are not reset here. On the reset path they wait for initializeToCommon2Block,
// which touches them in the voice state only.
void JobVoiceInitBase::initializeToCommon1Block(unsigned int part, unsigned char voiceType) {
    getTools()->initializeDataToVoiceCommonNode(part, voiceType);
    getTools()->initializeDataToVoiceInsertionNode(part);
}

// Sends reverb and chorus in whatever state the job runs, since skipToCommon2Block does not send
// them.
void JobVoiceInitBase::skipToCommon1Block(unsigned int part) {
    JobTools& tools = *getTools();
    tools.skipDataToVoiceCommonNode(nullptr, part);
    tools.skipDataToVoiceInsertionNode(nullptr, part);
    tools.skipDataToMultiReverbNode(nullptr, part);
    tools.skipDataToMultiChorusNode(nullptr, part);
}

void JobVoiceInitBase::initializeToElementBlock(unsigned int part, unsigned int element,
                                                bool withWave) {
    getTools()->initializeDataToVoiceElementNode(part, element, withWave);
}

void JobVoiceInitBase::skipToElementBlock(unsigned int part, unsigned int element) {
    getTools()->skipDataToVoiceElementNode(nullptr, part, element);
}

// Each model is checked separately, so a missing one drops just the steps that need it: without a
// multi part the EQ is left out, without a voice both the arpeggio and the audition are.
void JobVoiceInitBase::initializeToCommon2Block(unsigned int part) {
    JobTools& tools = *getTools();
    MultiParameterModel* multi = tools.multiModel();
    MultiParameterModel::PartNode* multiPart = multi != nullptr ? multi->part(part) : nullptr;
    VoiceParameterModel* voice = tools.voiceOf(part);
    // In the other states the multi's effects and the part's EQ keep their values when a voice is
    // reset.
    if (tools.isStateVoice()) {
        tools.initializeDataToMultiReverbNode(part);
        tools.initializeDataToMultiChorusNode(part);
        if (multiPart != nullptr) {
            multiPart->eq.initialize(false);
        }
    }
    ArpeggioParameterModel* arpeggio = tools.arpeggioModel();
    if (tools.currentGroupId() != GroupId_VoiceChange && arpeggio != nullptr && voice != nullptr) {
        const unsigned char type = voiceTypeOfPart(tools, part);
        // Lives to the end of this block, so the arpeggio writes below fall within it and the
        // audition reset does not.
        ArpeggioReflectBracket reflect(arpeggio);
        if (tools.isStateVoice()) {
            arpeggio->common().initialize(false);
            arpeggio->part(part)->initialize(type, false);
            // The value comes first, then the index. This has to follow the reset of the common
            // settings, which would otherwise overwrite the 1.
            arpeggio->common().param8.set(1, arpeggioCommonSwitch, true);
        } else if ((tools.isStateMulti() || tools.isStateDemo()) &&
                   !tools.isStatusReflectMultiExecut() && multiPart != nullptr &&
                   valueOf<unsigned char>(multiPart->param8, paramWithVoiceIndex) == 1) {
            // In the multi or demo state the part's arpeggio is reset only if no multi is being
            // reflected and parameter 18 of the part is 1; with 0 the part keeps its arpeggio. The
            // arpeggio common settings are left alone here.
            arpeggio->part(part)->initialize(type, false);
        }
    }
    if (voice != nullptr) {
        // Uses the normal type for drum voices too, and does not depend on the state.
        voice->audition.initialize(VoiceParameterModel::VoiceType_Normal, false);
    }
}

// Nothing is reset here. Unlike the reset path, it sends the part's EQ in every state and does not
// consult parameter 18 of the part.
void JobVoiceInitBase::skipToCommon2Block(unsigned int part) {
    JobTools& tools = *getTools();
    MultiParameterModel* multi = tools.multiModel();
    MultiParameterModel::PartNode* multiPart = multi != nullptr ? multi->part(part) : nullptr;
    if (multiPart != nullptr) {
        announceBlockToAll(multiPart->eq.param8);
    }
    ArpeggioParameterModel* arpeggio = tools.arpeggioModel();
    // Leaves out the arpeggio alone; the EQ has already been sent by now.
    if (tools.currentGroupId() == GroupId_VoiceChange || arpeggio == nullptr) {
        return;
    }
    ArpeggioReflectBracket reflect(arpeggio);
    ArpeggioParameterModel::PartNode* arpeggioPart = arpeggio->part(part);
    if (tools.isStateVoice()) {
        announceBlockToAll(arpeggio->common().param8);
        announceBlockToAll(arpeggio->common().param16);
        announceBlockToAll<unsigned char>(arpeggioPart->param8);
        announceBlockToAll(arpeggioPart->param16);
    } else if ((tools.isStateMulti() || tools.isStateDemo()) &&
               !tools.isStatusReflectMultiExecut()) {
        // Outside the voice state only the part's own arpeggio records are sent, not the common
        // ones.
        announceBlockToAll<unsigned char>(arpeggioPart->param8);
        announceBlockToAll(arpeggioPart->param16);
    }
}

unsigned int JobVoiceInitNormal::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                           EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return runOnEditBuffer(in, [this](const JobPayloadFields& f) {
        initialize(0, static_cast<unsigned char>(f[0]), static_cast<unsigned char>(f[1]),
                   static_cast<unsigned char>(f[2]), static_cast<unsigned char>(f[3]));
    });
}

// With elementMask 5, elements 0 and 2 are reset and the others sent again. The flags all and
// common count only when they are exactly 1, while any non-zero withWave counts.
unsigned int JobVoiceInitNormal::initialize(unsigned int part, unsigned char all,
                                            unsigned char withWave, unsigned char common,
                                            unsigned char elementMask) {
    return initializeVoice(part, VoiceParameterModel::VoiceType_Normal, common == 1 || all == 1,
                           [&](unsigned int e) {
                               // The mask has eight bits, so an element from index 8 on can be
                               // reset only through all.
                               const bool selected = e < 8 && ((elementMask >> e) & 1) != 0;
                               if (all == 1 || selected) {
                                   initializeToElementBlock(part & 0x0F, e, withWave != 0);
                               } else {
                                   skipToElementBlock(part & 0x0F, e);
                               }
                           });
}

unsigned int JobVoiceInitDrum::execEvent(EvtSrv_vst_rack_qx::MemoryHolder* in,
                                         EvtSrv_vst_rack_qx::MemoryHolder* /*out*/) {
    return runOnEditBuffer(in, [this](const JobPayloadFields& f) {
        initialize(0, static_cast<unsigned char>(f[0]), static_cast<unsigned char>(f[1]),
                   static_cast<unsigned char>(f[2]), static_cast<unsigned char>(f[3]),
                   static_cast<unsigned char>(f[4]));
    });
}

// With keySwitch 1 and key 5, element 5 is reset and the others are sent again. With keySwitch 0
// the key is ignored, and a key at or above the element count matches nothing.
unsigned int JobVoiceInitDrum::initialize(unsigned int part, unsigned char all,
                                          unsigned char withWave, unsigned char common,
                                          unsigned char keySwitch, unsigned char key) {
    return initializeVoice(part, VoiceParameterModel::VoiceType_Drum, common == 1 || all == 1,
                           [&](unsigned int e) {
                               if (all == 1 || (keySwitch == 1 && key == e)) {
                                   initializeToElementBlock(part & 0x0F, e, withWave != 0);
                               } else {
                                   skipToElementBlock(part & 0x0F, e);
                               }
                           });
}

// With all set, a key is handled twice. For count 2 and keys true, false: key 0 is reset with its
// wave and then again as withWave says, while key 1 is reset once and then sent in its new state.
unsigned int JobVoiceInitDrum::initialize(unsigned int part, unsigned char all,
                                          unsigned char withWave, unsigned char common,
                                          unsigned char count, const bool* keys) {
    return initializeVoice(part, VoiceParameterModel::VoiceType_Drum, common == 1 || all == 1,
                           [&](unsigned int e) {
                               if (all == 1) {
                                   initializeToElementBlock(part & 0x0F, e, true);
                               }
                               // The null and count tests come before the array access, so keys is
                               // never read at or beyond count.
                               if (keys != nullptr && e < count && keys[e]) {
                                   initializeToElementBlock(part & 0x0F, e, withWave != 0);
                               } else {
                                   skipToElementBlock(part & 0x0F, e);
                               }
                           });
}

} // namespace CMA_vst_rack_qx
