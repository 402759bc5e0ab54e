/*
 * Rebuilds, from the already parsed types and entries, the bytes the writer would have put in the
 * file, and compares them with the file in memory. The size helpers feed both the expected offsets
 * and the size fields, so the layout check and the rebuilt chunks rest on the same arithmetic.
 * Further checks judge the parsed entries and the two byte chunks without looking at the file.
 * They return only yes or no and change nothing. The reader runs the layout check first and needs
 * the editor-data byte before it can check the editor's chunks, since the mode decides which of
 * them may be empty.
 */
#include "console/project/EditorProjectFormat.h"

#include "console/project/EditorProjectChunks.h"
#include "contsrv/content/VoiceNumbers.h"
#include "syssrv/modelsrv/ModelConstants.h"
#include "syssrv/modelsrv/ModelPart.h"

#include <cstdio>
#include <cstring>

namespace EditorProjectFormat {

namespace {

using namespace ContSrv_vst_rack_qx;

constexpr std::uint32_t kHeaderSize = ProjectFile::HeaderSize;
constexpr std::uint32_t kDirectorySizeAt = 32;
// The header's fill from the directory size on.
constexpr std::uint32_t kFillFrom = 36;
constexpr std::size_t kNameBytes = 31;
// Tag and size of a chunk, an entry record or an item.
constexpr std::uint32_t kTagAndSize = 8;
// Owner ids, data size, reserved, data offset, content number, favourite flag.
constexpr std::uint32_t kRecordFields = 21;
constexpr unsigned int kFavoriteFlagValues = 4;

// The user banks, as the content service creates their slots.
constexpr VoiceNumberRange kUserBanks[] = {VoiceRange_Bank1, VoiceRange_Bank2, VoiceRange_Bank3,
                                           VoiceRange_Drum};

// Highest byte first: 0x00010203 goes out as 00 01 02 03. The shift must stay signed, as the loop
// ends when it reaches -8.
void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// The closing zero byte is why recordSize counts one more than the length of each text.
void putText(std::vector<unsigned char>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Bytes of a record behind its tag and size. A name of 4 characters and a file name of 16 give 21
// + 5 + 17 = 43. Must change together with the fields entryChunk writes.
std::uint64_t recordSize(const Entry& entry) {
    std::uint64_t size = kRecordFields + entry.name.size() + 1 + entry.dataFileName.size() + 1;
    for (const std::string& related : entry.relatedFileNames)
        size += related.size() + 1;
    return size;
}

// Whole chunk, its own tag and size included: 12 bytes up to the entry count, then 8 bytes and a
// record per entry. One record of 43 bytes gives 12 + 8 + 43 = 63.
std::uint64_t entryChunkSize(const ProjectFile::_DataFileInfo& info) {
    std::uint64_t size = kTagAndSize + 4;
    for (const Entry& entry : info.entries)
        size += kTagAndSize + recordSize(entry);
    return size;
}

// Same shape as the entry chunk, with item bytes in place of records. The data size is widened
// before the addition, so a huge one can't wrap the sum.
std::uint64_t dataChunkSize(const ProjectFile::_DataFileInfo& info) {
    std::uint64_t size = kTagAndSize + 4;
    for (const Entry& entry : info.entries)
        size += kTagAndSize + std::uint64_t{entry.dataSize};
    return size;
}

// The entry chunk as the writer writes it.
std::vector<unsigned char> entryChunk(_ContType type, const ProjectFile::_DataFileInfo& info) {
    std::vector<unsigned char> out;
    const std::string id = ProjectFile::getEntryChunkId(type);
    out.insert(out.end(), id.begin(), id.end());
    // The size field leaves out the chunk's tag and size: a chunk of 63 bytes says 55.
    put32(out, static_cast<std::uint32_t>(entryChunkSize(info) - kTagAndSize));
    put32(out, static_cast<std::uint32_t>(info.entries.size()));
    // Item offsets in the records count from the start of the data chunk, whose tag, size and
    // count take the first 12 bytes. With a first item of 100 bytes, the offsets run 12, then 120.
    std::uint64_t relative = kTagAndSize + 4;
    for (const Entry& entry : info.entries) {
        out.insert(out.end(), {'E', 'n', 't', 'r'});
        put32(out, static_cast<std::uint32_t>(recordSize(entry)));
        for (std::uint16_t id16 : {entry.ownerUserId, entry.ownerGroupId}) {
            out.push_back(static_cast<unsigned char>(id16 >> 8));
            out.push_back(static_cast<unsigned char>(id16));
        }
        put32(out, entry.dataSize);
        put32(out, entry.reserved);
        put32(out, static_cast<std::uint32_t>(relative));
        put32(out, entry.contentNumber);
        out.push_back(entry.favoriteFlag);
        putText(out, entry.name);
        putText(out, entry.dataFileName);
        for (const std::string& related : entry.relatedFileNames)
            putText(out, related);
        relative += kTagAndSize + std::uint64_t{entry.dataSize};
    }
    return out;
}

// The position is tested before it is subtracted, so length - at can't wrap, and expected bytes
// that would run past the end of the file count as a mismatch.
bool matches(const unsigned char* file, std::uint64_t length, std::uint64_t at,
             const std::vector<unsigned char>& expected) {
    // memcmp takes no null pointer, not even for no bytes: an empty vector has none.
    return at <= length && expected.size() <= length - at &&
           (expected.empty() || std::memcmp(file + at, expected.data(), expected.size()) == 0);
}

// The voices a document holds: those of the user banks, and the mixing voices the musician stored
// into the multis' parts, which the content service lists with them (a sample voice, without
// the mixing mark, is no voice of a document).
bool isDocumentVoice(unsigned int number) {
    for (const VoiceNumberRange& bank : kUserBanks)
        if (bank.contains(number))
            return true;
    // The whole field is compared, not just the one bit: a number with other bits of the field set
    // as well is refused.
    constexpr unsigned int kPartField = 0xF0;
    return VoiceRange_MultiOrSong.contains(number) &&
           (number & kPartField) == VoiceNumber_MixingBit;
}

// Six upper-case hex digits, padded with zeros: number 0x3F gives "00003F-Voice.vce".
std::string voiceFileName(unsigned int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%06X-Voice.vce", number);
    return name;
}

// Null means the chunk is absent, an empty list that it is there without entries;
// areEditorEntriesAsWritten refuses the first and may accept the second. The pointer is into types
// and lives no longer than it.
const std::vector<Entry>* entriesOf(const Types& types, _ContType type) {
    const auto it = types.find(type);
    return it == types.end() ? nullptr : &it->second.entries;
}

// The data size isn't compared here: the caller does that for model images, which alone have a
// part to measure against.
bool isEditorEntry(const Entry& entry, const EditorProjectChunks::Chunk& chunk,
                   unsigned int number) {
    return entry.contentNumber == number && entry.name == chunk.contentName &&
           entry.dataFileName == chunk.fileName && entry.ownerUserId == 0 &&
           entry.ownerGroupId == 0 && entry.reserved == 0 && entry.favoriteFlag == 0 &&
           entry.relatedFileNames.empty() && entry.waves.empty();
}

// The chunks whose entries the writer leaves out when the other mode kept no images.
bool isOtherModesChunk(const EditorProjectChunks::Chunk& chunk, unsigned char mode) {
    return chunk.saved != EditorProjectChunks::SavedImage::None &&
           EditorProjectChunks::usesSavedImage(chunk, mode == kVoiceMode);
}

} // namespace

// An empty name passes.
bool isName(const std::string& name) {
    if (name.size() > kNameBytes)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// Stops at the first difference. The parsed offsets are checked against the computed ones before
// they are used as positions in the file.
bool isLaidOutAsWritten(const unsigned char* file, std::uint64_t length, const Types& types) {
    if (file == nullptr || length < kHeaderSize)
        return false;
    // Each type has two directory records of 8 bytes, tag and offset, one for its entry chunk and
    // one for its data chunk: 10 types take 160 bytes.
    const std::uint64_t directory = 16 * std::uint64_t{types.size()};
    // Starting from zeros makes the gaps between the header's texts part of the comparison: a
    // stray byte there is refused.
    std::vector<unsigned char> header(kHeaderSize, 0);
    std::memcpy(header.data(), "ORVANE-PKDM", 11);
    std::memcpy(header.data() + 16, "2.0.0", 5);
    for (int i = 0; i < 4; ++i)
        header[kDirectorySizeAt + i] = static_cast<unsigned char>(directory >> (24 - 8 * i));
    std::memset(header.data() + kFillFrom, 0xFF, kHeaderSize - kFillFrom);
    if (!matches(file, length, 0, header))
        return false;

    std::vector<unsigned char> records;
    std::uint64_t at = kHeaderSize + directory;
    for (const auto& [type, info] : types) {
        const std::string id = ProjectFile::getEntryChunkId(type);
        records.insert(records.end(), id.begin(), id.end());
        put32(records, static_cast<std::uint32_t>(at));
        if (info.entryChunkOffset != at)
            return false;
        at += entryChunkSize(info);
    }
    // The position runs on from the first loop, as all entry chunks come before the first data
    // chunk. Both loops follow the map's order, so the directory must list the types in ascending
    // order.
    for (const auto& [type, info] : types) {
        const std::string id = ProjectFile::getDataChunkId(type);
        records.insert(records.end(), id.begin(), id.end());
        put32(records, static_cast<std::uint32_t>(at));
        if (info.dataChunkOffset != at)
            return false;
        at += dataChunkSize(info);
    }
    // Equality refuses both a file cut short within the last item and one with bytes behind it.
    if (at != length || !matches(file, length, kHeaderSize, records))
        return false;

    for (const auto& [type, info] : types) {
        if (!matches(file, length, info.entryChunkOffset, entryChunk(type, info)))
            return false;
        std::vector<unsigned char> chunkHeader;
        const std::string id = ProjectFile::getDataChunkId(type);
        chunkHeader.insert(chunkHeader.end(), id.begin(), id.end());
        put32(chunkHeader, static_cast<std::uint32_t>(dataChunkSize(info) - kTagAndSize));
        put32(chunkHeader, static_cast<std::uint32_t>(info.entries.size()));
        if (!matches(file, length, info.dataChunkOffset, chunkHeader))
            return false;
        // Parsed data offsets count from the start of the file, unlike those in the records: in a
        // data chunk at 1000 the first item is at 1012.
        std::uint64_t item = std::uint64_t{info.dataChunkOffset} + kTagAndSize + 4;
        for (const Entry& entry : info.entries) {
            std::vector<unsigned char> itemHeader{'D', 'a', 't', 'a'};
            put32(itemHeader, entry.dataSize);
            if (entry.dataOffset != item || !matches(file, length, item, itemHeader))
                return false;
            // Steps over the item's own bytes without comparing them; their content is judged
            // elsewhere.
            item += kTagAndSize + std::uint64_t{entry.dataSize};
        }
    }
    return true;
}

bool areVoiceEntriesAsWritten(const std::vector<Entry>& entries) {
    // Starting at 0 refuses voice number 0, and the test for "not above the previous" refuses
    // duplicates along with wrong order. An empty list passes.
    unsigned int previous = 0;
    for (const Entry& entry : entries) {
        if (!isDocumentVoice(entry.contentNumber) || entry.contentNumber <= previous ||
            entry.dataSize == 0 || !isName(entry.name) ||
            entry.dataFileName != voiceFileName(entry.contentNumber) ||
            entry.favoriteFlag >= kFavoriteFlagValues || !entry.relatedFileNames.empty() ||
            entry.reserved != 0)
            return false;
        previous = entry.contentNumber;
    }
    return true;
}

bool areEditorEntriesAsWritten(const Types& types, CMA_vst_rack_qx::CoreModel& models,
                               unsigned char mode) {
    using EditorProjectChunks::Chunk;
    bool otherModeEmpty = false;
    bool otherModeFull = false;
    // Walks the type values one by one, so each value in this range must have a table chunk and be
    // present in the document.
    for (_ContType type = ContType_MultiModel; type <= ContType_FavoriteData;
         type = static_cast<_ContType>(type + 1)) {
        const Chunk* chunk = EditorProjectChunks::find(type);
        const std::vector<Entry>* entries = entriesOf(types, type);
        if (chunk == nullptr || entries == nullptr)
            return false;
        // Must come before the count test, which an empty chunk would fail.
        if (entries->empty() && isOtherModesChunk(*chunk, mode)) {
            otherModeEmpty = true;
            continue;
        }
        otherModeFull = otherModeFull || isOtherModesChunk(*chunk, mode);
        if (entries->size() != chunk->count)
            return false;
        // Expected number of the next entry; a gap, a duplicate or a swap fails at once.
        unsigned int number = 0;
        for (const Entry& entry : *entries) {
            if (!isEditorEntry(entry, *chunk, number))
                return false;
            // Byte chunks have no model part to give a size; isEditorData and isFavoriteData judge
            // their length.
            if (!EditorProjectChunks::isByteChunk(type)) {
                ModelSrv_vst_rack_qx::ModelPart* part =
                    EditorProjectChunks::livePart(&models, *chunk, number);
                if (part == nullptr ||
                    entry.dataSize != part->getMemorySize(ModelSrv_vst_rack_qx::ModelPartIndex_All))
                    return false;
            }
            ++number;
        }
    }
    // The other mode's chunks are left out together or not at all: one empty beside one filled is
    // refused.
    return !(otherModeEmpty && otherModeFull);
}

// The size is tested first, as front() needs a byte to be there.
bool isEditorData(const std::vector<char>& bytes) {
    return bytes.size() == 1 && (static_cast<unsigned char>(bytes.front()) == kVoiceMode ||
                                 static_cast<unsigned char>(bytes.front()) == kMultiMode);
}

// With presetVoices 0, which the reader passes when it has no work area to ask, only an empty list
// is accepted.
bool isFavoriteData(const std::vector<char>& bytes, unsigned int presetVoices) {
    if (!bytes.empty() && bytes.size() != presetVoices)
        return false;
    for (char flag : bytes)
        if (static_cast<unsigned char>(flag) >= kFavoriteFlagValues)
            return false;
    return true;
}

} // namespace EditorProjectFormat
