// The one reader of an editor project file: every entry a load takes is read whole into memory
// and checked before anything of it is stored, for a single load and for a whole document.
#include "console/project/CEditorProjectFile.h"

#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobTools.h"
#include "cma/jobs/VoiceContentCheck.h"
#include "cma/jobs/VoiceContentJudges.h"
#include "cma/model/CoreModel.h"
#include "cma/model/ModelImageCheck.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/arpeggio/ArpeggioParameterModel.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "cma/model/multi/MultiPartNode.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/libraries/LibraryTables.h"
#include "console/project/EditorProjectChunks.h"
#include "console/project/EditorProjectFormat.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/VoiceNumbers.h"
#include "contsrv/files/Data.h"
#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <cstdint>
#include <set>

using namespace ContSrv_vst_rack_qx;
using EditorProjectChunks::Chunk;
using ModelSrv_vst_rack_qx::ModelPart;
using ModelSrv_vst_rack_qx::ModelPartIndex_All;

namespace {

constexpr std::uint32_t kItemHeader = 8;

// The voice numbers of the work area: the user banks, the drum bank, the current content's
// sample and mixing voices and the voices of the contents. Any other number would make the
// content server add a voice no bank shows, and leave the slot it stood for empty.
bool isWorkAreaVoice(unsigned int number) {
    for (const VoiceNumberRange& range :
         {VoiceRange_Bank1, VoiceRange_Bank2, VoiceRange_Bank3, VoiceRange_Drum,
          VoiceRange_CurrentSample, VoiceRange_CurrentMixing, VoiceRange_Sequencer})
        if (range.contains(number))
            return true;
    return false;
}

// Voice mode has one voice: the entries numbered above 0 are registered and passed over.
bool passedOver(_ContType type, unsigned int number) {
    return type == ContType_VoiceModeVoiceModel && number != 0;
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

bool done(unsigned int result) {
    return result == ContSrvResult_Success;
}

// The preset voices the content service keeps a favourite flag for.
unsigned int presetVoiceCount(CMA_vst_rack_qx::Assistant* assistant) {
    ContSrv_vst_rack_qx::Work* work = assistant ? assistant->getWork() : nullptr;
    return work ? work->getSizes()[SizeIndex_PresetVoices] : 0;
}

} // namespace

CMA_vst_rack_qx::CoreModel* CEditorProjectFile::scratchModels() {
    CMA_vst_rack_qx::JobTools* tools = assistant ? assistant->getJobTools() : nullptr;
    if (!scratch && tools)
        scratch.reset(tools->createTemporaryModel());
    return scratch.get();
}

unsigned int CEditorProjectFile::itemBytes(const EntryElement& entry,
                                           const unsigned char*& stored) {
    const unsigned int result = seekToData(entry);
    if (!done(result))
        return result;
    if (data->getRemainingLength() < entry.dataSize)
        return ContSrvResult_ReadError;
    stored = data->remaining();
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::readVoiceEntry(bool checkContents, bool exact,
                                                const EntryElement& entry,
                                                CMA_vst_rack_qx::KeptVoiceRecords& kept,
                                                EditorDocument::Voice& out) {
    const unsigned char* stored = nullptr;
    const unsigned int result = itemBytes(entry, stored);
    if (!done(result))
        return result;
    if (checkContents) {
        if (!isWorkAreaVoice(entry.contentNumber))
            return ContSrvResult_BadFormat;
        CMA_vst_rack_qx::CoreModel* models = scratchModels();
        CMA_vst_rack_qx::VoiceParameterModel* voice = models ? models->voice(0) : nullptr;
        if (exact && (!models || !CMA_vst_rack_qx::isVoiceContentExact(stored, entry.dataSize,
                                                                       *models, &kept)))
            return ContSrvResult_BadFormat;
        if (!exact && voice &&
            !CMA_vst_rack_qx::isVoiceContentWhole(stored, entry.dataSize, *voice, &kept))
            return ContSrvResult_BadFormat;
    }
    out.entry = entry;
    out.bytes.assign(stored, stored + entry.dataSize);
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::readVoices(bool checkContents, bool exact,
                                            std::vector<EditorDocument::Voice>& out) {
    std::vector<EntryElement> entries;
    getEntryList(entries, ContType_Voice, ContentNumber_All);
    std::set<unsigned int> numbers;
    CMA_vst_rack_qx::KeptVoiceRecords kept;
    out.reserve(entries.size());
    for (const EntryElement& entry : entries) {
        // Two voices of one number would leave one of them behind.
        if (checkContents && !numbers.insert(entry.contentNumber).second)
            return ContSrvResult_BadFormat;
        const unsigned int result =
            readVoiceEntry(checkContents, exact, entry, kept, out.emplace_back());
        if (!done(result))
            return result;
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::readImage(_ContType type, const EntryElement& entry, int sizeDelta,
                                           int position, const char* bytes,
                                           EditorDocument::Image& out) {
    const Chunk* chunk = EditorProjectChunks::find(type);
    if (!chunk || EditorProjectChunks::isByteChunk(type))
        return ContSrvResult_NothingDone;
    const unsigned char* stored = nullptr;
    const unsigned int result = itemBytes(entry, stored);
    if (!done(result))
        return result;
    out.type = type;
    out.entry = entry;
    out.applied = !passedOver(type, entry.contentNumber);
    out.bytes.clear();
    if (!out.applied)
        return ContSrvResult_Success;
    if (entry.contentNumber >= chunk->count ||
        !resizedImage(stored, entry.dataSize, sizeDelta, position, bytes, out.bytes))
        return ContSrvResult_BadFormat;
    // A model part takes no image shorter than its own: the rest of the file would load
    // around a part left as it was.
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    ModelPart* part = EditorProjectChunks::livePart(models, *chunk, entry.contentNumber);
    const auto size = static_cast<unsigned int>(out.bytes.size());
    if (part && size < part->getMemorySize(ModelPartIndex_All))
        return ContSrvResult_BadFormat;
    ModelPart* judge = EditorProjectChunks::livePart(scratchModels(), *chunk, entry.contentNumber);
    // An image for a live part must come back from the part as it went in. A saved image goes to
    // the memory API as it is and comes back so: only its values are judged.
    if (exactImages && !EditorProjectChunks::usesSavedImage(*chunk, isVoiceMode()))
        return judge && appliesExactly(*chunk, entry.contentNumber, out.bytes, out.unchanged)
                   ? ContSrvResult_Success
                   : ContSrvResult_BadFormat;
    // The other mode's multi and arpeggio go into their live parts whole when that mode comes
    // back: they too must come back from a part as they went in.
    if (exactImages && chunk->saved != EditorProjectChunks::SavedImage::Voice) {
        bool unchanged = false;
        return judge && appliesExactly(*chunk, entry.contentNumber, out.bytes, unchanged)
                   ? ContSrvResult_Success
                   : ContSrvResult_BadFormat;
    }
    const bool kept =
        !judge || (chunk->saved == EditorProjectChunks::SavedImage::Voice
                       ? CMA_vst_rack_qx::isVoiceImageKept(
                             out.bytes.data(), size,
                             *static_cast<CMA_vst_rack_qx::VoiceParameterModel*>(judge))
                       : CMA_vst_rack_qx::holdsKeptValues(*judge, out.bytes.data(), size));
    return kept ? ContSrvResult_Success : ContSrvResult_BadFormat;
}

bool CEditorProjectFile::playsKnownBanks(CMA_vst_rack_qx::MultiParameterModel& multi,
                                         bool voiceMode) const {
    using CMA_vst_rack_qx::PartVoiceSpecInterface;
    const unsigned int parts = voiceMode ? 1 : multi.partSum;
    for (unsigned int p = 0; p < parts; ++p) {
        CMA_vst_rack_qx::MultiParameterModel::PartNode* part = multi.part(p);
        const auto* voice = part ? static_cast<const unsigned char*>(part->voice.image()) : nullptr;
        unsigned int bank = 0;
        if (!voice || !LibraryTables::voiceBankFromMsbLsb(
                          voice[PartVoiceSpecInterface::BankSelectMsbIndex],
                          voice[PartVoiceSpecInterface::BankSelectLsbIndex], bank))
            return false;
    }
    return true;
}

bool CEditorProjectFile::appliesExactly(const Chunk& chunk, unsigned int number,
                                        const std::vector<unsigned char>& image, bool& unchanged) {
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    ModelPart* live = EditorProjectChunks::livePart(models, chunk, number);
    ModelPart* judge = EditorProjectChunks::livePart(scratchModels(), chunk, number);
    const auto size = static_cast<unsigned int>(image.size());
    if (!judge || size != judge->getMemorySize(ModelPartIndex_All))
        return false;
    std::vector<unsigned char>& back = judged;
    // The writer zeroes what serialize leaves out.
    back.assign(size, 0);
    unchanged = false;
    // An image the live part already holds was loaded or made by the editor: it is what the
    // editor writes.
    if (live && live->serialize(back.data(), ModelPartIndex_All) != 0 && back == image) {
        unchanged = true;
        return true;
    }
    back.assign(size, 0);
    applyImage(*judge, chunk, image);
    return judge->serialize(back.data(), ModelPartIndex_All) != 0 && back == image &&
           CMA_vst_rack_qx::holdsPrintableTexts(*judge) &&
           (chunk.saved != EditorProjectChunks::SavedImage::Multi ||
            playsKnownBanks(*static_cast<CMA_vst_rack_qx::MultiParameterModel*>(judge),
                            chunk.liveInVoiceMode));
}

unsigned int CEditorProjectFile::readImages(_ContType type, int sizeDelta, int position,
                                            const char* bytes,
                                            std::vector<EditorDocument::Image>& out) {
    std::vector<EntryElement> entries;
    getEntryList(entries, type, ContentNumber_All);
    const Chunk* chunk = EditorProjectChunks::find(type);
    // A document of this editor without the other mode's images has none: the previous
    // document's must not stay behind under its name.
    if (exactImages && entries.empty() && chunk &&
        EditorProjectChunks::usesSavedImage(*chunk, isVoiceMode()))
        for (unsigned int number = 0; number < chunk->count; ++number) {
            EditorDocument::Image& none = out.emplace_back();
            none.type = type;
            none.entry.contentNumber = number;
            none.clearsSaved = true;
        }
    std::set<unsigned int> numbers;
    for (const EntryElement& entry : entries) {
        // A second image of one part would load over the first.
        if (!numbers.insert(entry.contentNumber).second)
            return ContSrvResult_BadFormat;
        const unsigned int result =
            readImage(type, entry, sizeDelta, position, bytes, out.emplace_back());
        if (!done(result))
            return result;
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::readBytes(_ContType type, std::optional<std::vector<char>>& out) {
    std::vector<EntryElement> entries;
    getEntryList(entries, type, ContentNumber_All);
    for (const EntryElement& entry : entries) {
        if (entry.contentNumber != 0)
            return ContSrvResult_BadFormat;
        const unsigned char* stored = nullptr;
        const unsigned int result = itemBytes(entry, stored);
        if (!done(result))
            return result;
        out.emplace(stored, stored + entry.dataSize);
    }
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::readDocument(const EditorDocument::Plan& plan,
                                              EditorDocument::Contents& out) {
    out = {};
    exactImages = plan.exactImages;
    const std::uint64_t length = data ? data->getPayloadLength() : 0;
    for (const auto& [type, info] : types) {
        // A chunk of another kind is no part of such a document: voices it would hold would be
        // lost without a word.
        if (plan.ownKindsOnly && type != ContType_Voice && !EditorProjectChunks::find(type))
            return ContSrvResult_BadFormat;
        for (const EntryElement& entry : info.entries)
            if (std::uint64_t{entry.dataOffset} + kItemHeader + entry.dataSize > length)
                return ContSrvResult_ReadError;
    }
    if (plan.asWritten) {
        const unsigned int asWritten = checkAsWritten(out);
        if (!done(asWritten))
            return asWritten;
    }
    unsigned int result = readVoices(plan.voiceContents, plan.asWritten, out.voices);
    for (const EditorDocument::ModelLoad& model : plan.models)
        if (done(result))
            result =
                readImages(model.type, model.sizeDelta, model.position, model.bytes, out.images);
    if (done(result) && plan.editorData && !out.editorData)
        result = readBytes(ContType_EditorData, out.editorData);
    if (done(result) && plan.favorites)
        result = readBytes(ContType_FavoriteData, out.favorites);
    if (done(result) && plan.asWritten &&
        !(out.favorites &&
          EditorProjectFormat::isFavoriteData(*out.favorites, presetVoiceCount(assistant))))
        return ContSrvResult_BadFormat;
    return result;
}

unsigned int CEditorProjectFile::checkAsWritten(EditorDocument::Contents& out) {
    if (!data || !EditorProjectFormat::isLaidOutAsWritten(data->getPayload(),
                                                          data->getPayloadLength(), types))
        return ContSrvResult_BadFormat;
    const auto voices = types.find(ContType_Voice);
    if (voices != types.end() &&
        !EditorProjectFormat::areVoiceEntriesAsWritten(voices->second.entries))
        return ContSrvResult_BadFormat;
    // The mode tells which of the two modes' chunks may be empty.
    const unsigned int result = readBytes(ContType_EditorData, out.editorData);
    if (!done(result))
        return result;
    if (!out.editorData || !EditorProjectFormat::isEditorData(*out.editorData))
        return ContSrvResult_BadFormat;
    CMA_vst_rack_qx::CoreModel* models = assistant ? assistant->getCoreModel() : nullptr;
    if (!models)
        models = scratchModels();
    const auto mode = static_cast<unsigned char>(out.editorData->front());
    const auto multi = types.find(ContType_MultiModel);
    const auto voiceMode = types.find(ContType_VoiceModeMultiModel);
    const auto& other = mode == EditorProjectFormat::kVoiceMode ? multi : voiceMode;
    out.otherModesImages = other != types.end() && !other->second.entries.empty();
    return models && EditorProjectFormat::areEditorEntriesAsWritten(types, *models, mode)
               ? ContSrvResult_Success
               : ContSrvResult_BadFormat;
}

unsigned int CEditorProjectFile::loadVoiceData() {
    std::vector<EditorDocument::Voice> voices;
    unsigned int result = readVoices(true, false, voices);
    if (!done(result))
        return result;
    if (voices.empty())
        return ContSrvResult_BadArgument;
    for (EditorDocument::Voice& voice : voices)
        if (!done(result = storeVoice(voice)))
            return result;
    return ContSrvResult_Success;
}

unsigned int CEditorProjectFile::loadModelData(_ContType type, int sizeDelta, int position,
                                               const char* bytes) {
    std::vector<EditorDocument::Image> images;
    unsigned int result = readImages(type, sizeDelta, position, bytes, images);
    for (EditorDocument::Image& image : images)
        if (done(result))
            result = storeImage(image);
    return result;
}

unsigned int CEditorProjectFile::extractModelData(_ContType type, EntryElement& entry,
                                                  int sizeDelta, int position, const char* bytes) {
    EditorDocument::Image image;
    unsigned int result = readImage(type, entry, sizeDelta, position, bytes, image);
    if (!done(result))
        return result;
    result = storeImage(image);
    // The content server names the entry's data file.
    entry = image.entry;
    return result;
}

unsigned int CEditorProjectFile::loadBytes(_ContType type, std::vector<char>& out) {
    std::optional<std::vector<char>> bytes;
    const unsigned int result = readBytes(type, bytes);
    if (done(result) && bytes)
        out = std::move(*bytes);
    return result;
}

unsigned int CEditorProjectFile::loadEditorData(std::vector<char>& out) {
    return loadBytes(ContType_EditorData, out);
}

unsigned int CEditorProjectFile::loadFavoriteData(std::vector<char>& out) {
    return loadBytes(ContType_FavoriteData, out);
}
