#include "console/storage/CJ5VStorageAssistant.h"

#include "cma/assistant/Assistant.h"
#include "cma/jobs/JobTools.h"
#include "cma/model/ModelImageCheck.h"
#include "cma/model/TemporaryCoreModel.h"
#include "cma/model/voice/VoiceParameterModel.h"
#include "console/midi/CBridgeToIMemAPI.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/project/CEditorProjectFile.h"
#include "console/project/CImportProjectFile.h"
#include "console/project/EditorProjectFormat.h"
#include "console/storage/VoiceContents.h"
#include "contsrv/clients/Work.h"
#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

#include <algorithm>
#include <cstring>
#include <set>

// Voices of other editors' and the instrument's files, the older voice editors' user banks and
// all-song files. The older editors' files are recognised by their exact sizes; a rack voice
// file is converted into two voice editor images, the second of which holds the file's third
// user bank in the place of the first.

using namespace ContSrv_vst_rack_qx;

namespace {

constexpr unsigned int kRequestId = 1;

// Content numbers of the user banks in an older voice editor's image.
struct VoiceRange {
    unsigned int first, last;
};
constexpr VoiceRange kUser1{0x3F0800, 0x3F087F};
constexpr VoiceRange kUser2{0x3F0900, 0x3F097F};
constexpr VoiceRange kUserDrum{0x3F2800, 0x3F281F};
// The second image's first user bank stands for the third user bank.
constexpr unsigned int kThirdBankOffset = 0x200;

bool done(unsigned int result) {
    return result == ContSrvResult_Success;
}

bool doneOrNone(unsigned int result) {
    return result == ContSrvResult_Success || result == ContSrvResult_BadArgument;
}

// The first size bytes of data as a buffer to read; null when data is shorter.
std::unique_ptr<Data> prefixOf(Data& data, unsigned int size) {
    if (data.getPayloadLength() < size)
        return nullptr;
    auto prefix = std::make_unique<Data>(OpenMode_Read, size);
    std::memcpy(prefix->getPayload(), data.getPayload(), size);
    return prefix;
}

// The multi-part editors' files carry a voice editor image followed by their own data.
bool isMultiPartFile(const Data& data) {
    const auto& sizes = CJ5VStorageAssistant::kMultiPartFileSizes;
    return std::find(std::begin(sizes), std::end(sizes), data.getPayloadLength()) !=
           std::end(sizes);
}

bool inRange(unsigned int number, VoiceRange range) {
    return number >= range.first && number <= range.last;
}

// The numbers an older voice editor writes into its lists' records: its two normal banks and
// its drum voices. No other number is a slot of the user banks.
constexpr VoiceRange kWrittenNormal1{0x80000, 0x8007F};
constexpr VoiceRange kWrittenNormal2{0x90000, 0x9007F};
constexpr VoiceRange kWrittenDrum{0x0, 0x1F};

// Whether a record of size 0 is one the older voice editor writes for an empty slot: like each
// of its records, it carries a slot's number and an item offset into its data chunk, past the
// chunk's header, where the slot's index record stays (the reader steps over it). A zeroed
// record carries neither: 0 is no normal voice's number, and though it is the first drum
// voice's, no record of the editor's points at its data chunk's own header.
bool recordsAnEmptySlot(_ContType type, const KoralProjectFile::ListedRecord& record) {
    if (record.itemOffset < KoralProjectFile::ChunkHeaderSize)
        return false;
    if (type == ContType_Voice)
        return inRange(record.writtenNumber, kWrittenNormal1) ||
               inRange(record.writtenNumber, kWrittenNormal2);
    return type == ContType_DrumVoice && inRange(record.writtenNumber, kWrittenDrum);
}

} // namespace

bool CJ5VStorageAssistant::convertRackVoiceFile(Data& data, std::unique_ptr<Data> images[2]) {
    const auto* source = reinterpret_cast<const char*>(data.getPayload());
    // A file without the signature is refused before a megabyte of images is made for it.
    if (data.getPayloadLength() < kRackVoiceFileSize ||
        !CD6EToD2EConverter::isSourceImage(source, kRackVoiceFileSize))
        return false;
    for (int i = 0; i < 2; ++i)
        images[i] = std::make_unique<Data>(OpenMode_Read, kVoiceEditorImageSize);
    if (!rackConverter)
        rackConverter = std::make_unique<CD6EToD2EConverter>();
    return rackConverter->DataConv(
        source, kRackVoiceFileSize, reinterpret_cast<char*>(images[0]->getPayload()),
        kVoiceEditorImageSize, reinterpret_cast<char*>(images[1]->getPayload()));
}

