#pragma once

#include "vst/plugin/VstIEditorConnect.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace bridge_test {

// The plug-in's edit controller and audio component as the bridge sees them (the plug-in is not
// part of these tests), recording what reaches them. A host value converts to the plain value
// round(normalised * scale).
class RecordingController : public VstIControllerInterface, public VstIEffectInterface {
public:
    const std::vector<VSTiAudioPort::AudioPortInfo>* getAudioPortList() override {
        return &audioPorts;
    }
    void setAudioPortList(const char**) override { ++audioPortSets; }
    const std::vector<VSTiMidiPort::MidiOutPortInfo>* getMidiOutPortList() override {
        return &midiOutputs;
    }
    void setMidiOutPort(const char*) override {}
    void editorPartSyncMidiCh(unsigned) override {}
    void storeUserBank(VoiceBank::Bank, int) override {}
    void setVSTManageParameter(unsigned paramId, int value) override {
        std::lock_guard lock(mutex);
        managed.emplace_back(paramId, value);
    }
    void setInitialStartFileLoad(bool flag) override { initialStartFileLoad = flag; }
    bool isConnectAudioPort() override { return audioPortConnected; }
    bool isSetVSTValue(unsigned, double normalized, int& value) override {
        ++conversions;
        value = static_cast<int>(std::lround(normalized * scale));
        return true;
    }
    void changeLatencyTrigger() override {}
    bool isConnectAudioPortHost() override { return needsAudioPort; }
    bool isHostReadyForSetPort() override { return hostReady; }

    // The audio component's MIDI output.
    void writeMidi(const void* data, int length) override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::lock_guard lock(mutex);
        midiOut.emplace_back(bytes, bytes + length);
    }
    std::vector<std::vector<unsigned char>> midiSent() {
        std::lock_guard lock(mutex);
        return midiOut;
    }

    std::vector<VSTiAudioPort::AudioPortInfo> audioPorts;
    std::vector<VSTiMidiPort::MidiOutPortInfo> midiOutputs;
    std::atomic<int> audioPortSets{0};
    std::atomic<int> conversions{0};
    std::atomic<bool> initialStartFileLoad{false};
    std::atomic<bool> audioPortConnected{false};
    std::atomic<bool> needsAudioPort{false};
    std::atomic<bool> hostReady{false};
    double scale = 127.0;
    std::mutex mutex;
    std::vector<std::pair<unsigned, int>> managed;
    std::vector<std::vector<unsigned char>> midiOut;
};

// The callbacks of an observer as the controller receives them, in order: "value <id> <v>",
// "begin <id>", "end <id>".
struct GestureRecord {
    std::vector<std::string> calls;

    static void value(void* self, unsigned id, int v) {
        static_cast<GestureRecord*>(self)->calls.push_back("value " + std::to_string(id) + " " +
                                                           std::to_string(v));
    }
    static void begin(void* self, unsigned id) {
        static_cast<GestureRecord*>(self)->calls.push_back("begin " + std::to_string(id));
    }
    static void end(void* self, unsigned id) {
        static_cast<GestureRecord*>(self)->calls.push_back("end " + std::to_string(id));
    }
};

} // namespace bridge_test
