// Any bytes, cut into reads by the input itself, through the transport's framing. The first byte
// chooses whether stray bytes are dropped; then each read is a length byte and that many bytes.
// Every system-exclusive message handed on must end with its only F7, hold no real-time byte and
// no F0 but its first, and stay within the size limit; every channel message an observer gets must
// be whole, with the length its status byte gives, and lie inside the read.
#include "transport/LinuxMIDI.h"
#include "transport/MIDIStreamAssembler.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

class CheckingObserver : public TMIDIReaderRefConInterface {
public:
    explicit CheckingObserver(const TMIDITransport& transport) : m_transport(transport) {}
    int read(int length, const void* bytes, bool third, bool fourth) override {
        const auto* b = static_cast<const unsigned char*>(bytes);
        check(third && fourth && length > 0);
        check(length == m_transport.midi_msg_length(b[0]));
        return 0;
    }

private:
    const TMIDITransport& m_transport;
};

// Without dropping stray bytes, data that arrives while nothing is pending starts a message of
// its own, so only then must a message begin with F0.
void checkMessage(const QByteArray& message, bool dropStray) {
    const auto* b = reinterpret_cast<const unsigned char*>(message.constData());
    const qsizetype size = message.size();
    check(size >= 1 && size <= TMIDIStreamAssembler::kLargestMessage);
    check(b[size - 1] == 0xF7);
    check(!dropStray || (size >= 2 && b[0] == 0xF0));
    for (qsizetype i = 1; i + 1 < size; ++i)
        check(b[i] != 0xF0 && b[i] != 0xF7 && b[i] < 0xF8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool dropStray = data[0] & 1;
    TMIDIMessagePool pool;
    TMIDIStreamAssembler assembler(pool);
    // The transport without a delivery thread: its channel path, and its discarding of messages
    // no thread takes.
    auto* transport = new TLinuxMIDI(nullptr, nullptr);
    CheckingObserver observer(*transport);
    transport->registerMIDIobserver(&observer);
    for (std::size_t at = 1; at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        const auto* read = data + at + 1;
        const int channelStart =
            assembler.assemble(read, static_cast<int>(length), dropStray, [&](QByteArray* message) {
                checkMessage(*message, dropStray);
                pool.give(message);
                return true;
            });
        check(channelStart >= 0 && channelStart <= static_cast<int>(length));
        check(channelStart == static_cast<int>(length) ||
              TMIDIBytes::isChannelStatus(read[channelStart]));
        transport->read(static_cast<int>(length), read, dropStray, false);
        at += 1 + length;
    }
    transport->Release();
    return 0;
}
