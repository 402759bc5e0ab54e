#pragma once

// What a saved Ardour session holds of the plug-in: the component's record in its plug-in chunk,
// and the editor's values once that record is loaded into the plug-in in the test's process.
#include "platform/vst3/base/MemoryStream.h"
#include "platform/vst3/preset/PresetFile.h"
#include "platform/vst3/tests/support/ArdourRuns.h"
#include "vst/plugin/tests/bridge/PluginHost.h"

#include <string>
#include <vector>

namespace plugin_test {

inline constexpr Steinberg::Vst::ParamID kSessionVolume1 = 47012000;
inline constexpr Steinberg::Vst::ParamID kSessionPan1 = 47013000;

// The component's record in the session's plug-in chunk.
inline std::vector<unsigned char> componentRecord(const std::string& session) {
    const auto chunk = vst3_test::sessionChunk(session);
    Steinberg::MemoryStream stream(chunk.data(), chunk.size());
    Steinberg::Vst::PresetFile file(&stream);
    std::vector<unsigned char> record;
    if (!file.readChunkList() || file.getClassID() != kComponentClass ||
        !file.readChunkData(Steinberg::Vst::PresetFile::Chunk::ComponentState, record, 64 << 20))
        return {};
    return record;
}

struct EditorValues {
    int volume;
    int pan;
    int volumeMin, volumeMax, panMin, panMax;
};

// The record loaded into the plug-in here, and the editor's values read through its bridge.
inline EditorValues valuesIn(const std::vector<unsigned char>& record) {
    auto host = Steinberg::IPtr<Steinberg::Vst::HostApplication>::adopt(
        new Steinberg::Vst::HostApplication(u"Tests"));
    LoadedPlugin plugin(host.get());
    VstIEditorConnect* bridge = plugin.connectThroughProxy();
    EXPECT_NE(bridge, nullptr);
    if (!bridge)
        return {-1, -1, 0, 0, 0, 0};
    Steinberg::MemoryStream stream(record.data(), record.size());
    EXPECT_EQ(plugin.component->setState(&stream), Steinberg::kResultOk);
    return {bridge->getVSTValue(kSessionVolume1), bridge->getVSTValue(kSessionPan1),
            bridge->getParamMin(kSessionVolume1), bridge->getParamMax(kSessionVolume1),
            bridge->getParamMin(kSessionPan1),    bridge->getParamMax(kSessionPan1)};
}

} // namespace plugin_test
