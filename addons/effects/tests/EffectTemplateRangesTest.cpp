// Every template of every effect type an effect editor edits holds, in each parameter the
// editor shows, a value inside that parameter's range as the editor's own parameter table gives
// it (so that a knob never shows the text of a value the instrument cannot hold, "-32.0" where
// the resonance runs from 40 to 88), and starts from that editor's first program unless the
// instrument gives its values; no template of any effect type starts a level at minus infinity,
// which silences the part, and no template of the other types starts a parameter at a lowest
// value that silences or disables the effect.
#include "addons/effects/compressor/family/Comp418Model.h"
#include "addons/effects/eq733/family/Eq733Model.h"
#include "addons/effects/flanger/family/FlangerModel.h"
#include "addons/effects/phaser/family/PhaserModel.h"
#include "addons/effects/reverb/family/ReverbModel.h"
#include "addons/effects/wah/family/WahModel.h"
#include "cma/effects/EffectTypeTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <vector>

namespace {

using CMA_vst_rack_qx::EffectTypeSpecEntry;

struct Family {
    const char* name;
    std::span<const EffectTypeSpecEntry> types;
    unsigned int slots;
};

const Family kFamilies[] = {
    {"reverb", CMA_vst_rack_qx::reverbParameterSpecTable, 16},
    {"chorus", CMA_vst_rack_qx::chorusParameterSpecTable, 16},
    {"insertion", CMA_vst_rack_qx::insertionParameterSpecTable, 16},
    {"insertion L", CMA_vst_rack_qx::insertionLParameterSpecTable, 32},
    {"master", CMA_vst_rack_qx::masterParameterSpecTable, 16},
};

// An effect editor: the effect type it edits, its own parameter and index tables, its first
// program (by its parameter index) and the template, if any, whose values the instrument gives.
struct Editor {
    const char* type;
    const HPX_ParamRow* params;
    std::int64_t parameters;
    const HPX_J5VIndexInfo* indexes;
    const float* program;
    const char* known;
};

const Editor kEditors[] = {
    {"ZLM Touch Wah", kWahTouch.params, kWahTouch.parameters, kWahTouch.indexInfo,
     kWahTouch.programs[0].values, nullptr},
    {"ZLM Auto Wah", kWahAuto.params, kWahAuto.parameters, kWahAuto.indexInfo,
     kWahAuto.programs[0].values, nullptr},
    {"ZLM Pedal Wah", kWahPedal.params, kWahPedal.parameters, kWahPedal.indexInfo,
     kWahPedal.programs[0].values, nullptr},
    {"ZLM Compressor 418", comp418::kParams, comp418::kParameters, comp418::kIndexInfoList,
     comp418::kPrograms[0].values, nullptr},
    {"ZLM Flanger", flanger::kParams, flanger::kParameters, flanger::kIndexInfoList,
     flanger::kPrograms[0].values, nullptr},
    {"ZLM Phaser Stereo", phaser::kPhaserStereo.params, phaser::kPhaserStereo.parameters,
     phaser::kPhaserStereo.indexInfo, phaser::kPhaserStereo.programs[0].values, nullptr},
    {"ZLM Phaser Mono", phaser::kPhaserMono.params, phaser::kPhaserMono.parameters,
     phaser::kPhaserMono.indexInfo, phaser::kPhaserMono.programs[0].values, nullptr},
    {"ZLM EQ 733", eq733::kParams, eq733::kParameters, eq733::kIndexInfoList,
     eq733::kPrograms[0].values, nullptr},
    {"ORB-7 Hall", reverb::kHall.params, reverb::kParameters, reverb::kIndexInfoList,
     reverb::kHall.programs[0].values, "Basic"},
    {"ORB-7 Room", reverb::kRoom.params, reverb::kParameters, reverb::kIndexInfoList,
     reverb::kRoom.programs[0].values, nullptr},
};

// The values a parameter row of an editor takes: an itemized row its items' numbers, a
// continuous one its ZKit range.
struct Range {
    double lowest;
    double highest;
};

Range rangeOf(const HPX_ParamRow& row) {
    if (row.items) {
        int count = 0;
        while (row.items[count])
            ++count;
        return {0, double(count - 1)};
    }
    return {row.zkitMin, row.zkitMax};
}

TEST(EffectTemplateRanges, EveryTemplateValueLiesInTheRangeOfTheEditorsParameter) {
    int checked = 0;
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.type);
        int found = 0;
        for (const Family& family : kFamilies)
            for (const EffectTypeSpecEntry& type : family.types) {
                if (std::strcmp(type.name, editor.type) != 0)
                    continue;
                ++found;
                for (unsigned int p = 0; p < type.presetCount; ++p) {
                    const auto& preset = type.presets[p];
                    SCOPED_TRACE(std::string(family.name) + " template \"" + preset.name + "\"");
                    for (const HPX_J5VIndexInfo* i = editor.indexes; i->hpxIndex != -2; ++i) {
                        if (i->j5vIndex < 0)
                            continue;
                        ASSERT_LT(i->hpxIndex, editor.parameters);
                        ASSERT_LT(unsigned(i->j5vIndex), family.slots);
                        const HPX_ParamRow& row = editor.params[i->hpxIndex];
                        const Range range = rangeOf(row);
                        const unsigned short value = preset.values[i->j5vIndex];
                        EXPECT_TRUE(value >= range.lowest && value <= range.highest)
                            << "\"" << row.name << "\" holds " << value << ", its range "
                            << range.lowest << ".." << range.highest;
                        ++checked;
                    }
                }
            }
        EXPECT_GT(found, 0) << "no effect type of this name";
    }
    EXPECT_GT(checked, 0);
}

