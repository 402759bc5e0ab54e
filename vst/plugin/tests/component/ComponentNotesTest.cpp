// The editor's notes reach the host as output events of the next process block, only while the
// component is active.
#include "vst/plugin/component/VstJ5v.h"

#include "platform/vst3/base/FObject.h"
#include "platform/vst3/host/HostEventList.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Raw MIDI bytes go in through writeMidi, and drain runs one empty process block to collect what
// the component queued from them. The component is used directly as a class, with no module, host
// context or bridge.
class ComponentNotesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(component->initialize(nullptr), kResultOk); }
    void TearDown() override { component->terminate(); }

    int drain() {
        // Cleared first, so the count covers this block alone.
        out.clear();
        ProcessData data{};
        data.outputEvents = &out;
        component->process(data);
        return out.getEventCount();
    }

    IPtr<VstJ5v> component = IPtr<VstJ5v>::adopt(new VstJ5v);
    // Room for more than the 101 notes written below, so the list's capacity cannot be what limits
    // the count.
    HostEventList out{256};
};

TEST_F(ComponentNotesTest, NotesWhileActiveArriveInTheNextBlock) {
    const std::array<std::uint8_t, 3> on{0x91, 60, 127};
    component->writeMidi(on.data(), 3);
    EXPECT_EQ(drain(), 0) << "a note queued while inactive";

    component->setActive(true);
    const std::array<std::uint8_t, 3> off{0x81, 60, 0};
    const std::uint8_t sysex[] = {0xF0, 0x43, 0x10, 0xF7};
    component->writeMidi(on.data(), 3);
    component->writeMidi(on.data(), 2);
    component->writeMidi(sysex, sizeof sysex);
    component->writeMidi(off.data(), 3);
    // Of the four writes only the two complete notes arrive; the two-byte message and the system
    // exclusive one are dropped. Status 0x91 means channel 1 counted from zero, and velocity 127
    // becomes 1.0.
    ASSERT_EQ(drain(), 2);
    EXPECT_EQ(out.events()[0].noteOn.channel, 1);
    EXPECT_FLOAT_EQ(out.events()[0].noteOn.velocity, 1.0f);
    EXPECT_EQ(out.events()[1].noteOn.velocity, 0.0f);
    EXPECT_EQ(drain(), 0);

    // The queue holds 100 notes; number 101 clears them and is then queued itself, which leaves
    // one.
    for (int i = 0; i < 101; ++i)
        component->writeMidi(on.data(), 3);
    EXPECT_EQ(drain(), 1) << "the hundred-and-first note empties the queue first";
    component->setActive(false);
}

} // namespace
