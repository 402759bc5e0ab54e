// A host hands back whatever it stored as the editor's state, or something else. Any bytes go
// through the persistence stream's Load into an editor host with a device memory API. A length
// the bytes cannot hold, or one above the largest block, must be refused without a change to
// the preferences; whatever is read, every preference left must be an integer or a string.
#include "genericeditor/persist/ClientIStream.h"
#include "genericeditor/tests/support/DeviceHost.h"

#include <QBuffer>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

host_test::DeviceHost* host = nullptr;

void releaseHost() {
    delete host;
}

// A preference the host has set before each input.
constexpr int kMarkerId = 14;
constexpr int kMarker = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (!host) {
        host = new host_test::DeviceHost;
        std::atexit(releaseHost);
    }
    if (size > 1 << 20)
        return 0;
    host->store()->setProperty(kMarkerId, kMarker);
    QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
    auto* stream = new ClientIStream(nullptr, none, false);
    stream->setIODevice(device);
    const HRESULT result = host->persistence()->Load(stream);
    stream->Release();
    // The plug-in side records the audio ports every load connects; the next input starts
    // without them (a record kept growing would also make every input end with more memory
    // taken than freed, and libFuzzer's leak check then scans the whole heap each time).
    host->plugInSide.connectedOutputs.clear();

    const bool lengthRefused = size < 4 || qFromBigEndian<std::uint32_t>(bytes) > size - 4 ||
                               qFromBigEndian<std::uint32_t>(bytes) > 0x1000000u;
    if (lengthRefused &&
        (result != E_FAIL || host->store()->getProperty(kMarkerId) != QVariant(kMarker)))
        std::abort();
    for (int id = 0; id < 600; ++id) {
        QVariant value;
        if (host->store()->propertyValueAvailable(id, &value) && value.typeId() != QMetaType::Int &&
            value.typeId() != QMetaType::QString)
            std::abort();
    }
    return 0;
}
