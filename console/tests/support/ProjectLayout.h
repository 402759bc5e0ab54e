#pragma once

#include "contsrv/files/Data.h"
#include "contsrv/files/OpenMode.h"
#include "contsrv/project/ProjectFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace console_test {

// Where the contents of a saved project file lie, as the container reads them: each entry's
// data item (its "Data" tag at dataOffset, the item's size after it) and each type's entry
// chunk, so that a test can damage a chosen byte inside a chunk.
class ProjectLayout {
public:
    using Entry = ContSrv_vst_rack_qx::ProjectFile::EntryElement;

    explicit ProjectLayout(const QByteArray& file) : bytes(file) {
        auto data = std::make_unique<ContSrv_vst_rack_qx::Data>(
            ContSrv_vst_rack_qx::OpenMode_Read, static_cast<unsigned int>(file.size()));
        std::memcpy(data->getPayload(), file.constData(), static_cast<std::size_t>(file.size()));
        ContSrv_vst_rack_qx::_ContSrvResult result = ContSrv_vst_rack_qx::ContSrvResult_BadFormat;
        const ContSrv_vst_rack_qx::ProjectFile container(
            data.get(), ContSrv_vst_rack_qx::OpenMode_Read, nullptr, 0, result);
        ok = result == ContSrv_vst_rack_qx::ContSrvResult_Success;
        if (ok)
            typeInfo = container.getTypes();
    }

    bool parsed() const { return ok; }
    const std::vector<Entry>& entries(ContSrv_vst_rack_qx::_ContType type) const {
        static const std::vector<Entry> none;
        const auto it = typeInfo.find(type);
        return it == typeInfo.end() ? none : it->second.entries;
    }
    const std::map<ContSrv_vst_rack_qx::_ContType, ContSrv_vst_rack_qx::ProjectFile::_DataFileInfo>&
    types() const {
        return typeInfo;
    }
    // Where the index-th entry record of the type's chunk starts (its tag "Entr"), past the
    // chunk's tag and size and the count; each record is its tag, its size and that many bytes:
    // owner ids (2 + 2), data size (4), a reserved field (4), data offset (4), content number
    // (4), favourite flag, names. Numbers are big-endian. 0 for an index the type lacks.
    std::uint32_t recordOffset(ContSrv_vst_rack_qx::_ContType type, std::size_t index) const {
        const auto it = typeInfo.find(type);
        if (it == typeInfo.end() || index >= it->second.entries.size())
            return 0;
        std::uint32_t record = it->second.entryChunkOffset + 12;
        for (std::size_t i = 0; i < index; ++i)
            record += 8 + be32(record + 4);
        return record;
    }
    // The last entry record of the type; 0 for a type without entries.
    std::uint32_t lastRecordOffset(ContSrv_vst_rack_qx::_ContType type) const {
        const std::size_t count = entries(type).size();
        return count == 0 ? 0 : recordOffset(type, count - 1);
    }
    // Where the chunk directory (records of a chunk id and its offset) ends.
    std::uint32_t directoryEnd() const { return 64 + be32(32); }
    // The lowest byte of the last entry's content number.
    std::uint32_t lastNumberLowByte(ContSrv_vst_rack_qx::_ContType type) const {
        return lastRecordOffset(type) + 27;
    }

private:
    std::uint32_t be32(std::uint32_t at) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) |
               (std::uint32_t{p[2]} << 8) | p[3];
    }

    QByteArray bytes;
    bool ok = false;
    std::map<ContSrv_vst_rack_qx::_ContType, ContSrv_vst_rack_qx::ProjectFile::_DataFileInfo>
        typeInfo;
};

} // namespace console_test
