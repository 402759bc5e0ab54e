// Reading an older-series project file: header, chunk directory, entry chunks and data chunks.
// Every field is taken from the file image only after checking that the image holds it.
#include "appcs/converter/ContentConverter.h"
#include "appcs/project/ImageBytes.h"
#include "appcs/project/KoralProjectFile.h"
#include "appcs/project/KoralWaveformFile.h"
#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr std::uint32_t signatureOffset = 48;
// Up to 48 records of a four-byte chunk id and a u32 chunk offset, so the directory ends at 128 +
// 48 × 8 = 512 at the latest.
constexpr std::uint32_t directoryOffset = 128;
constexpr std::uint32_t directoryRecords = 48;
constexpr std::uint32_t directoryRecordSize = 8;
constexpr std::uint32_t chunkHeaderSize = KoralProjectFile::ChunkHeaderSize;
// A 16-byte name field, then four u32: the written number, the data size, the item offset and the
// item key.
constexpr std::uint32_t entryRecordSize = 32;
constexpr std::uint32_t entryNameSize = 16;
// Of an item header the key, the number of sub-records behind it and the item offset are read, at
// 0, 4 and 8.
constexpr std::uint32_t itemHeaderSize = 32;
constexpr std::uint32_t subRecordSize = 32;
// The waveform name field starts with four bytes that are not part of the name.
constexpr std::uint32_t waveformNameSkip = 4;
// Where the category bytes stand in a voice's or performance's data.
constexpr std::uint32_t categoryOffset = 12;
// The prefix of a pattern's or song's multi that is not part of the content.
constexpr std::uint32_t sequenceMultiPrefix = 184;
// The system settings, and the 32 multi templates stored after them.
constexpr std::uint32_t systemDataSize = 3095;
// The templates take 32 × 1507 = 48224 bytes directly behind the 3095 bytes of settings.
constexpr std::uint32_t multiTemplateSum = 32;
constexpr std::uint32_t multiTemplateSize = 1507;
constexpr std::uint32_t multiTemplateNameSize = 10;
// The arpeggio table: 256 records of five positions at data-chunk offset 64. A position counts
// from a base that lies 2^32 - 0x5783A8C0 bytes before the data chunk.
constexpr std::uint32_t arpeggioTableOffset = 64;
constexpr std::uint32_t arpeggioSum = 256;
constexpr std::uint32_t arpeggioRecordSize = 20;
constexpr std::uint32_t arpeggioPositionBias = 0x5783A8C0u;
constexpr std::uint32_t arpeggioHeaderNameSize = 8;
// A sample-voice table: 128 waveform numbers, 0xFFFF for an empty slot.
constexpr std::uint32_t sampleVoiceSlots = 128;
constexpr std::uint16_t emptySampleVoiceSlot = 0xFFFF;

// Five characters and the NUL of the literal; comparisons use sizeof code - 1, so the NUL is not
// looked for in the file.
struct ModelCode {
    char code[6];
    KoralProjectFile::_ModelType type;
};
constexpr ModelCode modelCodes[] = {
    {"Z5271", KoralProjectFile::ModelType_Vt0},
    {"Z6360", KoralProjectFile::ModelType_Vt1},
    {" 7T16", KoralProjectFile::ModelType_Lx},
};

// Three letters and a NUL. The file puts E for an entry chunk or D for a data chunk in front, so
// the system has ESYS and DSYS.
struct ChunkCode {
    char code[4];
    _ContType type;
};
constexpr ChunkCode chunkCodes[] = {
    {"SYS", ContType_System},
    {"SCH", ContType_SongChain},
    {"MST", ContType_Master},
    {"NVC", ContType_Voice},
    {"DVC", ContType_DrumVoice},
    {"MXV", ContType_MixingVoice},
    {"WFM", ContType_Waveform},
    {"PFM", ContType_Performance},
    {"PCH", ContType_PatternChain},
    {"PMT", ContType_PatternMulti},
    {"SNG", ContType_Song},
    {"SMT", ContType_SongMulti},
    {"PPT", ContType_PatternSampleVoice},
    {"PST", ContType_SongSampleVoice},
    {"ARP", ContType_Arpeggio},
    {"PTN", ContType_Pattern},
};

