#pragma once

#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/tests/support/EditorPortsOnInstrument.h"

namespace plugin_test {

// The editor's port pair of the plug-in's connect object on the instrument's ports.
inline void connectInstrument(VstIEditorConnect* editor) {
    bridge_test::connectEditorPortsToInstrument(static_cast<CVSTEditorConnect*>(editor));
}

} // namespace plugin_test
