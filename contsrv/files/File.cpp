/*
 * Keeps named files in memory, in two maps behind one mutex: writable entries own their bytes,
 * fixed entries hold only an address and a size. Opening settles which map a File works on; reads,
 * writes and seeks then take the lock, find the entry through findEntry and work at the File's own
 * position. The found place is cached and checked against the departures counter, so code that
 * takes an entry out of a map must raise that counter under the same lock.
 */
#include "contsrv/files/File.h"

#include "contsrv/files/Data.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace ContSrv_vst_rack_qx {

namespace {
// An empty entry may have no bytes at all; it is still an open file.
const unsigned char noBytes = 0;

// The mutex is recursive because rename calls exists while it already holds the lock; a plain
// mutex would deadlock there.
std::recursive_mutex& storeMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// How many times an entry left its map (removed, or moved to another name), under the store's
// lock. A File keeps the entry it found until this changes: entries that stay in their map keep
// their place whatever is added beside them.
std::uint64_t departures = 1;

void entriesDeparted(bool departed = true) {
    if (departed) {
        ++departures;
    }
}
} // namespace

// The lock must be held for as long as a pointer from entryBytes or writableEntry is in use, since
// neither of them locks and another thread could remove or resize the entry.
File::StoreLock::StoreLock() {
    storeMutex().lock();
}

File::StoreLock::~StoreLock() {
    storeMutex().unlock();
}

std::map<std::string, File::Bytes>& File::virtualFiles() {
    static std::map<std::string, Bytes> files;
    return files;
}

std::map<std::string, File::FixedBytes>& File::virtualFixedFiles() {
    static std::map<std::string, FixedBytes> files;
    return files;
}

bool File::setFile(char const* name, const void* data, std::uint64_t size) {
    StoreLock hold;
    if (name == nullptr) {
        return false;
    }
    // A File still open on the dropped fixed entry finds nothing afterwards, as it searches only
    // the map it was opened on.
    entriesDeparted(virtualFixedFiles().erase(name) != 0);
    auto& files = virtualFiles();
    // The data only seeds a name that has no writable entry yet; bytes already stored under it are
    // kept, and the call still returns true.
    if (files.find(name) == files.end()) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        files.emplace(name, bytes != nullptr ? Bytes(bytes, bytes + size) : Bytes());
    }
    return true;
}

// The bytes are not copied, so the caller must keep them alive and in place while the entry
// exists. A fixed entry already present under the name stays as it is, because emplace does not
// replace.
bool File::setFixedFile(char const* name, const void* data, std::uint64_t size) {
    StoreLock hold;
    if (name == nullptr) {
        return false;
    }
    entriesDeparted(virtualFiles().erase(name) != 0);
    const auto* bytes = static_cast<const unsigned char*>(data);
    virtualFixedFiles().emplace(name, FixedBytes(bytes, bytes != nullptr ? size : 0));
    return true;
}

namespace {
template <typename Map> bool removePrefix(Map& map, const std::string& prefix) {
    bool removed = false;
    // The map is sorted, so names sharing a prefix lie side by side from lower_bound on, and the
    // first mismatch ends the run. An empty prefix matches every name.
    for (auto it = map.lower_bound(prefix);
         it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
        it = map.erase(it);
        removed = true;
    }
    return removed;
}
} // namespace

bool File::remove(char const* name) {
    StoreLock hold;
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    const std::string text(name);
    if (text.back() == '*') {
        const std::string prefix = text.substr(0, text.size() - 1);
        // Two separate statements make sure both maps are swept; inside one || expression the
        // second call would be skipped once the first had removed something.
        const bool writable = removePrefix(virtualFiles(), prefix);
        const bool fixedOnes = removePrefix(virtualFixedFiles(), prefix);
        entriesDeparted(writable || fixedOnes);
        return writable || fixedOnes;
    }
    const bool writable = virtualFiles().erase(text) != 0;
    const bool fixedOne = virtualFixedFiles().erase(text) != 0;
    entriesDeparted(writable || fixedOne);
    // A plain name succeeds even if no entry had it, whereas a pattern tells whether it removed
    // anything.
    return true;
}

