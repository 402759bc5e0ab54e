#pragma once

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/ports/TInputOutput.h"
#include "genericeditor/tests/support/TestAddOnFiles.h"
#include "platform/midi/BackendChoice.h"
#include "vst/plugin/VstIEditorConnect.h"
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/tests/support/EditorPortsOnInstrument.h"
#include "vst/vstserver/tests/support/RecordingController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace bridge_test {

// An install root with the test add-on, private settings, and the in-process MIDI system with
// the simulated instrument as its only device: what a connect object needs to be made as the
// plug-in makes one. Made before the first connect object.
class BridgeEnvironment {
public:
    BridgeEnvironment() {
        qputenv(MidiSys_vst_rack_qx::kBackendVariable, "virtual");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QDir(root.path()).mkpath(QStringLiteral("Plugins"));
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        EXPECT_FALSE(host_test::installTestAddOn(root.path(), QStringLiteral("main.so")).isEmpty());
    }
    ~BridgeEnvironment() { qunsetenv("KORAL_RACK_QX_ROOT"); }

    QTemporaryDir root;
    QTemporaryDir config;
    console_test::SimulatedInstrument instrument;
    console_test::VirtualInstrumentLink link{instrument};
};

// A connect object from the export, called in the plug-in's order: controller, host type,
// initialize. Its editor port pair is connected to the instrument.
class ConnectedBridge {
public:
    explicit ConnectedBridge(VSTHostType::HostType type = VSTHostType::kHostTypeDAW) {
        getVSTEditorConnectObject(&editor);
        bridge = static_cast<CVSTEditorConnect*>(editor);
        editor->setVstControllerInterface(&controller);
        editor->setVSTHostType(type);
        EXPECT_EQ(editor->initialize(), S_OK);
        editor->setVstEffectInterface(&controller);
        connectEditorPortsToInstrument(bridge);
    }
    ~ConnectedBridge() {
        editor->setVstEffectInterface(nullptr);
        editor->setVstControllerInterface(nullptr);
        editor->release();
    }
    ConnectedBridge(const ConnectedBridge&) = delete;
    ConnectedBridge& operator=(const ConnectedBridge&) = delete;

    J5VIMemAPI_vst_rack_qx* api() const { return bridge->memoryApi(); }
    int editorValue(short element, short param, short channel = 0) const {
        return api()->MAPI_getIndParam(element, param, channel, false, nullptr);
    }
    void setEditorValue(short element, short param, int value, short channel = 0) {
        api()->MAPI_setIndParam(element, param, channel, value, ~0u, IMemAPI::kPostNotify);
    }

    RecordingController controller;
    VstIEditorConnect* editor = nullptr;
    CVSTEditorConnect* bridge = nullptr;
};

} // namespace bridge_test
