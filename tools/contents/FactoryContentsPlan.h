#pragma once

#include <string>
#include <vector>

// What the factory contents hold: which voices, multi templates, arpeggios and waveforms, with
// their numbers and names. The instrument's own factory sounds and their names are not ours to
// ship, so every content is made from the parameter models' initial values and named plainly
// by its kind and number; this file and its .cpp are the one place that says so.
namespace FactoryContents {

// The record layouts a voice data file can have.
enum class VoiceShape {
    Normal,
    Drum,
    // A normal voice stored by an older version: it ends after the arpeggio part record, without
    // the audition record, and a reader initialises the audition node instead.
    NormalWithoutAudition,
};

struct Voice {
    // The content number: bank select MSB, LSB and program as 0xMMLLPP.
    unsigned int number;
    VoiceShape shape;
    // The voice's own name, at most 20 characters.
    std::string name;
};

struct MultiTemplate {
    // The template's index in its table.
    unsigned int number;
    // The multi's own name, at most 20 characters.
    std::string name;
};

// A preset content that is listed in its table but has no data file here.
struct ListedContent {
    unsigned int number;
    // The name as the table holds it, category code included.
    std::string name;
};

// The preset voices in table order: every program of the preset banks, then the mixing voices
// of parts 1 to 8 of the first initial multi template.
std::vector<Voice> presetVoices();
// The voices of the user banks in table order (the user voice slots of the content service).
std::vector<Voice> userVoices();

std::vector<MultiTemplate> presetMultiTemplates();
std::vector<MultiTemplate> initialMultiTemplates();

// Preset arpeggios, numbered from 1 (the arpeggio types an arpeggio part can select; 0 is none).
std::vector<ListedContent> presetArpeggios();
// Preset waveforms, numbered from 0 (waveform 0 is the placeholder at the head of the list).
std::vector<ListedContent> presetWaveforms();

} // namespace FactoryContents
