// Where every handler of the receive tree stands: the holder's constructor builds the whole tree
// once from the address tables the block updaters send with, so that every address the editor
// sends in a state is understood when it comes back in that state.
#include "cma/receive/SystemExclusiveHolder.h"

#include "cma/receive/ReceiveDispatcherPlan.h"
#include "cma/receive/SysExHigh.h"
#include "cma/receive/SysExHighDrumVoice.h"
#include "cma/receive/SysExHighMulti.h"
#include "cma/receive/SysExHighNormalVoice.h"
#include "cma/receive/SysExHighVoice.h"
#include "cma/receive/SysExLowBase.h"
#include "cma/receive/SysExMidBase.h"
#include "cma/receive/operations/ReceiveFavoriteOperateTempoIntExt.h"
#include "cma/receive/operations/ReceiveFvrtOperateNormalVoicePre1.h"
#include "cma/receive/operations/ReceiveGeneralOperateAsgnFuncSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateAuditionSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateChangeMix.h"
#include "cma/receive/operations/ReceiveGeneralOperateCopyMixVoice.h"
#include "cma/receive/operations/ReceiveGeneralOperateFxBypassSw.h"
#include "cma/receive/operations/ReceiveGeneralOperateHBusMonitorSetup.h"
#include "cma/receive/operations/ReceiveGeneralOperateQuickSetupNumber.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreInformationMessage.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreMultiCurrent.h"
#include "cma/receive/operations/ReceiveGeneralOperateStoreSystem.h"
#include "cma/receive/operations/ReceiveModeChange.h"
#include "cma/receive/operations/ReceiveMultiOperateMute.h"
#include "cma/receive/operations/ReceiveMultiOperateSelectedPart.h"
#include "cma/receive/operations/ReceiveMultiOperateSetup.h"
#include "cma/receive/operations/ReceiveMultiOperateSolo.h"
#include "cma/receive/operations/ReceivePartSetControl.h"
#include "cma/receive/operations/ReceiveVoiceOperateVoiceChange.h"

