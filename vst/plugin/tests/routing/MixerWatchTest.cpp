// The editor's part follows the host mixer's selected track, and the reverse, against a fake
// host of the family whose mixer offers it.
#include "vst/plugin/routing/MixerWatch.h"
#include "vst/plugin/tests/routing/FakeRoutingHost.h"

#include <gtest/gtest.h>

namespace {

using namespace routing_test;

// Track 3 below carries another prefix, "MIDI 04 - ", and still counts as ours, so the whole text
// is not what is compared.
constexpr const char* kOurs = "MIDI 01 - KORAL-RACK QX VST";

// Passes the host's notices on to the watch, which is not itself the registered dependent. Until
// the fixture sets the pointer, notices are dropped.
class Dependent : public FObject<IDependent> {
public:
    void update(FUnknown* changed, int32 message) override {
        if (watch)
            watch->update(changed, message);
    }
    MixerWatch* watch = nullptr;
};

class MixerWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto mixerDevice = make<FakeDevice>("Mixer");
        // Stays valid because the device list holds a reference to the mixer.
        mixer = mixerDevice.get();
        host->devices->devices["Mixer"] = mixerDevice;
        // Holds the index of the selected track among the mixer's children; -1 selects none.
        selected = mixer->value("selected", updates(), -1);
        // Every track has a channel of its own, so a number that arrives in the callback tells
        // which track it came from.
        addTrack("MidiChannel", kOurs, 3);                         // 0
        addTrack("MidiChannel", "MIDI 02 - Other Synth", 5);       // 1
        addTrack("Audio", kOurs, 7);                               // 2
        addTrack("MidiChannel", "MIDI 04 - KORAL-RACK QX VST", 9); // 3
        dependent->watch = &watch;
    }
    // Unregisters while the host, its update handler and the dependent still exist.
    void TearDown() override { watch.stop(); }

    FakeUpdates* updates() { return host->updates.get(); }
    FakeDevice* addTrack(const char* type, const char* output, int64 channel) {
        FakeDevice* track = mixer->child(type);
        track->value("output", updates(), 0, output);
        track->value("channel", updates(), channel);
        return track;
    }
    FakeValue* valueOf(int track, const char* name) {
        return mixer->children[track]->values[name].get();
    }
    void start(bool instrumentTracks = false) {
        // The callback keeps each channel sent to the editor in order, so a repeated one would
        // show.
        watch.start(host.get(), dependent.get(), true, instrumentTracks,
                    [this](int channel) { synced.push_back(channel); });
    }

    IPtr<FakeRoutingHost> host = make<FakeRoutingHost>();
    IPtr<Dependent> dependent = make<Dependent>();
    FakeDevice* mixer = nullptr;
    FakeValue* selected = nullptr;
    MixerWatch watch;
    std::vector<int> synced;
};

TEST_F(MixerWatchTest, SelectingATrackThatPlaysThePlugInMovesTheEditorsPart) {
    start();
    // The selection and the mixer itself are watched from the start, before any track is selected.
    EXPECT_TRUE(updates()->watches(selected->unknown()));
    EXPECT_TRUE(updates()->watches(mixer->unknown()));

    struct Case {
        int track;
        std::vector<int> synced;
        bool channelWatched;
    };
    // Ours; another plug-in's track; an audio track naming us; ours again.
    for (const Case& c :
         {Case{0, {3}, true}, Case{1, {}, false}, Case{2, {}, false}, Case{3, {9}, true}}) {
        synced.clear();
        // The notice runs inside this call: for track 0 it goes from the value through the update
        // handler and the dependent to the watch, which reads channel 3 and calls back with it.
        selected->setInteger(c.track);
        EXPECT_EQ(synced, c.synced) << "track " << c.track;
        EXPECT_EQ(watch.watchesChannel(), c.channelWatched) << "track " << c.track;
        EXPECT_EQ(updates()->watches(valueOf(c.track, "channel")->unknown()), c.channelWatched);
    }
    // Values of the tracks no longer selected are no longer watched.
    EXPECT_FALSE(updates()->watches(valueOf(0, "output")->unknown()));
    EXPECT_FALSE(updates()->watches(valueOf(0, "channel")->unknown()));
}

TEST_F(MixerWatchTest, TheWatchedTracksChannelAndOutputAreFollowed) {
    start();
    selected->setInteger(0);
    // Selecting track 0 has already sent channel 3.
    synced.clear();
    valueOf(0, "channel")->setInteger(11);
    EXPECT_EQ(synced, (std::vector<int>{11}));

    // Routed to another plug-in: the part stays, and the channel is let go.
    synced.clear();
    valueOf(0, "output")->setText("MIDI 01 - Other Synth");
    EXPECT_TRUE(synced.empty());
    EXPECT_FALSE(watch.watchesChannel());
    // Nobody watches the channel now, so 12 is only stored. It arrives once the output names this
    // plug-in again, because the channel is then read afresh.
    valueOf(0, "channel")->setInteger(12);
    EXPECT_TRUE(synced.empty());

    // Back to this plug-in.
    valueOf(0, "output")->setText(kOurs);
    EXPECT_EQ(synced, (std::vector<int>{12}));

    // The output removed, then fewer tracks in the mixer: nothing is held.
    updates()->triggerUpdates(valueOf(0, "output")->unknown(), IDependent::kDestroyed);
    EXPECT_FALSE(watch.watchesOutput() || watch.watchesChannel());
    selected->setInteger(3);
    updates()->triggerUpdates(mixer->unknown(), IDependent::kChanged); // count 4 noted
    // Takes away the selected track 3 itself. The notice before let the watch note four tracks,
    // and the next one finds three.
    mixer->children.pop_back();
    updates()->triggerUpdates(mixer->unknown(), IDependent::kChanged);
    EXPECT_FALSE(watch.watchesOutput() || watch.watchesChannel());
}

