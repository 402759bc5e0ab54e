/*
 * Keeps the editor's part and the mixer's selected track in step. start finds the mixer and
 * registers for it and its "selected" value; update then tells by object identity which watched
 * object changed. A new selection replaces the held "output" value, and when that output leads to
 * this plug-in the track's "channel" value is held too and its number passed to syncPart_.
 * editorPartSyncMidiCh works the other way, writing a track index to "selected".
 */
#include "vst/plugin/routing/MixerWatch.h"

#include "vst/plugin/routing/HostClasses.h"
#include "vst/plugin/routing/HostText.h"

#include <cstring>
#include <string>

using namespace Steinberg;

namespace {

constexpr const char* kDeviceClassID = "Mixer";
constexpr const char* kMIDITrackType = "MidiChannel";
constexpr const char* kInstrumentTrackType = "Synth";
constexpr const char* kClassName = "KORAL-RACK QX VST";
constexpr const char* kProjectInstruments = "VST Project Instruments";
constexpr int32 kValueTextCapacity = 256;

// Adopts the reference getChild hands out. A null device, a failure or a null child all give an
// empty pointer, so callers test only the result.
IPtr<IDevice> childOf(IDevice* device, int32 index) {
    IDevice* child = nullptr;
    if (!device || device->getChild(index, &child) != kResultOk || !child)
        return {};
    return IPtr<IDevice>::adopt(child);
}

// Callers pass -1, which is neither a track index nor a channel, so their range checks also cover
// a failed read.
std::int64_t integerOf(IValue* value, std::int64_t otherwise) {
    int64 number = otherwise;
    if (!value || value->getInteger(number) != kResultOk)
        return otherwise;
    return number;
}

bool sameObject(FUnknown* changed, FUnknown* held) {
    return held && changed == held;
}

} // namespace

// dependent is kept as a plain pointer and must outlive the watching, up to stop.
void MixerWatch::start(FUnknown* context, IDependent* dependent, bool unicode,
                       bool instrumentTracks, SyncPart syncPart) {
    unicode_ = unicode;
    instrumentTracks_ = instrumentTracks;
    syncPart_ = std::move(syncPart);
    dependent_ = dependent;
    classes_ = queryInterface<IHostClasses>(context);
    devices_ = hostClass<IDeviceList>(classes_.get());
    updates_ = hostClass<IUpdateHandler>(classes_.get());
    if (!devices_)
        return;
    IDevice* mixer = nullptr;
    if (devices_->getDeviceByName(kDeviceClassID, 0, &mixer) != kResultOk || !mixer)
        return;
    mixer_ = IPtr<IDevice>::adopt(mixer);
    selected_ = valueOf(mixer_.get(), "selected");
    // Without an update handler the mixer is still kept, so editorPartSyncMidiCh can select tracks
    // though no changes are reported.
    if (updates_ && dependent_) {
        if (selected_)
            updates_->addDependent(selected_.get(), dependent_);
        updates_->addDependent(mixer_.get(), dependent_);
    }
}

void MixerWatch::stop() {
    // Unregistering needs updates_ and dependent_, so it comes before they are cleared.
    drop(output_);
    drop(channel_);
    if (updates_ && dependent_) {
        if (selected_)
            updates_->removeDependent(selected_.get(), dependent_);
        if (mixer_)
            updates_->removeDependent(mixer_.get(), dependent_);
    }
    selected_.reset();
    mixer_.reset();
    updates_.reset();
    devices_.reset();
    classes_.reset();
    dependent_ = nullptr;
    syncPart_ = nullptr;
}

IPtr<IValue> MixerWatch::valueOf(IDevice* device, const char* name) const {
    IValue* value = nullptr;
    if (!device || device->getValueByName(name, &value) != kResultOk || !value)
        return {};
    return IPtr<IValue>::adopt(value);
}

bool MixerWatch::isRoutableTrack(IDevice* track) const {
    String128 type{};
    if (!track || track->getTypeName(type) != kResultOk)
        return false;
    const std::string name = hostFieldText(type, 128, unicode_);
    return name == kMIDITrackType || (instrumentTracks_ && name == kInstrumentTrackType);
}

// Does nothing while held is set, so a caller moving to another track must drop the old value
// first.
void MixerWatch::watch(IPtr<IValue>& held, IDevice* track, const char* name) {
    if (held || !isRoutableTrack(track))
        return;
    held = valueOf(track, name);
    if (held && updates_ && dependent_)
        updates_->addDependent(held.get(), dependent_);
}

void MixerWatch::drop(IPtr<IValue>& held) {
    if (held && updates_ && dependent_)
        updates_->removeDependent(held.get(), dependent_);
    held.reset();
}

IPtr<IDevice> MixerWatch::getSelectedTrackDevice() {
    const std::int64_t index = integerOf(selected_.get(), -1);
    // The upper bound keeps the cast to int32 from changing the index.
    if (!mixer_ || index < 0 || index > INT32_MAX)
        return {};
    return childOf(mixer_.get(), static_cast<int32>(index));
}