namespace CMA_vst_rack_qx {

namespace {

using L = ReceiveLeaves;
using Kind = ReceiveDispatcherKind;

// High 0x00. The audio-input part, the scales, their names and the quick setups repeat: their
// rows hold mid 0x00 and one node serves every mid that selects an instance.
constexpr ReceiveNodePlan systemNodes[] = {
    {0x00, {L::syspmCommonParam8, L::syspmCommonParam16}},
    {0x41, 0x41, 0x00, {L::syspmPartAudioInParam8}},
    {0x20, {L::syspmMasterEqParam8}},
    {0x21, {L::syspmMasterEffParam16, L::syspmMasterEffParam8}},
    {0x30, 0x37, 0x00, {L::syspmMicroTuningParam8}},
    {0x50, 0x57, 0x00, {L::syspmMicroTuningName}},
    {0x60, 0x62, 0x00, {L::syspmQuickSetupName, L::syspmQuickSetupParam8}},
    {0x05, {L::syspmSeqSetupParam8}},
};

// The common blocks of a voice: its own, and the multi's reverb, chorus, part EQ and arpeggio
// that hold a voice's settings in the voice state. The second common block of a drum voice is
// at mid 0x08, that of a normal voice at 0x06.
constexpr ReceiveNodePlan voiceCommonNode = {
    0x00, {L::vcepmCommonName, L::vcepmCommonParam8, L::vcepmInsEfParam8, L::mltpmPartEqParam8}};
constexpr ReceiveNodePlan voiceReverbNode = {0x01, {L::mltpmReverbParam8, L::mltpmReverbParam16}};
constexpr ReceiveNodePlan voiceChorusNode = {0x02, {L::mltpmChorusParam8, L::mltpmChorusParam16}};
constexpr ReceiveNodePlan voiceInsANode = {0x03, {L::vcepmInsAParam16}};
constexpr ReceiveNodePlan voiceInsBNode = {0x04, {L::vcepmInsBParam16}};
constexpr ReceiveNodePlan voiceArpeggioNode = {
    0x30, {L::arppmCommonParam8, L::arppmCommonParam16, L::arppmPartParam8, L::arppmPartParam16}};
constexpr ReceiveNodePlan voiceAuditionNode = {0x07,
                                               {L::vcepmAuditionParam8, L::vcepmAuditionParam16}};

constexpr ReceiveNodePlan normalVoiceCommonNodes[] = {
    voiceCommonNode,   voiceReverbNode,   voiceChorusNode,
    voiceInsANode,     voiceInsBNode,     {0x06, {L::vcepmCommonParam8}},
    voiceArpeggioNode, voiceAuditionNode,
};
constexpr ReceiveNodePlan drumVoiceCommonNodes[] = {
    voiceCommonNode,   voiceReverbNode,   voiceChorusNode,
    voiceInsANode,     voiceInsBNode,     {0x08, {L::vcepmCommonParam8}},
    voiceArpeggioNode, voiceAuditionNode,
};

// One node for the eight elements of a normal voice, one for the 73 keys of a drum voice.
constexpr ReceiveNodePlan normalElementNodes[] = {
    {0x00, 0x07, 0x00, {L::vcepmElementParam8, L::vcepmElementParam16}},
};
constexpr ReceiveNodePlan drumKeyNodes[] = {
    {0x00, 0x48, 0x00, {L::vcepmElementParam8, L::vcepmElementParam16}},
};

// High 0x36. The part insertion switches of all parts travel in the common block (36 00 4D).
constexpr ReceiveNodePlan multiCommonNodes[] = {
    {0x00, {L::mltpmCommonName, L::mltpmCommonParam8, L::mltpmPartParam8}},
    {0x01, {L::mltpmReverbParam8, L::mltpmReverbParam16}},
    {0x02, {L::mltpmChorusParam8, L::mltpmChorusParam16}},
    {0x10, {L::mltpmMasterEqParam8}},
    {0x11, {L::mltpmMasterEffParam8, L::mltpmMasterEffParam16}},
    voiceArpeggioNode,
};
// Highs 0x37 and 0x38: one node for the sixteen parts. High 0x39 (and 00 41 above): the second
// audio-input part only; the first one's addresses (mid 0x40) are not taken.
constexpr ReceiveNodePlan multiPartNodes[] = {
    {0x00, 0x0F, 0x00, {L::mltpmPartVoice, L::mltpmPartParam8, L::mltpmPartEqParam8}},
};
constexpr ReceiveNodePlan multiPartAdditionalNodes[] = {
    {0x00, 0x0F, 0x00, {L::arppmPartParam8, L::arppmPartParam16}},
};
constexpr ReceiveNodePlan multiAudioInNodes[] = {
    {0x41, 0x41, 0x00, {L::mltpmPartAudioInParam8}},
};

constexpr ReceiveDispatcherPlan systemPlan{0x00, Kind::Any, systemNodes};
constexpr ReceiveDispatcherPlan normalVoiceCommonPlan{0x40, Kind::NormalVoice,
                                                      normalVoiceCommonNodes};
constexpr ReceiveDispatcherPlan normalVoiceElement1Plan{0x41, Kind::NormalVoice,
                                                        normalElementNodes};
constexpr ReceiveDispatcherPlan normalVoiceElement2Plan{0x42, Kind::NormalVoice,
                                                        normalElementNodes};
constexpr ReceiveDispatcherPlan drumVoiceCommonPlan{0x46, Kind::DrumVoice, drumVoiceCommonNodes};
constexpr ReceiveDispatcherPlan drumVoiceElementPlan{0x47, Kind::DrumVoice, drumKeyNodes};
constexpr ReceiveDispatcherPlan multiCommonPlan{0x36, Kind::Multi, multiCommonNodes};
constexpr ReceiveDispatcherPlan multiPartPlan{0x37, Kind::Multi, multiPartNodes};
constexpr ReceiveDispatcherPlan multiPartAdditionalPlan{0x38, Kind::Multi,
                                                        multiPartAdditionalNodes};
constexpr ReceiveDispatcherPlan multiAudioInPartPlan{0x39, Kind::Multi, multiAudioInNodes};

SysExHighBase* makeDispatcher(ReceiveDispatcherKind kind) {
    switch (kind) {
    case Kind::Any:
        return new SysExHigh;
    case Kind::Multi:
        return new SysExHighMulti;
    case Kind::Voice:
        return new SysExHighVoice;
    case Kind::NormalVoice:
        return new SysExHighNormalVoice;
    case Kind::DrumVoice:
        return new SysExHighDrumVoice;
    }
    return new SysExHigh;
}

template <typename Handler> MIDIBase* makeHandler() {
    return new Handler;
}

// An operation handler and its address under its dispatcher.
struct OperationPlace {
    std::uint8_t mid;
    std::uint8_t low;
    MIDIBase* (*make)();
};

// High 0x64, in the multi state.
constexpr OperationPlace multiOperations[] = {
    {0x00, 0x00, &makeHandler<ReceiveMultiOperateMute>},
    {0x01, 0x00, &makeHandler<ReceiveMultiOperateSolo>},
    {0x02, 0x00, &makeHandler<ReceiveMultiOperateSetup>},
    {0x03, 0x00, &makeHandler<ReceiveMultiOperateSelectedPart>},
};
// High 0x70, in every state.
constexpr OperationPlace generalOperations[] = {
    {0x00, 0x00, &makeHandler<ReceiveGeneralOperateStoreInformationMessage>},
    {0x00, 0x03, &makeHandler<ReceiveGeneralOperateCopyMixVoice>},
    {0x00, 0x04, &makeHandler<ReceiveGeneralOperateChangeMix>},
    {0x00, 0x07, &makeHandler<ReceiveGeneralOperateStoreSystem>},
    {0x00, 0x08, &makeHandler<ReceiveGeneralOperateStoreMultiCurrent>},
    {0x02, 0x00, &makeHandler<ReceiveGeneralOperateQuickSetupNumber>},
    {0x02, 0x01, &makeHandler<ReceiveGeneralOperateHBusMonitorSetup>},
    {0x03, 0x00, &makeHandler<ReceiveGeneralOperateFxBypassSw>},
    {0x04, 0x00, &makeHandler<ReceiveGeneralOperateAuditionSw>},
    {0x05, 0x00, &makeHandler<ReceiveGeneralOperateAsgnFuncSw>},
    {0x07, 0x00, &makeHandler<ReceiveFavoriteOperateTempoIntExt>},
};

// The voice change's three addresses share one handler: 65 00 00, 65 00 01, 65 00 02.
constexpr std::uint8_t voiceChangeMid = 0x00;
constexpr std::uint8_t voiceChangeLows[] = {0x00, 0x01, 0x02};

// The favourite marks under 0x71, by the mid byte of their voice bank; they take any low byte.
struct FavoritePlace {
    std::uint8_t mid;
    MIDIBase* (*make)();
};

constexpr FavoritePlace favoritePlaces[] = {
    {0x00, &makeHandler<ReceiveFvrtOperateNormalVoicePre1>},
    {0x01, &makeHandler<ReceiveFvrtOperateNormalVoicePre2>},
    {0x02, &makeHandler<ReceiveFvrtOperateNormalVoicePre3>},
    {0x03, &makeHandler<ReceiveFvrtOperateNormalVoicePre4>},
    {0x04, &makeHandler<ReceiveFvrtOperateNormalVoicePre5>},
    {0x05, &makeHandler<ReceiveFvrtOperateNormalVoicePre6>},
    {0x06, &makeHandler<ReceiveFvrtOperateNormalVoicePre7>},
    {0x07, &makeHandler<ReceiveFvrtOperateNormalVoicePre8>},
    {0x09, &makeHandler<ReceiveFvrtOperateNormalVoiceGm>},
    {0x0A, &makeHandler<ReceiveFvrtOperateNormalVoiceUser1>},
    {0x0B, &makeHandler<ReceiveFvrtOperateNormalVoiceUser2>},
    {0x0C, &makeHandler<ReceiveFvrtOperateNormalVoiceUser3>},
    {0x20, &makeHandler<ReceiveFvrtOperateDrumVoicePre>},
    {0x21, &makeHandler<ReceiveFvrtOperateDrumVoiceGm>},
    {0x28, &makeHandler<ReceiveFvrtOperateDrumVoiceUser>},
};

// The node of dispatcher under mid, made and placed when missing.
MIDIBase* nodeOf(SysExHighBase& dispatcher, std::uint8_t mid) {
    MIDIBase* node = dispatcher.next(mid);
    if (node == nullptr) {
        node = new SysExMidBase;
        dispatcher.add(mid, node);
    }
    return node;
}

// A dispatcher of kind with the operation handlers of places, each in the node of its mid byte.
SysExHighBase* operationDispatcher(ReceiveDispatcherKind kind,
                                   std::span<const OperationPlace> places) {
    SysExHighBase* dispatcher = makeDispatcher(kind);
    for (const OperationPlace& place : places) {
        nodeOf(*dispatcher, place.mid)->add(place.low, place.make());
    }
    return dispatcher;
}

} // namespace

SystemExclusiveHolder::SystemExclusiveHolder(GeneralStateManagementTool* stateTool)
    : stateTool(stateTool) {
    newSystem();
    add(0x0A, new ReceiveModeChange(stateTool));
    add(0x0D, new ReceivePartSetControl);
    newNormalVoiceCommon();
    newNormalVoiceElement1();
    newNormalVoiceElement2();
    newDrumVoiceCommon();
    newDrumVoiceElement();
    newMultiCommon();
    newMultiPart();
    newMultiPartAdditional();
    newMultiAudioInPart();
    newEditorCmmunication();
}

void SystemExclusiveHolder::newSystem() {
    placeDispatcher(systemPlan);
}
void SystemExclusiveHolder::newNormalVoiceCommon() {
    placeDispatcher(normalVoiceCommonPlan);
}
void SystemExclusiveHolder::newNormalVoiceElement1() {
    placeDispatcher(normalVoiceElement1Plan);
}
void SystemExclusiveHolder::newNormalVoiceElement2() {
    placeDispatcher(normalVoiceElement2Plan);
}
void SystemExclusiveHolder::newDrumVoiceCommon() {
    placeDispatcher(drumVoiceCommonPlan);
}
void SystemExclusiveHolder::newDrumVoiceElement() {
    placeDispatcher(drumVoiceElementPlan);
}
void SystemExclusiveHolder::newMultiCommon() {
    placeDispatcher(multiCommonPlan);
}
void SystemExclusiveHolder::newMultiPart() {
    placeDispatcher(multiPartPlan);
}
void SystemExclusiveHolder::newMultiPartAdditional() {
    placeDispatcher(multiPartAdditionalPlan);
}
void SystemExclusiveHolder::newMultiAudioInPart() {
    placeDispatcher(multiAudioInPartPlan);
}

void SystemExclusiveHolder::newEditorCmmunication() {
    add(0x64, operationDispatcher(Kind::Multi, multiOperations));
    add(0x70, operationDispatcher(Kind::Any, generalOperations));

    SysExHighBase* voice = makeDispatcher(Kind::Voice);
    MIDIBase* change = new ReceiveVoiceOperateVoiceChange;
    MIDIBase* node = nodeOf(*voice, voiceChangeMid);
    for (std::uint8_t low : voiceChangeLows) {
        node->add(low, change);
    }
    add(0x65, voice);

    SysExHighBase* favorites = makeDispatcher(Kind::Any);
    for (const FavoritePlace& place : favoritePlaces) {
        favorites->add(place.mid, place.make());
    }
    add(0x71, favorites);
}

void SystemExclusiveHolder::placeDispatcher(const ReceiveDispatcherPlan& plan) {
    SysExHighBase* dispatcher = makeDispatcher(plan.kind);
    for (const ReceiveNodePlan& nodePlan : plan.nodes) {
        auto* node = new SysExMidBase;
        for (unsigned int i = 0; i < nodePlan.leafCount; ++i) {
            addLeaves(node, plan.high, nodePlan.scanMid, nodePlan.leaves[i]);
        }
        // A mid key that is taken already keeps its node and the newcomer is deleted: the rest
        // of its run must not see it.
        dispatcher->add(nodePlan.firstMid, node);
        if (dispatcher->next(nodePlan.firstMid) != node) {
            continue;
        }
        for (unsigned int mid = nodePlan.firstMid + 1u; mid <= nodePlan.lastMid; ++mid) {
            dispatcher->add(static_cast<std::uint8_t>(mid), node);
        }
    }
    add(plan.high, dispatcher);
}

void SystemExclusiveHolder::addLeaves(MIDIBase* node, std::uint8_t high, std::uint8_t mid,
                                      ReceiveLeaves family) {
    const ReceiveLeafFamily& leaves = receiveLeafFamily(family);
    for (std::uint32_t row = 0; row < leaves.rows; ++row) {
        for (unsigned int s = 0; s < leaves.sourceCount; ++s) {
            const ReceiveLeafSource& source = leaves.sources[s];
            if (checkSysExTable(node, high, mid, source.addresses, row)) {
                node->add(source.addresses[row][2], source.make(row, leaves.sizeOf(row)));
            }
        }
    }
}

bool SystemExclusiveHolder::checkSysExTable(MIDIBase* node, std::uint8_t high, std::uint8_t mid,
                                            const std::uint8_t* const* table, std::uint32_t row) {
    const std::uint8_t* address = table[row];
    return address != nullptr && address[0] == high && address[1] == mid &&
           !node->isNext(address[2]);
}

} // namespace CMA_vst_rack_qx
