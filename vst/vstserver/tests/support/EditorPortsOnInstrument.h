#pragma once

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ports/TInputOutput.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <array>

namespace bridge_test {

// The editor port pair of a connect object on the first ports of the MIDI system, which in the
// tests are the simulated instrument's, the only others there.
inline void connectEditorPortsToInstrument(CVSTEditorConnect* bridge) {
    TInputOutput* pair = bridge->editorHost()->inputOutput(1);
    ASSERT_NE(pair, nullptr);
    pair->updatePortsList();
    std::array<QUuid, 2> chosen;
    for (int direction = 0; direction < 2; ++direction) {
        const TMIDIPortMap& plugs = pair->plugs(direction == 1);
        ASSERT_FALSE(plugs.isEmpty());
        chosen[direction] = plugs.firstKey();
    }
    pair->selectPorts(chosen.data(), 1);
}

} // namespace bridge_test
