#pragma once

#include "platform/com/IUnknown.h"

#include <cstdint>

// Positions and sizes of COM streams.
using LARGE_INTEGER = std::int64_t;
using ULARGE_INTEGER = std::uint64_t;
struct tagSTATSTG;

// A COM-style stream reached by a host's persistence. Reads and writes answer S_OK with the
// number of bytes moved; the optional operations answer E_NOTIMPL where not supported.
class IStream : public IUnknown {
public:
    virtual HRESULT Read(void* buffer, unsigned size, unsigned* read) = 0;
    virtual HRESULT Write(const void* buffer, unsigned size, unsigned* written) = 0;
    // Origin 0 from the start, 1 from the current position, 2 from the end.
    virtual HRESULT Seek(LARGE_INTEGER move, unsigned origin, ULARGE_INTEGER* newPosition) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
    virtual HRESULT CopyTo(IStream* destination, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                           ULARGE_INTEGER* written) = 0;
    virtual HRESULT Commit(unsigned flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, unsigned type) = 0;
    virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER size, unsigned type) = 0;
    virtual HRESULT Stat(tagSTATSTG* statistics, unsigned flags) = 0;
    virtual HRESULT Clone(IStream** copy) = 0;

protected:
    ~IStream() = default;
};

// The state of an object kept in a host's stream.
class IPersistStream : public IUnknown {
public:
    virtual HRESULT GetClassID(struct Y_GUID* classId) = 0;
    // S_OK while there are changes to save.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
    virtual HRESULT GetSizeMax(ULARGE_INTEGER* size) = 0;

protected:
    ~IPersistStream() = default;
};

// A destination stream that is missing.
constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009u);
