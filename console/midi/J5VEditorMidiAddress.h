#pragma once

#include "console/types/Bulk.h"

#include <QRegularExpression>

namespace J5VEditorMidi_vst_rack_qx {

// A device address of the instrument: three bytes, high to low.
struct Address {
    unsigned char high = 0;
    unsigned char middle = 0;
    unsigned char low = 0;
    bool operator==(const Address&) const = default;
    // The same address with another middle byte (the part of a per-part address).
    constexpr Address withMiddle(unsigned char m) const { return {high, m, low}; }
    constexpr Address withLow(unsigned char l) const { return {high, middle, l}; }
};

// One block of a bulk transfer: its address and kind. The default stands for no block.
class AddressHasBulktype {
public:
    AddressHasBulktype() = default;
    AddressHasBulktype(unsigned char high, unsigned char middle, unsigned char low,
                       Bulk::BulkType type)
        : address{high, middle, low}, bulkType(type) {}
    AddressHasBulktype(const Address& a, Bulk::BulkType type) : address(a), bulkType(type) {}

    Address getAddress() const { return address; }
    void setAddress(const Address& a) { address = a; }
    Bulk::BulkType getBulkType() const { return bulkType; }
    bool operator==(const AddressHasBulktype&) const = default;

private:
    Address address;
    Bulk::BulkType bulkType = Bulk::NoType;
};

// The direction of a synchronisation group: the editor's values go to the instrument, or the
// instrument's values are requested. Anything but ToDevice counts as a request.
enum SyncDirection {
    SyncDirection_ToDevice = 0,
    SyncDirection_FromDevice = 1,
    SyncDirection_None = 2,
};

// An address the synchronisation managers send or request, with its direction.
struct SSendAdrs {
    Address address;
    SyncDirection direction = SyncDirection_None;
    bool operator==(const SSendAdrs&) const = default;
};

// ---- System parameters, sent or requested one by one while synchronising.
inline constexpr Address kMasterVolumeAdrs{0x00, 0x00, 0x00};
inline constexpr Address kMasterNoteShiftAdrs{0x00, 0x00, 0x01};
inline constexpr Address kMasterTuneAdrs{0x00, 0x00, 0x02};
inline constexpr Address kControllerResetAdrs{0x00, 0x00, 0x06};
inline constexpr Address kLocalSwitchAdrs{0x00, 0x00, 0x09};
inline constexpr Address kBasicReceiveChannelAdrs{0x00, 0x00, 0x0A};
inline constexpr Address kBasicTransmitChannelAdrs{0x00, 0x00, 0x0B};
inline constexpr Address kLayerPartsSwitchAdrs{0x00, 0x00, 0x0C};
inline constexpr Address kReceiveTransmitBankSelectAdrs{0x00, 0x00, 0x14};
inline constexpr Address kReceiveTransmitProgramChangeAdrs{0x00, 0x00, 0x15};
inline constexpr Address kPoweronModeAdrs{0x00, 0x00, 0x1E};
inline constexpr Address kArp1to5SelectSwitchModeAdrs{0x00, 0x00, 0x21};
inline constexpr Address kArp1to5SelectControlNumberAdrs{0x00, 0x00, 0x22};
inline constexpr Address kArpSwitchControlNumberAdrs{0x00, 0x00, 0x25};
inline constexpr Address kArpHoldControlNumberAdrs{0x00, 0x00, 0x26};
// A received change of it also selects the audio setup.
inline constexpr Address kAudioSetupParamAdrs{0x00, 0x00, 0x27};
inline constexpr Address kARPMIDIOutSwitchAdrs{0x00, 0x00, 0x28};
inline constexpr Address kARPMIDIOutChannelAdrs{0x00, 0x00, 0x29};
inline constexpr Address kRBControlNumberAdrs{0x00, 0x00, 0x2A};
inline constexpr Address kFSAssignAdrs{0x00, 0x00, 0x2B};
inline constexpr Address kAssign1ControlNumberAdrs{0x00, 0x00, 0x2C};
inline constexpr Address kAssign2ControlNumberAdrs{0x00, 0x00, 0x2D};
inline constexpr Address kBCControlNumberAdrs{0x00, 0x00, 0x2E};
inline constexpr Address kFC1ControlNumberAdrs{0x00, 0x00, 0x2F};
inline constexpr Address kFC2ControlNumberAdrs{0x00, 0x00, 0x30};
inline constexpr Address kAssignableSwitch1AssignAdrs{0x00, 0x00, 0x31};
inline constexpr Address kAssignableSwitch2AssignAdrs{0x00, 0x00, 0x32};
inline constexpr Address kMidiSyncAdrs{0x00, 0x05, 0x0B};
inline constexpr Address kMidiClockOutAdrs{0x00, 0x05, 0x0C};

// ---- System bulk blocks.
inline constexpr Address kSystemMasterEQAdrs{0x00, 0x20, 0x00};
inline constexpr Address kSystemMasterEffectAdrs{0x00, 0x21, 0x00};
inline constexpr Address kMicroTuningTable1Adrs{0x00, 0x30, 0x00};
inline constexpr Address kMicroTuningTable2Adrs{0x00, 0x31, 0x00};
inline constexpr Address kMicroTuningTable3Adrs{0x00, 0x32, 0x00};
inline constexpr Address kMicroTuningTable4Adrs{0x00, 0x33, 0x00};
inline constexpr Address kMicroTuningTable5Adrs{0x00, 0x34, 0x00};
inline constexpr Address kMicroTuningTable6Adrs{0x00, 0x35, 0x00};
inline constexpr Address kMicroTuningTable7Adrs{0x00, 0x36, 0x00};
inline constexpr Address kMicroTuningTable8Adrs{0x00, 0x37, 0x00};
inline constexpr Address kSystemInputhBus1Adrs{0x00, 0x41, 0x00};
inline constexpr Address kMicroTuningNameTable1Adrs{0x00, 0x50, 0x00};
inline constexpr Address kMicroTuningNameTable2Adrs{0x00, 0x51, 0x00};
inline constexpr Address kMicroTuningNameTable3Adrs{0x00, 0x52, 0x00};
inline constexpr Address kMicroTuningNameTable4Adrs{0x00, 0x53, 0x00};
inline constexpr Address kMicroTuningNameTable5Adrs{0x00, 0x54, 0x00};
inline constexpr Address kMicroTuningNameTable6Adrs{0x00, 0x55, 0x00};
inline constexpr Address kMicroTuningNameTable7Adrs{0x00, 0x56, 0x00};
inline constexpr Address kMicroTuningNameTable8Adrs{0x00, 0x57, 0x00};
inline constexpr Address kQuickSetupTable1Adrs{0x00, 0x60, 0x00};
inline constexpr Address kQuickSetupTable2Adrs{0x00, 0x61, 0x00};
inline constexpr Address kQuickSetupTable3Adrs{0x00, 0x62, 0x00};

// ---- Modes, commands and the parts' voices (per-part addresses carry the part in the middle
// byte, the edit-buffer footer in the low byte).
inline constexpr Address kModeChangeAdrs{0x0A, 0x00, 0x01};
inline constexpr Address kCompareModeAdrs{0x0A, 0x00, 0x02};
inline constexpr Address kEditBufferFooterAdrs{0x0F, 0x30, 0x00};
inline constexpr Address kStoreToFlashAdrs{0x11, 0x00, 0x00};
inline constexpr Address kMultiModeVoiceBankMSBAdrs{0x37, 0x00, 0x01};
inline constexpr Address kMultiModeVoiceBankLSBAdrs{0x37, 0x00, 0x02};
inline constexpr Address kMultiModeVoiceNumberAdrs{0x37, 0x00, 0x03};
inline constexpr Address kPartVolumeAdrs{0x37, 0x00, 0x0E};
inline constexpr Address kMultiModeArpChangeAdrs{0x38, 0x00, 0x38};
inline constexpr Address kVoiceModeNormArpChangeAdrs{0x40, 0x30, 0x45};
inline constexpr Address kVoiceModeDrumArpChangeAdrs{0x46, 0x30, 0x45};
inline constexpr Address kMasterEffectAdrs{0x61, 0x00, 0x00};
inline constexpr Address kInsertionEffectAAdrs{0x62, 0x00, 0x00};
inline constexpr Address kInsertionEffectBAdrs{0x63, 0x00, 0x00};
// The part mute and part solo settings, which the editor sends as single parameter changes.
inline constexpr Address kMuteAdrs{0x64, 0x00, 0x00};
inline constexpr Address kSoloAdrs{0x64, 0x01, 0x00};
inline constexpr Address kVoiceModeVoiceBankMSBAdrs{0x65, 0x00, 0x00};
inline constexpr Address kVoiceModeVoiceBankLSBAdrs{0x65, 0x00, 0x01};
inline constexpr Address kVoiceModeVoiceNumberAdrs{0x65, 0x00, 0x02};

// ---- The instrument's notifications and the editor's commands.
inline constexpr Address kVoiceStoreAdrs{0x70, 0x00, 0x00};
inline constexpr Address kMixVoiceChangeAdrs{0x70, 0x00, 0x03};
inline constexpr Address kMixChangeAdrs{0x70, 0x00, 0x04};
inline constexpr Address kVoiceChangeAdrs{0x70, 0x00, 0x05};
inline constexpr Address kActiveSenseAdrs{0x70, 0x00, 0x06};
inline constexpr Address kSystemStoreAdrs{0x70, 0x00, 0x07};
inline constexpr Address kCurrentMultiStoreAdrs{0x70, 0x00, 0x08};
inline constexpr Address kOfflineAdrs{0x70, 0x00, 0x0A};
inline constexpr Address kHeartBeatAdrs{0x70, 0x01, 0x00};
inline constexpr Address kQuickSetupAdrs{0x70, 0x02, 0x00};
inline constexpr Address kAudioSetupAdrs{0x70, 0x02, 0x01};
inline constexpr Address kEfBypassSwitchAdrs{0x70, 0x03, 0x00};
inline constexpr Address kAuditionSwitchAdrs{0x70, 0x04, 0x00};
inline constexpr Address kAssignableSwitchAdrs{0x70, 0x05, 0x00};
inline constexpr Address kModeWithoutChangeAdrs{0x70, 0x06, 0x00};
inline constexpr Address kTempoInternalExternalAdrs{0x70, 0x07, 0x00};

// ---- Favourite-flag blocks of the voice banks.
inline constexpr Address kNormalVoicePreset1Adrs{0x71, 0x00, 0x00};
inline constexpr Address kNormalVoicePreset2Adrs{0x71, 0x01, 0x00};
inline constexpr Address kNormalVoicePreset3Adrs{0x71, 0x02, 0x00};
inline constexpr Address kNormalVoicePreset4Adrs{0x71, 0x03, 0x00};
inline constexpr Address kNormalVoicePreset5Adrs{0x71, 0x04, 0x00};
inline constexpr Address kNormalVoicePreset6Adrs{0x71, 0x05, 0x00};
inline constexpr Address kNormalVoicePreset7Adrs{0x71, 0x06, 0x00};
inline constexpr Address kNormalVoicePreset8Adrs{0x71, 0x07, 0x00};
inline constexpr Address kNormalVoiceGMAdrs{0x71, 0x09, 0x00};
inline constexpr Address kNormalVoiceUser1Adrs{0x71, 0x0A, 0x00};
inline constexpr Address kNormalVoiceUser2Adrs{0x71, 0x0B, 0x00};
inline constexpr Address kNormalVoiceUser3Adrs{0x71, 0x0C, 0x00};
inline constexpr Address kDrumVoicePresetAdrs{0x71, 0x20, 0x00};
inline constexpr Address kDrumVoiceGMAdrs{0x71, 0x21, 0x00};
inline constexpr Address kDrumVoiceUserAdrs{0x71, 0x28, 0x00};

// A port name of this form names a port that is not complete; it counts as "Not Assigned".
inline const QRegularExpression kIncompletePortRE{QStringLiteral("^! .*")};

} // namespace J5VEditorMidi_vst_rack_qx
