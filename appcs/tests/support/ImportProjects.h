#pragma once

#include "appcs/tests/support/OlderFiles.h"

// The older-series projects the import tests load: what each holds is described with it.
namespace AppcsTest {

// Item keys, so that references and refusals can name them.
inline constexpr std::uint32_t NormalVoiceKey = 0x101;
inline constexpr std::uint32_t DrumVoiceKey = 0x201;
inline constexpr std::uint32_t WaveformKey = 0x301;
inline constexpr std::uint32_t PatternKey = 0x401;
inline constexpr std::uint32_t ChainKey = 0x501;

// A normal voice "PadLead" of category 2/1 (strings) with a converted reverb, its first element
// playing older preset wave 100; a drum voice "Kit" of category 13/0; one user waveform
// "Strings" (older number 0) whose single mono keybank plays at 44.1 kHz; pattern 2 with a
// sample voice on slot 5 built on that waveform.
inline Record importedNormalVoice() {
    Record voice = normalVoice("PadLead", 2, 1);
    voice.byte(83, 100).effect(103, 1, 8, {10, 20, 30});
    voice.byte(NormalElementStart + 1, 0).pair(NormalElementStart + 3, 100);
    return voice;
}

inline OlderProject vtProject() {
    std::array<std::uint16_t, 128> slots;
    slots.fill(0xFFFF);
    slots[5] = 0;
    OlderProject project("Z6360");
    project
        .items("NVC", {{"Pad/Lead",
                        5,
                        importedNormalVoice().bytes(),
                        NormalVoiceKey,
                        {{"EWFM", WaveformKey, 0}}}})
        .items("DVC", {{"Kit", 3, drumVoice("Kit", 13, 0).bytes(), DrumVoiceKey}})
        .waveforms({{"Strings", 0, WaveformKey, 0}})
        .sampleVoices("PPT", {{2, PatternKey, slots}});
    return project;
}

// The keybank of the waveform: center note 60, keys 36 to 96, 44.1 kHz.
inline SampleBlock importedSampleBlock() {
    Record header = keybankRecord();
    header.byte(1, 60).byte(33, 36).byte(35, 96).nibbles(40, 0).nibbles(48, 50);
    Bytes samples(100);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::uint8_t>(i);
    }
    return {header.bytes(), samples};
}

inline Bytes vtCompanion() {
    return waveformCompanion({{importedSampleBlock()}});
}

// An LX-series project: a normal voice and a song chain.
inline OlderProject lxProject() {
    OlderProject project(" 7T16");
    project.items("NVC", {{"Bass", 0x90001, normalVoice("Bass", 4, 1).bytes(), NormalVoiceKey}})
        .items("SCH", {{"Chain", 0, Bytes{'c', 'h', 'a', 'i', 'n'}, ChainKey}});
    return project;
}

} // namespace AppcsTest
