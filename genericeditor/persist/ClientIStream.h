#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "platform/com/IStream.h"

class QDataStream;
class QIODevice;

// A COM-style stream over a Qt device, with which a host hands a file or a buffer to the
// editor's persistence. The caller owns and opens the device.
class ClientIStream : public HostComponent<ClientIStream, IStream> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IStream;
    // Chunk size of CopyTo.
    static constexpr unsigned kCopyChunk = 0x10000;

    ClientIStream(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory);

    HRESULT Init_ClientIStream();
    void Destroy_ClientIStream();
    void setIODevice(QIODevice& device);

    HRESULT Read(void* buffer, unsigned size, unsigned* read) override;
    HRESULT Write(const void* buffer, unsigned size, unsigned* written) override;
    HRESULT Seek(LARGE_INTEGER move, unsigned origin, ULARGE_INTEGER* newPosition) override;
    HRESULT SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream* destination, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                   ULARGE_INTEGER* written) override;
    HRESULT Commit(unsigned) override { return E_NOTIMPL; }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, unsigned) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, unsigned) override { return E_NOTIMPL; }
    HRESULT Stat(tagSTATSTG*, unsigned) override { return E_NOTIMPL; }
    HRESULT Clone(IStream**) override { return E_NOTIMPL; }

protected:
    ~ClientIStream() override;

private:
    QIODevice* device() const;

    QDataStream* dataStream = nullptr;
};
