// Voice files come from disks and shares. Whatever they hold must be refused or read without
// reading past the file: the voice list, one voice's data and, for the older voice editors'
// files, the import of every user voice. The first byte picks the kind of file (1 to 7), the
// next three the voice number asked for; the older editors' files are cut or padded to the
// size their kind is accepted at, so their contents, not their sizes, are what varies.
#include "StorageFuzz.h"

#include "console/storage/CJ5VStorageAssistant.h"

#include <map>
#include <string>

namespace {

std::size_t acceptedSize(J5VFile::Type type, std::size_t size) {
    switch (type) {
    case J5VFile::KoralVtMultiPart:
        return CJ5VStorageAssistant::kMultiPartFileSizes[0];
    case J5VFile::KoralRackVtVoice:
        return CJ5VStorageAssistant::kRackVoiceFileSize;
    case J5VFile::KoralRackVtMulti:
        return CJ5VStorageAssistant::kRackMultiPartFileSize;
    default:
        return size;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 4 || size > 1 << 20)
        return 0;
    const auto type = static_cast<J5VFile::Type>(1 + bytes[0] % 7);
    const unsigned int number = 0x3F0000u | static_cast<unsigned int>(bytes[1] & 0x3F) << 8 |
                                static_cast<unsigned int>(bytes[2] & 0x7F);
    const bool import = (bytes[3] & 1) != 0;
    CJ5VStorageAssistant& storage = *StorageFuzz::instance().device().storage;
    std::unique_ptr<ContSrv_vst_rack_qx::Data> data =
        StorageFuzz::bufferOf(bytes + 4, size - 4, acceptedSize(type, size - 4));
    std::map<unsigned int, std::string> voices;
    storage.getVoiceListFromFileData(type, *data, voices);
    ContSrv_vst_rack_qx::Data voice;
    storage.getVoiceDataFromFileData(type, *data, number, voice);
    if (import && type == J5VFile::KoralVtVoiceEditor)
        storage.setVtEditorVoiceData(*data);
    if (import && type == J5VFile::KoralRackVtVoice)
        storage.setRackVtEditorVoiceData(*data);
    StorageFuzz::instance().restore();
    return 0;
}
