#pragma once

// The ids of the port preferences of the editor host. The standalone host and the plug-in hosts
// keep the same settings under different ids; the MIDI port pair is chosen by identity only in
// the standalone host, and the host's MIDI output by identifier only in the others (0 where a
// kind of host has no such preference). The keyboard input of the other hosts (8 and 11) is only
// chosen in the setup panel: the plug-in takes its notes from the host.
struct PortPreferenceIds {
    int portType;
    int midiInput; // identity text
    int midiInputName;
    int midiOutputUsb; // identity text
    int midiOutputUsbName;
    int midiOutputHbus; // identity text
    int midiOutputHbusName;
    int hostOutputUsb; // identifier
    int hostOutputUsbName;
    int hostOutputHbus; // identifier
    int hostOutputHbusName;
    int editorInput;  // identity text
    int editorOutput; // identity text
    int editorInputName;
    int editorOutputName;
    int asyncDeviceGuid; // unsigned 64-bit, 0 = none
    int asyncPortId;     // unsigned 32-bit
    int asyncPortName;
    int instrumentName; // the paired USB entry chosen automatically
    int clearedByHbus;

    static const PortPreferenceIds& forHost(bool standalone);
};

inline constexpr PortPreferenceIds kStandalonePortPreferences{
    573, 569, 571, 570, 572, 583, 585, 0, 0, 0, 0, 574, 575, 576, 577, 579, 580, 581, 578, 586};
inline constexpr PortPreferenceIds kPluginPortPreferences{
    521, 8, 11, 0, 0, 0, 0, 558, 12, 559, 535, 522, 523, 524, 525, 527, 528, 529, 526, 536};

inline const PortPreferenceIds& PortPreferenceIds::forHost(bool standalone) {
    return standalone ? kStandalonePortPreferences : kPluginPortPreferences;
}

// The port type that selects the network's asynchronous port; any other value is USB.
inline constexpr int kAsyncPortType = 2;
// Preferences read with the ports.
inline constexpr int kPrefDeviceNumberId = 0;
inline constexpr int kPrefSyncWhenConnected = 566;
