/*
 * Builds project files and waveform companions as byte vectors in memory, with numbers stored high
 * byte first. OlderProject gathers one maker function per added content code; build() runs them in
 * the order they were added, appends each entry and data chunk to the file and notes where they
 * start in the directory. Directory offsets count from the start of the file, while the offsets
 * that items, sample tables and system settings carry count from the start of their data chunk.
 * waveformCompanion() lays out the sample images separately, and writeFile() puts either result on
 * disk.
 */
#pragma once

#include "appcs/tests/support/OlderRecords.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Project files of the older series and their waveform companions, laid out as the tests read
// them: a 512-byte header with the model code, the signature "PKDM" and the chunk directory,
// then one entry chunk and one data chunk per content code.
namespace AppcsTest {

// Grows the buffer with zeros when the value would not fit, so fields can be written ahead of the
// current end. Writing 0x01020304 at 8 into 4 bytes gives 12 bytes, the last four being 01 02 03
// 04.
inline void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    if (b.size() < at + 4) {
        b.resize(at + 4, 0);
    }
    b[at] = static_cast<std::uint8_t>(v >> 24);
    b[at + 1] = static_cast<std::uint8_t>(v >> 16);
    b[at + 2] = static_cast<std::uint8_t>(v >> 8);
    b[at + 3] = static_cast<std::uint8_t>(v);
}
// Unlike putU32 this does not grow the buffer: both bytes must already be there, which is why
// sampleChunks resizes before filling its slots.
inline void putU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
// Writes no terminator and leaves the bytes behind the text as they are, so fields rely on zeroed
// space for their padding.
inline void putText(Bytes& b, std::size_t at, const std::string& text) {
    if (b.size() < at + text.size()) {
        b.resize(at + text.size(), 0);
    }
    std::copy(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}
inline void append(Bytes& b, const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be opened straight after the call.
inline void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

class OlderProject {
public:
    // A voice's reference to another content: the chunk id, the item key and the index hint.
    struct Reference {
        // A chunk id of four characters such as "EWFM"; the key is written right behind it and
        // would overwrite anything longer.
        std::string id;
        std::uint32_t key;
        std::uint32_t hint;
    };
    struct Item {
        std::string name;
        std::uint32_t number;
        Bytes data;
        std::uint32_t key;
        std::vector<Reference> references = {};
    };
    struct Waveform {
        std::string name;
        std::uint32_t number;
        std::uint32_t key;
        std::uint32_t image;
    };
    // The sample-voice table of one pattern or song.
    struct SampleTable {
        std::uint32_t owner;
        std::uint32_t key;
        std::array<std::uint16_t, 128> slots;
    };
    struct Arpeggio {
        std::uint32_t index;
        std::uint8_t category;
        std::string name;
        // Blocks 0 to 3 (an empty one is absent).
        std::array<Bytes, 4> blocks;
    };

    explicit OlderProject(std::string modelCode = "Z6360") : modelCode_(std::move(modelCode)) {}

    OlderProject& items(const std::string& code, std::vector<Item> entries) {
        // The entries are captured by value, so a caller's list may go away before build() lays
        // the chunk out. The same holds for the other adders.
        chunks_.push_back({code, [entries] { return itemChunks(entries); }});
        return *this;
    }
    OlderProject& waveforms(std::vector<Waveform> entries) {
        chunks_.push_back({"WFM", [entries] { return waveformChunks(entries); }});
        return *this;
    }
    OlderProject& sampleVoices(const std::string& code, std::vector<SampleTable> tables) {
        chunks_.push_back({code, [tables] { return sampleChunks(tables); }});
        return *this;
    }
    OlderProject& arpeggios(std::vector<Arpeggio> entries) {
        chunks_.push_back({"ARP", [entries] { return arpeggioChunks(entries); }});
        return *this;
    }
    OlderProject& system(std::uint32_t key, const Bytes& settings,
                         const std::vector<std::string>& templateNames) {
        chunks_.push_back({"SYS", [=] { return systemChunks(key, settings, templateNames); }});
        return *this;
    }

    Bytes build() const {
        Bytes file(512, 0);
        putText(file, 0, modelCode_);
        putText(file, 48, "PKDM");
        // The directory takes 16 bytes per content code from 128 on, so 24 codes fill it up to the
        // first chunk at 512.
        std::size_t record = 128;
        for (const Chunk& chunk : chunks_) {
            // The entry chunk starts at the present end of the file and the data chunk directly
            // behind it. A first code with one item has a 64-byte entry chunk at 512, hence its
            // data at 576.
            const std::uint32_t entryAt = static_cast<std::uint32_t>(file.size());
            const auto [entry, data] = chunk.make();
            const auto entrySize = static_cast<std::uint32_t>(entry.size());
            putText(file, record, "E" + chunk.code);
            putU32(file, record + 4, entryAt);
            putText(file, record + 8, "D" + chunk.code);
            putU32(file, record + 12, entryAt + entrySize);
            record += 16;
            // The makers leave the first four bytes of both chunks zero; the ids are put into
            // copies here because the pair is const.
            Bytes e = entry, d = data;
            putText(e, 0, "E" + chunk.code);
            putText(d, 0, "D" + chunk.code);
            append(file, e);
            append(file, d);
        }
        return file;
    }

private:
    using Pair = std::pair<Bytes, Bytes>;
    struct Chunk {
        std::string code;
        std::function<Pair()> make;
    };

    static void entryRecord(Bytes& e, const std::string& name, std::uint32_t number,
                            std::uint32_t size, std::uint32_t offset, std::uint32_t key) {
        const std::size_t at = e.size();
        e.resize(at + 32, 0);
        // A name of 16 characters or more fills the field without a terminating zero; a shorter
        // one is padded with zeros.
        putText(e, at, name.substr(0, 16));
        putU32(e, at + 16, number);
        putU32(e, at + 20, size);
        putU32(e, at + 24, offset);
        putU32(e, at + 28, key);
    }
    static Bytes chunkHeader(std::size_t records) {
        Bytes b(32, 0);
        // The size covers this header and the records the caller still has to append: two records
        // give 96.
        putU32(b, 4, static_cast<std::uint32_t>(32 + 32 * records));
        return b;
    }

    static Pair itemChunks(const std::vector<Item>& entries) {
        Bytes data(32, 0);
        // The first pass adds up the records and references, because the item data lies behind
        // them and its offsets must be known beforehand. Two items, the first with one reference,
        // take 96 bytes, so their data starts at 32 + 96 = 128; if the first holds 10 bytes, the
        // second starts at 138.
        std::size_t headers = 0;
        for (const Item& item : entries) {
            headers += 32 + 32 * item.references.size();
        }
        std::uint32_t blob = static_cast<std::uint32_t>(32 + headers);
        Bytes e = chunkHeader(entries.size());
        Bytes blobs;
        for (const Item& item : entries) {
            const auto size = static_cast<std::uint32_t>(item.data.size());
            entryRecord(e, item.name, item.number, size, blob, item.key);
            const std::size_t at = data.size();
            data.resize(at + 32, 0);
            putU32(data, at, item.key);
            putU32(data, at + 4, static_cast<std::uint32_t>(item.references.size()));
            putU32(data, at + 8, blob);
            // References follow their item's record directly, and the count stored at +4 tells how
            // many to step over to reach the next item.
            for (const Reference& r : item.references) {
                const std::size_t sub = data.size();
                data.resize(sub + 32, 0);
                putText(data, sub, r.id);
                putU32(data, sub + 4, r.key);
                putU32(data, sub + 8, r.hint);
            }
            append(blobs, item.data);
            blob += size;
        }
        append(data, blobs);
        return {e, data};
    }

    static Pair waveformChunks(const std::vector<Waveform>& entries) {
        Bytes e = chunkHeader(entries.size());
        Bytes data(32, 0);
        for (const Waveform& w : entries) {
            // The prefix counts towards the 16 characters of the name field, which leaves 12 for
            // the waveform's own name.
            entryRecord(e, "WAVE" + w.name, w.number, 1, 0, w.key);
            const std::size_t at = data.size();
            data.resize(at + 64, 0);
            putU32(data, at, w.key);
            putU32(data, at + 4, 1);
            putU32(data, at + 32, w.image);
        }
        return {e, data};
    }

    static Pair sampleChunks(const std::vector<SampleTable>& tables) {
        Bytes e = chunkHeader(tables.size());
        // Space for the records is reserved first, so the present end of data is the offset of the
        // next table. With two tables these are 96 and 352.
        Bytes data(32 + 32 * tables.size(), 0);
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const auto table = static_cast<std::uint32_t>(data.size());
            entryRecord(e, "Pattern", tables[i].owner, 256, table, tables[i].key);
            putU32(data, 32 + 32 * i, tables[i].key);
            putU32(data, 32 + 32 * i + 8, table);
            data.resize(table + 256, 0);
            for (std::size_t slot = 0; slot < 128; ++slot) {
                putU16(data, table + 2 * slot, tables[i].slots[slot]);
            }
        }
        return {e, data};
    }

    static Pair arpeggioChunks(const std::vector<Arpeggio>& entries) {
        constexpr std::uint32_t bias = 0x5783A8C0u;
        // Room for 256 records of 20 bytes, so an index must stay below 256. A record holds four
        // block positions and then the header position; blocks and headers are appended behind
        // this area.
        Bytes data(64 + 256 * 20, 0);
        // A position counts from a base that lies bias bytes short of 2^32 before the chunk.
        auto position = [](std::size_t offset) {
            // The subtraction wraps modulo 2^32, and adding bias again gives the offset back. The
            // first position, for offset 5184 (0x1440), is stored as 0xA87C6B80.
            return static_cast<std::uint32_t>(offset) - bias;
        };
        for (const Arpeggio& a : entries) {
            const std::size_t record = 64 + 20 * a.index;
            for (std::size_t l = 0; l < 4; ++l) {
                if (!a.blocks[l].empty()) {
                    // The position is taken before the append, while the end of data is still the
                    // block's start. An absent block keeps the zero in its record.
                    putU32(data, record + 4 * l, position(data.size()));
                    append(data, a.blocks[l]);
                }
            }
            putU32(data, record + 16, position(data.size()));
            Bytes header(53, 0);
            header[0] = a.category;
            putText(header, 3, a.name.substr(0, 8));
            append(data, header);
        }
        return {chunkHeader(0), data};
    }

    static Pair systemChunks(std::uint32_t key, const Bytes& settings,
                             const std::vector<std::string>& templateNames) {
        Bytes e = chunkHeader(1);
        entryRecord(e, "System", 0, 3095, 64, key);
        Bytes data(64, 0);
        putU32(data, 32, key);
        putU32(data, 40, 64);
        Bytes system = settings;
        // Settings are padded or cut to the size given in the entry, since the multi records
        // follow without a gap: number n starts at 64 + 3095 + 1507 * n.
        system.resize(3095, 0);
        append(data, system);
        // The 32 records are written however many names are given; those without a name are all
        // zero.
        for (std::size_t n = 0; n < 32; ++n) {
            Bytes multi(1507, 0);
            putText(multi, 0, n < templateNames.size() ? templateNames[n] : "");
            append(data, multi);
        }
        return {e, data};
    }

    std::string modelCode_;
    std::vector<Chunk> chunks_;
};

// The waveform companion: a header with "PKDM" at 48, the image table at 512, the images.
struct SampleBlock {
    // Appended as it stands, so its length must be exactly 64 for the samples to begin where
    // expected.
    Bytes header;  // 64 bytes: an older keybank record
    Bytes samples; // big-endian 16-bit samples
};

inline Bytes waveformCompanion(const std::vector<std::vector<SampleBlock>>& images) {
    Bytes file(512, 0);
    putText(file, 48, "PKDM");
    const std::size_t table = file.size();
    // One record more than there are images: the last starts with 0xFFFFFFFF to end the table.
    // With one image the end mark is at 528 and the image starts at 544.
    file.resize(table + 16 * (images.size() + 1), 0);
    putU32(file, table + 16 * images.size(), 0xFFFFFFFFu);
    for (std::size_t i = 0; i < images.size(); ++i) {
        putU32(file, table + 16 * i, static_cast<std::uint32_t>(file.size()));
        putU32(file, table + 16 * i + 4, static_cast<std::uint32_t>(images[i].size()));
        for (const SampleBlock& block : images[i]) {
            const std::size_t at = file.size();
            file.resize(at + 16, 0);
            putU32(file, at, static_cast<std::uint32_t>(block.samples.size()));
            append(file, block.header);
            append(file, block.samples);
            // Pads the samples to a multiple of 16, so that the next block or image starts on such
            // a boundary. 100 bytes get 12 more, while 96 get none because of the outer remainder.
            file.resize(file.size() + (16 - block.samples.size() % 16) % 16, 0);
        }
    }
    return file;
}

} // namespace AppcsTest