bool File::rename(char const* from, char const* to) {
    StoreLock hold;
    if (from == nullptr || to == nullptr || exists(to)) {
        return false;
    }
    auto& files = virtualFiles();
    // Extracting the node lets the key change without copying the bytes. The insert cannot meet a
    // duplicate, since exists(to) was checked under this same lock.
    if (auto node = files.extract(from)) {
        // Without this a File that cached the entry would go on using it under its new name; now
        // it searches for the old name again.
        entriesDeparted();
        node.key() = to;
        files.insert(std::move(node));
        return true;
    }
    auto& fixedFiles = virtualFixedFiles();
    if (auto node = fixedFiles.extract(from)) {
        entriesDeparted();
        node.key() = to;
        fixedFiles.insert(std::move(node));
        return true;
    }
    return false;
}

bool File::exists(char const* name) {
    StoreLock hold;
    return name != nullptr &&
           (virtualFiles().count(name) != 0 || virtualFixedFiles().count(name) != 0);
}

std::uint64_t File::filesize(char const* name) {
    StoreLock hold;
    if (name == nullptr) {
        return 0;
    }
    // Writable entries are looked up first, the same precedence that open gives them for reading.
    if (auto it = virtualFiles().find(name); it != virtualFiles().end()) {
        return it->second.size();
    }
    if (auto it = virtualFixedFiles().find(name); it != virtualFixedFiles().end()) {
        return it->second.second;
    }
    return 0;
}

File::File(char const* fileName, unsigned int mode, bool flag)
    : name(fileName != nullptr ? fileName : ""), openMode(mode) {
    open(fileName, mode, flag);
}

File::~File() = default;

bool File::open(char const* fileName, unsigned int mode, bool /*flag*/) {
    StoreLock hold;
    if (fileName == nullptr) {
        fail(ContSrvResult_CannotOpen);
        return false;
    }
    name = fileName;
    openMode = mode;
    // departures starts at 1 and only rises, so 0 never matches it and the next findEntry has to
    // search.
    foundAt = 0;
    auto& files = virtualFiles();
    switch (mode) {
    case OpenMode_Read:
        if (files.count(name) != 0) {
            fixed = false;
        } else if (virtualFixedFiles().count(name) != 0) {
            fixed = true;
        } else {
            fail(ContSrvResult_CannotOpen);
            return false;
        }
        break;
    // An existing entry keeps its bytes here; emptied becomes true only if this opening created
    // the entry.
    case OpenMode_ReadWrite:
        // A read-only entry of the same name is hidden by the new writable one.
        emptied = files.try_emplace(name).second;
        fixed = false;
        break;
    case OpenMode_Write:
        // Clearing leaves the entry in its map, so no departure is counted: other Files open on it
        // keep their place and simply find it empty.
        files[name].clear();
        emptied = true;
        fixed = false;
        break;
    default:
        fail(ContSrvResult_CannotOpen);
        return false;
    }
    opened = true;
    position = 0;
    result = ContSrvResult_Success;
    return true;
}

bool File::findEntry() const {
    if (!opened) {
        return false;
    }
    if (foundAt == departures) {
        return true;
    }
    foundAt = 0;
    if (fixed) {
        fixedAt = virtualFixedFiles().find(name);
        if (fixedAt == virtualFixedFiles().end()) {
            return false;
        }
    } else {
        writableAt = virtualFiles().find(name);
        if (writableAt == virtualFiles().end()) {
            return false;
        }
    }
    // Only a successful search is remembered. A File whose entry has gone searches on each call
    // and works again once its name is back in the same map.
    foundAt = departures;
    return true;
}

// Null means that there is no entry; an entry without bytes gives the address of noBytes instead,
// so callers can tell the two apart.
const unsigned char* File::entryBytes(std::uint64_t& size) const {
    size = 0;
    if (!findEntry()) {
        return nullptr;
    }
    if (fixed) {
        size = fixedAt->second.second;
        return fixedAt->second.first != nullptr ? fixedAt->second.first : &noBytes;
    }
    size = writableAt->second.size();
    return writableAt->second.data() != nullptr ? writableAt->second.data() : &noBytes;
}

File::Bytes* File::writableEntry() {
    if (fixed || !findEntry()) {
        return nullptr;
    }
    return &writableAt->second;
}

std::uint64_t File::getSize() const {
    StoreLock hold;
    std::uint64_t size = 0;
    entryBytes(size);
    return size;
}

