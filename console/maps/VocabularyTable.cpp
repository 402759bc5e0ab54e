#include "console/maps/VocabularyTable.h"

namespace VocabularyTable {

namespace {

using namespace BlockParameterNames;
using namespace ModelPlaces;

constexpr short kParts = kPartCount;

constexpr Block kBlocks[] = {
    {"kSystemParam8", 1, 1, 0, SystemParam8, systemParam8},
    {"kSystemParam16", 2, 1, 0, SystemParam16, systemParam16},
    {"kSystemSeqParam8", 3, 1, 0, SystemSeqParam8, systemSequencerParam8},
    {"kSystemVoicePartParam8", 4, kParts, 0, SystemVoicePartParam8, additionalVoicePartParam8},
    {"kSystemQuickSetup", 5, 1, 3, SystemQuickSetup, systemQuickSetupName},
    {"kSystemQuickSetupParam8", 8, 1, 3, SystemQuickSetupParam8, systemQuickSetupParam8},
    {"kAuditionParam8", 11, 1, 0, AuditionParam8, additionalAuditionParam8},
    {"kEfBypassSwitchParam8", 13, 1, 0, EfBypassSwitchParam8, additionalEfSwitchParam8},
    {"kAssignableSwitchParam8", 14, kParts, 0, AssignableSwitchParam8, additionalAsgnSwPartParam8},
    {"kPartSoloParam8", 15, 1, 0, PartSoloParam8, additionalMultiParam8},
    {"kPartMuteParam8", 16, kParts, 0, PartMuteParam8, additionalMultiPartParam8},
    {"kSystemMicroTuning", 18, 1, 8, SystemMicroTuning, systemMicroTuningName},
    {"kSystemMicroTuningParam8", 26, 1, 8, SystemMicroTuningParam8, systemMicroTuningParam8},
    {"kMultiCommonName", 36, 1, 0, MultiCommonName, multiCommonName},
    {"kMultiCommonParam8", 37, 1, 0, MultiCommonParam8, multiCommonParam8},
    {"kMultiReverbParam8", 38, 1, 0, MultiReverbParam8, multiReverbParam8},
    {"kMultiReverbParam16", 39, 1, 0, EffectBlockParam16, multiReverbParam16, true},
    {"kMultiChorusParam8", 40, 1, 0, MultiChorusParam8, multiChorusParam8},
    {"kMultiChorusParam16", 41, 1, 0, EffectBlockParam16, multiChorusParam16, true},
    {"kMultiMasterEqParam8", 42, 1, 0, MultiMasterEqParam8, multiMasterEqParam8},
    {"kMultiMasterEffectParam8", 43, 1, 0, MultiMasterEffectParam8, multiMasterEffectParam8},
    {"kMultiMasterEffectParam16", 44, 1, 0, EffectBlockParam16, multiMasterEffectParam16, true},
    {"kMultiPartVoice", 45, kParts, 0, MultiPartVoice, multiPartVoice},
    {"kMultiPartEqParam8", 46, kParts, 0, MultiPartEqParam8, multiPartEqParam8},
    {"kMultiPartParam8", 47, kParts, 0, MultiPartParam8, multiPartParam8},
    {"kMultiAudioInputPartParam8", 48, 2, 0, MultiAudioInputPartParam8, multiAudioInputPartParam8},
    {"kArpeggioCommonParam8", 51, 1, 0, ArpeggioCommonParam8, arpeggioCommonParam8},
    {"kArpeggioCommonParam16", 52, 1, 0, ArpeggioCommonParam16, arpeggioCommonParam16},
    {"kArpeggioPartParam8", 53, kParts, 0, ArpeggioPartParam8, arpeggioPartParam8},
    {"kArpeggioPartParam16", 54, kParts, 0, ArpeggioPartParam16, arpeggioPartParam16},
    {"kArpeggioCommonFlagParam8", 55, 1, 0, ArpeggioCommonFlagParam8, arpeggioCommonFlagParam8},
    {"kArpeggioPartFlagParam8", 56, kParts, 0, ArpeggioPartFlagParam8, arpeggioPartFlagParam8},
    {"kVoiceCommon", 58, kParts, 0, VoiceCommon, voiceCommonNameOrType},
    {"kVoiceCommonParam8", 59, kParts, 0, VoiceCommonParam8, voiceCommonParam8},
    {"kVoiceInsertionParam8", 60, kParts, 0, VoiceInsertionParam8, voiceInsertionParam8},
    {"kVoiceInsertionBlockParam16", 61, kParts, 2, EffectBlockParam16, voiceInsertionBlockParam16,
     true},
    {"kVoiceElementParam8", 63, kParts, kElementCount, VoiceElementParam8, voiceElementParam8},
    {"kVoiceElementParam16", 136, kParts, kElementCount, VoiceElementParam16, voiceElementParam16},
    {"kVoiceAuditionParam8", 209, kParts, 0, VoiceAuditionParam8, voiceAuditionParam8},
    {"kVoiceAuditionParam16", 210, kParts, 0, VoiceAuditionParam16, voiceAuditionParam16},
};

constexpr short kBasicChannels[] = {5, 6};
constexpr short kPartChannelAndOutput[] = {2, 24};
constexpr short kAudioInputOutput[] = {7};
// Controller sources, controller destinations, LFO destinations.
constexpr short kVoiceCommonListed[] = {36, 39, 42, 45, 48, 51, 37, 40, 43, 46, 49, 52, 65, 67, 69};
constexpr short kElementOutputAndFilterType[] = {22, 84};

constexpr AddressSet kIndexUsed[] = {
    {1, 1, 1, kBasicChannels},
    {47, 1, kParts, kPartChannelAndOutput},
    {48, 1, 2, kAudioInputOutput},
    {59, 1, kParts, kVoiceCommonListed},
    {63, kElementCount, kParts, kElementOutputAndFilterType},
};

constexpr short kBankAndProgram[] = {1, 2, 3};
constexpr short kAssignTypes[] = {1, 2, 3, 4, 5};
constexpr short kWaveSelect[] = {2};
constexpr short kWaveNumber[] = {1};

constexpr AddressSet kForceUpdate[] = {
    {45, 1, kParts, kBankAndProgram},
    {54, 1, kParts, kAssignTypes},
    {63, kElementCount, kParts, kWaveSelect},
    {136, kElementCount, kParts, kWaveNumber},
};

constexpr short kAssignableSwitches[] = {1, 2};
constexpr short kAssignableKnobs[] = {27, 28};
// Volume, pan, sends, the AEG and the filter of a part.
constexpr short kPartSound[] = {12, 13, 15, 16, 44, 45, 46, 47, 53, 54};

constexpr AddressSet kHostLeaves[] = {
    {14, 1, kParts, kAssignableSwitches},
    {37, 1, 1, kAssignableKnobs},
    {47, 1, kParts, kPartSound},
};

constexpr IndexPairs kMultiCommonPairs[] = {{2, 4, 1}, {26, 17, 2}};
constexpr IndexPairs kMasterEqPairs[] = {{0, 0, 18}};
constexpr IndexPairs kMasterEffectSwitchPairs[] = {{0, 0, 1}};
constexpr IndexPairs kMasterEffectPairs[] = {{0, 0, 21}};
constexpr IndexPairs kPartPairs[] = {{2, 25, 1},  {11, 23, 1}, {12, 5, 1}, {14, 35, 1}, {15, 36, 1},
                                     {17, 6, 1},  {7, 28, 1},  {8, 29, 1}, {20, 31, 1}, {21, 32, 1},
                                     {22, 30, 1}, {43, 7, 6},  {50, 13, 4}};
constexpr IndexPairs kAudioInputPairs[] = {{0, 0, 7}};
constexpr IndexPairs kArpeggioCommonPairs[] = {{0, 0, 1}};
constexpr IndexPairs kArpeggioPartPairs[] = {{1, 31, 2}};

// The first part's multi-side leaves stand for the voice's in voice mode.
ModelPart* firstVoiceCommonParam8(CoreModel& m, int, int, short param) {
    return voiceCommonParam8(m, 0, 0, param);
}
ModelPart* firstArpeggioPartParam8(CoreModel& m, int, int, short param) {
    return arpeggioPartParam8(m, 0, 0, param);
}
ModelPart* firstMultiPartParam8(CoreModel& m, int, int, short param) {
    return multiPartParam8(m, 0, 0, param);
}

constexpr VoiceModePairs kVoiceModePairs[] = {
    {multiCommonParam8, firstVoiceCommonParam8, 1, kMultiCommonPairs},
    {multiMasterEqParam8, systemMasterEqParam8, 1, kMasterEqPairs},
    {multiMasterEffectParam8, systemMasterEffectParam8, 1, kMasterEffectSwitchPairs},
    {multiMasterEffectParam16, systemMasterEffectParam16, 1, kMasterEffectPairs},
    {firstMultiPartParam8, firstVoiceCommonParam8, 1, kPartPairs},
    {multiAudioInputPartParam8, systemAudioInputPartParam8, 2, kAudioInputPairs},
    {arpeggioCommonParam8, firstArpeggioPartParam8, 1, kArpeggioCommonPairs},
    {firstArpeggioPartParam8, systemParam8, 1, kArpeggioPartPairs},
};

} // namespace

std::span<const Block> blocks() {
    return kBlocks;
}
std::span<const AddressSet> indexUsed() {
    return kIndexUsed;
}
std::span<const AddressSet> forceUpdate() {
    return kForceUpdate;
}
std::span<const AddressSet> hostLeaves() {
    return kHostLeaves;
}
std::span<const VoiceModePairs> voiceModePairs() {
    return kVoiceModePairs;
}

} // namespace VocabularyTable
