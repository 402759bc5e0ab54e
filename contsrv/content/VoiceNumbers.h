#pragma once

#include "contsrv/content/ContentTypes.h"

// Numbering of voices. A voice's content number is 24 bits wide and its range tells the kind of
// voice: user banks, drums, aliases of the current content's voices, and the voices of each
// multi template, song, pattern and preset content.
namespace ContSrv_vst_rack_qx {

// Kinds of voice ranges, as the server's voice renumbering and the number limits use them.
enum _VoiceType : unsigned int {
    VoiceType_Bank = 1,
    VoiceType_Song = 2,
    VoiceType_Pattern = 3,
    VoiceType_Sequencer = 4,
    VoiceType_MultiTemplate = 5,
    VoiceType_PresetSong = 6,
    VoiceType_PresetMultiTemplate = 7,
    VoiceType_InitialMultiTemplate = 8,
};

// First and last number (inclusive) of a voice range.
struct VoiceNumberRange {
    unsigned int first;
    unsigned int last;

    bool contains(unsigned int number) const { return number >= first && number <= last; }
};

inline constexpr VoiceNumberRange VoiceRange_Bank1{0x3F0800, 0x3F087F};
inline constexpr VoiceNumberRange VoiceRange_Bank2{0x3F0900, 0x3F097F};
inline constexpr VoiceNumberRange VoiceRange_Bank3{0x3F0A00, 0x3F0A7F};
inline constexpr VoiceNumberRange VoiceRange_Drum{0x3F2800, 0x3F281F};
inline constexpr VoiceNumberRange VoiceRange_CurrentSample{0x3F3200, 0x3F327F};
inline constexpr VoiceNumberRange VoiceRange_CurrentMixing{0x3F3C00, 0x3F3C0F};
inline constexpr VoiceNumberRange VoiceRange_Sequencer{0x3F8000, 0x3FFFFF};
inline constexpr VoiceNumberRange VoiceRange_MultiOrSong{0x3F8000, 0x3FBFFF};
inline constexpr VoiceNumberRange VoiceRange_Pattern{0x3FC000, 0x3FFFFF};
inline constexpr VoiceNumberRange VoiceRange_PresetSong{0x408000, 0x40FFFF};
inline constexpr VoiceNumberRange VoiceRange_InitialMultiTemplate{0x418000, 0x41FFFF};
inline constexpr VoiceNumberRange VoiceRange_PresetMultiTemplate{0x428000, 0x44FFFF};

// Bit 7 of a sequencer voice number marks a mixing voice.
inline constexpr unsigned int VoiceNumber_MixingBit = 0x80;

// The number of the mixing voice of `part` (taken modulo 16) of multi template, song or pattern
// `index`; 0xFFFFFFFF when the type has no mixing voices or the index is outside its table.
unsigned int mixingVoiceNumberOf(const _ContentsSizeTable& sizes, _ContType type,
                                 unsigned int index, unsigned int part);

// The number of sample voice `sample` (modulo 128) of song or pattern `index`; 0xFFFFFFFF
// otherwise.
unsigned int sampleVoiceNumberOf(const _ContentsSizeTable& sizes, _ContType type,
                                 unsigned int index, unsigned int sample);

// The range of voice numbers that `selector` (ContentNumber_All, a content index, or for banks a
// bank selector or a single number) covers for the voice type.
VoiceNumberRange voiceContentNumberLimitOf(unsigned int voiceType, unsigned int selector);

// The two voice offsets (mixing, sample) that make content `n` of a kind the current one.
struct VoiceOffsets {
    unsigned int mixing;
    unsigned int sample;
};
VoiceOffsets voiceOffsetsForMultiOrSong(unsigned int n);
VoiceOffsets voiceOffsetsForPattern(unsigned int n);
VoiceOffsets voiceOffsetsForPresetSong(unsigned int n);
VoiceOffsets voiceOffsetsForInitialMulti(unsigned int n);
VoiceOffsets voiceOffsetsForPresetMulti(unsigned int n);

// Translates an alias of a current sample or mixing voice into the voice it stands for; every
// other number comes back unchanged.
unsigned int resolveVoiceAlias(const VoiceOffsets& offsets, unsigned int number);

} // namespace ContSrv_vst_rack_qx