// A short read still delivers what is there: with size 10 and position 8, asking for 4 bytes
// copies 2, moves the position to 10, returns 2 and sets the fallback code.
std::uint64_t File::fread(void* buffer, std::uint64_t bytes, _ContSrvResult fallback) {
    StoreLock hold;
    std::uint64_t size = 0;
    const unsigned char* entry = entryBytes(size);
    if (entry == nullptr) {
        result = ContSrvResult_InvalidArgument;
        return 0;
    }
    result = ContSrvResult_Success;
    // Another File may have shortened the entry, leaving position past its end; the test keeps the
    // unsigned subtraction from wrapping.
    const std::uint64_t available = size > position ? size - position : 0;
    const std::uint64_t n = bytes < available ? bytes : available;
    if (n > 0) {
        std::memcpy(buffer, entry + position, n);
        position += n;
    }
    if (n < bytes) {
        fail(fallback);
    }
    return n;
}

std::uint64_t File::fwrite(const void* buffer, std::uint64_t bytes) {
    StoreLock hold;
    Bytes* entry = writableEntry();
    if (entry == nullptr || (buffer == nullptr && bytes > 0)) {
        result = ContSrvResult_InvalidArgument;
        return 0;
    }
    result = ContSrvResult_Success;
    if (bytes == 0) {
        return 0;
    }
    // Bytes past the entry's end are appended, not zero-filled first and then overwritten.
    const auto* in = static_cast<const unsigned char*>(buffer);
    // If the entry has been shortened behind this File's back, the gap up to position is filled
    // with zeros, which also keeps the subtraction below from wrapping.
    if (position > entry->size()) {
        entry->resize(position, 0);
    }
    // With size 10 and position 8, writing 5 bytes overwrites 2 and appends 3, so size and
    // position both end at 13.
    const std::uint64_t overwritten = std::min<std::uint64_t>(bytes, entry->size() - position);
    if (overwritten > 0) {
        std::memcpy(entry->data() + position, in, overwritten);
    }
    entry->insert(entry->end(), in + overwritten, in + bytes);
    position += bytes;
    return bytes;
}

// The target may be the end itself but not beyond it, and a refused seek leaves the position
// alone. With size 10 and whence 2, offset -4 leads to 6 and offset 1 fails.
bool File::fseek(std::int64_t offset, int whence) {
    StoreLock hold;
    std::uint64_t size = 0;
    if (entryBytes(size) == nullptr) {
        result = ContSrvResult_InvalidArgument;
        return false;
    }
    std::int64_t base = 0;
    switch (whence) {
    case 0:
        base = 0;
        break;
    case 1:
        base = static_cast<std::int64_t>(position);
        break;
    case 2:
        base = static_cast<std::int64_t>(size);
        break;
    default:
        fail(ContSrvResult_BadFormat);
        return false;
    }
    // Offsets come from file contents; the sum is checked before it is formed.
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0 ||
        static_cast<std::uint64_t>(base + offset) > size) {
        fail(ContSrvResult_BadFormat);
        return false;
    }
    position = static_cast<std::uint64_t>(base + offset);
    return true;
}

// Drops the buffer without storing anything in the entry, unlike DataFile::closeData.
void File::releaseData(Data* data) {
    if (data == nullptr) {
        result = ContSrvResult_InvalidArgument;
        return;
    }
    delete data;
    result = ContSrvResult_Success;
}

// Meant for a failed system call, so it has to run before another call can change errno.
void File::setErrorToResult(_ContSrvResult fallback) {
    result = resultFromErrno(fallback);
}

void File::fail(_ContSrvResult code) {
    // No system call failed: whatever errno holds belongs to an unrelated earlier call.
    result = code;
    errno = 0;
}

bool File::readExactly(unsigned char* out, unsigned int size) {
    StoreLock hold;
    std::uint64_t entrySize = 0;
    const unsigned char* entry = entryBytes(entrySize);
    // Unlike fread this takes all or nothing: on a shortage neither out nor position changes.
    // Comparing with position first keeps the subtraction from wrapping.
    if (entry == nullptr || entrySize < position || entrySize - position < size) {
        result = ContSrvResult_BadFormat;
        return false;
    }
    if (size > 0) {
        std::memcpy(out, entry + position, size);
        position += size;
    }
    result = ContSrvResult_Success;
    return true;
}

} // namespace ContSrv_vst_rack_qx