// The chunk id of type: kind ('E' or 'D') and its code; "" for a type without one.
std::string chunkId(char kind, _ContType type) {
    // checkChunk compares four bytes of the id, so it needs a type from this table. The types of
    // the directory meet that, because chunkType took them from the same table.
    for (const ChunkCode& c : chunkCodes) {
        if (c.type == type) {
            return std::string(1, kind) + c.code;
        }
    }
    return {};
}

// The type an id names, or ContType_Void.
_ContType chunkType(const unsigned char* id) {
    // Reads four bytes without a length check; the caller must have made sure that they are there.
    if (id[0] != 'E' && id[0] != 'D') {
        return ContType_Void;
    }
    for (const ChunkCode& c : chunkCodes) {
        if (std::memcmp(id + 1, c.code, 3) == 0) {
            return c.type;
        }
    }
    return ContType_Void;
}

// A name field: up to its first NUL, without trailing blanks, '/' and ':' replaced (they
// separate categories and folders in the names of the current series).
std::string entryName(const unsigned char* field, std::size_t size) {
    // The field may fill its whole width without a NUL, hence the bounded length. A field of
    // blanks gives an empty name, and AC/DC:1 followed by blanks gives AC_DC_1.
    std::size_t length = strnlen(reinterpret_cast<const char*>(field), size);
    while (length > 0 && field[length - 1] == ' ') {
        --length;
    }
    std::string name(reinterpret_cast<const char*>(field), length);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
}

// The content number an older entry number becomes in the current series.
std::uint32_t contentNumber(_ContType type, std::uint32_t n) {
    // The low seven bits are the place within a bank of 128; the rest of the number picks the
    // bank. Performance 0x400005 becomes 5 and 0x410005 becomes 5 + 128 = 133; voice 0x90003
    // becomes 0x3F0903.
    const std::uint32_t m = n & 0x7Fu;
    switch (type) {
    case ContType_Performance:
        return n < 0x400000u ? n : (n < 0x410000u ? m : m + 128);
    case ContType_Voice:
        return n < 0x90000u ? (0x3F0800u | m) : (0x3F0900u | m);
    case ContType_Waveform:
        // readSampleVoices adds the same 1 to its slot values; the two must agree, or sample
        // voices would be related to the wrong waveform.
        return n + 1;
    case ContType_DrumVoice:
        return 0x3F2800u | m;
    case ContType_MixingVoice:
        // 0x80 is forced into the result, which is how getVoiceType tells a mixing voice from a
        // sample voice: 0x105 becomes 0x3F8185.
        return n < 0x1000000u ? (0x3F8080u | (n & 0x3F7Fu)) : (0x3FC080u | (n & 0x3F7Fu));
    default:
        return n;
    }
}

// "main × 16 + sub:" of a category packed with main in the low byte.
std::string categoryPrefix(std::uint16_t category) {
    // 0x030D has main 13 and sub 3 and gives 13 × 16 + 3 = 211, so the prefix is 211 and a colon.
    // Two bytes reach at most 255 × 16 + 255 = 4335, below the limit of getCategoryCode, so the
    // code is not left empty.
    std::string code;
    KoralProjectFile::getCategoryCode(category & 0xFFu, category >> 8, code);
    return code + ":";
}

// The arpeggio category of an older one.
unsigned int valOfCategory(unsigned int c) {
    // Indexed by the older category: 0 gives 13, 3 gives 0, 16 gives 17 and 17 gives 16. Anything
    // above 17 falls back to 17.
    constexpr unsigned char categories[] = {13, 14, 15, 0, 1,  2,  3,  4,  5,
                                            6,  7,  8,  9, 10, 11, 12, 17, 16};
    return c < std::size(categories) ? categories[c] : 17;
}

// Sample voices are left out: they have no item of their own to take a category from, and
// readSampleVoices builds them instead.
bool isVoiceKind(_ContType type) {
    return type == ContType_Voice || type == ContType_DrumVoice || type == ContType_MixingVoice;
}

} // namespace

// Walks the image once and fills the lists of the project file. It borrows the file, the path and
// the payload, so none of them may be replaced during run; the path may be null, which
// openWaveformFile accepts.
class KoralProjectFile::Reader {
public:
    Reader(KoralProjectFile& file, const char* path)
        : file_(file), path_(path), bytes_(file.data->getPayload()),
          length_(file.data->getPayloadLength()) {}

