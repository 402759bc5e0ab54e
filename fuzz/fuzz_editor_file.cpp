// Documents come from disks, shares and hosts' saved states. Any bytes must be refused or
// loaded without reading past the payload: the voices they hold go into the work area, the
// model images into the models only whole and of the sizes the models have. The first byte
// picks this editor's document or the instrument editor's.
#include "StorageFuzz.h"

#include "console/storage/CJ5VStorageAssistant.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0 || size > 1 << 20)
        return 0;
    J5VAssistantPrivate& device = StorageFuzz::instance().device();
    std::unique_ptr<ContSrv_vst_rack_qx::Data> data = StorageFuzz::bufferOf(bytes + 1, size - 1);
    std::vector<char> editorData;
    if (bytes[0] & 1)
        device.storage->setOtherJ5VEditorFileData(*data, device.work, editorData,
                                                  J5VFile::KoralQxEditor);
    else
        device.storage->setJ5VEditorFileData(*data, device.work, editorData);
    StorageFuzz::instance().restore();
    return 0;
}
