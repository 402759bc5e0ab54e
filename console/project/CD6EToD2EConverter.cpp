#include "console/project/CD6EToD2EConverter.h"

#include <cstring>

namespace D6_TO_D2 {
// The rack editor's signature, with its terminating NUL.
const char SRC_HEADER[16] = "Z4182 VCE V1.00";
} // namespace D6_TO_D2

namespace {

// Source layout.
constexpr int kVoicesOffset = 8192;
constexpr int kDrumsOffset = 373760;
constexpr int kElementsOffset = 316;
constexpr int kElementSize = 159;
constexpr int kElements = 4;
constexpr int kCommonMarker = 52;
constexpr int kDrumCommonSize = 265;
constexpr int kDrumKeysOffset = 269;
constexpr int kKeySize = 50;
constexpr int kKeys = 73;

// Target layout.
constexpr int kNormalDataSize = 948;
constexpr int kDrumDataSize = 5065;
constexpr int kRecordSize = 32;
constexpr int kNormalEntries = 256;

struct ChunkPlace {
    char id[5];
    std::uint32_t offset;
};
// The directory of the target file, in file order.
constexpr ChunkPlace kChunkInformationData[] = {
    {"EROT", 512},   {"ENVC", 576},   {"EDVC", 8800},   {"EPVC", 9856},   {"EWFM", 16032},
    {"DROT", 16064}, {"DNVC", 31488}, {"DDVC", 285472}, {"DPVC", 448832}, {"DWFM", 522592}};
constexpr std::uint32_t kEnvc = 576, kEdvc = 8800, kEwfm = 16032, kDnvc = 31488, kDdvc = 285472;

void putBe32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = CD6EToD2EConverter::intToByte(value, 3 - i);
}

void putChunkHeader(unsigned char* at, const char* id, std::uint32_t size) {
    std::memcpy(at, id, 4);
    putBe32(at + 4, size);
    std::memset(at + 8, 0xFF, 24);
}

void putEntry(unsigned char* at, const char* name, std::uint32_t number, std::uint32_t size,
              int index) {
    std::memcpy(at, name, 10);
    putBe32(at + 16, number);
    putBe32(at + 20, size);
    putBe32(at + 24, static_cast<std::uint32_t>(kRecordSize * (index + 1)));
}

void putIndex(unsigned char* at, std::uint32_t itemOffset) {
    putBe32(at + 8, itemOffset);
    std::memset(at + 12, 0xFF, 20);
}

} // namespace

int CD6EToD2EConverter::GetBankSize(int index) {
    static constexpr int sizes[] = {128, 128, 128, 32, 64, 64};
    return index >= 0 && index < 6 ? sizes[index] : 0;
}

unsigned char CD6EToD2EConverter::intToByte(unsigned int value, int n) {
    return static_cast<unsigned char>(value >> (8 * n));
}

bool CD6EToD2EConverter::isSourceImage(const char* source, int length) {
    return source && length == kSourceSize &&
           std::memcmp(source, D6_TO_D2::SRC_HEADER, sizeof D6_TO_D2::SRC_HEADER) == 0;
}

bool CD6EToD2EConverter::DataConv(const char* source, int sourceLength, char* first,
                                  int firstLength, char* second) {
    if (!isSourceImage(source, sourceLength) || !first || !second || firstLength != kTargetSize)
        return false;
    ReadData(source, sourceLength);
    ConvData();
    WriteData(first, firstLength, second);
    return true;
}

void CD6EToD2EConverter::ReadData(const char* source, int length) {
    voices.clear();
    drums.clear();
    voiceNames.clear();
    drumNames.clear();
    if (length != kSourceSize)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    std::memcpy(header.data(), bytes, header.size());
    voices.resize(kBanks * kBankVoices);
    voiceNames.resize(voices.size(), Name{});
    for (std::size_t n = 0; n < voices.size(); ++n) {
        std::memcpy(voices[n].data(), bytes + kVoicesOffset + kVoiceSize * n, kVoiceSize);
        std::memcpy(voiceNames[n].data(), voices[n].data(), 10);
    }
    drums.resize(kDrums);
    drumNames.resize(kDrums, Name{});
    for (std::size_t d = 0; d < drums.size(); ++d) {
        std::memcpy(drums[d].data(), bytes + kDrumsOffset + kDrumSize * d, kDrumSize);
        std::memcpy(drumNames[d].data(), drums[d].data(), 10);
    }
}