    unsigned int run() {
        unsigned int result = readHeader();
        if (result == ContSrvResult_Success) {
            result = readDirectory();
        }
        // All entry chunks come before any data chunk, because voices and sample voices look up
        // entries of other types while their data chunks are read. Here and below, 1 is
        // ContSrvResult_Success.
        for (auto it = file_.types.begin(); it != file_.types.end() && result == 1; ++it) {
            result = readEntryChunk(it->first, it->second);
        }
        // A rule may add a type (the system adds multi templates, the waveforms their images);
        // the types present before it are the ones read.
        std::vector<_ContType> present;
        for (const auto& [type, info] : file_.types) {
            present.push_back(type);
        }
        for (auto it = present.begin(); it != present.end() && result == 1; ++it) {
            result = readDataChunk(*it, file_.types[*it]);
        }
        // readWaveforms adds an image list of equal length when it succeeds with a companion.
        // Waveforms without a companion count against 0 images and are refused; a file without
        // waveforms compares 0 with 0.
        if (result == ContSrvResult_Success &&
            countOf(ContType_Waveform) != countOf(ContType_WaveImage)) {
            result = ContSrvResult_BadFormat;
        }
        return result;
    }

private:
    // Offsets are taken in 64 bits, so a sum of 32-bit fields from the file reaches the check
    // unwrapped.
    bool has(std::uint64_t offset, std::uint64_t count) const {
        return ImageBytes::fits(offset, count, length_);
    }
    // This and u16 check nothing themselves; a call of has must have covered the bytes before.
    std::uint32_t u32(std::uint64_t at) const { return ImageBytes::be32(bytes_ + at); }
    std::uint16_t u16(std::uint64_t at) const { return ImageBytes::be16(bytes_ + at); }
    // Looks with find, as indexing would add an empty type to the map just by counting it.
    std::size_t countOf(_ContType type) const {
        auto it = file_.types.find(type);
        return it == file_.types.end() ? 0 : it->second.entries.size();
    }

    unsigned int readHeader() {
        if (!has(0, sizeof modelCodes[0].code - 1)) {
            return ContSrvResult_ReadError;
        }
        const ModelCode* code =
            std::find_if(std::begin(modelCodes), std::end(modelCodes), [this](const ModelCode& c) {
                return std::memcmp(bytes_, c.code, sizeof c.code - 1) == 0;
            });
        // An image too short for a field gives a read error, whereas a field that is there but has
        // the wrong value gives a bad format.
        if (code == std::end(modelCodes)) {
            return ContSrvResult_BadFormat;
        }
        file_.modelType_ = code->type;
        if (!has(signatureOffset, 4)) {
            return ContSrvResult_ReadError;
        }
        return std::memcmp(bytes_ + signatureOffset, "PKDM", 4) == 0 ? ContSrvResult_Success
                                                                     : ContSrvResult_BadFormat;
    }

    unsigned int readDirectory() {
        for (std::uint32_t r = 0; r < directoryRecords; ++r) {
            const std::uint32_t at = directoryOffset + r * directoryRecordSize;
            if (!has(at, directoryRecordSize)) {
                return ContSrvResult_ReadError;
            }
            // A zero first byte ends the directory early; without one, all 48 records are read.
            if (bytes_[at] == 0) {
                break;
            }
            const _ContType type = chunkType(bytes_ + at);
            // An id outside the table is passed over, so a chunk of an unknown kind does not make
            // the file fail.
            if (type == ContType_Void) {
                continue;
            }
            // The entry and data records of a type may come in either order, as each fills its own
            // offset. If an id occurs twice, the later record replaces the earlier.
            _DataFileInfo& info = file_.types[type];
            (bytes_[at] == 'E' ? info.entryChunkOffset : info.dataChunkOffset) = u32(at + 4);
        }
        // A type needs both of its chunks. One with a single chunk, or with an offset of 0, is
        // dropped here, so the later steps can rely on both offsets.
        std::erase_if(file_.types, [](const auto& typeInfo) {
            return typeInfo.second.entryChunkOffset == 0 || typeInfo.second.dataChunkOffset == 0;
        });
        return ContSrvResult_Success;
    }

