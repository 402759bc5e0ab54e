// A host hands back whatever it stored as the plug-in's state, or something else: the audio
// component's record (version, length, the editor's block) with the editor's state block
// inside it. The record is read as the component reads it; a length the stream cannot hold, or
// one above 16 MiB, must be refused before anything is allocated. Whatever the record lets
// through goes through the persistence stream's Load into an editor host with a device memory
// API. A block length the bytes cannot hold, or one above the largest block, must be refused
// without a change to the preferences; whatever is read, every preference left must be a
// value of a kind the editor stores as a preference, by the target's own list of them.
#include "fuzz/SharedFuzzInstance.h"
#include "genericeditor/persist/ClientIStream.h"
#include "genericeditor/prefs/PreferenceMapStream.h"
#include "genericeditor/prefs/PrefsTables.h"
#include "genericeditor/tests/support/DeviceHost.h"
#include "platform/vst3/base/MemoryStream.h"
#include "vst/plugin/component/VstJ5vComponentState.h"

#include <QBuffer>
#include <QDataStream>
#include <QMetaType>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A preference the host has set before each input.
constexpr int kMarkerId = 14;
constexpr int kMarker = 2;

// The kinds of value the editor stores as preferences, listed here apart from the reader's own
// test of them, so that a kind the reader came to let through fails the check: switches,
// numbers (the asynchronous device's 64-bit id, its 32-bit port), texts.
constexpr int kStoredKinds[] = {QMetaType::Bool,     QMetaType::Int,       QMetaType::UInt,
                                QMetaType::LongLong, QMetaType::ULongLong, QMetaType::QString};

bool storedKind(int type) {
    return std::find(std::begin(kStoredKinds), std::end(kStoredKinds), type) !=
           std::end(kStoredKinds);
}

// And the reader keeps every kind of the list: a map with a value of each, on known ids, reads
// back whole.
bool everyStoredKindKept() {
    QMap<int, QVariant> written;
    int id = 0;
    for (const int kind : kStoredKinds) {
        while (!PrefsTables::isKnownId(++id)) {
        }
        written.insert(id, QVariant(QMetaType(kind)));
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        writePreferenceMap(out, written);
    }
    QDataStream in(bytes);
    QMap<int, QVariant> read;
    if (!readPreferenceMap(in, read) || read.keys() != written.keys())
        return false;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (read.value(it.key()).typeId() != it.value().typeId())
            return false;
    return true;
}

// What the record's header allows: version 0, a length above 0, within the cap and within the
// bytes after the header. Nothing else may reach the editor.
bool recordHolds(const std::uint8_t* bytes, std::size_t size, std::size_t loaded) {
    if (size < 8 || qFromLittleEndian<std::int32_t>(bytes) != 0)
        return false;
    const auto length = qFromLittleEndian<std::int32_t>(bytes + 4);
    return length > 0 && length <= VstJ5vComponentState::kMaxLength &&
           static_cast<std::size_t>(length) <= size - 8 &&
           static_cast<std::size_t>(length) == loaded;
}

// The editor host, made once the stored kinds are known to be kept.
struct KindsChecked {
    KindsChecked() {
        if (!everyStoredKindKept())
            std::abort();
    }
};
struct Host : KindsChecked, host_test::DeviceHost {};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<Host> host;
    if (size > 1 << 20)
        return 0;
    Steinberg::MemoryStream chunk(bytes, size);
    const auto record = VstJ5vComponentState::read(chunk);
    if (record.outcome != VstJ5vComponentState::Outcome::Loaded) {
        if (!record.data.empty())
            std::abort();
        return 0;
    }
    if (!recordHolds(bytes, size, record.data.size()))
        std::abort();

    const auto* block = reinterpret_cast<const std::uint8_t*>(record.data.data());
    const std::size_t blockSize = record.data.size();
    host->store()->setProperty(kMarkerId, kMarker);
    QByteArray data(record.data.data(), static_cast<qsizetype>(blockSize));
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

    const bool lengthRefused = blockSize < 4 ||
                               qFromBigEndian<std::uint32_t>(block) > blockSize - 4 ||
                               qFromBigEndian<std::uint32_t>(block) > 0x1000000u;
    if (lengthRefused &&
        (result != E_FAIL || host->store()->getProperty(kMarkerId) != QVariant(kMarker)))
        std::abort();
    for (int id = 0; id < 600; ++id) {
        QVariant value;
        if (host->store()->propertyValueAvailable(id, &value) && !storedKind(value.typeId()))
            std::abort();
    }
    return 0;
}
