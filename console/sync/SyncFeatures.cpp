/*
 * Maps each synchronisation feature to what it moves, using constant tables and no state that
 * changes. A bulk feature is described by its row, whose spans list block types for voice mode and
 * for multi mode; a parameter feature has empty spans there, and its addresses come from
 * parameterQueue instead. The two address tests read the same arrays the queue is built from, so
 * their answers depend on how those arrays are split and ordered.
 */
#include "console/sync/SyncFeatures.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace SyncFeatures {

namespace {

using namespace J5VEditorMidi_vst_rack_qx;
using Bulk::BulkType;

// The rows below keep only spans onto these arrays, so the arrays need static storage for as long
// as the rows are used.
constexpr BulkType kQuickSetups[] = {Bulk::QuickSetups};
constexpr BulkType kGlobalVoiceMode[] = {Bulk::System, Bulk::MicroTunings};
// Multi mode leaves out the system block here; its system settings travel as single parameters.
constexpr BulkType kGlobalMultiMode[] = {Bulk::MicroTunings};
constexpr BulkType kCurrentVoice[] = {Bulk::CurrentVoice};
constexpr BulkType kCurrentMulti[] = {Bulk::CurrentMulti};
constexpr BulkType kAllUserVoices[] = {Bulk::NormalUser1, Bulk::NormalUser2, Bulk::NormalUser3,
                                       Bulk::DrumUser, Bulk::PresetFavorites};
constexpr BulkType kNormalUser1[] = {Bulk::NormalUser1};
constexpr BulkType kNormalUser2[] = {Bulk::NormalUser2};
constexpr BulkType kNormalUser3[] = {Bulk::NormalUser3};
constexpr BulkType kDrumUser[] = {Bulk::DrumUser};
constexpr BulkType kPresetFavorites[] = {Bulk::PresetFavorites};

// Indexed by CSyncManager::SyncFeature. Switch 0 is the global group, 1 the current voice or multi,
// 2 all user voices, 3 to 7 the single banks.
const std::array<FeatureRow, kFeatureCount> kRows{{
    {1, kNoSwitch, {}, {}},                      // mode
    {1, kNoSwitch, {}, {}},                      // system setup
    {1, kNoSwitch, kQuickSetups, kQuickSetups},  // quick setups
    {3, 0, kGlobalVoiceMode, kGlobalMultiMode},  // global blocks
    {3, 0, {}, {}},                              // global parameters
    {5, 1, kCurrentVoice, kCurrentMulti},        // current voice or multi
    {1, 1, {}, {}},                              // current selection
    {50, 2, kAllUserVoices, kAllUserVoices},     // all user voices
    {10, 3, kNormalUser1, kNormalUser1},         // normal user bank 1
    {10, 4, kNormalUser2, kNormalUser2},         // normal user bank 2
    {10, 5, kNormalUser3, kNormalUser3},         // normal user bank 3
    {8, 6, kDrumUser, kDrumUser},                // drum user bank
    {10, 7, kPresetFavorites, kPresetFavorites}, // preset favourites
}};

constexpr Address kSystemSetup[] = {
    kQuickSetupAdrs,
    kAudioSetupParamAdrs,
    kMasterNoteShiftAdrs,
    kMasterTuneAdrs,
    kControllerResetAdrs,
    kLocalSwitchAdrs,
    kBasicReceiveChannelAdrs,
    kBasicTransmitChannelAdrs,
    kReceiveTransmitBankSelectAdrs,
    kReceiveTransmitProgramChangeAdrs,
    kPoweronModeAdrs,
    kMidiSyncAdrs,
    kMidiClockOutAdrs,
    kAuditionSwitchAdrs,
    kTempoInternalExternalAdrs,
};
constexpr Address kGlobalFirst[] = {kMasterVolumeAdrs, kAssignableSwitchAdrs, kEfBypassSwitchAdrs};
// The last entry of this array and of the next one has a meaning: isLastSystemSetting compares
// against it.
constexpr Address kGlobalMulti[] = {kMuteAdrs, kSoloAdrs, kLayerPartsSwitchAdrs};
constexpr Address kGlobalVoice[] = {kARPMIDIOutSwitchAdrs, kARPMIDIOutChannelAdrs};
// Membership here is what makes an address a controller assignment, so a system setting added to
// this array would be classed wrongly.
constexpr Address kGlobalLast[] = {
    kArp1to5SelectSwitchModeAdrs, kArp1to5SelectControlNumberAdrs,
    kArpSwitchControlNumberAdrs,  kArpHoldControlNumberAdrs,
    kRBControlNumberAdrs,         kFSAssignAdrs,
    kAssign1ControlNumberAdrs,    kAssign2ControlNumberAdrs,
    kBCControlNumberAdrs,         kFC1ControlNumberAdrs,
    kFC2ControlNumberAdrs,        kAssignableSwitch1AssignAdrs,
    kAssignableSwitch2AssignAdrs,
};
constexpr Address kCurrentSelect[] = {kVoiceModeVoiceBankMSBAdrs, kVoiceModeVoiceBankLSBAdrs,
                                      kVoiceModeVoiceNumberAdrs};

void append(QQueue<SSendAdrs>& queue, std::span<const Address> addresses, SyncDirection direction) {
    for (const Address& address : addresses)
        queue.enqueue({address, direction});
}

} // namespace

bool isControllerAssignment(const Address& address) {
    return std::find(std::begin(kGlobalLast), std::end(kGlobalLast), address) !=
           std::end(kGlobalLast);
}

bool isLastSystemSetting(const Address& address, bool voiceMode) {
    // Takes the final element of the mode's own array, which holds because parameterQueue appends
    // that array last before kGlobalLast. In voice mode this is entry 5 of 18, in multi mode entry
    // 6 of 19.
    return address == (voiceMode ? std::end(kGlobalVoice) : std::end(kGlobalMulti))[-1];
}

const FeatureRow* row(Feature feature) {
    // Checked on both sides because the value indexes the table directly; callers must handle the
    // null.
    if (feature < 0 || feature >= kFeatureCount)
        return nullptr;
    return &kRows[static_cast<std::size_t>(feature)];
}

QQueue<SSendAdrs> parameterQueue(Feature feature, bool voiceMode, SyncDirection direction) {
    QQueue<SSendAdrs> queue;
    switch (feature) {
    case CSyncManager::SyncFeature_Mode:
        queue.enqueue({kModeChangeAdrs, direction});
        break;
    case CSyncManager::SyncFeature_SystemSetup:
        // The direction argument is ignored: these settings are only ever requested from the
        // instrument, in line with the row's kNoSwitch.
        append(queue, kSystemSetup, SyncDirection_FromDevice);
        break;
    case CSyncManager::SyncFeature_GlobalParam:
        append(queue, kGlobalFirst, direction);
        // The mode's own settings must stay between the shared ones and the controller
        // assignments, or the last system setting would be recognised too early.
        if (voiceMode)
            append(queue, kGlobalVoice, direction);
        else
            append(queue, kGlobalMulti, direction);
        append(queue, kGlobalLast, direction);
        break;
    case CSyncManager::SyncFeature_CurrentSelect:
        if (voiceMode)
            append(queue, kCurrentSelect, direction);
        break;
    // Bulk features and values outside the table end here with an empty queue.
    default:
        break;
    }
    return queue;
}

} // namespace SyncFeatures
