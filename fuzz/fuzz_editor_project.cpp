// Editor project files come from disks and shares. Any bytes must be refused or read without
// leaving the buffer; whatever a file holds reaches the models and the saved images only as whole
// images of the sizes the file declares. The first byte picks voice or multi mode.
#include "console/project/CEditorProjectFile.h"
#include "console/tests/support/SavedImagesBridge.h"
#include "console/tests/support/ServedModels.h"
#include "contsrv/files/Data.h"
#include "contsrv/tests/support/SilentProjectFileHost.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace ContSrv_vst_rack_qx;

namespace {

const _ContType kTypes[] = {
    ContType_MultiModel,          ContType_ArpeggioModel,          ContType_VoiceModel,
    ContType_VoiceModeMultiModel, ContType_VoiceModeArpeggioModel, ContType_VoiceModeVoiceModel,
    ContType_SystemModel,         ContType_MicroTuningModel,       ContType_MasterModel,
    ContType_AudioInputModel,     ContType_AssignableSwitchModel,  ContType_EffectBypassModel,
    ContType_AdditionalMultiModel};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static auto* served = new console_test::ServedModels;
    static auto* host = new test::SilentProjectFileHost("/fuzz-editor-project/");
    if (size == 0 || size > 1 << 20)
        return 0;
    console_test::SavedImagesBridge bridge;
    bridge.voiceMode = (bytes[0] & 1) != 0;
    auto buffer = std::make_unique<Data>(OpenMode_Read, static_cast<unsigned int>(size - 1));
    if (size > 1)
        std::memcpy(buffer->getPayload(), bytes + 1, size - 1);
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CEditorProjectFile file(buffer.get(), OpenMode_Read, host, 1, result, &served->assistant,
                            &bridge);
    if (result != ContSrvResult_Success)
        return 0;
    for (_ContType type : kTypes) {
        file.loadModelData(type, 0, 0, nullptr);
        file.loadModelData(type, 8, -1, KoralQXVoiceModelAddData);
    }
    std::vector<char> editor, favorites;
    file.loadEditorData(editor);
    file.loadFavoriteData(favorites);
    return 0;
}
