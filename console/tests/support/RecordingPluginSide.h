#pragma once

#include "vst/plugin/VstIVstConnect.h"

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
    const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() override { return nullptr; }
    void setAudioPortList(const char**) override {}
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() override {
        return nullptr;
    }
    void setMidiOutPort(const char*) override {}
    void editorPartSyncMidiCh(unsigned int channel) override { channels.push_back(channel); }
    void storeUserBank(VoiceBank::Bank, int) override {}
    void keyMouseEventNotification(int type, unsigned int id) override {
        gestures.push_back({type, id});
    }
    void valueChangedNotification(unsigned int) override {}
    void changeLatencyTrigger() override {}
    bool isAudioPortConnectNecessaryHost() override { return true; }
    VSTHostType::HostType getVSTHostType() override { return host; }

    VSTHostType::HostType host;
    std::vector<std::vector<unsigned char>> midi;
    std::vector<unsigned int> channels;
    std::vector<std::pair<int, unsigned int>> gestures;
};

} // namespace console_test
