/*
 * Writes and reads presets that carry a complete voice for a user bank. The controller chunk holds
 * four 32-bit numbers, the last being the data size, followed by that many bytes, so 100 bytes of
 * voice data make a chunk of 116. Saving stops at the first step that fails; loading checks the
 * numbers before it allocates memory and hands out nothing until the data has arrived whole.
 */
#include "vst/plugin/presets/VstJ5vUserBank.h"

#include "console/types/VoiceBank.h"
#include "platform/vst3/base/StreamIO.h"
#include "vst/plugin/presets/PresetMarker.h"

namespace Steinberg::Vst {

bool VstJ5vUserBank::isUserBank(int32 bank) {
    return bank == VoiceBank::kUS1 || bank == VoiceBank::kUS2 || bank == VoiceBank::kUS3 ||
           bank == VoiceBank::kUD;
}

VstJ5vUserBank::VstJ5vUserBank(IBStream* stream) : PresetFile(stream), stream_(stream) {}

bool VstJ5vUserBank::storeComponentUserBankData() {
    return beginChunk(Chunk::ComponentState) && endChunk();
}

bool VstJ5vUserBank::storeEditControllerUserBankData(int32 bank, int32 index, int32 size,
                                                     const char* data) {
    // Tested before the chunk is begun, but the header and the empty component chunk are already
    // in the stream by then.
    if (size < 1 || size > kMaxVoiceData || !data)
        return false;
    return beginChunk(Chunk::ControllerState) &&
           StreamIO::writeInt32(*stream_, PresetMarker::kUserBank) &&
           StreamIO::writeInt32(*stream_, bank) && StreamIO::writeInt32(*stream_, index) &&
           StreamIO::writeInt32(*stream_, size) && StreamIO::writeAll(*stream_, data, size) &&
           endChunk();
}

bool VstJ5vUserBank::saveUserBank(const FUID& classId, int32 bank, int32 index, int32 size,
                                  const char* data, const char* xml, int32 xmlSize) {
    if (!writeHeader(classId) || !storeComponentUserBankData() ||
        !storeEditControllerUserBankData(bank, index, size, data))
        return false;
    if (xml && !writeMetaInfo(xml, xmlSize))
        return false;
    return writeChunkList();
}

bool VstJ5vUserBank::loadUserBank(int32& bank, int32& index, int32& size, std::vector<char>& data) {
    // Reset first and assigned only at the very end, so each early return leaves the outputs in
    // this state.
    bank = index = -1;
    size = 0;
    data.clear();
    if (!stream_ || StreamIO::readInt32(*stream_) != PresetMarker::kUserBank)
        return false;
    const auto readBank = StreamIO::readInt32(*stream_);
    const auto readIndex = readBank ? StreamIO::readInt32(*stream_) : std::nullopt;
    // Each read depends on the one before, so a size that is present means bank and index are too,
    // and the test below may dereference all three.
    const auto readSize = readIndex ? StreamIO::readInt32(*stream_) : std::nullopt;
    if (!readSize || !isUserBank(*readBank) || *readIndex < 0 || *readIndex > kLastIndex ||
        *readSize < 1 || *readSize > kMaxVoiceData)
        return false;
    // A stream that can tell its size must still hold the data; one that cannot is read only
    // as far as its bytes go, so the cap above bounds what is allocated.
    const auto here = StreamIO::tell(*stream_);
    const auto total = StreamIO::size(*stream_);
    // With 116 bytes in total and the position at 16, a size of 100 still fits and 101 is refused.
    if (here && total && *readSize > *total - *here)
        return false;
    // Read into a local buffer, so a read that breaks off halfway never shows in the caller's
    // data.
    std::vector<char> bytes(static_cast<std::size_t>(*readSize));
    if (!StreamIO::readExact(*stream_, bytes.data(), *readSize))
        return false;
    bank = *readBank;
    index = *readIndex;
    size = *readSize;
    data = std::move(bytes);
    return true;
}

bool VstJ5vUserBank::isJ5vUserBank(IBStream* stream) {
    return PresetMarker::peek(stream) == PresetMarker::kUserBank;
}

} // namespace Steinberg::Vst
