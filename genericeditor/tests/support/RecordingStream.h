/*
 * Lets a test drive code that works on a COM stream, then check the bytes it left and the sizes it
 * asked for. Read and Write log each size before passing the call to the base class, which works
 * on the in-memory buffer. Reading back what was just written needs a rewind first.
 */
#pragma once

#include "genericeditor/persist/ClientIStream.h"
#include "genericeditor/tests/support/HostFixture.h"

#include <QBuffer>

#include <vector>

namespace host_test {

// A stream over its own buffer that records the sizes asked of Read and handed to Write, and
// can refuse to seek, as a pipe would.
class RecordingStream : public ClientIStream {
public:
    explicit RecordingStream(const QByteArray& contents = {}, bool seekable = true)
        : ClientIStream(nullptr, kUnknownGuid, false), canSeek(seekable) {
        // QBuffer ignores setData while it is open, so the contents go in first.
        buffer.setData(contents);
        buffer.open(QIODevice::ReadWrite);
        setIODevice(buffer);
    }
    HRESULT Read(void* into, unsigned size, unsigned* read) override {
        reads.push_back(size);
        return ClientIStream::Read(into, size, read);
    }
    HRESULT Write(const void* from, unsigned size, unsigned* written) override {
        writes.push_back(size);
        // The refused call is already in writes: with a limit of 2, the third Write is recorded
        // and fails. Zero refuses the first, a negative limit none.
        if (refuseWritesAfter >= 0 && static_cast<int>(writes.size()) > refuseWritesAfter)
            return E_FAIL;
        return ClientIStream::Write(from, size, written);
    }
    HRESULT Seek(LARGE_INTEGER move, unsigned origin, ULARGE_INTEGER* position) override {
        return canSeek ? ClientIStream::Seek(move, origin, position) : E_NOTIMPL;
    }
    QByteArray contents() const { return buffer.data(); }
    void rewind() { buffer.seek(0); }
    int references() const { return referenceCount(); }

    QBuffer buffer;
    bool canSeek;
    int refuseWritesAfter = -1;
    std::vector<unsigned> reads;
    std::vector<unsigned> writes;

protected:
    ~RecordingStream() override = default;
};

} // namespace host_test
