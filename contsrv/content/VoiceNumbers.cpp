/*
 * Computes voice numbers, ranges and alias offsets by plain arithmetic, without any state. Songs,
 * patterns and multi templates are laid out in windows of 256 numbers, so a content's index times
 * 256 is added to the base of its kind; inside a window sample voices start at 0 and mixing voices
 * at 0x80. The offset functions give the distance from the alias ranges to such a window, which
 * resolveVoiceAlias then adds.
 */
#include "contsrv/content/VoiceNumbers.h"

namespace ContSrv_vst_rack_qx {

namespace {
constexpr unsigned int notAVoice = 0xFFFFFFFFu;

VoiceNumberRange contentWindow(unsigned int base, unsigned int n) {
    // Both ends are inclusive: n = 2 on base 0x3F8000 gives 0x3F8200 to 0x3F82FF.
    return {base + n * 256, base + n * 256 + 0xFF};
}

VoiceOffsets offsetsFrom(unsigned int n, unsigned int mixingBase, unsigned int sampleBase) {
    return {n * 256 + mixingBase, n * 256 + sampleBase};
}
} // namespace

unsigned int mixingVoiceNumberOf(const _ContentsSizeTable& sizes, _ContType type,
                                 unsigned int index, unsigned int part) {
    if ((type == ContType_MultiTemplate && index < sizes[SizeIndex_UserMultiTemplates]) ||
        (type == ContType_Song && index < sizes[SizeIndex_UserSongs])) {
        // Multi templates and songs share these numbers, so the type cannot be told from the
        // result. Index 3 with part 17 masks the part to 1 and gives 0x3F8381.
        return 0x3F8080 + index * 256 + (part & 15);
    }
    if (type == ContType_Pattern && index < sizes[SizeIndex_UserPatterns]) {
        return 0x3FC080 + index * 256 + (part & 15);
    }
    return notAVoice;
}

unsigned int sampleVoiceNumberOf(const _ContentsSizeTable& sizes, _ContType type,
                                 unsigned int index, unsigned int sample) {
    if (type == ContType_Song && index < sizes[SizeIndex_UserSongs]) {
        return 0x3F8000 + index * 256 + (sample & 127);
    }
    if (type == ContType_Pattern && index < sizes[SizeIndex_UserPatterns]) {
        return 0x3FC000 + index * 256 + (sample & 127);
    }
    // Multi templates end here too, as only songs and patterns have sample voices.
    return notAVoice;
}

VoiceNumberRange voiceContentNumberLimitOf(unsigned int voiceType, unsigned int selector) {
    const bool all = selector == ContentNumber_All;
    switch (voiceType) {
    case VoiceType_Bank:
        switch (selector) {
        case ContentNumber_All:
            // A range has just two ends, so this one also spans the unused numbers between the
            // banks.
            return {VoiceRange_Bank1.first, VoiceRange_Drum.last};
        case ContentNumber_Bank1:
            return VoiceRange_Bank1;
        case ContentNumber_Bank2:
            return VoiceRange_Bank2;
        case ContentNumber_Bank3:
            return VoiceRange_Bank3;
        case ContentNumber_BankDrum:
            return VoiceRange_Drum;
        default:
            return {selector, selector};
        }
    case VoiceType_Song:
        return all ? VoiceRange_MultiOrSong : contentWindow(0x3F8000, selector);
    case VoiceType_Pattern:
        return all ? VoiceRange_Pattern : contentWindow(0x3FC000, selector);
    case VoiceType_Sequencer:
        return VoiceRange_Sequencer;
    case VoiceType_MultiTemplate:
        return all ? VoiceRange_Sequencer : contentWindow(0x3F8000, selector);
    case VoiceType_PresetSong:
        return all ? VoiceRange_PresetSong : contentWindow(0x408000, selector);
    case VoiceType_PresetMultiTemplate:
        return all ? VoiceRange_PresetMultiTemplate : contentWindow(0x428000, selector);
    case VoiceType_InitialMultiTemplate:
        return all ? VoiceRange_InitialMultiTemplate : contentWindow(0x418000, selector);
    default:
        return all ? VoiceNumberRange{VoiceRange_Bank1.first, VoiceRange_Sequencer.last}
                   : VoiceNumberRange{selector, selector};
    }
}

VoiceOffsets voiceOffsetsForMultiOrSong(unsigned int n) {
    // For n = 2 the offsets are 0x4680 and 0x5000, which carry the aliases 0x3F3C00 to 0x3F8280
    // and 0x3F3200 to 0x3F8200.
    return offsetsFrom(n, 0x4480, 0x4E00);
}

VoiceOffsets voiceOffsetsForPattern(unsigned int n) {
    return offsetsFrom(n, 0x8480, 0x8E00);
}

VoiceOffsets voiceOffsetsForPresetSong(unsigned int n) {
    return offsetsFrom(n, 0x14480, 0x14E00);
}

VoiceOffsets voiceOffsetsForInitialMulti(unsigned int n) {
    return offsetsFrom(n, 0x24480, 0x24E00);
}

VoiceOffsets voiceOffsetsForPresetMulti(unsigned int n) {
    // Preset multi templates are numbered in banks of 128 but laid out in windows of 256.
    const unsigned int m = ((2 * n) & 0xFFFF00) | (n & 0x7F);
    // For n = 130, doubling gives 260, the mask leaves 256 and the low seven bits add 2, so m is
    // 258: window 2 of the second bank.
    return offsetsFrom(m, 0x34480, 0x34E00);
}

unsigned int resolveVoiceAlias(const VoiceOffsets& offsets, unsigned int number) {
    // The two alias ranges do not overlap, so the order of the tests is free.
    if (VoiceRange_CurrentSample.contains(number)) {
        return number + offsets.sample;
    }
    if (VoiceRange_CurrentMixing.contains(number)) {
        return number + offsets.mixing;
    }
    return number;
}

} // namespace ContSrv_vst_rack_qx
