#pragma once

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ports/TInputOutput.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <gtest/gtest.h>

#include <array>

namespace plugin_test {

// The editor's port pair on the instrument's ports, the only others of the MIDI system.
inline void connectInstrument(VstIEditorConnect* editor) {
    auto* bridge = static_cast<CVSTEditorConnect*>(editor);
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

} // namespace plugin_test
