/*
 * Presents a Qt device as a COM stream. Construction makes a QDataStream with no device,
 * setIODevice attaches one, and until then reading, writing, seeking and copying fail. The
 * position is the device's own, so all these calls move or use the same one. Only raw bytes pass
 * through the QDataStream, so its version and byte order have no effect here.
 */
#include "genericeditor/persist/ClientIStream.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <vector>

ClientIStream::ClientIStream(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory)
    : HostComponent(outer, factoryId, registerWithFactory) {
    Init_ClientIStream();
}

ClientIStream::~ClientIStream() {
    Destroy_ClientIStream();
}

HRESULT ClientIStream::Init_ClientIStream() {
    dataStream = new QDataStream;
    return S_OK;
}

void ClientIStream::Destroy_ClientIStream() {
    delete dataStream;
    dataStream = nullptr;
}

void ClientIStream::setIODevice(QIODevice& device) {
    if (dataStream)
        dataStream->setDevice(&device);
}

QIODevice* ClientIStream::device() const {
    return dataStream ? dataStream->device() : nullptr;
}

// S_OK does not promise a full read: with 10 bytes left and a size of 16 the answer is S_OK and
// read is 10. A caller has to compare the count.
HRESULT ClientIStream::Read(void* buffer, unsigned size, unsigned* read) {
    if (!device())
        return E_FAIL;
    const int got = dataStream->readRawData(static_cast<char*>(buffer), static_cast<int>(size));
    if (read)
        *read = got > 0 ? static_cast<unsigned>(got) : 0;
    return S_OK;
}

HRESULT ClientIStream::Write(const void* buffer, unsigned size, unsigned* written) {
    if (!device())
        return E_FAIL;
    const int put =
        dataStream->writeRawData(static_cast<const char*>(buffer), static_cast<int>(size));
    if (written)
        *written = put > 0 ? static_cast<unsigned>(put) : 0;
    return S_OK;
}

HRESULT ClientIStream::Seek(LARGE_INTEGER move, unsigned origin, ULARGE_INTEGER* newPosition) {
    QIODevice* io = device();
    if (!io)
        return E_FAIL;
    qint64 target = 0;
    // Origin 0 counts from the start, 1 from the current position and 2 from the end: on a
    // 100-byte device a move of -4 with origin 2 gives 96.
    switch (origin) {
    case 0:
        target = move;
        break;
    case 1:
        target = io->pos() + move;
        break;
    case 2:
        target = io->size() + move;
        break;
    default:
        return E_FAIL;
    }
    // A negative target is refused before it reaches the device. The position is reported after a
    // failed move too, and then tells where the device stands.
    const bool moved = target >= 0 && io->seek(target);
    if (newPosition)
        *newPosition = static_cast<ULARGE_INTEGER>(io->pos());
    return moved ? S_OK : E_FAIL;
}

HRESULT ClientIStream::CopyTo(IStream* destination, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                              ULARGE_INTEGER* written) {
    if (!destination)
        return STG_E_INVALIDPOINTER;
    if (!device())
        return E_FAIL;
    if (read)
        *read = 0;
    if (written)
        *written = 0;
    if (size == 0)
        return S_OK;
    std::vector<char> chunk(kCopyChunk);
    ULARGE_INTEGER copied = 0;
    while (copied < size) {
        const auto wanted =
            static_cast<unsigned>(std::min<ULARGE_INTEGER>(kCopyChunk, size - copied));
        unsigned got = 0;
        Read(chunk.data(), wanted, &got);
        unsigned put = 0;
        const HRESULT wrote = destination->Write(chunk.data(), got, &put);
        copied += got;
        if (read)
            *read += got;
        if (written)
            *written += put;
        // A short read counts as the end of the data. Asked for 100000 bytes with 70000 left, the
        // loop copies 65536, then gets 4464 of the 34464 wanted and stops with S_OK; only the
        // counts show the difference.
        if (wrote != S_OK || got < wanted)
            break;
    }
    return S_OK;
}
