#pragma once

#include "platform/vst3/abi/IUpdateHandler.h"
#include "platform/vst3/extensions/IDeviceList.h"
#include "platform/vst3/extensions/IHostClasses.h"

#include <functional>

// Follows the host mixer's track selection in one family of hosts: selecting a MIDI track that
// plays this plug-in moves the editor to the part of the track's MIDI channel, and a part chosen
// in the editor selects the track that plays it. Without the host's class service, device list,
// mixer or its "selected" value every operation does nothing and every check answers false.
class MixerWatch {
public:
    // The editor's part follows this channel (0 to 15).
    using SyncPart = std::function<void(int channel)>;

    // Finds the mixer and watches it and its "selected" value for dependent.
    void start(Steinberg::FUnknown* context, Steinberg::IDependent* dependent, bool unicode,
               bool instrumentTracks, SyncPart syncPart);
    // Stops watching and lets go of every held value.
    void stop();

    void update(Steinberg::FUnknown* changed, Steinberg::int32 message);
    // Selects the first track that plays this plug-in on channel.
    void editorPartSyncMidiCh(unsigned channel);
    // The held "channel" value to the editor.
    void midiChSyncEditorPart();

    // Whether the track's output value names this plug-in (or, with instrument tracks, whether
    // the project instrument connected to the track is this plug-in).
    bool CheckMIDIOutputRouting(Steinberg::IValue* output, Steinberg::IDevice* track);
    // Whether the value's text contains text.
    bool isSameIValueString(Steinberg::IValue* value, const char* text) const;
    Steinberg::IPtr<Steinberg::IDevice> getSelectedTrackDevice();

    bool watchesOutput() const { return bool(output_); }
    bool watchesChannel() const { return bool(channel_); }

private:
    bool isRoutableTrack(Steinberg::IDevice* track) const;
    void watch(Steinberg::IPtr<Steinberg::IValue>& held, Steinberg::IDevice* track,
               const char* name);
    void drop(Steinberg::IPtr<Steinberg::IValue>& held);
    void followSelectedTrack();
    void watchChannelWhenRouted();
    Steinberg::IPtr<Steinberg::IValue> valueOf(Steinberg::IDevice* device, const char* name) const;

    Steinberg::IPtr<Steinberg::IHostClasses> classes_;
    Steinberg::IPtr<Steinberg::IDeviceList> devices_;
    Steinberg::IPtr<Steinberg::IUpdateHandler> updates_;
    Steinberg::IPtr<Steinberg::IDevice> mixer_;
    Steinberg::IPtr<Steinberg::IValue> selected_;
    Steinberg::IPtr<Steinberg::IValue> output_;
    Steinberg::IPtr<Steinberg::IValue> channel_;
    Steinberg::IDependent* dependent_ = nullptr;
    SyncPart syncPart_;
    bool unicode_ = false;
    bool instrumentTracks_ = false;
    int lastTrackCount_ = 0;
};
