#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Rewrites a voice file of the older rack editor (three normal banks and a drum bank) as two
// voice files of the older voice editor, which the older-series project reader understands:
// the first with source banks 1 and 2, the second with source bank 3 in the place of bank 1
// (and bank 2 again). The object keeps one conversion's data between its steps; conversions must
// not run at the same time.
class CD6EToD2EConverter {
public:
    static constexpr int kSourceSize = 551424;
    static constexpr int kTargetSize = 522624;

    // False, with nothing written, unless the source holds exactly kSourceSize bytes beginning
    // with the rack editor's signature and the first target length is kTargetSize; both targets
    // must hold kTargetSize bytes.
    bool DataConv(const char* source, int sourceLength, char* first, int firstLength, char* second);
    // True when source holds kSourceSize bytes beginning with the rack editor's signature: what
    // DataConv asks of its source, so that a caller can refuse a file before it makes the targets.
    static bool isSourceImage(const char* source, int length);
    void ReadData(const char* source, int length);
    void ConvData();
    void WriteData(char* first, int length, char* second);

    // Voices per bank: the three normal banks, the drum bank, then two banks of 64.
    static int GetBankSize(int index);
    // Byte n of value, counted from the least significant byte.
    static unsigned char intToByte(unsigned int value, int n);

private:
    static constexpr int kVoiceSize = 952;
    static constexpr int kDrumSize = 4138;
    static constexpr int kBankVoices = 128;
    static constexpr int kBanks = 3;
    static constexpr int kDrums = 32;
    using Name = std::array<char, 14>;

    void writeImage(unsigned char* image, int firstBank) const;

    std::array<unsigned char, 128> header{};
    std::vector<std::array<unsigned char, kVoiceSize>> voices;
    std::vector<std::array<unsigned char, kDrumSize>> drums;
    std::vector<Name> voiceNames;
    std::vector<Name> drumNames;
};