bool MixerWatch::isSameIValueString(IValue* value, const char* text) const {
    char16 buffer[kValueTextCapacity]{};
    if (!value || !text || value->getText(buffer, kValueTextCapacity) != kResultOk)
        return false;
    const std::string read = hostFieldText(buffer, kValueTextCapacity, unicode_);
    return std::strstr(read.c_str(), text) != nullptr;
}

// Without instrument tracks the output's text decides: it must contain " - " followed by the class
// name. With them output is ignored, and the search goes from the VST mixer to its project
// instruments and on to the one connected to track.
bool MixerWatch::CheckMIDIOutputRouting(IValue* output, IDevice* track) {
    if (!instrumentTracks_)
        return isSameIValueString(output, (std::string(" - ") + kClassName).c_str());
    if (!devices_ || !track)
        return false;
    IDevice* vstMixer = nullptr;
    if (devices_->getDeviceByName("VST Mixer", 0, &vstMixer) != kResultOk || !vstMixer)
        return false;
    auto holder = IPtr<IDevice>::adopt(vstMixer);
    IPtr<IDevice> instruments;
    for (int32 index = 0, count = vstMixer->getChildCount(); index < count && !instruments;
         ++index) {
        auto child = childOf(vstMixer, index);
        String128 type{};
        if (child && child->getTypeName(type) == kResultOk &&
            hostFieldText(type, 128, unicode_) == kProjectInstruments)
            instruments = child;
    }
    if (!instruments)
        return false;
    for (int32 index = 0, count = instruments->getChildCount(); index < count; ++index) {
        auto instrument = childOf(instruments.get(), index);
        if (!instrument || instrument->getChildCount() < 1)
            continue;
        // The connector holds its own reference, so it outlives the temporary child it was queried
        // from.
        auto connector = queryInterface<IConnector>(childOf(instrument.get(), 0).get());
        if (!connector || connector->isConnectedTo(track) != kResultTrue)
            continue;
        // The first connected instrument with an "effectType" value decides, even when the answer
        // is no; one without that value lets the search go on.
        if (auto effectType = valueOf(instrument.get(), "effectType"))
            return isSameIValueString(effectType.get(), kClassName);
    }
    return false;
}

void MixerWatch::watchChannelWhenRouted() {
    auto track = getSelectedTrackDevice();
    if (!track || !output_ || !CheckMIDIOutputRouting(output_.get(), track.get()))
        return;
    watch(channel_, track.get(), "channel");
    // Sent at once, so the editor does not wait for the next channel change.
    midiChSyncEditorPart();
}

void MixerWatch::followSelectedTrack() {
    drop(output_);
    drop(channel_);
    auto track = getSelectedTrackDevice();
    watch(output_, track.get(), "output");
    watchChannelWhenRouted();
}

void MixerWatch::midiChSyncEditorPart() {
    if (!channel_ || !syncPart_)
        return;
    const std::int64_t channel = integerOf(channel_.get(), -1);
    // Channels count from 0: 15 is passed on, while 16 or the -1 of a failed read leaves the
    // editor's part alone.
    if (channel >= 0 && channel <= 15)
        syncPart_(static_cast<int>(channel));
}

void MixerWatch::update(FUnknown* changed, int32 message) {
    // classes_ is empty before start and after stop, so messages arriving then are ignored.
    if (!classes_ || !changed)
        return;
    const bool removed = message == IDependent::kDestroyed;
    if (sameObject(changed, selected_.get())) {
        if (!removed)
            followSelectedTrack();
    } else if (sameObject(changed, mixer_.get())) {
        if (removed)
            return;
        const int count = mixer_->getChildCount();
        // Fewer tracks may mean the watched one is gone, so both values are let go until the
        // selection changes. Going from 8 to 7 drops them; going from 7 to 9 only stores the
        // count.
        if (count < lastTrackCount_) {
            drop(output_);
            drop(channel_);
        }
        lastTrackCount_ = count;
    } else if (sameObject(changed, output_.get())) {
        if (removed) {
            drop(output_);
            drop(channel_);
            return;
        }
        // The new output may lead elsewhere, so the channel is held again only if the routing
        // check still passes.
        drop(channel_);
        watchChannelWhenRouted();
    } else if (sameObject(changed, channel_.get())) {
        if (!removed)
            midiChSyncEditorPart();
    }
}

void MixerWatch::editorPartSyncMidiCh(unsigned channel) {
    // When the watched track already plays channel the selection stays, even if an earlier track
    // plays it too.
    if (channel_ && integerOf(channel_.get(), -1) == std::int64_t(channel))
        return;
    if (!mixer_ || channel > 15)
        return;
    const int32 count = mixer_->getChildCount();
    for (int32 index = 0; index < count; ++index) {
        auto track = childOf(mixer_.get(), index);
        if (!isRoutableTrack(track.get()))
            continue;
        auto output = valueOf(track.get(), "output");
        auto trackChannel = valueOf(track.get(), "channel");
        if (!output || !trackChannel || !CheckMIDIOutputRouting(output.get(), track.get()) ||
            integerOf(trackChannel.get(), -1) != std::int64_t(channel))
            continue;
        // The index counts the mixer's children, just as getSelectedTrackDevice reads it back.
        if (selected_)
            selected_->setInteger(index);
        return;
    }
}
