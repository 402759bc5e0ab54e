#include "console/project/CEditorProjectFile.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/EditorProjectChunks.h"
#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFileHost.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>

using namespace ContSrv_vst_rack_qx;
using EditorProjectChunks::Chunk;
using EditorProjectChunks::SavedImage;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

// The audition node the instrument editor's voices lack, as this voice image lays it out: note
// and velocity shift at their centre (64), the two bytes that align the phrase number, the phrase
// number 1 (there is no phrase 0: a 0 there is no audition a voice can hold, and the file would
// be refused) and the node's last two bytes.
const char KoralQXVoiceModelAddData[8] = {0x40, 0x40, 0, 0, 0x01, 0, 0, 0};

namespace {

// The saved image's part: the entry's for the voices of the multi, 0 for voice mode's voice.
int savedPart(const Chunk& chunk, unsigned int number) {
    return chunk.type == ContType_VoiceModeVoiceModel ? 0 : static_cast<int>(number);
}

bool readSaved(CBridgeToIMemAPI& bridge, const Chunk& chunk, unsigned int number, void* buffer,
               int size) {
    switch (chunk.saved) {
    case SavedImage::Multi:
        return bridge.MAPI_getSavedMultiParam(buffer, size);
    case SavedImage::Arpeggio:
        return bridge.MAPI_getSavedArpeggioParam(buffer, size);
    case SavedImage::Voice:
        return bridge.MAPI_getSavedVoiceParam(buffer, size, savedPart(chunk, number));
    case SavedImage::None:
        break;
    }
    return false;
}

void storeSaved(CBridgeToIMemAPI& bridge, const Chunk& chunk, unsigned int number,
                const void* image, int size) {
    switch (chunk.saved) {
    case SavedImage::Multi:
        bridge.MAPI_setSavedMultiParam(image, size);
        break;
    case SavedImage::Arpeggio:
        bridge.MAPI_setSavedArpeggioParam(image, size);
        break;
    case SavedImage::Voice:
        bridge.MAPI_setSavedVoiceParam(image, size, savedPart(chunk, number));
        break;
    case SavedImage::None:
        break;
    }
}

} // namespace

CEditorProjectFile::CEditorProjectFile(Data* buffer, unsigned int openMode, ProjectFileHost* server,
                                       unsigned int requestId, _ContSrvResult& result,
                                       CMA_vst_rack_qx::Assistant* modelAssistant,
                                       CBridgeToIMemAPI* memApiBridge)
    : ProjectFile(buffer, openMode, server, requestId, result), assistant(modelAssistant),
      bridge(memApiBridge) {}

CEditorProjectFile::~CEditorProjectFile() {
    writeOnce();
}

bool CEditorProjectFile::isVoiceMode() const {
    return bridge && bridge->MAPI_isVoiceMode();
}

void CEditorProjectFile::clearType(_ContType type) {
    writeOnDestruction = true;
    _DataFileInfo& info = types[type];
    info.changed = true;
    info.entryChunkOffset = 0;
    info.dataChunkOffset = 0;
    info.entries.clear();
}

