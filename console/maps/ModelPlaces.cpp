/*
 * Turns a block address into a pointer to the node that holds its values, walking from CoreModel
 * into the system, additional, multi, arpeggio or voice model. The functions share one signature,
 * so each can be stored as a Place, and the arguments a block does not need are left unnamed.
 * Fixed nodes are returned as the address of a member, while numbered ones are looked up first and
 * a null lookup is passed on to the caller. Voice blocks all go through voiceOf, which limits the
 * channel.
 */
#include "console/maps/ModelPlaces.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelMicroTuningNode.h"
#include "cma/model/system/SystemModelQuickSetupNode.h"
#include "cma/model/system/SystemModelSequencerNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"

namespace ModelPlaces {

namespace {

// Unsigned, so that it compares with the result of at() without mixing signed and unsigned values.
constexpr unsigned int kVoiceParts = 16;

// Converts a signed position for the unsigned lookups. A negative value wraps to a very large one,
// for example -1 becomes 4294967295 with a 32-bit unsigned int, so the lookup sees a position far
// beyond its array.
unsigned int at(int position) {
    return static_cast<unsigned int>(position);
}

// The voice model of a part; null beyond the sixteen parts (the model set would make one).
CMA_vst_rack_qx::VoiceParameterModel* voiceOf(CoreModel& m, int channel) {
    // Channels 0 to 15 reach m.voice(); -1 and 16 yield null without calling it, so asking for a
    // place cannot create an extra voice model.
    return channel >= 0 && at(channel) < kVoiceParts ? m.voice(at(channel)) : nullptr;
}

// Works for any node type with a param8 member. The null test has to come before the member
// access, because forming a member's address from a null node is undefined and could give a
// non-null, unusable pointer.
template <typename Node> ModelPart* param8Of(Node* node) {
    return node ? &node->param8 : nullptr;
}

} // namespace

// A fixed block: whatever channel, number and param the caller passes, the same node comes back.
ModelPart* systemParam8(CoreModel& m, int, int, short) {
    return &m.system()->system().param8;
}
ModelPart* systemParam16(CoreModel& m, int, int, short) {
    return &m.system()->system().param16;
}
ModelPart* systemSequencerParam8(CoreModel& m, int, int, short) {
    return &m.system()->sequencer().param8;
}
// The number selects the quick setup. The name is a leaf beside param8, so param8Of does not fit
// and the null test is written out.
ModelPart* systemQuickSetupName(CoreModel& m, int, int number, short) {
    auto* node = m.system()->quickSetup(at(number));
    return node ? &node->name : nullptr;
}
ModelPart* systemQuickSetupParam8(CoreModel& m, int, int number, short) {
    return param8Of(m.system()->quickSetup(at(number)));
}
ModelPart* systemMicroTuningName(CoreModel& m, int, int number, short) {
    auto* node = m.system()->microTuning(at(number));
    return node ? &node->name : nullptr;
}
ModelPart* systemMicroTuningParam8(CoreModel& m, int, int number, short) {
    return param8Of(m.system()->microTuning(at(number)));
}
// The equalizer and effect nodes give out their parts through getters. These return references, so
// the address taken here is that of the part inside the model and not of a copy.
ModelPart* systemMasterEqParam8(CoreModel& m, int, int, short) {
    return &m.system()->master().eq.getParam8();
}
ModelPart* systemMasterEffectParam8(CoreModel& m, int, int, short) {
    return &m.system()->master().effect.getParam8();
}
ModelPart* systemMasterEffectParam16(CoreModel& m, int, int, short) {
    return &m.system()->master().effect.getParam16();
}
// Here channel counts audio input parts, not the sixteen voice parts, so voiceOf's limit does not
// apply.
ModelPart* systemAudioInputPartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.system()->audioInputPart(at(channel)));
}

// Reads the additional model's own per-part voice node. It does not go through voiceOf, so the
// part's voice model is left untouched.
ModelPart* additionalVoicePartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.additional()->voice.part(at(channel)));
}
ModelPart* additionalAuditionParam8(CoreModel& m, int, int, short) {
    return &m.additional()->audition.param8;
}
ModelPart* additionalEfSwitchParam8(CoreModel& m, int, int, short) {
    return &m.additional()->efSwitch.param8;
}
ModelPart* additionalAsgnSwPartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.additional()->asgnSw.part(at(channel)));
}
ModelPart* additionalMultiParam8(CoreModel& m, int, int, short) {
    return &m.additional()->multi.param8;
}
ModelPart* additionalMultiPartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.additional()->multi.part(at(channel)));
}

