#pragma once

#include "contsrv/content/ContSrvResult.h"
#include "contsrv/files/OpenMode.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ContSrv_vst_rack_qx {

class Data;

// A file of the process-wide in-memory file store. The store holds writable entries (their
// bytes owned by the store) and read-only entries (bytes that belong to whoever registered them,
// never copied); a name may have both, and lookups that consult both prefer the writable one.
// Names are compared byte by byte, with no normalisation. Nothing here touches the disk. The
// store has a lock of its own, taken by every operation of this class, so that the content
// server's request handling and its save/load thread may both use it: an operation is whole, a
// sequence of them is not (a file written in pieces may be seen half written).
//
// A File is created open or failed and never reopens; destroying it leaves its entry in the
// store. It finds its entry by name again whenever an entry of the store was removed or renamed
// since it last looked, so an entry removed or renamed behind its back makes the File fail with
// ContSrvResult_InvalidArgument rather than reach freed bytes. Only this class removes entries:
// callers walking the maps read them.
class File {
public:
    using Bytes = std::vector<unsigned char>;
    using FixedBytes = std::pair<const unsigned char*, std::uint64_t>;

    // Holds the store's lock while it lives. Callers that walk the maps themselves hold one
    // across the walk; the operations of this class may be called while it is held. It is never
    // held while waiting for anything else.
    class StoreLock {
    public:
        StoreLock();
        ~StoreLock();
        StoreLock(const StoreLock&) = delete;
        StoreLock& operator=(const StoreLock&) = delete;
    };

    // The writable and the read-only entries of the store, created on first use. Walk them
    // only while holding a StoreLock.
    static std::map<std::string, Bytes>& virtualFiles();
    static std::map<std::string, FixedBytes>& virtualFixedFiles();

    // Copies size bytes into a new writable entry; an existing writable entry is kept and the
    // bytes dropped. The name's read-only entry is removed in every case. Returns true.
    static bool setFile(char const* name, const void* data, std::uint64_t size);
    // Registers a read-only entry over the caller's bytes, which must stay valid until the entry
    // is removed; an existing read-only entry is kept. The name's writable entry is removed in
    // every case. Returns true.
    static bool setFixedFile(char const* name, const void* data, std::uint64_t size);
    // Removes the name from both maps. A name ending in '*' removes every entry that begins with
    // the text before it and tells whether there was any; an empty name returns false.
    static bool remove(char const* name);
    // Moves an entry to a new name inside its own map; false (nothing changed) when `to` exists
    // in either map or `from` in neither.
    static bool rename(char const* from, char const* to);
    static bool exists(char const* name);
    // Size of the writable entry, else of the read-only one; 0 when absent.
    static std::uint64_t filesize(char const* name);

    // Opens name in mode (the flag has no effect); see open.
    File(char const* name, unsigned int mode, bool flag = false);
    virtual ~File();

    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Read: the writable entry, else the read-only one; neither → not open, result
    // ContSrvResult_CannotOpen. ReadWrite: the writable entry, created empty when missing. Write:
    // the writable entry, created or emptied. Any other mode: not open (41).
    bool open(char const* name, unsigned int mode, bool flag = false);

    // Copies up to bytes from the position and advances; a short read sets the result to
    // `fallback` (35 for data, 42 for chunk identifiers). Not open: 61.
    // Returns the number of bytes copied.
    std::uint64_t fread(void* buffer, std::uint64_t bytes, _ContSrvResult fallback);
    // Writes bytes at the position (growing the entry with zeros as needed); 61 unless open on a
    // writable entry. Returns the number of bytes written.
    std::uint64_t fwrite(const void* buffer, std::uint64_t bytes);
    // Writes count values big-endian at the position; returns count (0 on failure, result
    // ContSrvResult_InvalidArgument).
    template <typename T>
    requires std::same_as<T, unsigned int>
    unsigned int fwrite(const T* values, unsigned int count);
    // Moves the position (whence 0 start, 1 position, 2 end) within 0 ... size; otherwise the
    // result is 35 and the position stays.
    bool fseek(std::int64_t offset, int whence);

    // Positions the file (unless offset 0 from the position) and cuts size bytes from it into a
    // new buffer of type T (constructed as T(open mode, size)). In write mode the buffer comes
    // back empty. Null, with the result set, when the file is not open (61), the position is
    // invalid (35) or fewer than size bytes remain (35) - a short file is detected before any
    // buffer is allocated. The caller owns the buffer.
    template <typename T> T* makeData(unsigned int size, std::int64_t offset, int whence);
    // Deletes a buffer; result ContSrvResult_Success, or ContSrvResult_InvalidArgument for a null
    // buffer.
    void releaseData(Data* data);

