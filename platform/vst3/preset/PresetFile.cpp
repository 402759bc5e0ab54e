/*
 * Writes and reads a preset through one caller-owned stream. While writing, each finished chunk is
 * recorded in entries_, and writeChunkList turns those records into the list and then patches its
 * offset into the header. While reading, readChunkList fills the same entries_, and the restore
 * calls hand out windows onto the stream from them. The header must be written before any chunk
 * and the list after the last one; failed_ carries a stream failure from one write step to the
 * next.
 */
#include "platform/vst3/preset/PresetFile.h"

#include "platform/vst3/base/StreamIO.h"
#include "platform/vst3/preset/ChunkStream.h"

#include <cstring>
#include <limits>

namespace Steinberg::Vst {

namespace {

constexpr char kMagic[4] = {'V', 'S', 'T', '3'};
constexpr char kListId[4] = {'L', 'i', 's', 't'};
// After the magic (4), the version (4) and the class id (32).
constexpr int64 kListOffsetPosition = 40;

// Goes from the last byte down, since the highest byte comes last: 30 00 00 00 in hex gives 48.
// Four-byte values pass through int32 to keep their sign, so FF FF FF FF gives -1 and a negative
// count can be recognized.
int64 readLE(const unsigned char* p, int bytes) {
    uint64 v = 0;
    for (int i = bytes; i-- > 0;)
        v = v << 8 | p[i];
    if (bytes == 4)
        return static_cast<int32>(static_cast<uint32>(v));
    return static_cast<int64>(v);
}

} // namespace

PresetFile::PresetFile(IBStream* stream) : stream_(stream) {}

std::string_view PresetFile::chunkId(Chunk chunk) {
    switch (chunk) {
    case Chunk::ComponentState:
        return "Comp";
    case Chunk::ControllerState:
        return "Cont";
    case Chunk::MetaInfo:
        return "Info";
    }
    return {};
}

bool PresetFile::writeHeader(const FUID& classId) {
    entries_.clear();
    open_.reset();
    // A null stream counts as failed, so the later write steps stop at their own check before they
    // dereference it.
    failed_ = !stream_;
    if (failed_)
        return false;
    classId_ = classId;
    const std::string text = classId.toString();
    // The list offset goes out as 0 and is filled in by writeChunkList. The parts add up to 4 + 4
    // + 32 + 8 = 48 bytes.
    failed_ = !StreamIO::seekTo(*stream_, 0) || !StreamIO::writeAll(*stream_, kMagic, 4) ||
              !StreamIO::writeInt32(*stream_, kFormatVersion) ||
              !StreamIO::writeAll(*stream_, text.data(), 32) || !StreamIO::writeInt64(*stream_, 0);
    return !failed_;
}

bool PresetFile::beginChunk(Chunk chunk) {
    // Chunks do not nest: the open one must end before another begins.
    if (failed_ || open_)
        return false;
    const auto here = StreamIO::tell(*stream_);
    if (!here) {
        failed_ = true;
        return false;
    }
    ChunkEntry entry{};
    std::memcpy(entry.id, chunkId(chunk).data(), 4);
    entry.offset = *here;
    open_ = entry;
    return true;
}

bool PresetFile::endChunk() {
    if (failed_ || !open_)
        return false;
    // The size comes from the stream position, so the caller must leave the stream at the end of
    // its content: begun at 48 and ended at 148, the chunk has 100 bytes.
    const auto here = StreamIO::tell(*stream_);
    if (!here || *here < open_->offset) {
        failed_ = true;
        return false;
    }
    open_->size = *here - open_->offset;
    entries_.push_back(*open_);
    open_.reset();
    return true;
}

bool PresetFile::writeChunk(Chunk chunk, const void* data, int32 size) {
    if (!beginChunk(chunk))
        return false;
    if (!StreamIO::writeAll(*stream_, data, size)) {
        failed_ = true;
        return false;
    }
    return endChunk();
}

// Gives the object the stream itself, positioned at the chunk's start. A getState that answers
// kNotImplemented, as EditController's does by default, drops the chunk but does not set failed_,
// so writing can go on.
bool PresetFile::storeState(Chunk chunk, const std::function<tresult(IBStream*)>& getState) {
    if (!beginChunk(chunk))
        return false;
    if (getState(stream_) == kResultTrue)
        return endChunk();
    // Whatever the object wrote before it gave up is not kept: the next chunk starts here.
    const int64 start = open_->offset;
    // Only endChunk adds to entries_, so the abandoned chunk gets no list entry. The start is
    // copied out first because it lives in open_.
    open_.reset();
    if (!StreamIO::seekTo(*stream_, start))
        failed_ = true;
    else if (auto sizeable = queryInterface<ISizeableStream>(stream_))
        sizeable->setStreamSize(start);
    return false;
}

bool PresetFile::storeComponentState(IComponent* component) {
    return component &&
           storeState(Chunk::ComponentState, [&](IBStream* s) { return component->getState(s); });
}

bool PresetFile::storeControllerState(IEditController* controller) {
    return controller &&
           storeState(Chunk::ControllerState, [&](IBStream* s) { return controller->getState(s); });
}

bool PresetFile::writeMetaInfo(const char* xml, int32 size) {
    if (!xml)
        return false;
    // Any negative size means terminated text; a length beyond int32 is refused because writeChunk
    // takes an int32.
    if (size < 0) {
        const std::size_t length = std::strlen(xml);
        if (length > static_cast<std::size_t>(std::numeric_limits<int32>::max()))
            return false;
        size = static_cast<int32>(length);
    }
    return writeChunk(Chunk::MetaInfo, xml, size);
}

bool PresetFile::writeChunkList() {
    if (failed_ || open_)
        return false;
    const auto listOffset = StreamIO::tell(*stream_);
    if (!listOffset)
        return false;
    bool ok = StreamIO::writeAll(*stream_, kListId, 4) &&
              StreamIO::writeInt32(*stream_, static_cast<int32>(entries_.size()));
    // Once ok is false, the short circuit skips the remaining writes.
    for (const ChunkEntry& e : entries_)
        ok = ok && StreamIO::writeAll(*stream_, e.id, 4) &&
             StreamIO::writeInt64(*stream_, e.offset) && StreamIO::writeInt64(*stream_, e.size);
    const auto end = StreamIO::tell(*stream_);
    // The header is patched only after the whole list is written. Until then its offset is 0,
    // which readChunkList refuses as lying inside the header. The last seek leaves the stream
    // behind the list instead of in the header.
    ok = ok && end && StreamIO::seekTo(*stream_, kListOffsetPosition) &&
         StreamIO::writeInt64(*stream_, *listOffset) && StreamIO::seekTo(*stream_, *end);
    failed_ = !ok;
    return ok;
}

bool PresetFile::readChunkList() {
    // Cleared first, so a refused stream leaves no chunks or class id from an earlier read.
    entries_.clear();
    classId_ = FUID();
    if (!stream_)
        return false;
    const auto size = StreamIO::size(*stream_);
    if (!size || *size < kHeaderSize)
        return false;
    const int64 streamSize = *size;

    unsigned char header[kHeaderSize];
    if (!StreamIO::seekTo(*stream_, 0) || !StreamIO::readExact(*stream_, header, kHeaderSize))
        return false;
    if (std::memcmp(header, kMagic, 4) != 0 || readLE(header + 4, 4) < kFormatVersion)
        return false;
    const auto classId =
        FUID::fromString(std::string_view(reinterpret_cast<const char*>(header + 8), 32));
    if (!classId)
        return false;
    const int64 listOffset = readLE(header + kListOffsetPosition, 8);
    // The list's 8-byte head must fit as well: in a stream of 100 bytes the list can start at 92
    // at the latest.
    if (listOffset < kHeaderSize || listOffset > streamSize - 8)
        return false;

    unsigned char listHead[8];
    if (!StreamIO::seekTo(*stream_, listOffset) || !StreamIO::readExact(*stream_, listHead, 8) ||
        std::memcmp(listHead, kListId, 4) != 0)
        return false;
    const int64 count = readLE(listHead + 4, 4);
    // Dividing the space left avoids an overflowing product and bounds the loop below. With 200
    // bytes and the list at 100, 92 remain after the head, enough for 4 entries.
    if (count < 0 || count > (streamSize - listOffset - 8) / kListEntrySize)
        return false;

    // Collected locally, so a bad entry halfway through leaves entries_ empty.
    std::vector<ChunkEntry> entries;
    for (int64 i = 0; i < count; ++i) {
        unsigned char raw[kListEntrySize];
        if (!StreamIO::readExact(*stream_, raw, kListEntrySize))
            return false;
        ChunkEntry e{};
        std::memcpy(e.id, raw, 4);
        e.offset = readLE(raw + 4, 8);
        e.size = readLE(raw + 12, 8);
        // The offset is checked first, so the subtraction cannot go negative; adding offset and
        // size instead could overflow.
        if (e.offset < kHeaderSize || e.offset > streamSize || e.size < 0 ||
            e.size > streamSize - e.offset)
            return false;
        entries.push_back(e);
    }
    entries_ = std::move(entries);
    classId_ = *classId;
    return true;
}

// The pointer leads into entries_ and holds only until the entries change.
const PresetFile::ChunkEntry* PresetFile::getChunk(Chunk chunk) const {
    const std::string_view id = chunkId(chunk);
    for (const ChunkEntry& e : entries_)
        if (std::memcmp(e.id, id.data(), 4) == 0)
            return &e;
    return nullptr;
}

bool PresetFile::readChunkData(Chunk chunk, std::vector<unsigned char>& data,
                               int64 maxBytes) const {
    const ChunkEntry* e = getChunk(chunk);
    // Checked before the buffer is allocated, since the size comes from the file; the int32 limit
    // is for the cast in the read below.
    if (!e || e->size > maxBytes || e->size > std::numeric_limits<int32>::max())
        return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(e->size));
    if (!StreamIO::seekTo(*stream_, e->offset) ||
        !StreamIO::readExact(*stream_, bytes.data(), static_cast<int32>(e->size)))
        return false;
    // Replaced only after a full read, so data is unchanged on failure.
    data = std::move(bytes);
    return true;
}

