/*
 * Converts preset records between their fixed-size form in memory and two transfer forms:
 * length-prefixed binary through a MemoryHolder and delimited text through string streams. Each
 * writer puts out number, flag, name and file name in the order its reader expects, so both sides
 * must change together. The readers fill a local record and copy it over the element only once all
 * four fields have arrived, so a failed read leaves the element as it was.
 */
#include "contsrv/content/PresetContentsTable.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace ContSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using namespace ModelSrv_vst_rack_qx;

namespace {

constexpr unsigned int textSize = _PresetContentInfo::textSize;

void encodeText(MemoryHolder& holder, const char* text) {
    // The length is always the full field size, padding included, so text must point to 32
    // readable bytes.
    holder.writeU32(textSize);
    holder.writeBytes(text, textSize);
}

// Reads one length-prefixed text into a fixed field of textSize bytes.
bool decodeText(MemoryHolder& holder, char* field) {
    std::uint32_t length = 0;
    if (!holder.readU32(length) || length > holder.getRemainingLength()) {
        return false;
    }
    const unsigned int at = holder.getReadOffset(length);
    // An empty text needs no valid offset; it leaves the field all zero.
    if (length != 0 && at == EvtSrv_vst_rack_qx::InvalidReadOffset) {
        return false;
    }
    // At most 31 bytes are kept so that the last one stays NUL: a length of 32 still takes 32
    // bytes from the holder but stores 31.
    const unsigned int kept = std::min<std::uint32_t>(length, textSize - 1);
    std::memset(field, 0, textSize);
    if (kept != 0) {
        std::memcpy(field, holder.getData() + at, kept);
    }
    return true;
}

// Same limit as decodeText: a word of 40 characters is cut to 31 and stays terminated.
void storeWord(const std::string& word, char* field) {
    std::memset(field, 0, textSize);
    std::memcpy(field, word.data(), std::min<std::size_t>(word.size(), textSize - 1));
}

} // namespace

PresetContentsTable::PresetContentsTable(ModelPart* parent, const char* name, unsigned int count)
    : ModelLeavesBase<_PresetContentInfo>(parent, name, nullptr, count) {}

PresetContentsTable::~PresetContentsTable() = default;

unsigned int PresetContentsTable::encodeChild(MemoryHolder& holder, const void* element) {
    const auto* info = static_cast<const _PresetContentInfo*>(element);
    holder.writeU32(info->contentNumber);
    holder.writeU32(info->favoriteFlag);
    encodeText(holder, info->name);
    encodeText(holder, info->dataFileName);
    return ModelResult_Success;
}

unsigned int PresetContentsTable::decodeChild(MemoryHolder& holder, void* element) {
    _PresetContentInfo info{};
    if (!holder.readU32(info.contentNumber) || !holder.readU32(info.favoriteFlag) ||
        !decodeText(holder, info.name) || !decodeText(holder, info.dataFileName)) {
        return ModelResult_Failure;
    }
    std::memcpy(element, &info, sizeof info);
    return ModelResult_Success;
}

unsigned int PresetContentsTable::toStringChild(std::ostringstream& out, const void* element,
                                                unsigned int) {
    const auto* info = static_cast<const _PresetContentInfo*>(element);
    out << info->contentNumber << delmtr << info->favoriteFlag << delmtr;
    // strnlen stops at the field's end, so even a field without a terminator is not read beyond
    // its 32 bytes.
    out.write(info->name, static_cast<std::streamsize>(strnlen(info->name, textSize)));
    out << delmtr;
    out.write(info->dataFileName,
              static_cast<std::streamsize>(strnlen(info->dataFileName, textSize)));
    out << delmtr;
    return ModelResult_Success;
}

unsigned int PresetContentsTable::fromStringChild(std::istringstream& in, void* element,
                                                  unsigned int) {
    _PresetContentInfo info{};
    std::string name;
    std::string file;
    if (!(in >> info.contentNumber >> info.favoriteFlag >> name >> file)) {
        return ModelResult_Failure;
    }
    storeWord(name, info.name);
    storeWord(file, info.dataFileName);
    std::memcpy(element, &info, sizeof info);
    return ModelResult_Success;
}

} // namespace ContSrv_vst_rack_qx