ModelPart* multiCommonName(CoreModel& m, int, int, short) {
    return &m.multi()->common.name;
}
ModelPart* multiCommonParam8(CoreModel& m, int, int, short) {
    return &m.multi()->common.param8;
}
ModelPart* multiReverbParam8(CoreModel& m, int, int, short) {
    return &m.multi()->reverb.getParam8();
}
ModelPart* multiReverbParam16(CoreModel& m, int, int, short) {
    return &m.multi()->reverb.getParam16();
}
ModelPart* multiChorusParam8(CoreModel& m, int, int, short) {
    return &m.multi()->chorus.getParam8();
}
ModelPart* multiChorusParam16(CoreModel& m, int, int, short) {
    return &m.multi()->chorus.getParam16();
}
ModelPart* multiMasterEqParam8(CoreModel& m, int, int, short) {
    return &m.multi()->masterEq.getParam8();
}
ModelPart* multiMasterEffectParam8(CoreModel& m, int, int, short) {
    return &m.multi()->masterEffect.getParam8();
}
ModelPart* multiMasterEffectParam16(CoreModel& m, int, int, short) {
    return &m.multi()->masterEffect.getParam16();
}
// This is the voice leaf stored in the multi's part, distinct from the part's voice model that the
// voice functions below reach.
ModelPart* multiPartVoice(CoreModel& m, int channel, int, short) {
    auto* part = m.multi()->part(at(channel));
    return part ? &part->voice : nullptr;
}
// The equalizer is a member of the part, so only the part lookup can fail and one null test covers
// both steps.
ModelPart* multiPartEqParam8(CoreModel& m, int channel, int, short) {
    auto* part = m.multi()->part(at(channel));
    return part ? &part->eq.param8 : nullptr;
}
ModelPart* multiPartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.multi()->part(at(channel)));
}
ModelPart* multiAudioInputPartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.multi()->audioInputPart(at(channel)));
}

ModelPart* arpeggioCommonParam8(CoreModel& m, int, int, short) {
    return &m.arpeggio()->common().param8;
}
ModelPart* arpeggioCommonParam16(CoreModel& m, int, int, short) {
    return &m.arpeggio()->common().param16;
}
ModelPart* arpeggioPartParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.arpeggio()->part(at(channel)));
}
ModelPart* arpeggioPartParam16(CoreModel& m, int channel, int, short) {
    auto* part = m.arpeggio()->part(at(channel));
    return part ? &part->param16 : nullptr;
}
// Flags live in nodes of their own, reached by commonFlag() and partFlag(), so a flag block and a
// parameter block with the same channel lead to different parts.
ModelPart* arpeggioCommonFlagParam8(CoreModel& m, int, int, short) {
    return &m.arpeggio()->commonFlag().param8;
}
ModelPart* arpeggioPartFlagParam8(CoreModel& m, int channel, int, short) {
    return param8Of(m.arpeggio()->partFlag(at(channel)));
}

// The one function here that reads param, because this block's values are spread over two leaves
// instead of sharing one part.
ModelPart* voiceCommonNameOrType(CoreModel& m, int channel, int, short param) {
    auto* voice = voiceOf(m, channel);
    if (!voice)
        return nullptr;
    // Only 1 selects the name; every other param, not just 2, falls through to the type leaf.
    if (param == 1)
        return &voice->common.name;
    return &voice->common.type;
}
ModelPart* voiceCommonParam8(CoreModel& m, int channel, int, short) {
    auto* voice = voiceOf(m, channel);
    return voice ? &voice->common.param8 : nullptr;
}
ModelPart* voiceInsertionParam8(CoreModel& m, int channel, int, short) {
    auto* voice = voiceOf(m, channel);
    return voice ? &voice->insertion.param8 : nullptr;
}
ModelPart* voiceInsertionBlockParam16(CoreModel& m, int channel, int number, short) {
    auto* voice = voiceOf(m, channel);
    // The order counts: the voice must exist before its block count can be read. The range is
    // checked here because indexing yields a block itself and has no null to report a missing one.
    // With two blocks, numbers 0 and 1 pass, while -1 and 2 give null.
    if (!voice || number < 0 || at(number) >= voice->insertion.blocks.getCount())
        return nullptr;
    return &voice->insertion.blocks[at(number)].getParam16();
}
// Two lookups can fail, the voice by channel and the element by number; either one ends in null.
ModelPart* voiceElementParam8(CoreModel& m, int channel, int number, short) {
    auto* voice = voiceOf(m, channel);
    return voice ? param8Of(voice->element(at(number))) : nullptr;
}
ModelPart* voiceElementParam16(CoreModel& m, int channel, int number, short) {
    auto* voice = voiceOf(m, channel);
    // The element is looked up only when the voice exists, so the single test in the return covers
    // both failures.
    auto* element = voice ? voice->element(at(number)) : nullptr;
    return element ? &element->param16 : nullptr;
}
// The audition values of one part's voice; additionalAuditionParam8 leads to a separate node
// shared by all channels.
ModelPart* voiceAuditionParam8(CoreModel& m, int channel, int, short) {
    auto* voice = voiceOf(m, channel);
    return voice ? &voice->audition.param8 : nullptr;
}
ModelPart* voiceAuditionParam16(CoreModel& m, int channel, int, short) {
    auto* voice = voiceOf(m, channel);
    return voice ? &voice->audition.param16 : nullptr;
}

} // namespace ModelPlaces