    // The chunk at offset must begin with id and hold its 32-byte header.
    unsigned int checkChunk(std::uint32_t offset, const std::string& id) const {
        // A start past the end of the file is a seek error; a start inside it with fewer than 32
        // bytes left is a read error.
        if (offset > length_) {
            return ContSrvResult_SeekError;
        }
        if (!has(offset, chunkHeaderSize)) {
            return ContSrvResult_ReadError;
        }
        return std::memcmp(bytes_ + offset, id.data(), 4) == 0 ? ContSrvResult_Success
                                                               : ContSrvResult_BadFormat;
    }

    EntryElement newEntry(_ContType type, std::uint32_t number) const {
        EntryElement entry;
        entry.contentNumber = number;
        // The importing process's user and group become the owner, cut to the 16 bits of the
        // fields.
        entry.ownerUserId = static_cast<std::uint16_t>(::getuid());
        entry.ownerGroupId = static_cast<std::uint16_t>(::getgid());
        // Without a server the entry gets no data file name, and the lookups for related files
        // then find an empty name and add nothing.
        if (file_.server_ != nullptr) {
            file_.server_->createDataFilename(type, number, entry.dataFileName);
        }
        return entry;
    }

    unsigned int readEntryChunk(_ContType type, _DataFileInfo& info) {
        const std::uint32_t at = info.entryChunkOffset;
        unsigned int result = checkChunk(at, chunkId('E', type));
        if (result != ContSrvResult_Success) {
            return result;
        }
        const std::uint32_t size = u32(at + 4);
        // The size counts the chunk's own header. A smaller value would wrap in the subtraction
        // below and give a huge record count.
        if (size < chunkHeaderSize) {
            return ContSrvResult_BadFormat;
        }
        // This one check covers every record the loop reads, since the count is derived from the
        // same size.
        if (!has(at, size)) {
            return ContSrvResult_ReadError;
        }
        info.changed = false;
        // A size of 112 gives (112 - 32) / 32 = 2 records; the 16 bytes left over are ignored.
        const std::uint32_t count = (size - chunkHeaderSize) / entryRecordSize;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t record = std::uint64_t{at} + chunkHeaderSize + i * entryRecordSize;
            const std::uint32_t written = u32(record + entryNameSize);
            EntryElement entry = newEntry(type, contentNumber(type, written));
            entry.name = type == ContType_Waveform ? entryName(bytes_ + record + waveformNameSkip,
                                                               entryNameSize - waveformNameSkip)
                                                   : entryName(bytes_ + record, entryNameSize);
            entry.dataSize = u32(record + entryNameSize + 4);
            const std::uint32_t itemOffset = u32(record + entryNameSize + 8);
            // Provisional: where an item header is read for the entry, its offset replaces this
            // one, and arpeggio and sample voice lists are rebuilt altogether.
            entry.dataOffset = offsetIn(info, itemOffset);
            entry.reserved = u32(record + entryNameSize + 12);
            // Kept for each record, empty ones too, before the data chunk step erases or replaces
            // entries of the list.
            file_.listedRecords_[type].push_back(
                {written, entry.contentNumber, entry.dataSize, itemOffset});
            info.entries.push_back(std::move(entry));
        }
        return ContSrvResult_Success;
    }

    // An offset relative to the type's data chunk; past 32 bits it lies outside every file.
    static std::uint32_t offsetIn(const _DataFileInfo& info, std::uint32_t relative) {
        const std::uint64_t offset = std::uint64_t{info.dataChunkOffset} + relative;
        return offset > length32Max ? length32Max : static_cast<std::uint32_t>(offset);
    }
    // One below ArpeggioOffset, so that an offset capped here cannot pass for an arpeggio or a
    // sample voice marker. Data chunk 0x1000 with a relative offset of 0xFFFFFFF0 passes 2^32 and
    // gives this value.
    static constexpr std::uint32_t length32Max = 0xFFFFFFFDu;

    unsigned int readDataChunk(_ContType type, _DataFileInfo& info) {
        switch (type) {
        case ContType_System:
            return readSystem(info);
        case ContType_Arpeggio:
            return readArpeggios(info);
        case ContType_PatternSampleVoice:
        case ContType_SongSampleVoice:
            return readSampleVoices(type, info);
        case ContType_Waveform:
            return readWaveforms(info);
        // Images have no chunk of their own; readWaveforms fills their list from the waveforms and
        // the companion.
        case ContType_WaveImage:
            return ContSrvResult_Success;
        default:
            return readItems(type, info);
        }
    }

    // The item header at pos for entry: key checked, the entry's data offset taken. Moves pos
    // behind the header.
    unsigned int readItemHeader(std::uint64_t& pos, const _DataFileInfo& info, EntryElement& entry,
                                std::uint32_t& subRecords) {
        if (!has(pos, itemHeaderSize)) {
            return ContSrvResult_ReadError;
        }
        // Item headers stand in the order of the entries, and the key ties each to its own. A
        // mismatch means that the walk over the headers has lost step with the list.
        if (u32(pos) != entry.reserved) {
            return ContSrvResult_BadFormat;
        }
        // Just the number is taken; that the sub-records lie in the file is for the caller to
        // check before it reads or skips them.
        subRecords = u32(pos + 4);
        // An item lies past its chunk's header. A header zeroed on the disk (its key 0 matches
        // the key 0 the voice editors write) points at the chunk's own header, which would be
        // read as the entry's data.
        const std::uint32_t itemOffset = u32(pos + 8);
        if (itemOffset < chunkHeaderSize) {
            return ContSrvResult_BadFormat;
        }
        entry.dataOffset = offsetIn(info, itemOffset);
        pos += itemHeaderSize;
        return ContSrvResult_Success;
    }

    unsigned int readItems(_ContType type, _DataFileInfo& info) {
        unsigned int result = checkChunk(info.dataChunkOffset, chunkId('D', type));
        std::uint64_t pos = std::uint64_t{info.dataChunkOffset} + chunkHeaderSize;
        // The loop condition also carries the result of checkChunk, so no item is read from a
        // chunk that was refused.
        for (auto it = info.entries.begin(); it != info.entries.end() && result == 1;) {
            // An empty slot still has an item header in the data chunk, so pos moves past it
            // although the entry goes. Without that step the next entry would be compared with the
            // wrong header.
            if (it->dataSize == 0) {
                it = info.entries.erase(it);
                pos += itemHeaderSize;
                continue;
            }
            std::uint32_t subRecords = 0;
            result = readItemHeader(pos, info, *it, subRecords);
            if (result != ContSrvResult_Success) {
                break;
            }
            // The product is formed in 64 bits: 0x08000000 sub-records of 32 bytes are 2^32 bytes,
            // which would be 0 in 32 bits and pass the check.
            if (!has(pos, std::uint64_t{subRecords} * subRecordSize)) {
                return ContSrvResult_ReadError;
            }
            // For the other types the sub-records are skipped unread.
            if (isVoiceKind(type)) {
                for (std::uint32_t s = 0; s < subRecords; ++s) {
                    addRelatedFile(*it, pos + std::uint64_t{s} * subRecordSize);
                }
            }
            pos += std::uint64_t{subRecords} * subRecordSize;
            result = placeItem(type, *it);
            ++it;
        }
        // The headers run one after the other from the chunk's header on, as they are read
        // here: every item lies past the last of them. One that points among them (its offset
        // damaged on the disk) would be read from the headers' own bytes.
        if (result == ContSrvResult_Success) {
            // This takes a second pass, because pos reaches the end of the headers only when the
            // loop above is through.
            for (const EntryElement& entry : info.entries) {
                if (entry.dataOffset < pos) {
                    return ContSrvResult_BadFormat;
                }
            }
        }
        return result;
    }

    // A voice's reference to another content (its waveforms): the referenced entry's data file
    // becomes a related file of the voice.
    void addRelatedFile(EntryElement& voice, std::uint64_t at) {
        // A sub-record holds a chunk id, the key of the referenced item at 4 and its index in the
        // list at 8. A reference that finds no entry is left out and does not make the file fail.
        const _ContType type = chunkType(bytes_ + at);
        const std::string name = type == ContType_Void
                                     ? std::string()
                                     : file_.getContentFileName(type, u32(at + 4), u32(at + 8));
        if (!name.empty()) {
            voice.relatedFileNames.push_back(name);
        }
    }

    // Checks that the entry's data lies in the file and gives the entry its category prefix or
    // its content's bounds.
    unsigned int placeItem(_ContType type, EntryElement& entry) {
        if (type == ContType_PatternMulti || type == ContType_SongMulti) {
            // A smaller size would wrap when the prefix is taken off. An item of 1184 bytes at
            // 5000 becomes 1000 bytes at 5184.
            if (entry.dataSize < sequenceMultiPrefix) {
                return ContSrvResult_BadFormat;
            }
            entry.dataOffset += sequenceMultiPrefix;
            entry.dataSize -= sequenceMultiPrefix;
        }
        // Comes after the prefix is taken off, so the range checked is the one the entry keeps.
        if (!has(entry.dataOffset, entry.dataSize)) {
            return ContSrvResult_ReadError;
        }
        // An item may be shorter than its category field reaches, so these bytes get a check of
        // their own against the end of the file.
        const std::uint64_t category = std::uint64_t{entry.dataOffset} + categoryOffset;
        if (isVoiceKind(type)) {
            if (!has(category, 2)) {
                return ContSrvResult_ReadError;
            }
            // A voice name gets two codes in front, the second fixed at 256; a performance name
            // gets one.
            entry.name = categoryPrefix(ContentConverter_vst_rack_qx::getVoiceCategory(
                             bytes_[category], bytes_[category + 1])) +
                         "256:" + entry.name;
        } else if (type == ContType_Performance) {
            if (!has(category, 1)) {
                return ContSrvResult_ReadError;
            }
            entry.name = categoryPrefix(ContentConverter_vst_rack_qx::getPerformanceCategory(
                             bytes_[category])) +
                         entry.name;
        }
        return ContSrvResult_Success;
    }

    unsigned int readSystem(_DataFileInfo& info) {
        unsigned int result = checkChunk(info.dataChunkOffset, chunkId('D', ContType_System));
        if (result != ContSrvResult_Success || info.entries.empty()) {
            return result;
        }
        std::uint64_t pos = std::uint64_t{info.dataChunkOffset} + chunkHeaderSize;
        // Only the first entry is read; the settings and the templates both hang on it.
        EntryElement& system = info.entries.front();
        std::uint32_t subRecords = 0;
        result = readItemHeader(pos, info, system, subRecords);
        if (result != ContSrvResult_Success) {
            return result;
        }
        if (!has(pos, std::uint64_t{subRecords} * subRecordSize)) {
            return ContSrvResult_ReadError;
        }
        // The listed size is replaced by that of the settings alone, so that extracting the system
        // does not take in the templates behind them.
        system.dataSize = systemDataSize;
        const std::uint64_t templates = std::uint64_t{system.dataOffset} + systemDataSize;
        // Settings and templates together need 3095 + 48224 = 51319 bytes from the item's start,
        // so a file that ends within the templates is refused as a whole.
        if (!has(system.dataOffset, systemDataSize) ||
            !has(templates, std::uint64_t{multiTemplateSum} * multiTemplateSize)) {
            return ContSrvResult_ReadError;
        }
        if (file_.types.contains(ContType_MultiTemplate)) {
            return ContSrvResult_Success;
        }
        _DataFileInfo multis;
        // The templates have no chunks of their own and take over the offsets of the system's.
        multis.entryChunkOffset = info.entryChunkOffset;
        multis.dataChunkOffset = info.dataChunkOffset;
        for (std::uint32_t n = 0; n < multiTemplateSum; ++n) {
            // Template 2 begins 3095 + 2 × 1507 = 6109 bytes behind the start of the system's
            // item.
            const std::uint64_t at = templates + std::uint64_t{n} * multiTemplateSize;
            EntryElement entry = newEntry(ContType_MultiTemplate, n);
            entry.name = entryName(bytes_ + at, multiTemplateNameSize);
            entry.dataSize = multiTemplateSize;
            // The cast loses nothing: the check above placed the template inside a file whose
            // length is a 32-bit number.
            entry.dataOffset = static_cast<std::uint32_t>(at);
            multis.entries.push_back(std::move(entry));
        }
        file_.types[ContType_MultiTemplate] = std::move(multis);
        return ContSrvResult_Success;
    }

    unsigned int readArpeggios(_DataFileInfo& info) {
        const unsigned int result =
            checkChunk(info.dataChunkOffset, chunkId('D', ContType_Arpeggio));
        if (result != ContSrvResult_Success) {
            return result;
        }
        const std::uint64_t table = std::uint64_t{info.dataChunkOffset} + arpeggioTableOffset;
        if (!has(table, std::uint64_t{arpeggioSum} * arpeggioRecordSize)) {
            return ContSrvResult_ReadError;
        }
        // The entries listed by the entry chunk are not used; the list is built anew from the
        // table, and getListedRecords still gives the records as written.
        info.entries.clear();
        for (std::uint32_t i = 0; i < arpeggioSum; ++i) {
            const std::uint64_t record = table + std::uint64_t{i} * arpeggioRecordSize;
            const std::uint32_t header = u32(record + 16);
            // A record counts when at least one of its four data positions and its header position
            // are set. makeArpeggioData relies on the header position as the end of the last data
            // block.
            const bool hasData =
                (u32(record) | u32(record + 4) | u32(record + 8) | u32(record + 12)) != 0;
            if (!hasData || header == 0) {
                continue;
            }
            const std::uint32_t at = file_.arpeggioFileOffset(info, header);
            // The category byte at 0 and the name at 3 to 10 are all that is read here, 11 bytes.
            // The rest of the header block and the data blocks are checked by makeArpeggioData
            // when the arpeggio is extracted.
            if (!has(at, 3 + arpeggioHeaderNameSize)) {
                return ContSrvResult_ReadError;
            }
            // The number is the place in the table, so skipped records leave gaps in the
            // numbering.
            EntryElement entry = newEntry(ContType_Arpeggio, i);
            entry.dataSize = 0;
            entry.dataOffset = ArpeggioOffset;
            // The record itself, so that an arpeggio loaded under another number still finds
            // its own data.
            entry.reserved = static_cast<std::uint32_t>(record);
            const auto* name = reinterpret_cast<const char*>(bytes_ + at + 3);
            // An older category 0 maps to 13 and gives 13 × 16 + 15 = 223 as the prefix. A name of
            // eight characters has no NUL, hence the bounded length.
            entry.name = std::to_string(valOfCategory(bytes_[at]) * 16 + 15) + ":" +
                         std::string(name, strnlen(name, arpeggioHeaderNameSize));
            info.entries.push_back(std::move(entry));
        }
        return ContSrvResult_Success;
    }

    unsigned int readSampleVoices(_ContType type, _DataFileInfo& info) {
        unsigned int result = checkChunk(info.dataChunkOffset, chunkId('D', type));
        // These bases open the two ranges in which getVoiceType finds sample voices of patterns
        // and of songs.
        const std::uint32_t base = type == ContType_PatternSampleVoice ? 0x3FC000u : 0x3F8000u;
        std::uint64_t pos = std::uint64_t{info.dataChunkOffset} + chunkHeaderSize;
        // Collected apart, because the loop runs over the patterns or songs in info.entries, which
        // the voices replace at the end.
        std::vector<EntryElement> voices;
        for (EntryElement& owner : info.entries) {
            if (result != ContSrvResult_Success) {
                break;
            }
            std::uint32_t subRecords = 0;
            result = readItemHeader(pos, info, owner, subRecords);
            if (result != ContSrvResult_Success) {
                break;
            }
            if (!has(owner.dataOffset, sampleVoiceSlots * 2)) {
                return ContSrvResult_ReadError;
            }
            for (std::uint32_t slot = 0; slot < sampleVoiceSlots; ++slot) {
                const std::uint16_t wave = u16(owner.dataOffset + 2 * slot);
                if (wave != emptySampleVoiceSlot) {
                    // Pattern 2, slot 5 gets the number 0x3FC000 + 0x200 + 5 = 0x3FC205; a slot
                    // value of 9 there means waveform number 10.
                    voices.push_back(sampleVoice(type, base + owner.contentNumber * 256 + slot,
                                                 std::uint32_t{wave} + 1));
                }
            }
            pos += std::uint64_t{subRecords} * subRecordSize;
            // With a count of 0 this tests just that pos is still inside the file; readItemHeader
            // checks the next header itself.
            if (!has(pos, 0)) {
                return ContSrvResult_ReadError;
            }
        }
        info.entries = std::move(voices);
        return result;
    }

    EntryElement sampleVoice(_ContType type, std::uint32_t number, std::uint32_t waveform) {
        EntryElement voice = newEntry(type, number);
        if (file_.server_ != nullptr) {
            file_.server_->getSampleVoiceName(voice.name, waveform);
        }
        voice.dataOffset = SampleVoiceOffset;
        // Here the reserved field is a waveform number, not an item key. makeSampleVoiceData
        // writes it into the record, and the lookup below matches it against content numbers.
        voice.reserved = waveform;
        voice.dataSize = 0;
        const std::string waveformFile = file_.getContentFileName(ContType_Waveform, waveform);
        if (!waveformFile.empty()) {
            voice.relatedFileNames.push_back(waveformFile);
        }
        return voice;
    }

    unsigned int readWaveforms(_DataFileInfo& info) {
        // A file without waveforms needs no companion, so none is looked for.
        if (info.entries.empty()) {
            return ContSrvResult_Success;
        }
        unsigned int result = file_.openWaveformFile(path_);
        if (result != ContSrvResult_Success || !file_.waveformFile_) {
            // Without a companion the waveforms have no images, which the count check refuses.
            return result;
        }
        result = checkChunk(info.dataChunkOffset, chunkId('D', ContType_Waveform));
        if (result != ContSrvResult_Success) {
            return result;
        }
        // A copy of the waveform list, so both have the same length and order and entry i of one
        // belongs to entry i of the other.
        _DataFileInfo images = info;
        std::uint64_t pos = std::uint64_t{info.dataChunkOffset} + chunkHeaderSize;
        for (std::size_t i = 0; i < info.entries.size(); ++i) {
            EntryElement& waveform = info.entries[i];
            // The walk takes one sub-record per waveform, 32 + 32 = 64 bytes a step; the count in
            // the item header is not read.
            if (!has(pos, itemHeaderSize + subRecordSize)) {
                return ContSrvResult_ReadError;
            }
            if (u32(pos) != waveform.reserved) {
                return ContSrvResult_BadFormat;
            }
            // The first word of the sub-record tells setWaveInfoList which image of the companion
            // to look up.
            const std::uint32_t image = u32(pos + itemHeaderSize);
            result = file_.waveformFile_->setWaveInfoList(image, images.entries[i]);
            if (result != ContSrvResult_Success) {
                return result;
            }
            // Waveform and image entry end up with the same offset and size, those which the
            // companion's reader left in the image entry.
            waveform.dataOffset = images.entries[i].dataOffset;
            waveform.dataSize = images.entries[i].dataSize;
            pos += itemHeaderSize + subRecordSize;
        }
        // Reached only when each waveform has found its image; after a failure no image list is
        // added.
        file_.types[ContType_WaveImage] = std::move(images);
        return ContSrvResult_Success;
    }

    KoralProjectFile& file_;
    const char* path_;
    const unsigned char* bytes_;
    std::uint32_t length_;
};

unsigned int KoralProjectFile::readPKDMubeFile(const char* path) {
    // Both lists are emptied first, so nothing of an earlier read is left, even when data is null
    // and the call is refused.
    types.clear();
    listedRecords_.clear();
    if (data == nullptr) {
        return ContSrvResult_SeekError;
    }
    return Reader(*this, path).run();
}

const std::vector<KoralProjectFile::ListedRecord>&
KoralProjectFile::getListedRecords(_ContType type) const {
    // One empty list for all types without records, so that a reference can be returned without
    // adding to the map from a const method.
    static const std::vector<ListedRecord> none;
    const auto it = listedRecords_.find(type);
    return it == listedRecords_.end() ? none : it->second;
}

std::uint32_t KoralProjectFile::arpeggioFileOffset(const _DataFileInfo& arpeggios,
                                                   std::uint32_t position) {
    // The sum wraps modulo 2^32 on purpose. The base lies 0xA87C5740 before the chunk, so position
    // 0xA87C5780 with the chunk at 0x2000 gives 0x2040. A damaged position can give any offset, so
    // callers check the result against the file's length.
    return position + arpeggios.dataChunkOffset + arpeggioPositionBias;
}

} // namespace ContSrv_vst_rack_qx
