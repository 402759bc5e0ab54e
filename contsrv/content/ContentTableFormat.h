#pragma once

#include "contsrv/content/ContentInfo.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace ContSrv_vst_rack_qx {

class File;

// The byte layout of a content table, shared by its reader and its two writers.
namespace ContentTableFormat {

inline constexpr char headerId[4] = {'P', 'C', 'h', 'd'};
inline constexpr char entryId[4] = {'E', 'n', 't', 'r'};
inline constexpr unsigned int headerChunkSize = 4;
// Offset of the entry count in the file.
inline constexpr unsigned int countOffset = 8;
// Every record carries at least its id and its size field.
inline constexpr unsigned int minimumRecordBytes = 8;

// A big-endian u32 from four bytes.
inline unsigned int bigEndianU32(const unsigned char* p) {
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | p[3];
}

// Reads the table at the file's position into list (1 when read; on any failure the list is
// emptied, one message is reported and the file's result tells why).
bool read(File& file, std::vector<_ContentInfo>& list);
// Writes list from offset 0 (on failure the list is emptied and one message is reported).
bool write(File& file, std::vector<_ContentInfo>& list);
// The record of entry i, or null to leave it out; it need only stay valid until the next call,
// so that one record can be filled for each entry in turn.
using RecordAt = std::function<const _ContentInfo*(std::size_t)>;
// Writes the records of entries 0 to count - 1 from offset 0, as write does a list of them (on
// failure one message is reported).
bool write(File& file, std::size_t count, const RecordAt& recordAt);

} // namespace ContentTableFormat
} // namespace ContSrv_vst_rack_qx