bool CJ5VStorageAssistant::listVoices(J5VFile::Type type, Data& data,
                                      std::map<unsigned int, std::string>& out) {
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    if (type == J5VFile::KoralVtVoiceEditor) {
        KoralProjectFile reader(&data, OpenMode_Read, server, kRequestId, result);
        std::vector<ProjectFile::EntryElement> entries;
        if (!done(result) || !done(reader.getEntryList(entries, ContType_Voice, ContentNumber_All)))
            return false;
        for (const ProjectFile::EntryElement& entry : entries)
            out[entry.contentNumber] = entry.name;
        return true;
    }
    // A file of this series is listed only when it reads whole as a document of its kind would
    // load: what a document's load would refuse, the import offers nothing of.
    const EditorDocument::Plan* plan = EditorDocument::planOf(type);
    if (!plan)
        return false;
    CEditorProjectFile reader(&data, OpenMode_Read, nullptr, kRequestId, result, assistant,
                              bridge.get());
    EditorDocument::Contents contents;
    if (!done(result) || !done(reader.readDocument(*plan, contents)))
        return false;
    for (const EditorDocument::Voice& voice : contents.voices)
        out[voice.entry.contentNumber] = voice.entry.name;
    return true;
}

bool CJ5VStorageAssistant::getVoiceListFromFileData(J5VFile::Type type, Data& data,
                                                    std::map<unsigned int, std::string>& out) {
    switch (type) {
    case J5VFile::KoralQxEditor:
    case J5VFile::KoralRackQxEditor:
    case J5VFile::KoralQxHardware:
    case J5VFile::KoralVtVoiceEditor:
        return listVoices(type, data, out);
    case J5VFile::KoralVtMultiPart: {
        // The voice list File > Open refuses is refused here too: a voice listed twice would
        // be shown once, its other record's voice left out without a word.
        std::unique_ptr<Data> image =
            isMultiPartFile(data) ? prefixOf(data, kVoiceEditorImageSize) : nullptr;
        return image && listsEachVoiceOnce(*image) &&
               listVoices(J5VFile::KoralVtVoiceEditor, *image, out);
    }
    case J5VFile::KoralRackVtVoice: {
        std::unique_ptr<Data> images[2];
        if (data.getPayloadLength() != kRackVoiceFileSize || !convertRackVoiceFile(data, images))
            return false;
        std::map<unsigned int, std::string> third;
        if (!listVoices(J5VFile::KoralVtVoiceEditor, *images[1], third) ||
            !listVoices(J5VFile::KoralVtVoiceEditor, *images[0], out))
            return false;
        for (const auto& [number, name] : third)
            if (inRange(number, kUser1))
                out[number + kThirdBankOffset] = name;
        return true;
    }
    case J5VFile::KoralRackVtMulti: {
        std::unique_ptr<Data> image = data.getPayloadLength() == kRackMultiPartFileSize
                                          ? prefixOf(data, kRackVoiceFileSize)
                                          : nullptr;
        return image && getVoiceListFromFileData(J5VFile::KoralRackVtVoice, *image, out);
    }
    case J5VFile::Unknown:
        break;
    }
    return false;
}

bool CJ5VStorageAssistant::getVoiceDataFromFileData(J5VFile::Type type, Data& data,
                                                    unsigned int number, Data& out) {
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    switch (type) {
    case J5VFile::KoralQxEditor:
    case J5VFile::KoralRackQxEditor:
    case J5VFile::KoralQxHardware: {
        CImportProjectFile reader(&data, server, kRequestId, result);
        return done(result) && done(reader.loadVoiceData(out, number));
    }
    case J5VFile::KoralVtVoiceEditor: {
        if (!server)
            return false;
        CImportKoralProjectFile reader(&data, server, kRequestId, result);
        return done(result) && done(reader.loadVoiceData(out, number));
    }
    case J5VFile::KoralVtMultiPart: {
        std::unique_ptr<Data> image =
            isMultiPartFile(data) ? prefixOf(data, kVoiceEditorImageSize) : nullptr;
        return image && getVoiceDataFromFileData(J5VFile::KoralVtVoiceEditor, *image, number, out);
    }
    case J5VFile::KoralRackVtVoice: {
        std::unique_ptr<Data> images[2];
        if (data.getPayloadLength() != kRackVoiceFileSize || !convertRackVoiceFile(data, images))
            return false;
        const bool third =
            number >= kUser1.first + kThirdBankOffset && number <= kUser1.last + kThirdBankOffset;
        return getVoiceDataFromFileData(J5VFile::KoralVtVoiceEditor, *images[third ? 1 : 0],
                                        third ? number - kThirdBankOffset : number, out);
    }
    case J5VFile::KoralRackVtMulti: {
        std::unique_ptr<Data> image = data.getPayloadLength() == kRackMultiPartFileSize
                                          ? prefixOf(data, kRackVoiceFileSize)
                                          : nullptr;
        return image && getVoiceDataFromFileData(J5VFile::KoralRackVtVoice, *image, number, out);
    }
    case J5VFile::Unknown:
        break;
    }
    return false;
}