void CD6EToD2EConverter::ConvData() {
    for (auto& voice : voices) {
        voice[kCommonMarker] = 2;
        for (int e = 0; e < kElements; ++e) {
            unsigned char* element = voice.data() + kElementsOffset + kElementSize * e;
            element[1] = 0;
            element[2] = static_cast<unsigned char>(e);
            element[5] = element[6] = 1;
            element[7] = 0;
            element[19] = element[20] = 127;
            element[23] = 0;
        }
    }
    for (auto& drum : drums) {
        drum[kCommonMarker] = 2;
        for (int k = 0; k < kKeys; ++k) {
            unsigned char* key = drum.data() + kDrumKeysOffset + kKeySize * k;
            if (key[8] == 0 && key[9] == 0) {
                key[8] = 63;
                key[9] = 16;
            }
        }
    }
}

void CD6EToD2EConverter::WriteData(char* first, int length, char* second) {
    if (length != kTargetSize || voices.empty() || !first || !second)
        return;
    writeImage(reinterpret_cast<unsigned char*>(first), 0);
    writeImage(reinterpret_cast<unsigned char*>(second), 2);
}

void CD6EToD2EConverter::writeImage(unsigned char* image, int firstBank) const {
    std::memset(image, 0, kTargetSize);
    std::memcpy(image, "Z6360 VCE EDITOR", 16);
    std::memcpy(image + 16, "Ver 01.00       ", 16);
    std::memcpy(image + 48, "PKDM", 4);
    unsigned char* directory = image + 128;
    for (const ChunkPlace& place : kChunkInformationData) {
        std::memcpy(directory, place.id, 4);
        putBe32(directory + 4, place.offset);
        directory += 8;
    }

    putChunkHeader(image + kEnvc, "ENVC", kRecordSize * (kNormalEntries + 1));
    putChunkHeader(image + kDnvc, "DNVC", 8224 + 960 * kNormalEntries);
    for (int n = 0; n < kNormalEntries; ++n) {
        const int bank = n < kBankVoices ? firstBank : 1;
        const std::size_t source = static_cast<std::size_t>(bank * kBankVoices + n % kBankVoices);
        const std::uint32_t number = (n < kBankVoices ? 0x80000u : 0x90000u) + n % kBankVoices;
        putEntry(image + kEnvc + kRecordSize * (n + 1), voiceNames[source].data(), number,
                 kNormalDataSize, n);
        const std::uint32_t item = 8224 + 960 * static_cast<std::uint32_t>(n);
        putIndex(image + kDnvc + kRecordSize * (n + 1), item);
        unsigned char* out = image + kDnvc + item;
        const unsigned char* voice = voices[source].data();
        std::memcpy(out, voice, 312);
        for (int e = 0; e < kElements; ++e)
            std::memcpy(out + 312 + kElementSize * e, voice + kElementsOffset + kElementSize * e,
                        kElementSize);
    }

    putChunkHeader(image + kEdvc, "EDVC", kRecordSize * (kDrums + 1));
    putChunkHeader(image + kDdvc, "DDVC", 1056 + 5072 * kDrums);
    for (int d = 0; d < kDrums; ++d) {
        putEntry(image + kEdvc + kRecordSize * (d + 1),
                 drumNames[static_cast<std::size_t>(d)].data(), static_cast<std::uint32_t>(d),
                 kDrumDataSize, d);
        const std::uint32_t item = 1056 + 5072 * static_cast<std::uint32_t>(d);
        putIndex(image + kDdvc + kRecordSize * (d + 1), item);
        unsigned char* out = image + kDdvc + item;
        const unsigned char* drum = drums[static_cast<std::size_t>(d)].data();
        std::memcpy(out, drum, kDrumCommonSize);
        std::memcpy(out + kDrumCommonSize, drum + kDrumKeysOffset, kKeySize * kKeys);
    }
    putChunkHeader(image + kEwfm, "EWFM", kRecordSize);
}
