#pragma once

#include "console/tests/support/ProjectLayout.h"
#include "contsrv/project/ProjectFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace console_test {

// A project container taken apart into its types, entries and item bytes, and put together
// again byte for byte as the container's writer lays it out. A test edits the parts (an entry
// removed, a chunk of another kind added, the chunks in another order) and gets a file whose
// every count, size and offset agrees with what it holds.
struct ProjectImage {
    struct Entry {
        ContSrv_vst_rack_qx::ProjectFile::EntryElement record;
        QByteArray item;
    };
    using Types = std::map<ContSrv_vst_rack_qx::_ContType, std::vector<Entry>>;

    Types types;
    // The order of the chunks in the file; empty for the writer's own (by type).
    std::vector<ContSrv_vst_rack_qx::_ContType> order;
    // A chunk the container does not know, added after the others (empty: none).
    QByteArray foreignId;

    static ProjectImage of(const QByteArray& file) {
        ProjectImage image;
        const ProjectLayout layout(file);
        for (const auto& [type, info] : layout.types()) {
            // A chunk without entries is a chunk all the same.
            std::vector<Entry>& entries = image.types[type];
            for (const auto& entry : info.entries)
                entries.push_back({entry, file.mid(static_cast<qsizetype>(entry.dataOffset) + 8,
                                                   static_cast<qsizetype>(entry.dataSize))});
        }
        return image;
    }

    QByteArray bytes() const {
        std::vector<ContSrv_vst_rack_qx::_ContType> chunks = order;
        if (chunks.empty())
            for (const auto& type : types)
                chunks.push_back(type.first);
        const bool foreign = !foreignId.isEmpty();
        const std::uint32_t directory =
            static_cast<std::uint32_t>(16 * (chunks.size() + (foreign ? 1 : 0)));
        QByteArray out(64, '\0');
        std::memcpy(out.data(), "ORVANE-PKDM", 11);
        std::memcpy(out.data() + 16, "2.0.0", 5);
        putAt(out, 32, directory);
        for (int i = 36; i < 64; ++i)
            out[i] = '\xFF';
        std::uint32_t offset = 64 + directory;
        QByteArray records;
        for (auto type : chunks) {
            records += ContSrv_vst_rack_qx::ProjectFile::getEntryChunkId(type).c_str();
            put(records, offset);
            offset += static_cast<std::uint32_t>(entryChunk(type).size());
        }
        if (foreign) {
            records += "E" + foreignId;
            put(records, offset);
            offset += 12;
        }
        for (auto type : chunks) {
            records += ContSrv_vst_rack_qx::ProjectFile::getDataChunkId(type).c_str();
            put(records, offset);
            offset += static_cast<std::uint32_t>(dataChunk(type).size());
        }
        if (foreign) {
            records += "D" + foreignId;
            put(records, offset);
        }
        out += records;
        for (auto type : chunks)
            out += entryChunk(type);
        if (foreign) {
            out += "E" + foreignId;
            put(out, 4);
            put(out, 0);
        }
        for (auto type : chunks)
            out += dataChunk(type);
        if (foreign) {
            out += "D" + foreignId;
            put(out, 4);
            put(out, 0);
        }
        return out;
    }

private:
    static void put(QByteArray& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>(value >> shift);
    }
    static void putAt(QByteArray& out, qsizetype at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<char>(value >> (24 - 8 * i));
    }
    static void putText(QByteArray& out, const std::string& text) {
        out += QByteArray(text.c_str());
        out += '\0';
    }

    const std::vector<Entry>& entries(ContSrv_vst_rack_qx::_ContType type) const {
        static const std::vector<Entry> none;
        const auto it = types.find(type);
        return it == types.end() ? none : it->second;
    }

    QByteArray entryChunk(ContSrv_vst_rack_qx::_ContType type) const {
        QByteArray body;
        put(body, static_cast<std::uint32_t>(entries(type).size()));
        std::uint32_t relative = 12;
        for (const Entry& entry : entries(type)) {
            const auto& r = entry.record;
            QByteArray fields;
            fields += static_cast<char>(r.ownerUserId >> 8);
            fields += static_cast<char>(r.ownerUserId);
            fields += static_cast<char>(r.ownerGroupId >> 8);
            fields += static_cast<char>(r.ownerGroupId);
            put(fields, r.dataSize);
            put(fields, r.reserved);
            put(fields, relative);
            put(fields, r.contentNumber);
            fields += static_cast<char>(r.favoriteFlag);
            putText(fields, r.name);
            putText(fields, r.dataFileName);
            for (const std::string& related : r.relatedFileNames)
                putText(fields, related);
            body += "Entr";
            put(body, static_cast<std::uint32_t>(fields.size()));
            body += fields;
            relative += 8 + r.dataSize;
        }
        QByteArray chunk(ContSrv_vst_rack_qx::ProjectFile::getEntryChunkId(type).c_str());
        put(chunk, static_cast<std::uint32_t>(body.size()));
        return chunk + body;
    }

    QByteArray dataChunk(ContSrv_vst_rack_qx::_ContType type) const {
        QByteArray body;
        put(body, static_cast<std::uint32_t>(entries(type).size()));
        for (const Entry& entry : entries(type)) {
            body += "Data";
            put(body, entry.record.dataSize);
            body += entry.item;
        }
        QByteArray chunk(ContSrv_vst_rack_qx::ProjectFile::getDataChunkId(type).c_str());
        put(chunk, static_cast<std::uint32_t>(body.size()));
        return chunk + body;
    }
};

} // namespace console_test