bool CJ5VStorageAssistant::readVoices(Data& image, unsigned int first, unsigned int last,
                                      unsigned int offset, std::vector<ImportedVoice>& out) {
    if (!server)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CImportKoralProjectFile reader(&image, server, kRequestId, result);
    if (!done(result))
        return false;
    for (unsigned int number = first; number <= last; ++number) {
        Data voice;
        const unsigned int loaded = reader.loadVoiceData(voice, number);
        // No voice of that number: the slot stays empty.
        if (loaded == ContSrvResult_BadArgument || (done(loaded) && voice.getPayloadLength() == 0))
            continue;
        if (!done(loaded))
            return false;
        std::vector<ProjectFile::EntryElement> entries;
        reader.getEntryList(entries, ContType_Voice, number);
        if (entries.size() != 1)
            return false;
        const unsigned char* bytes = voice.getPayload();
        out.push_back(ImportedVoice{
            number + offset, std::vector<unsigned char>(bytes, bytes + voice.getPayloadLength()),
            entries.front().name});
        if (!namesAsADocumentDoes(out.back()))
            return false;
    }
    return true;
}

bool CJ5VStorageAssistant::namesAsADocumentDoes(const ImportedVoice& voice) {
    if (!EditorProjectFormat::isName(voice.name))
        return false;
    CMA_vst_rack_qx::JobTools* tools = assistant ? assistant->getJobTools() : nullptr;
    if (!scratch && tools)
        scratch.reset(tools->createTemporaryModel());
    CMA_vst_rack_qx::VoiceParameterModel* model = scratch ? scratch->voice(0) : nullptr;
    if (!model)
        return false;
    // The voice's first record is its common node, the name among it.
    const std::vector<unsigned char>& bytes = voice.bytes;
    if (bytes.size() < 4)
        return false;
    const std::uint32_t length = static_cast<std::uint32_t>(bytes[0]) << 24 |
                                 static_cast<std::uint32_t>(bytes[1]) << 16 |
                                 static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    return length <= bytes.size() - 4 &&
           CMA_vst_rack_qx::takeImage(model->common, bytes.data() + 4, length) &&
           CMA_vst_rack_qx::holdsPrintableTexts(model->common);
}

bool CJ5VStorageAssistant::listsEachVoiceOnce(Data& image) {
    if (!server)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    CImportKoralProjectFile reader(&image, server, kRequestId, result);
    std::vector<ProjectFile::EntryElement> entries;
    if (!done(result) || !done(reader.getEntryList(entries, ContType_Voice, ContentNumber_All)))
        return false;
    std::set<unsigned int> seen;
    for (const ProjectFile::EntryElement& entry : entries)
        if (!(inRange(entry.contentNumber, kUser1) || inRange(entry.contentNumber, kUser2) ||
              inRange(entry.contentNumber, kUserDrum)) ||
            !seen.insert(entry.contentNumber).second)
            return false;
    // A record of size 0 is an empty slot only when it is the slot's own record: a run of
    // records zeroed on the disk reads as size 0 too, and would empty voices whose data is
    // still in the file.
    for (_ContType type : {ContType_Voice, ContType_DrumVoice, ContType_MixingVoice})
        for (const KoralProjectFile::ListedRecord& record : reader.getListedRecords(type))
            if (record.dataSize == 0 &&
                (!recordsAnEmptySlot(type, record) || !seen.insert(record.contentNumber).second))
                return false;
    return true;
}

bool CJ5VStorageAssistant::readVtEditorVoices(Data& data, std::vector<ImportedVoice>& out) {
    if (!listsEachVoiceOnce(data))
        return false;
    for (VoiceRange range : {kUser1, kUser2, kUserDrum})
        if (!readVoices(data, range.first, range.last, 0, out))
            return false;
    return true;
}

