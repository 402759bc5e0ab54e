#pragma once

namespace Bulk {
// The block kinds a bulk transfer moves; the views are told kinds 0 to 9.
enum BulkType {
    CurrentMulti = 0,
    QuickSetups = 1,
    System = 2,
    MicroTunings = 3,
    CurrentVoice = 4,
    NormalUser1 = 5,
    NormalUser2 = 6,
    NormalUser3 = 7,
    DrumUser = 8,
    PresetFavorites = 9,
    AllFavorites = 10,
    MixingVoice = 11,
    // The current mode's edit buffer: the current voice in voice mode, else the current multi.
    CurrentMode = 12,
    NoType = 13,
};

// Why a bulk transfer failed; NoError while none is pending.
enum Error {
    NoError = 0,
    TimeOut = 1,
    MalformedDump = 2,
    // A synchronisation failed; a bulk block that could not be written counts as one.
    SyncError = 3,
    // The synchronisation's own checks of the instrument and the editor's port.
    FirmwareVersion = 4,
    NoEditorPort = 5,
    IncorrectHardware = 6,
    Busy = 7,
};
} // namespace Bulk
