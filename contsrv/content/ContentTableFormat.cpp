#include "contsrv/content/ContentTableFormat.h"

#include "contsrv/files/File.h"
#include "syssrv/evtsrv/UDebug.h"

#include <cstring>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx::ContentTableFormat {

namespace {

bool readU32(File& file, unsigned int& value, _ContSrvResult fallback) {
    unsigned char bytes[4];
    if (file.fread(bytes, 4, fallback) != 4) {
        return false;
    }
    value = bigEndianU32(bytes);
    return true;
}

// The NUL-terminated text at `offset` of the record; false when no NUL ends it inside the record.
bool takeText(const unsigned char* record, unsigned int size, unsigned int& offset,
              std::string& text) {
    if (offset >= size) {
        return false;
    }
    const void* end = std::memchr(record + offset, '\0', size - offset);
    if (end == nullptr) {
        return false;
    }
    const unsigned int length =
        static_cast<unsigned int>(static_cast<const unsigned char*>(end) - (record + offset));
    text.assign(reinterpret_cast<const char*>(record + offset), length);
    offset += length + 1;
    return true;
}

// Fills info from one record's bytes: u32 number, u8 flag, name, data file name, related names.
bool parseRecord(const unsigned char* bytes, unsigned int size, _ContentInfo& info) {
    if (size < 5) {
        return false;
    }
    info.contentNumber = bigEndianU32(bytes);
    info.favoriteFlag = bytes[4];
    unsigned int offset = 5;
    if (!takeText(bytes, size, offset, info.contentName) ||
        !takeText(bytes, size, offset, info.dataFileName)) {
        return false;
    }
    while (offset < size) {
        std::string related;
        if (!takeText(bytes, size, offset, related)) {
            return false;
        }
        info.relatedFiles.push_back(std::move(related));
    }
    return true;
}

enum class ReadOutcome { Done, BadChunkId, ReadFailure };

ReadOutcome readTable(File& file, std::vector<_ContentInfo>& list) {
    if (!file.isOpen()) {
        file.setResult(ContSrvResult_InvalidArgument);
        return ReadOutcome::ReadFailure;
    }
    char id[4];
    if (file.fread(id, 4, ContSrvResult_BadFormat) != 4) {
        return ReadOutcome::ReadFailure;
    }
    if (std::memcmp(id, headerId, 4) != 0) {
        return ReadOutcome::BadChunkId;
    }
    unsigned int chunkSize = 0;
    unsigned int count = 0;
    if (!readU32(file, chunkSize, ContSrvResult_ReadError) ||
        !readU32(file, count, ContSrvResult_ReadError)) {
        file.fseek(0, 2);
        file.setResult(ContSrvResult_ReadError);
        return ReadOutcome::ReadFailure;
    }
    // The count comes from the file: it must fit in the bytes that follow before the list is
    // sized from it.
    const std::uint64_t remaining = file.getSize() - file.getPosition();
    if (count > remaining / minimumRecordBytes) {
        file.setResult(ContSrvResult_BadFormat);
        return ReadOutcome::ReadFailure;
    }
    list.assign(count, _ContentInfo());
    // One buffer serves every record of the table: a table of a few thousand contents is read
    // at every reload of the configuration.
    std::vector<unsigned char> record;
    for (_ContentInfo& info : list) {
        if (file.fread(id, 4, ContSrvResult_BadFormat) != 4) {
            return ReadOutcome::ReadFailure;
        }
        if (std::memcmp(id, entryId, 4) != 0) {
            return ReadOutcome::BadChunkId;
        }
        unsigned int size = 0;
        if (!readU32(file, size, ContSrvResult_ReadError)) {
            return ReadOutcome::ReadFailure;
        }
        if (size == 0) {
            continue;
        }
        // The size comes from the file: the record must be there before the buffer grows to it.
        if (size > file.getSize() - file.getPosition()) {
            file.setResult(ContSrvResult_BadFormat);
            return ReadOutcome::ReadFailure;
        }
        record.resize(size);
        if (file.fread(record.data(), size, ContSrvResult_BadFormat) != size) {
            return ReadOutcome::ReadFailure;
        }
        if (!parseRecord(record.data(), size, info)) {
            file.setResult(ContSrvResult_BadFormat);
            return ReadOutcome::ReadFailure;
        }
    }
    return ReadOutcome::Done;
}

void appendU32(std::vector<unsigned char>& out, unsigned int value) {
    out.push_back(static_cast<unsigned char>(value >> 24));
    out.push_back(static_cast<unsigned char>(value >> 16));
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void appendText(std::vector<unsigned char>& out, const std::string& text) {
    // Texts are C strings in the file: they end at their first NUL.
    const char* begin = text.c_str();
    out.insert(out.end(), begin, begin + std::strlen(begin) + 1);
}

// Appends one record after its id: size, number, flag, then the texts. False when it cannot be
// sized.
bool appendRecord(const _ContentInfo& info, std::vector<unsigned char>& out) {
    const std::size_t start = out.size();
    out.insert(out.end(), entryId, entryId + 4);
    appendU32(out, 0);
    appendU32(out, info.contentNumber);
    out.push_back(static_cast<unsigned char>(info.favoriteFlag));
    appendText(out, info.contentName);
    appendText(out, info.dataFileName);
    for (const std::string& related : info.relatedFiles) {
        appendText(out, related);
    }
    const std::uint64_t size = out.size() - start - minimumRecordBytes;
    if (size > 0xFFFFFFFFu) {
        return false;
    }
    out[start + 4] = static_cast<unsigned char>(size >> 24);
    out[start + 5] = static_cast<unsigned char>(size >> 16);
    out[start + 6] = static_cast<unsigned char>(size >> 8);
    out[start + 7] = static_cast<unsigned char>(size);
    return true;
}

bool writeTable(File& file, std::size_t count, const RecordAt& recordAt) {
    if (!file.isOpen()) {
        file.setResult(ContSrvResult_InvalidArgument);
        return false;
    }
    file.fseek(0, 0);
    if (file.isFixed() || count > 0xFFFFFFFFu) {
        file.setResult(ContSrvResult_InvalidArgument);
        return false;
    }
    const unsigned int header[2] = {headerChunkSize, static_cast<unsigned int>(count)};
    if (file.fwrite(headerId, 4) != 4 || file.fwrite(header, 2) != 2) {
        return false;
    }
    // The records go to the file in one write: each write looks the file up in the store.
    unsigned int written = 0;
    std::vector<unsigned char> records;
    for (std::size_t i = 0; i < count; ++i) {
        const _ContentInfo* info = recordAt(i);
        if (info == nullptr || info->contentNumber == ContentNumber_Void) {
            continue;
        }
        if (!appendRecord(*info, records)) {
            file.setResult(ContSrvResult_WriteError);
            return false;
        }
        ++written;
    }
    if (file.fwrite(records.data(), records.size()) != records.size()) {
        return false;
    }
    if (written < count) {
        const std::uint64_t end = file.getPosition();
        file.fseek(countOffset, 0);
        const bool patched = file.fwrite(&written, 1) == 1;
        file.fseek(static_cast<std::int64_t>(end), 0);
        if (!patched) {
            return false;
        }
    }
    file.setResult(ContSrvResult_Success);
    return true;
}

} // namespace

bool read(File& file, std::vector<_ContentInfo>& list) {
    switch (readTable(file, list)) {
    case ReadOutcome::Done:
        return true;
    case ReadOutcome::BadChunkId:
        UDebug::dumpError("Configuration file [%s] has a bad chunk ID.\n", file.getName().c_str());
        file.setResult(ContSrvResult_BadFormat);
        break;
    case ReadOutcome::ReadFailure:
        UDebug::dumpError("can't read data from configuration file[%s].\n", file.getName().c_str());
        break;
    }
    list.clear();
    return false;
}

bool write(File& file, std::size_t count, const RecordAt& recordAt) {
    if (writeTable(file, count, recordAt)) {
        return true;
    }
    UDebug::dumpError("can't write data to configuration file[%s].\n", file.getName().c_str());
    return false;
}

bool write(File& file, std::vector<_ContentInfo>& list) {
    if (write(file, list.size(), [&list](std::size_t i) { return &list[i]; })) {
        return true;
    }
    list.clear();
    return false;
}

} // namespace ContSrv_vst_rack_qx::ContentTableFormat