    // Stores the result for the current errno (default when unlisted) and clears errno. Meant for
    // a failed system call on a file of the caller's own; the store's own failures never consult
    // errno, since no system call stands behind them.
    void setErrorToResult(_ContSrvResult fallback);

    unsigned int getResult() const { return result; }
    void setResult(unsigned int value) { result = value; }
    const std::string& getName() const { return name; }
    unsigned int getOpenMode() const { return openMode; }
    bool isOpen() const { return opened; }
    bool isFixed() const { return fixed; }
    bool isEmptied() const { return emptied; }
    std::uint64_t getPosition() const { return position; }
    // The entry's current byte count (0 when not open).
    std::uint64_t getSize() const;

protected:
    // The open entry's bytes for reading; null (and size 0) when not open or gone. Both helpers
    // answer into the store: call them, and use what they give, while holding a StoreLock.
    const unsigned char* entryBytes(std::uint64_t& size) const;
    // The open writable entry; null when not open, read-only or gone.
    Bytes* writableEntry();
    void setPosition(std::uint64_t value) { position = value; }

private:
    // Whether the open entry is (still) in its map; its place is then in writableAt or fixedAt.
    // Called while holding a StoreLock.
    bool findEntry() const;
    // A failure of the store itself: the result is `code`, whatever errno an earlier call left,
    // and errno is cleared as after every failure of this class.
    void fail(_ContSrvResult code);
    // Reads `size` bytes at the position into `out` and advances, or sets 35 and reads nothing.
    bool readExactly(unsigned char* out, unsigned int size);

    std::string name;
    unsigned int openMode;
    bool opened = false;
    std::uint64_t position = 0;
    bool fixed = false;
    bool emptied = false;
    unsigned int result = ContSrvResult_Success;
    // The entry the last lookup found, valid while the store's count of departed entries is
    // still foundAt (0: none found). A reader of a content table asks for its entry a few times
    // for every record, and a name lookup compares long paths.
    mutable std::map<std::string, Bytes>::iterator writableAt;
    mutable std::map<std::string, FixedBytes>::iterator fixedAt;
    mutable std::uint64_t foundAt = 0;
};

template <typename T>
requires std::same_as<T, unsigned int>
unsigned int File::fwrite(const T* values, unsigned int count) {
    StoreLock hold;
    Bytes* entry = writableEntry();
    if (entry == nullptr || (values == nullptr && count > 0)) {
        result = ContSrvResult_InvalidArgument;
        return 0;
    }
    result = ContSrvResult_Success;
    const std::uint64_t end = position + std::uint64_t{4} * count;
    if (entry->size() < end) {
        entry->resize(end, 0);
    }
    for (unsigned int i = 0; i < count; ++i) {
        unsigned char* p = entry->data() + position;
        p[0] = static_cast<unsigned char>(values[i] >> 24);
        p[1] = static_cast<unsigned char>(values[i] >> 16);
        p[2] = static_cast<unsigned char>(values[i] >> 8);
        p[3] = static_cast<unsigned char>(values[i]);
        position += 4;
    }
    return count;
}

template <typename T> T* File::makeData(unsigned int size, std::int64_t offset, int whence) {
    StoreLock hold;
    if (!(offset == 0 && whence == 1)) {
        if (!opened) {
            result = ContSrvResult_InvalidArgument;
            return nullptr;
        }
        if (!fseek(offset, whence)) {
            return nullptr;
        }
    }
    // The 28 header bytes must fit beside the payload in a buffer's 32-bit offsets.
    if (size > 0xFFFFFFFFu - 28) {
        fail(ContSrvResult_BadFormat);
        return nullptr;
    }
    if (openMode == OpenMode_Write) {
        return new T(openMode, size);
    }
    std::uint64_t entrySize = 0;
    if (!opened || entryBytes(entrySize) == nullptr) {
        result = ContSrvResult_InvalidArgument;
        return nullptr;
    }
    T* data = nullptr;
    if (entrySize >= position && size <= entrySize - position) {
        data = new T(openMode, size);
    }
    if (data == nullptr || !readExactly(data->getPayload(), size)) {
        fail(ContSrvResult_BadFormat);
        delete data;
        return nullptr;
    }
    return data;
}

} // namespace ContSrv_vst_rack_qx