unsigned int CEditorProjectFile::saveModelData(_ContType type) {
    if (getOpenMode() == OpenMode_Read)
        return ContSrvResult_PermissionDenied;
    clearType(type);
    const Chunk* chunk = EditorProjectChunks::find(type);
    if (!chunk || EditorProjectChunks::isByteChunk(type))
        return ContSrvResult_NothingDone;
    if (EditorProjectChunks::usesSavedImage(*chunk, isVoiceMode()) &&
        !(bridge && bridge->MAPI_isSavedParam()))
        return ContSrvResult_Success;
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    ModelPart* first = EditorProjectChunks::livePart(models, *chunk, 0);
    if (!first)
        return ContSrvResult_NothingDone;
    const unsigned int size = first->getMemorySize(ModelPartIndex_All);
    std::vector<EntryElement>& entries = types[type].entries;
    for (unsigned int number = 0; number < chunk->count; ++number) {
        EntryElement entry;
        entry.name = chunk->contentName;
        entry.contentNumber = number;
        entry.dataSize = size;
        entry.dataFileName = chunk->fileName;
        entries.push_back(entry);
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::writeModelDataChunk(_ContType type, EntryElement& entry) {
    const Chunk* chunk = EditorProjectChunks::find(type);
    if (!chunk || (type == ContType_VoiceModeVoiceModel && entry.contentNumber != 0))
        return ContSrvResult_NothingDone;
    std::vector<unsigned char> image;
    bool made = true;
    if (type == ContType_EditorData) {
        image.assign(editorData.begin(), editorData.end());
    } else if (type == ContType_FavoriteData) {
        image.assign(favoriteData.begin(), favoriteData.end());
    } else {
        CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
        ModelPart* part = EditorProjectChunks::livePart(models, *chunk, entry.contentNumber);
        made = part != nullptr;
        if (made) {
            // Padding between children is not written by serialize: zeroed, it carries nothing
            // stale into the file.
            image.assign(part->getMemorySize(ModelPartIndex_All), 0);
            const int size = static_cast<int>(image.size());
            made =
                EditorProjectChunks::usesSavedImage(*chunk, isVoiceMode())
                    ? bridge && readSaved(*bridge, *chunk, entry.contentNumber, image.data(), size)
                    : part->serialize(image.data(), ModelPartIndex_All) != 0;
        }
    }
    const auto size = static_cast<std::uint32_t>(image.size());
    // The directory was laid out from the entry's size: any other length would shift every chunk
    // after this one.
    if (!made || size != entry.dataSize || (size > 0 && data->write(image.data(), size) != size)) {
        setResult(ContSrvResult_WriteError);
        return ContSrvResult_WriteError;
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::saveBytes(_ContType type, const std::vector<char>& bytes,
                                           std::vector<char>& kept) {
    if (getOpenMode() == OpenMode_Read)
        return ContSrvResult_PermissionDenied;
    const Chunk* chunk = EditorProjectChunks::find(type);
    kept = bytes;
    clearType(type);
    EntryElement entry;
    entry.name = chunk->contentName;
    entry.contentNumber = 0;
    entry.dataSize = static_cast<std::uint32_t>(bytes.size());
    entry.dataFileName = chunk->fileName;
    types[type].entries.push_back(entry);
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::saveEditorData(const std::vector<char>& bytes) {
    return saveBytes(ContType_EditorData, bytes, editorData);
}

unsigned int CEditorProjectFile::saveFavoriteData(const std::vector<char>& bytes) {
    return saveBytes(ContType_FavoriteData, bytes, favoriteData);
}

unsigned int CEditorProjectFile::storeVoice(EditorDocument::Voice& voice) {
    if (!host)
        return ContSrvResult_BadArgument;
    // An empty voice is registered without a file, as the container extracts one.
    if (voice.bytes.empty())
        return host->setEntryInformation(ContType_Voice, voice.entry);
    return storeEntryFile(ContType_Voice, voice.entry, voice.bytes.data(),
                          static_cast<std::uint32_t>(voice.bytes.size()));
}

unsigned int CEditorProjectFile::storeImage(EditorDocument::Image& image) {
    if (image.clearsSaved) {
        const Chunk* chunk = EditorProjectChunks::find(image.type);
        if (bridge && chunk)
            storeSaved(*bridge, *chunk, image.entry.contentNumber, nullptr, 0);
        return ContSrvResult_Success;
    }
    if (host) {
        const unsigned int result = host->setEntryInformation(image.type, image.entry);
        if (result != ContSrvResult_Success)
            return result;
    }
    const Chunk* chunk = EditorProjectChunks::find(image.type);
    if (!image.applied || !chunk)
        return ContSrvResult_Success;
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    ModelPart* part = EditorProjectChunks::livePart(models, *chunk, image.entry.contentNumber);
    const auto size = static_cast<unsigned int>(image.bytes.size());
    const unsigned int number = image.entry.contentNumber;

    if (EditorProjectChunks::usesSavedImage(*chunk, isVoiceMode())) {
        if (bridge)
            storeSaved(*bridge, *chunk, number, image.bytes.data(), static_cast<int>(size));
        return ContSrvResult_Success;
    }
    // The image was judged against the part as it stood before anything was stored; the images
    // stored since may have moved it (the multi's image marks the multi edited in the additional
    // model's image, for one). The part is left alone only when it still holds the image.
    if (part && !(image.unchanged && holdsImage(*part, image.bytes)))
        applyImage(*part, *chunk, image.bytes);
    return ContSrvResult_Success;
}

bool CEditorProjectFile::holdsImage(ModelPart& part, const std::vector<unsigned char>& image) {
    // The writer zeroes what serialize leaves out.
    judged.assign(image.size(), 0);
    return judged.size() == part.getMemorySize(ModelPartIndex_All) &&
           part.serialize(judged.data(), ModelPartIndex_All) != 0 && judged == image;
}

void CEditorProjectFile::applyImage(ModelPart& part, const Chunk& chunk,
                                    const std::vector<unsigned char>& image) {
    const auto size = static_cast<unsigned int>(image.size());
    // A value is judged against the values around it as they stand while the image is written,
    // the part's old ones among them (the parts with an insertion switched on are counted, for
    // one): written a second time, over its own values, the image is judged by itself alone and
    // comes out the same whatever the part held before.
    const auto write = [&] {
        part.setMemoryImage(image.data(), size, false, ModelPartIndex_All);
        part.setMemoryImage(image.data(), size, false, ModelPartIndex_All);
    };
    if (chunk.saved == SavedImage::Multi && assistant) {
        assistant->enableMultiParamCorrectAndProgramChange(false);
        write();
        assistant->enableMultiParamCorrectAndProgramChange(true);
    } else if (chunk.saved == SavedImage::Voice) {
        // The element rules would judge each value against the old ones while the image is
        // half written.
        auto* voice = static_cast<CMA_vst_rack_qx::VoiceParameterModel*>(&part);
        auto correction = [voice](bool on) {
            for (unsigned int e = 0; e < voice->getElementSum(); ++e)
                voice->element(e)->param8.changeCorrectType(on);
        };
        correction(false);
        part.setMemoryImage(image.data(), size, false, ModelPartIndex_All);
        correction(true);
    } else {
        write();
    }
}
