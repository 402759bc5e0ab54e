#include "console/project/CEditorProjectFile.h"

#include "cma/assistant/Assistant.h"
#include "cma/model/CoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/EditorProjectChunks.h"
#include "contsrv/files/Data.h"
#include "contsrv/project/ProjectFileHost.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstring>

using namespace ContSrv_vst_rack_qx;
using EditorProjectChunks::Chunk;
using EditorProjectChunks::SavedImage;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

const char KoralQXVoiceModelAddData[8] = {0x40, 0x40, 0x40, 0x40, 0, 0, 0, 0};

namespace {

bool isByteChunk(_ContType type) {
    return type == ContType_EditorData || type == ContType_FavoriteData;
}

// Voice mode has one voice: the entries numbered above 0 are passed over.
bool skipsEntry(_ContType type, const ProjectFile::EntryElement& entry) {
    return type == ContType_VoiceModeVoiceModel && entry.contentNumber != 0;
}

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

// The stored image with sizeDelta bytes inserted or removed; false when the change does not fit.
bool resizedImage(const unsigned char* stored, std::uint32_t size, int sizeDelta, int position,
                  const char* bytes, std::vector<unsigned char>& image) {
    const auto* begin = stored;
    const auto* end = stored + size;
    if (sizeDelta > 0) {
        const std::uint32_t at = position < 0 ? size : static_cast<std::uint32_t>(position);
        if (!bytes || at > size)
            return false;
        image.assign(begin, begin + at);
        image.insert(image.end(), bytes, bytes + sizeDelta);
        image.insert(image.end(), begin + at, end);
        return true;
    }
    const std::uint32_t cut = static_cast<std::uint32_t>(-static_cast<long long>(sizeDelta));
    if (sizeDelta < 0 && position >= 0) {
        const std::uint32_t at = static_cast<std::uint32_t>(position);
        if (at > size || cut > size - at)
            return false;
        image.assign(begin, begin + at);
        image.insert(image.end(), begin + at + cut, end);
        return true;
    }
    if (cut > size)
        return false;
    image.assign(begin, end - cut);
    return true;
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
    if (!chunk || isByteChunk(type))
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

unsigned int CEditorProjectFile::loadVoiceData() {
    std::vector<EntryElement> voices;
    getEntryList(voices, ContType_Voice, ContentNumber_All);
    if (voices.empty())
        return ContSrvResult_BadArgument;
    return loadContentData(ContType_Voice, voices);
}

unsigned int CEditorProjectFile::checkVoiceData() {
    std::vector<EntryElement> voices;
    getEntryList(voices, ContType_Voice, ContentNumber_All);
    if (voices.empty())
        return ContSrvResult_BadArgument;
    for (const EntryElement& voice : voices) {
        const unsigned int result = seekToData(voice);
        if (result != ContSrvResult_Success)
            return result;
        // The content server takes a voice under any number but this one.
        if (voice.contentNumber == ContentNumber_Unused)
            return ContSrvResult_BadArgument;
        if (data->getRemainingLength() < voice.dataSize)
            return ContSrvResult_ReadError;
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::loadModelData(_ContType type, int sizeDelta, int position,
                                               const char* bytes) {
    std::vector<EntryElement> entries;
    getEntryList(entries, type, ContentNumber_All);
    for (EntryElement& entry : entries) {
        const unsigned int result = extractModelData(type, entry, sizeDelta, position, bytes);
        if (result != ContSrvResult_Success)
            return result;
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::checkModelData(_ContType type, int sizeDelta, int position,
                                                const char* bytes) {
    std::vector<EntryElement> entries;
    getEntryList(entries, type, ContentNumber_All);
    for (const EntryElement& entry : entries) {
        unsigned int result = seekToData(entry);
        // The content server registers a model entry under any number but this one.
        if (result == ContSrvResult_Success && entry.contentNumber == ContentNumber_Unused)
            result = ContSrvResult_BadArgument;
        std::vector<unsigned char> image;
        if (result == ContSrvResult_Success && !skipsEntry(type, entry))
            result = readModelImage(type, entry, sizeDelta, position, bytes, image);
        if (result != ContSrvResult_Success)
            return result;
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::readModelImage(_ContType type, const EntryElement& entry,
                                                int sizeDelta, int position, const char* bytes,
                                                std::vector<unsigned char>& image) {
    const Chunk* chunk = EditorProjectChunks::find(type);
    if (!chunk || isByteChunk(type))
        return ContSrvResult_NothingDone;
    if (data->getRemainingLength() < entry.dataSize)
        return ContSrvResult_ReadError;
    const unsigned char* stored =
        data->getPayload() + (data->currentOffset(0) - EvtSrv_vst_rack_qx::EventHeaderSize);
    if (entry.contentNumber >= chunk->count ||
        !resizedImage(stored, entry.dataSize, sizeDelta, position, bytes, image))
        return ContSrvResult_BadArgument;
    // A model part takes no image shorter than its own: the rest of the file would load
    // around a part left as it was.
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    ModelPart* part = EditorProjectChunks::livePart(models, *chunk, entry.contentNumber);
    if (part && image.size() < part->getMemorySize(ModelPartIndex_All))
        return ContSrvResult_BadArgument;
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::extractModelData(_ContType type, EntryElement& entry,
                                                  int sizeDelta, int position, const char* bytes) {
    unsigned int result = seekToData(entry);
    if (result != ContSrvResult_Success)
        return result;
    if (host) {
        result = host->setEntryInformation(type, entry);
        if (result != ContSrvResult_Success)
            return result;
    }
    if (skipsEntry(type, entry))
        return ContSrvResult_Success;
    std::vector<unsigned char> image;
    result = readModelImage(type, entry, sizeDelta, position, bytes, image);
    if (result != ContSrvResult_Success)
        return result;
    const Chunk* chunk = EditorProjectChunks::find(type);
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    ModelPart* part = EditorProjectChunks::livePart(models, *chunk, entry.contentNumber);
    const auto size = static_cast<unsigned int>(image.size());

    if (EditorProjectChunks::usesSavedImage(*chunk, isVoiceMode())) {
        if (bridge)
            storeSaved(*bridge, *chunk, entry.contentNumber, image.data(), static_cast<int>(size));
        return ContSrvResult_Success;
    }
    if (!part)
        return ContSrvResult_Success;
    if (chunk->saved == SavedImage::Multi && assistant) {
        assistant->enableMultiParamCorrectAndProgramChange(false);
        part->setMemoryImage(image.data(), size, false, ModelPartIndex_All);
        assistant->enableMultiParamCorrectAndProgramChange(true);
    } else if (chunk->saved == SavedImage::Voice) {
        // The element rules would judge each value against the old ones while the image is
        // half written.
        auto* voice = static_cast<CMA_vst_rack_qx::VoiceParameterModel*>(part);
        auto correction = [voice](bool on) {
            for (unsigned int e = 0; e < voice->getElementSum(); ++e)
                voice->element(e)->param8.changeCorrectType(on);
        };
        correction(false);
        part->setMemoryImage(image.data(), size, false, ModelPartIndex_All);
        correction(true);
    } else {
        part->setMemoryImage(image.data(), size, false, ModelPartIndex_All);
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::loadBytes(_ContType type, std::vector<char>& out) {
    std::vector<EntryElement> entries;
    getEntryList(entries, type, ContentNumber_All);
    for (const EntryElement& entry : entries) {
        const unsigned int result = seekToData(entry);
        if (result != ContSrvResult_Success)
            return result;
        if (data->getRemainingLength() < entry.dataSize)
            return ContSrvResult_ReadError;
        const unsigned char* stored =
            data->getPayload() + (data->currentOffset(0) - EvtSrv_vst_rack_qx::EventHeaderSize);
        out.assign(stored, stored + entry.dataSize);
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::checkBytes(_ContType type) {
    std::vector<char> unused;
    return loadBytes(type, unused);
}

unsigned int CEditorProjectFile::checkEditorData() {
    return checkBytes(ContType_EditorData);
}

unsigned int CEditorProjectFile::checkFavoriteData() {
    return checkBytes(ContType_FavoriteData);
}

unsigned int CEditorProjectFile::loadEditorData(std::vector<char>& out) {
    return loadBytes(ContType_EditorData, out);
}

unsigned int CEditorProjectFile::loadFavoriteData(std::vector<char>& out) {
    return loadBytes(ContType_FavoriteData, out);
}
