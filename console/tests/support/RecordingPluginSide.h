#pragma once

#include "console/types/VstIVstConnect.h"

#include <string>
#include <utility>
#include <vector>

namespace console_test {

// The plug-in side as a host of the given kind would present it (the plug-in is not part of
// these tests), recording the calls that reach it.
class RecordingPluginSide : public VstIVstConnect {
public:
    explicit RecordingPluginSide(VSTHostType::HostType kind) : host(kind) {}

    void writeMidi(const void* data, int length) override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        midi.emplace_back(bytes, bytes + length);
    }
    // The host's audio ports once offersAudioPorts is set; none before.
    const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() override {
        return offersAudioPorts ? &audioPorts : nullptr;
    }
    void setAudioPortList(const char** identifiers) override {
        std::vector<std::string> outputs;
        for (int i = 0; i < 16; ++i)
            outputs.emplace_back(identifiers[i] ? identifiers[i] : "");
        connectedOutputs.push_back(outputs);
    }
    // The host's MIDI outputs once offersMidiOutputs is set; none before.
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() override {
        return offersMidiOutputs ? &midiOutputs : nullptr;
    }
    void setMidiOutPort(const char*) override {}
    void editorPartSyncMidiCh(unsigned int channel) override { channels.push_back(channel); }
    void storeUserBank(VoiceBank::Bank bank, int number) override {
        storedUserBanks.push_back({bank, number});
    }
    void keyMouseEventNotification(int type, unsigned int id) override {
        gestures.push_back({type, id});
    }
    void valueChangedNotification(unsigned int) override {}
    void changeLatencyTrigger() override { ++latencyTriggers; }
    bool isAudioPortConnectNecessaryHost() override { return needsPortConnection; }
    VSTHostType::HostType getVSTHostType() override { return host; }

    VSTHostType::HostType host;
    std::vector<std::vector<unsigned char>> midi;
    std::vector<unsigned int> channels;
    std::vector<std::pair<int, unsigned int>> gestures;
    bool offersAudioPorts = false;
    std::vector<VSTiAudioPort::AudioPortInfo> audioPorts;
    std::vector<std::vector<std::string>> connectedOutputs;
    bool offersMidiOutputs = false;
    std::vector<VSTiMidiPort::MidiOutPortInfo> midiOutputs;
    std::vector<std::pair<VoiceBank::Bank, int>> storedUserBanks;
    int latencyTriggers = 0;
    bool needsPortConnection = true;
};

} // namespace console_test