// A template whose values the instrument does not give (all but the hall's "Basic") starts
// where its editor's own first program does, in every parameter the editor shows, for every
// editor: not at each parameter's lowest value (a reverb with a 1.0kHz low-pass and no decay, a
// phaser or flanger with no depth, manual or feedback, a wah with its top at the bottom, a
// compressor with no input), which no musician would pick as a starting point.
TEST(EffectTemplateRanges, TemplatesStartFromTheEditorsFirstProgram) {
    for (const Editor& editor : kEditors) {
        int checked = 0;
        for (const Family& family : kFamilies)
            for (const EffectTypeSpecEntry& type : family.types) {
                if (std::strcmp(type.name, editor.type) != 0)
                    continue;
                for (unsigned int p = 0; p < type.presetCount; ++p) {
                    const auto& preset = type.presets[p];
                    if (editor.known && std::strcmp(preset.name, editor.known) == 0)
                        continue;
                    SCOPED_TRACE(std::string(family.name) + " " + editor.type + " template \"" +
                                 preset.name + "\"");
                    for (const HPX_J5VIndexInfo* i = editor.indexes; i->hpxIndex != -2; ++i) {
                        // A slot the family's type does not have (the chorus flanger's mix)
                        // holds nothing.
                        if (i->j5vIndex < 0 || type.parameters[i->j5vIndex].sum == 0)
                            continue;
                        EXPECT_EQ(float(preset.values[i->j5vIndex]), editor.program[i->hpxIndex])
                            << "\"" << editor.params[i->hpxIndex].name << "\"";
                        ++checked;
                    }
                }
            }
        EXPECT_GT(checked, 0) << editor.type;
    }
}

// The minus-infinity mark of the levels' texts ("-@dB" in the tables, before the marks font's
// conversion).
bool mutes(const char* text) {
    return text && std::strstr(text, "-@dB") != nullptr;
}

TEST(EffectTemplateRanges, NoTemplateStartsALevelAtMinusInfinity) {
    for (const Family& family : kFamilies)
        for (const EffectTypeSpecEntry& type : family.types)
            for (unsigned int p = 0; p < type.presetCount; ++p)
                for (unsigned int slot = 0; slot < family.slots; ++slot) {
                    const auto& parameter = type.parameters[slot];
                    const unsigned short value = type.presets[p].values[slot];
                    EXPECT_FALSE(parameter.sum > 0 && mutes(parameter.names.at(value)))
                        << family.name << " " << type.name << " template \"" << type.presets[p].name
                        << "\": \"" << parameter.name << "\" at " << value;
                }
}

bool editedByAnEditor(const char* type) {
    for (const Editor& editor : kEditors)
        if (std::strcmp(editor.type, type) == 0)
            return true;
    return false;
}

// The parameters whose lowest value leaves nothing of the effect to hear, by name: the effect
// fully dry ("D64>W"), a modulation without depth, an output, a mix or a band with no level.
struct SilentAtLowest {
    const char* what;
    const char* names;
};

const SilentAtLowest kSilentAtLowest[] = {
    {"fully dry", "^Dry/Wet Balance$"},
    {"no modulation depth", "^(LFO|AM|PM|Mod|Noise Mod|Pan|L/R|F/R) Depth$"},
    {"no output level", "^(HPF )?Output Level( [12])?$"},
    {"no level of a signal it mixes",
     "^(Delay Level( C)?|Delay Mix|Mix Level|Click Level|Noise Level|Mic Level|Inst Input Level|"
     "Noise Input Level)$"},
    {"a band without level", "^((Low|Mid|High) Level|BPF[0-9]+ Gain)$"},
};

// A template of an effect type that no effect editor edits starts each parameter where the
// musician hears the effect: the generic grid of every such type shows its first template as a
// fresh editor does, and a template left at each parameter's lowest value is silent (Dry/Wet
// "D64>W", no depth, no level) however its other knobs stand.
TEST(EffectTemplateRanges, NoGenericTemplateStartsAParameterWhereTheEffectIsSilent) {
    std::vector<std::regex> patterns;
    for (const SilentAtLowest& kind : kSilentAtLowest)
        patterns.emplace_back(kind.names);
    std::vector<int> seen(std::size(kSilentAtLowest), 0);
    for (const Family& family : kFamilies)
        for (const EffectTypeSpecEntry& type : family.types) {
            if (editedByAnEditor(type.name))
                continue;
            for (unsigned int slot = 0; slot < family.slots; ++slot) {
                const auto& parameter = type.parameters[slot];
                for (std::size_t k = 0; k < patterns.size(); ++k) {
                    if (parameter.sum == 0 || !std::regex_search(parameter.name, patterns[k]))
                        continue;
                    ++seen[k];
                    for (unsigned int p = 0; p < type.presetCount; ++p)
                        EXPECT_NE(type.presets[p].values[slot], parameter.minimum)
                            << family.name << " " << type.name << " template \""
                            << type.presets[p].name << "\": \"" << parameter.name
                            << "\" at its lowest, " << kSilentAtLowest[k].what;
                }
            }
        }
    // Each kind names parameters that exist, so that a renamed parameter cannot slip past.
    for (std::size_t k = 0; k < seen.size(); ++k)
        EXPECT_GT(seen[k], 0) << kSilentAtLowest[k].what;
}

} // namespace
