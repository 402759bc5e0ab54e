#pragma once

#include "console/types/VSTHostType.h"
#include "console/types/VoiceBank.h"

#include <string>
#include <vector>

namespace VSTiAudioPort {
// One audio port of the host: its display name, then the identifier that the preferences store
// and the plug-in connects by.
struct AudioPortInfo {
    std::string name;
    std::string identifier;
};
} // namespace VSTiAudioPort

namespace VSTiMidiPort {
// One MIDI output port of the host: its display name (UTF-8), then the identifier (ASCII) that
// the preferences store and the plug-in routes its MIDI output by.
struct MidiOutPortInfo {
    std::string name;
    std::string identifier;
};
} // namespace VSTiMidiPort

// The plug-in side as the memory API reaches it. The memory API holds one only inside a plug-in
// (null in the standalone host without one) and tests it for null before every call. Every
// operation forwards to the plug-in's edit controller and does nothing, or answers null, while
// the controller has not registered itself.
class VstIVstConnect {
public:
    // Hands a channel message to the plug-in, which sends it to the host's MIDI output.
    virtual void writeMidi(const void* data, int length) = 0;
    // The host's audio ports the plug-in's outputs can be connected to; valid until the next call.
    virtual const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() = 0;
    // Connects the sixteen outputs, in order, to the ports with these identifiers (null or empty:
    // unconnected).
    virtual void setAudioPortList(const char** identifiers) = 0;
    virtual const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() = 0;
    virtual void setMidiOutPort(const char* identifier) = 0;
    // Asks the host to select the track whose MIDI reaches the plug-in on channel (0 to 15).
    virtual void editorPartSyncMidiCh(unsigned int channel) = 0;
    // Writes a user-bank voice as a preset file of the host.
    virtual void storeUserBank(VoiceBank::Bank bank, int number) = 0;
    // The user presses (2), moves (5) or releases (3) the control of a VST parameter.
    virtual void keyMouseEventNotification(int eventType, unsigned int paramId) = 0;
    // The value behind a VST parameter changed; the plug-in reads it back.
    virtual void valueChangedNotification(unsigned int id) = 0;
    virtual void changeLatencyTrigger() = 0;
    // True also while no controller is registered.
    virtual bool isAudioPortConnectNecessaryHost() = 0;
    virtual VSTHostType::HostType getVSTHostType() = 0;

protected:
    ~VstIVstConnect() = default;
};
