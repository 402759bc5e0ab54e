/*
 * Gives the nodes of the parameter models the names they are shown under. A constant table pairs a
 * small lookup function with a name and with the ranges of channel and index to run it over.
 * nameModelNodes walks the table, resolves each node in the given models, builds the numbered name
 * and hands both to NodeDisplayNames. The lookups use the same model accessors throughout, and
 * those for voice models go through voiceOf, which limits the channel.
 */
#include "console/maps/NodeDisplayNameTable.h"

#include "cma/model/CoreModel.h"
#include "cma/model/additional/AdditionalParameterModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/system/SystemModelAudioInputPartNode.h"
#include "cma/model/system/SystemModelMasterNode.h"
#include "cma/model/system/SystemModelSystemNode.h"
#include "cma/model/system/SystemParameterModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/assistant/NodeDisplayNames.h"

#include <string>

namespace {

using CMA_vst_rack_qx::CoreModel;
using ModelSrv_vst_rack_qx::ModelPart;

// Serves both as the loop bound in the rows below and as the limit in voiceOf, so the table never
// asks for a voice beyond it.
constexpr int kPartCount = 16;

// The node number index (0-based) of voice model channel; null where the model set has none.
using Node = ModelPart* (*)(CoreModel& models, int channel, int index);

// Nodes index 0 to count - 1 of each channel 0 to channels - 1, named by name; a name holding
// "%d" is numbered with index + 1. An empty name shows the nodes without one.
struct NodeName {
    // A plain function pointer; the table's lambdas convert to it because they capture nothing.
    Node node;
    const char* name;
    // Rows that give only a node and a name keep both defaults and run once, with channel 0 and
    // index 0.
    int count = 1;
    // Only index goes into the name. A row whose number should follow the part therefore uses
    // count for the parts, and channels serves for nodes repeated under every voice with the same
    // name.
    int channels = 1;
};

// Reaches a container through one of its children, as the rows do with part(0) or element(0). A
// missing child gives null instead of a call on a null pointer.
ModelPart* parentOf(ModelPart* node) {
    return node ? node->getParentNode() : nullptr;
}

// Rejects a negative channel before the cast, which would otherwise turn it into a large unsigned
// number.
CMA_vst_rack_qx::VoiceParameterModel* voiceOf(CoreModel& m, int channel) {
    return channel >= 0 && channel < kPartCount ? m.voice(static_cast<unsigned int>(channel))
                                                : nullptr;
}

unsigned int at(int index) {
    return static_cast<unsigned int>(index);
}

// Most lambdas spell out the return type because they yield pointers to derived nodes, and the
// conversion to Node needs exactly ModelPart*. Those that return parentOf(...) already have that
// type.
const NodeName kNodeNames[] = {
    // The additional model.
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.additional()->multi; }, ""},
    {[](CoreModel& m, int, int) { return parentOf(m.additional()->multi.part(0)); }, ""},
    {[](CoreModel& m, int, int i) -> ModelPart* { return m.additional()->multi.part(at(i)); },
     "Part%d", kPartCount},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.additional()->efSwitch; }, ""},
    {[](CoreModel& m, int, int) { return parentOf(m.additional()->asgnSw.part(0)); }, ""},
    {[](CoreModel& m, int, int i) -> ModelPart* { return m.additional()->asgnSw.part(at(i)); },
     "Part%d", kPartCount},
    // The system model.
    {[](CoreModel& m, int, int) -> ModelPart* { return m.system(); }, "Global"},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.system()->system(); }, ""},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.system()->master(); }, ""},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.system()->master().eq; }, "MasterEq"},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.system()->master().effect; },
     "MasterEffect"},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.system()->audioInputParts(); }, ""},
    {[](CoreModel& m, int, int) -> ModelPart* { return m.system()->audioInputPart(0); }, "AD"},
    {[](CoreModel& m, int, int) -> ModelPart* { return m.system()->audioInputPart(1); }, "hBus"},
    // The multi model.
    {[](CoreModel& m, int, int) -> ModelPart* { return m.multi(); }, "Multi"},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.multi()->common; }, ""},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.multi()->common.name; }, "Multi Name"},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.multi()->parts; }, ""},
    {[](CoreModel& m, int, int i) -> ModelPart* { return m.multi()->part(at(i)); }, "Part%d",
     kPartCount},
    {[](CoreModel& m, int, int i) -> ModelPart* {
         // The part must be tested before the address of its eq is taken. The name has no "%d", so
         // all sixteen equalizer nodes are called "EQ".
         auto* part = m.multi()->part(at(i));
         return part ? &part->eq : nullptr;
     },
     "EQ", kPartCount},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.multi()->audioInputParts; }, ""},
    {[](CoreModel& m, int, int) -> ModelPart* { return m.multi()->audioInputPart(0); }, "AD"},
    {[](CoreModel& m, int, int) -> ModelPart* { return m.multi()->audioInputPart(1); }, "hBus"},
    // The arpeggio model.
    {[](CoreModel& m, int, int) -> ModelPart* { return m.arpeggio(); }, "Arpeggio"},
    {[](CoreModel& m, int, int) -> ModelPart* { return &m.arpeggio()->common(); }, ""},
    {[](CoreModel& m, int, int) { return parentOf(m.arpeggio()->part(0)); }, ""},
    {[](CoreModel& m, int, int i) -> ModelPart* { return m.arpeggio()->part(at(i)); }, "Part%d",
     kPartCount},
    {[](CoreModel& m, int, int) { return parentOf(m.arpeggio()->partFlag(0)); }, ""},
    {[](CoreModel& m, int, int i) -> ModelPart* { return m.arpeggio()->partFlag(at(i)); }, "Part%d",
     kPartCount},
    // The sixteen voice models, each under the part it plays in.
    {[](CoreModel& m, int, int i) -> ModelPart* { return voiceOf(m, i); }, "Part%d", kPartCount},
    {[](CoreModel& m, int c, int) -> ModelPart* {
         // Run once for each of the sixteen channels with index 0; the empty name applies to the
         // common node of every voice.
         auto* voice = voiceOf(m, c);
         return voice ? &voice->common : nullptr;
     },
     "", 1, kPartCount},
    {[](CoreModel& m, int c, int) -> ModelPart* {
         auto* voice = voiceOf(m, c);
         return voice ? &voice->common.name : nullptr;
     },
     "Voice Name", 1, kPartCount},
    {[](CoreModel& m, int c, int) -> ModelPart* {
         auto* voice = voiceOf(m, c);
         return voice ? &voice->insertion.blocks : nullptr;
     },
     "", 1, kPartCount},
    {[](CoreModel& m, int c, int) -> ModelPart* {
         auto* voice = voiceOf(m, c);
         // The count is tested before indexing, so a voice without insertion blocks gives null and
         // block 0 is not touched.
         return voice && voice->insertion.blocks.getCount() > 0 ? &voice->insertion.blocks[0]
                                                                : nullptr;
     },
     "Effect A", 1, kPartCount},
    {[](CoreModel& m, int c, int) -> ModelPart* {
         auto* voice = voiceOf(m, c);
         // Needs more than one block: with a count of 1, block 0 is still named but this lookup
         // gives null.
         return voice && voice->insertion.blocks.getCount() > 1 ? &voice->insertion.blocks[1]
                                                                : nullptr;
     },
     "Effect B", 1, kPartCount},
    {[](CoreModel& m, int c, int) -> ModelPart* {
         auto* voice = voiceOf(m, c);
         // The container of the elements is found as the parent of element 0, so it is null when
         // the voice has no such element.
         return voice ? parentOf(voice->element(0)) : nullptr;
     },
     "", 1, kPartCount},
    // The first eight elements are a normal voice's; the others keep the model's names.
    {[](CoreModel& m, int c, int i) -> ModelPart* {
         // Called for 8 indexes on each of 16 channels, 128 times in all; numbering starts again
         // at "Element1" for each voice.
         auto* voice = voiceOf(m, c);
         return voice ? voice->element(at(i)) : nullptr;
     },
     "Element%d", 8, kPartCount},
};

// Replaces the first "%d" with the one-based number: "Part%d" with index 0 gives "Part1", and with
// index 15 "Part16".
std::string numbered(const char* name, int index) {
    const std::string text = name;
    const std::size_t at = text.find("%d");
    // Names without the marker, the empty one included, come back unchanged whatever the index.
    if (at == std::string::npos)
        return text;
    // Skips the two characters of the marker. When it ends the name, at + 2 equals the length,
    // which substr accepts and answers with an empty string.
    return text.substr(0, at) + std::to_string(index + 1) + text.substr(at + 2);
}

} // namespace

// The models must already be set up, since the lookups dereference them directly. A lookup that
// finds no node still leads to a call of name(), with a null node, as nothing is filtered here.
void nameModelNodes(NodeDisplayNames& names, CoreModel& models) {
    for (const NodeName& row : kNodeNames)
        for (int channel = 0; channel < row.channels; ++channel)
            for (int index = 0; index < row.count; ++index)
                names.name(row.node(models, channel, index), numbered(row.name, index));
}
