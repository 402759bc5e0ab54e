#pragma once

#include "console/types/VstIVstConnect.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/extensions/IHostClasses.h"
#include "platform/vst3/extensions/IPortRegistry.h"

#include <functional>
#include <string>
#include <vector>

// The host's audio and MIDI ports as one family of hosts lists them, and the bindings of the
// plug-in's eight output buses and its MIDI output to them. Every operation does nothing (and a
// list stays empty) when the host lacks the class service, the port registry or, for bindings,
// the component handler's port handler: the hosts of this platform offer none of them.
class HostPorts {
public:
    static constexpr int kBusCount = 8;
    static constexpr int kIdentifierCount = 2 * kBusCount;

    // Where the host's objects come from; asked again at each call, since the handler arrives
    // after initialize.
    void setHost(Steinberg::FUnknown* context, Steinberg::Vst::IComponentHandler* handler);
    void setUnicode(bool unicode) { unicode_ = unicode; }

    // Enabled audio inputs, and the disabled ones this plug-in holds, as (display name, id).
    void audioPortList(std::vector<VSTiAudioPort::AudioPortInfo>& list);
    // Binds channel c of bus b to the audio input of identifiers[2b + c] ("" or null: none).
    // A port is taken (disabled and held) when it is enabled, or disabled but held already;
    // ports held before and not named now are enabled again.
    void setAudioPortList(const char* const* identifiers);
    // Enabled MIDI outputs that are neither virtual nor proxy ports.
    void midiOutPortList(std::vector<VSTiMidiPort::MidiOutPortInfo>& list);
    // Binds the MIDI bus to the MIDI output of that id, or to none.
    void setMidiOutPort(const char* identifier);

    // Takes each MIDI port whose system name the matcher accepts for one of the patterns (in
    // order, the first accepting one decides) and that contains suffix out of the host's set
    // of all MIDI inputs.
    using Matcher = std::function<bool(const char* pattern, const char* text)>;
    void allMidiInputRemove(const char* suffix, const Matcher& matches);
    // Enables every audio input whose display name isMine accepts.
    void enableAudioPorts(const std::function<bool(const char* name)>& isMine);
    // Gives every held port back to the host.
    void releaseHeld();

    const std::vector<std::string>& heldIds() const { return held_; }

private:
    Steinberg::IPtr<Steinberg::IHostClasses> classes() const;
    Steinberg::IPtr<Steinberg::IPortRegistry> registry(Steinberg::IHostClasses* classes) const;
    Steinberg::IPtr<Steinberg::Vst::IComponentPortHandler> portHandler() const;
    std::string portText(Steinberg::IPort* port,
                         Steinberg::tresult (Steinberg::IPort::*get)(Steinberg::String128)) const;
    bool isHeld(const std::string& id) const;

    Steinberg::FUnknown* context_ = nullptr;
    Steinberg::Vst::IComponentHandler* handler_ = nullptr;
    bool unicode_ = false;
    std::vector<std::string> held_;
};