TEST_F(MixerWatchTest, TheEditorsPartSelectsTheTrackThatPlaysItOnThatChannel) {
    start();
    struct Case {
        unsigned channel;
        int64 selected;
    };
    // Channel 5 and 7 belong to another plug-in's and an audio track; 16 is no channel.
    for (const Case& c : {Case{9, 3}, Case{3, 0}, Case{5, 0}, Case{7, 0}, Case{16, 0}}) {
        // The selection carries over between cases. Channel 9 selects track 3 and channel 3
        // selects track 0, and the other channels must leave that 0 in place.
        watch.editorPartSyncMidiCh(c.channel);
        EXPECT_EQ(selected->number, c.selected) << "channel " << c.channel;
    }
    // Selecting told the watch, which follows the track; the held channel asks nothing again.
    EXPECT_TRUE(watch.watchesChannel());
    // Written to the field, so no notice goes out and the watch still follows track 0 on channel
    // 3. Had the next call selected the track again, the number would be 0.
    selected->number = -1;
    watch.editorPartSyncMidiCh(3);
    EXPECT_EQ(selected->number, -1);
}

TEST_F(MixerWatchTest, InstrumentTracksCountWhereTheHostRoutesThem) {
    // The output text is empty, so only the instrument's connection can tell which plug-in this
    // track plays.
    FakeDevice* synthTrack = addTrack("Synth", "", 6); // 4
    auto vstMixer = make<FakeDevice>("VST Mixer");
    host->devices->devices["VST Mixer"] = vstMixer;
    FakeDevice* instruments = vstMixer->child("VST Project Instruments");
    FakeDevice* other = instruments->child("instrument");
    // A second instrument, connected to track 1, checks that the one connected to the selected
    // track is used and not simply the first in the list.
    other->child("channel")->connectedTo = mixer->children[1].get();
    other->value("effectType", updates(), 0, "Other Synth");
    FakeDevice* ours = instruments->child("instrument");
    ours->child("channel")->connectedTo = synthTrack;
    ours->value("effectType", updates(), 0, "KORAL-RACK QX VST");

    start(true);
    selected->setInteger(4);
    EXPECT_EQ(synced, (std::vector<int>{6}));
    synced.clear();
    // The first child is the "channel" connector made above. Without its connection nothing links
    // track 4 to this plug-in.
    ours->children[0]->connectedTo = nullptr;
    // Leaves the track and comes back, so that its routing is looked up again.
    selected->setInteger(-1);
    selected->setInteger(4);
    EXPECT_TRUE(synced.empty());
    // Track 1 fails on both counts: its output text and its connected instrument each name another
    // plug-in.
    EXPECT_FALSE(watch.CheckMIDIOutputRouting(valueOf(1, "output"), mixer->children[1].get()));
}

TEST_F(MixerWatchTest, StoppingLetsGoOfEverythingWatched) {
    start();
    selected->setInteger(0);
    // Without something registered here, the empty set after stopping would prove nothing.
    ASSERT_FALSE(updates()->dependents.empty());
    watch.stop();
    // The whole set is compared, so a registration left behind on any object would fail the test.
    EXPECT_TRUE(updates()->dependents.empty());
    synced.clear();
    selected->setInteger(3);
    watch.editorPartSyncMidiCh(9);
    EXPECT_TRUE(synced.empty());
}

TEST(MixerWatchWithoutTheInterfacesTest, NothingHappensAndNothingFails) {
    // This host offers a device list, but with no "Mixer" in it; the next one refuses the list
    // altogether.
    auto noMixer = make<FakeRoutingHost>();
    auto noDevices = make<FakeRoutingHost>();
    noDevices->devices = {};
    // The cast gives all three entries the same type, without which the list in the loop could not
    // be deduced.
    for (FUnknown* context :
         {static_cast<FUnknown*>(nullptr), noMixer->unknown(), noDevices->unknown()}) {
        MixerWatch watch;
        int synced = 0;
        // Started without a dependent as well, so every call below has to manage with nothing
        // registered.
        watch.start(context, nullptr, true, false, [&](int) { ++synced; });
        watch.update(context, IDependent::kChanged);
        watch.editorPartSyncMidiCh(0);
        watch.midiChSyncEditorPart();
        EXPECT_FALSE(watch.getSelectedTrackDevice());
        EXPECT_FALSE(watch.CheckMIDIOutputRouting(nullptr, nullptr));
        EXPECT_EQ(synced, 0);
        watch.stop();
    }
}

} // namespace
