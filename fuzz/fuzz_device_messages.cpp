// Received bytes through the console's tests of the instrument's messages, cut into messages by
// the input itself (a length byte, then that many bytes, each copied to a buffer of exactly that
// size so that a read past its end shows). Every test must stay within the message and agree
// with the others; a bulk dump built from the bytes must carry their count and a right checksum.
#include "console/midi/CMidiReceiveData.h"
#include "console/midi/J5VEditorMidiMessages.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace J5VEditorMidi_vst_rack_qx;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void classify(const std::vector<unsigned char>& message) {
    const auto length = static_cast<int>(message.size());
    const unsigned char* bytes = message.data();
    const bool bulk = CBulkDump::isBulkDump(length, bytes);
    for (bool kind :
         {CBulkDump::isSystemBulkDump(length, bytes), CBulkDump::isFavoriteFlagDump(length, bytes),
          CBulkDump::isFooter(length, bytes), CBulkDump::isFileDump(length, bytes)})
        check(!kind || bulk);
    CBulkDump::testCheckSum(length, bytes);
    check(!CAcknowledge::isAcknowledge(length, bytes) || length == 5);

    const CParameterChange change;
    const CParameterRequest request;
    const CBulkDumpRequest bulkRequest;
    const CBulkDump dump;
    for (const MessageSuperClass* kind :
         std::initializer_list<const MessageSuperClass*>{&change, &request, &bulkRequest, &dump}) {
        const bool matches = kind->compareMessageKind(length, bytes);
        check(!matches || length >= kind->size());
        const Address address = kind->getAddress(length, bytes);
        check(length >= kind->addressPos() + 3 || address == Address{});
    }
    for (const Address& address : {kHeartBeatAdrs, kModeChangeAdrs, kPartVolumeAdrs})
        check(!CParameterChange::isAt(address, length, bytes) ||
              (length >= 9 && bytes[5] == address.high && bytes[6] == address.middle &&
               bytes[7] == address.low));

    if (length > 0) {
        const CMidiReceiveData record(bytes, length);
        check(record.length() == length);
        check(!record.thinOutOk() || (length >= 9 && bytes[5] == kPartVolumeAdrs.high &&
                                      bytes[6] < 16 && bytes[7] == kPartVolumeAdrs.low));
    }

    // The bytes as the data of a bulk dump.
    CBulkDump built;
    for (unsigned char b : message)
        built.insertData(static_cast<unsigned char>(b & 0x7F));
    check(built.getByteCount() == (length & 0x3FFF));
    check(CBulkDump::testCheckSum(built.size(), built.data()));
    check(CBulkDump::isBulkDump(built.size(), built.data()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t taken = length < size - at ? length : size - at;
        classify(std::vector<unsigned char>(data + at, data + at + taken));
        at += taken;
    }
    return 0;
}
