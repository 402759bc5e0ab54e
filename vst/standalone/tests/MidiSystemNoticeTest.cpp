#include "vst/standalone/MidiSystemNotice.h"

#include <gtest/gtest.h>

namespace {

using MidiSys_vst_rack_qx::BackendKind;

TEST(MidiSystemNoticeTest, OnlyAFallBackToTheInProcessEndpointsMeansNoMidiSystem) {
    const struct {
        BackendKind chosen;
        const char* setting;
        bool missing;
    } cases[] = {
        {BackendKind::Virtual, "", true},
        {BackendKind::Virtual, "auto", true},
        // A system asked for by name that did not answer still leaves nothing to reach.
        {BackendKind::Virtual, "jack", true},
        {BackendKind::Virtual, "virtual", false},
        {BackendKind::Jack, "", false},
        {BackendKind::Alsa, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VSTW::noMidiSystem(c.chosen, c.setting), c.missing) << c.setting;
}

} // namespace
