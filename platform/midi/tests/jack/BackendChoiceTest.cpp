// Which MIDI system a setting selects, and what the default finds.
#include "platform/midi/BackendChoice.h"
#include "platform/midi/alsa/AlsaClient.h"
#include "testsupport/JackTestServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace MidiSys_vst_rack_qx;

namespace {

TEST(BackendChoiceTest, ANamedSystemIsTakenAsItIsAndAnythingElseMeansTheDefault) {
    for (BackendKind kind : {BackendKind::Alsa, BackendKind::Jack, BackendKind::Virtual}) {
        EXPECT_EQ(backendFromName(backendName(kind)), kind);
        EXPECT_EQ(chooseBackend(backendName(kind)), kind);
    }
    // Names are matched by case, so "JACK" is not the name of the JACK system.
    for (const char* other : {"", "auto", "JACK", "coremidi"})
        EXPECT_FALSE(backendFromName(other)) << other;
}

TEST(BackendChoiceTest, TheDefaultTakesARunningJackServerFirst) {
    // Naming a server that does not exist keeps a JACK server already running on the machine from
    // being found.
    setenv("JACK_DEFAULT_SERVER", "krqx-no-such-server", 1);
    const BackendKind without = chooseBackend("auto");
    // Without JACK the answer depends on the machine, so the expected value comes from the same
    // sequencer probe.
    EXPECT_EQ(without, AlsaClient::sequencerPresent() ? BackendKind::Alsa : BackendKind::Virtual);
    krqx::testsupport::JackTestServer server;
    ASSERT_TRUE(server.running());
    EXPECT_EQ(chooseBackend(""), BackendKind::Jack);
}

} // namespace