IPtr<IBStream> PresetFile::chunkStream(Chunk chunk) const {
    const ChunkEntry* e = getChunk(chunk);
    if (!e)
        return {};
    // The window shares this stream's position with other readers, which works because ChunkStream
    // seeks before each read.
    return IPtr<IBStream>::adopt(new ChunkStream(stream_, e->offset, e->size));
}

bool PresetFile::restoreComponentState(IComponent* component) const {
    auto state = chunkStream(Chunk::ComponentState);
    return component && state && component->setState(state.get()) == kResultOk;
}

bool PresetFile::restoreControllerState(IEditController* controller) const {
    if (!controller)
        return false;
    bool called = false;
    bool ok = true;
    if (auto state = chunkStream(Chunk::ComponentState)) {
        called = true;
        // The call stands before "&& ok", so an earlier failure would not skip it; the
        // controller's own state below is tried even when this one fails.
        ok = controller->setComponentState(state.get()) == kResultOk && ok;
    }
    if (auto state = chunkStream(Chunk::ControllerState)) {
        called = true;
        ok = controller->setState(state.get()) == kResultOk && ok;
    }
    return called && ok;
}

bool PresetFile::savePreset(IBStream* stream, const FUID& classId, IComponent* component,
                            IEditController* controller, const char* xml, int32 xmlSize) {
    PresetFile file(stream);
    if (!file.writeHeader(classId))
        return false;
    // The answers are ignored because an object without a state is no error. A stream failure is
    // not lost: it sets failed_, and writeChunkList then answers false.
    file.storeComponentState(component);
    file.storeControllerState(controller);
    if (xml && !file.writeMetaInfo(xml, xmlSize))
        return false;
    return file.writeChunkList();
}

bool PresetFile::loadPreset(IBStream* stream, const FUID& classId, IComponent* component,
                            IEditController* controller) {
    PresetFile file(stream);
    // Compared before either object is touched, so a preset of another class changes nothing.
    if (!file.readChunkList() || !(file.getClassID() == classId))
        return false;
    bool ok = true;
    // A missing chunk is not a failure here, though restoreComponentState alone would answer false
    // for it.
    if (component && file.getChunk(Chunk::ComponentState))
        ok = file.restoreComponentState(component) && ok;
    // Either chunk is enough, since the controller also takes the component's state.
    if (controller &&
        (file.getChunk(Chunk::ComponentState) || file.getChunk(Chunk::ControllerState)))
        ok = file.restoreControllerState(controller) && ok;
    return ok;
}

} // namespace Steinberg::Vst