bool CJ5VStorageAssistant::readRackVtEditorVoices(Data& data, std::vector<ImportedVoice>& out) {
    std::unique_ptr<Data> images[2];
    if (!convertRackVoiceFile(data, images) || !listsEachVoiceOnce(*images[0]) ||
        !listsEachVoiceOnce(*images[1]))
        return false;
    struct Step {
        int image;
        VoiceRange range;
        unsigned int offset;
    };
    for (const Step& step : {Step{0, kUser1, 0}, Step{0, kUser2, 0},
                             Step{1, kUser1, kThirdBankOffset}, Step{0, kUserDrum, 0}})
        if (!readVoices(*images[step.image], step.range.first, step.range.last, step.offset, out))
            return false;
    return true;
}

bool CJ5VStorageAssistant::replaceUserVoices(const std::vector<ImportedVoice>& voices) {
    Work* work = assistant ? assistant->getWork() : nullptr;
    CMA_vst_rack_qx::JobTools* tools = assistant ? assistant->getJobTools() : nullptr;
    if (!work || !tools || !server || !removeAllVoices())
        return false;
    for (const ImportedVoice& voice : voices) {
        if (!VoiceContents::write(*tools, voice.number, voice.bytes.data(),
                                  static_cast<unsigned int>(voice.bytes.size())))
            return false;
        work->setContentName(ContType_Voice, voice.number, voice.name.c_str(), false);
    }
    server->overwriteConfiguration(ContType_Voice, true);
    return true;
}

bool CJ5VStorageAssistant::readFileVoices(Data& data, bool rack,
                                          const std::vector<ImportedVoice>*& out) {
    const unsigned char* bytes = data.getPayload();
    const unsigned int size = data.getPayloadLength();
    // The load that follows a check takes the voices the check judged, not a second
    // conversion of them.
    if (lastRead.rack != rack || lastRead.bytes.size() != size ||
        !std::equal(lastRead.bytes.begin(), lastRead.bytes.end(), bytes)) {
        std::vector<ImportedVoice> voices;
        const bool whole =
            rack ? readRackVtEditorVoices(data, voices) : readVtEditorVoices(data, voices);
        lastRead.rack = rack;
        lastRead.whole = whole;
        lastRead.bytes.assign(bytes, bytes + size);
        lastRead.voices = whole ? std::move(voices) : std::vector<ImportedVoice>();
    }
    out = &lastRead.voices;
    return lastRead.whole;
}

bool CJ5VStorageAssistant::checkVtEditorVoiceData(Data& data) {
    const std::vector<ImportedVoice>* voices = nullptr;
    return readFileVoices(data, false, voices);
}

bool CJ5VStorageAssistant::checkRackVtEditorVoiceData(Data& data) {
    const std::vector<ImportedVoice>* voices = nullptr;
    return readFileVoices(data, true, voices);
}

bool CJ5VStorageAssistant::setVtEditorVoiceData(Data& data) {
    // Every voice is read before the first is replaced: a file that fails part-way leaves the
    // user banks as they were.
    const std::vector<ImportedVoice>* voices = nullptr;
    return readFileVoices(data, false, voices) && replaceUserVoices(*voices);
}

bool CJ5VStorageAssistant::setRackVtEditorVoiceData(Data& data) {
    const std::vector<ImportedVoice>* voices = nullptr;
    return readFileVoices(data, true, voices) && replaceUserVoices(*voices);
}

bool CJ5VStorageAssistant::loadAllSongFileData(Data& data) {
    Work* work = assistant ? assistant->getWork() : nullptr;
    if (!work || !server || !removeAllVoices())
        return false;
    const unsigned int removed = work->removeContent(ContType_MultiTemplate, ContentNumber_All);
    if (!doneOrNone(removed) && removed != ContSrvResult_NoContent)
        return false;
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    ProjectFile reader(&data, OpenMode_Read, server->getProjectFileHost(), kRequestId, result);
    if (!done(result))
        return false;
    for (_ContType type : {ContType_Voice, ContType_MultiTemplate, ContType_SongMulti}) {
        std::vector<ProjectFile::EntryElement> entries;
        if (!doneOrNone(reader.getEntryList(entries, type, ContentNumber_All)) ||
            !doneOrNone(reader.loadContentData(type, entries)))
            return false;
    }
    return true;
}

bool CJ5VStorageAssistant::getSongListFromFileData(Data& data, std::list<std::string>& out) {
    _ContSrvResult result = ContSrvResult_InvalidArgument;
    ProjectFile reader(&data, OpenMode_Read, nullptr, kRequestId, result);
    std::vector<ProjectFile::EntryElement> entries;
    if (!done(result) ||
        !done(reader.getEntryList(entries, ContType_MultiTemplate, ContentNumber_All)))
        return false;
    out.clear();
    for (const ProjectFile::EntryElement& entry : entries)
        out.push_back(std::to_string(entry.contentNumber + 1) + " : " + entry.name);
    return true;
}
