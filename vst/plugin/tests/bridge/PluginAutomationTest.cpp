// Host automation through the plug-in to the editor, with the real bridge and the simulated
// instrument on the in-process MIDI system, so that the editor is in step with an instrument
// (the bridge takes host values only then). The bridge's own connect object is reached through
// the pointer the controller names to the component.
#include "console/tests/support/InstrumentLinks.h"
#include "console/tests/support/SimulatedInstrument.h"
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/host/HostParameterChanges.h"
#include "vst/plugin/params/ParameterValueText.h"
#include "vst/plugin/tests/bridge/InstrumentConnection.h"
#include "vst/plugin/tests/bridge/PluginHost.h"
#include "vst/vstserver/CVSTEditorConnect.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace plugin_test;

constexpr ParamID kVolume1 = 47012000;
constexpr ParamID kPan1 = 47013000;

class PluginAutomationTest : public ::testing::Test {
protected:
    // One block with the points given for one parameter.
    void processPoints(LoadedPlugin& plugin, ParamID id,
                       std::initializer_list<std::pair<int32, double>> points) {
        HostParameterChanges changes(4, 8);
        int32 index = 0;
        IParamValueQueue* queue = changes.addParameterData(id, index);
        for (const auto& [offset, value] : points)
            queue->addPoint(offset, value, index);
        ProcessData data{};
        data.numSamples = 64;
        data.inputParameterChanges = &changes;
        EXPECT_EQ(plugin.processor->process(data), kResultOk);
    }

    InstallRoot root;
    console_test::SimulatedInstrument instrument;
    console_test::VirtualInstrumentLink link{instrument};
    IPtr<HostApplication> host = IPtr<HostApplication>::adopt(new HostApplication(u"Tests"));
};

TEST_F(PluginAutomationTest, TheLastPointOfABlockReachesTheEditorAndTheControllerFollows) {
    LoadedPlugin plugin(host.get());
    VstIEditorConnect* editor = plugin.connectThroughProxy();
    ASSERT_NE(editor, nullptr);
    connectInstrument(editor);
    const int min = editor->getParamMin(kVolume1);
    ASSERT_EQ(editor->getParamMax(kVolume1) - min, 127);
    ASSERT_NE(editor->getVSTValue(kVolume1), min + 95);

    // Of two points in one block only the later one is the parameter's value.
    processPoints(plugin, kVolume1, {{0, 0.25}, {32, 0.75}});
    static_cast<CVSTEditorConnect*>(editor)->flushHostAutomation();
    EXPECT_EQ(editor->getVSTValue(kVolume1), min + 95);

    // A host hands the controller the component's state and reads the parameters next: they
    // are the editor's, whatever the controller last heard.
    MemoryStream state;
    ASSERT_EQ(plugin.component->getState(&state), kResultOk);
    MemoryStream controllerState(state.bytes().data(), state.bytes().size());
    ASSERT_EQ(plugin.controller->setComponentState(&controllerState), kResultOk);
    EXPECT_DOUBLE_EQ(plugin.controller->getParamNormalized(kVolume1), 95.0 / 127.0);
}

// A host without ports, as every host here is, and no instrument: the component's state holds
// what the host automated and brings it back, into a fresh instance as into the same one moved
// on since. (The editor restores no document where the controller lists no ports at all.)
TEST_F(PluginAutomationTest, TheStateKeepsWhatTheHostAutomatedWithoutAnInstrumentOrPorts) {
    LoadedPlugin first(host.get());
    auto* editor = static_cast<CVSTEditorConnect*>(first.connectThroughProxy());
    ASSERT_NE(editor, nullptr);
    const int pan = ParameterValueText::editorValueOf(0.25, editor->getParamMin(kPan1),
                                                      editor->getParamMax(kPan1));
    ASSERT_NE(editor->getVSTValue(kPan1), pan);
    processPoints(first, kVolume1, {{0, 0.75}});
    processPoints(first, kPan1, {{0, 0.25}});
    editor->flushHostAutomation();
    ASSERT_EQ(editor->getVSTValue(kVolume1), 95);
    ASSERT_EQ(editor->getVSTValue(kPan1), pan);
    MemoryStream state;
    ASSERT_EQ(first.component->getState(&state), kResultOk);

    processPoints(first, kVolume1, {{0, 13.0 / 127.0}});
    editor->flushHostAutomation();
    ASSERT_EQ(editor->getVSTValue(kVolume1), 13);
    LoadedPlugin fresh(host.get());
    for (LoadedPlugin* plugin : {&first, &fresh}) {
        VstIEditorConnect* loaded = plugin == &first ? editor : plugin->connectThroughProxy();
        ASSERT_NE(loaded, nullptr);
        MemoryStream stream(state.bytes().data(), state.bytes().size());
        ASSERT_EQ(plugin->component->setState(&stream), kResultOk);
        EXPECT_EQ(loaded->getVSTValue(kVolume1), 95) << (plugin == &first ? "same" : "fresh");
        EXPECT_EQ(loaded->getVSTValue(kPan1), pan) << (plugin == &first ? "same" : "fresh");
    }
}

} // namespace
