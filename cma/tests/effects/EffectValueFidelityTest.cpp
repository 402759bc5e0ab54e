// Every effect parameter of every type of every effect block, received from the instrument at the
// lowest and highest value it may hold and at every value its display table names: the model
// keeps the value, answers a request with it, sends it on unchanged and names it with the table's
// text. The ranges and tables the test expects are written out here, apart from the generated
// tables: a parameter that nothing bounds takes the wire's whole 0..127.
#include "cma/effects/EffectDataAssignTables.h"
#include "cma/receive/ReceiveResult.h"
#include "cma/send/addresses/MultiUpdaterTables.h"
#include "cma/send/addresses/SystemSysExTables.h"
#include "cma/send/addresses/VoiceUpdaterTables.h"
#include "cma/specs/ValueNameStrings.h"
#include "cma/tests/support/ReceiveMapFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace cma_test {
namespace {

using namespace CMA_vst_rack_qx;
using StmcSrv_vst_rack_qx::StateTyp_GeneralMulti;
using StmcSrv_vst_rack_qx::StateTyp_GeneralVoice;
using Param16 = ModelParams<unsigned short>;
using AddressTable = std::span<const unsigned char* const>;

// What a parameter may hold and how its values are named. family and type null: any.
struct Expected {
    const char* family;
    const char* type;
    const char* name;
    unsigned int low;
    unsigned int high;
    ValueNames names;  // none: the number is shown
    bool time = false; // tenths of a millisecond, "%d.%dms"
};

constexpr unsigned int kWire = 127;

// A parameter whose table names each of its values.
Expected named(const char* family, const char* type, const char* name, ValueNames names) {
    return {family, type, name, 0, names.count - 1, names};
}
// A parameter that keeps the wire's range and is named as far as its table reaches.
Expected shown(const char* type, const char* name, ValueNames names) {
    return {nullptr, type, name, 0, kWire, names};
}
Expected timed(const char* type, const char* name, unsigned int high) {
    return {nullptr, type, name, 1, high, {}, true};
}
Expected bounded(const char* family, const char* type, const char* name, unsigned int low,
                 unsigned int high, ValueNames names = {}) {
    return {family, type, name, low, high, names};
}

const char* const kReverbTypes[] = {"ORB-7 Hall", "K5 Hall",   "TQF Hall",
                                    "ORB-7 Room", "K5 Room",   "TQF Room",
                                    "K5 Plate",   "TQF Stage", "Space Simulator"};
const char* const kCompressors[] = {"Classic Compressor", "Comp Distortion", "Multi Band Comp"};

std::vector<Expected> expectations() {
    std::vector<Expected> e;
    // Delay and feedback times.
    for (const char* name : {"Delay Time L", "Delay Time R", "Delay Time C", "Delay Time L>R",
                             "Delay Time R>L", "Feedback Time", "Feedback Time 1",
                             "Feedback Time 2", "Feedback Time L", "Feedback Time R"})
        e.push_back(timed(nullptr, name, 16383));
    e.push_back(timed("Control Delay", "Delay Time", 14860));
    e.push_back(timed("Auto Synth", "Delay Time", 3700));
    e.push_back(timed("Tech Modulation", "Delay Time", 7400));

    // The reverb types (and the chorus and insertion types that are reverbs): the low-pass
    // cutoff on entries 34 to 60 of the frequency steps, the delays of the reverb block twice
    // as long as those of the others, the initial delay on the 128 steps to 200.0ms (the chorus
    // and insertion twins on the first 64 of them, so one value reads alike in every block).
    // The ORB-7 types' reverb times, initial delay and high-pass cutoff as their editors name
    // them.
    e.push_back(named(nullptr, "ORB-7 Hall", "Reverb Time ", effectDataAssignTable25));
    e.push_back(named(nullptr, "ORB-7 Room", "Reverb Time ", effectDataAssignTable26));
    for (const char* type : {"ORB-7 Hall", "ORB-7 Room"}) {
        e.push_back({"reverb", type, "Initial Delay", 0, 127, effectDataAssignTable5});
        e.push_back(shown(type, "HPF Cutoff", effectDataAssignTable3));
    }
    for (const char* type : kReverbTypes) {
        e.push_back(bounded(nullptr, type, "LPF Cutoff", 34, 60, effectDataAssignTable3));
        e.push_back(bounded("reverb", type, "Initial Delay", 0, 127, effectDataAssignTable5));
        e.push_back(bounded("reverb", type, "Reverb Delay", 0, 127));
        e.push_back(bounded(nullptr, type, "Initial Delay", 0, 63, effectDataAssignTable5));
        e.push_back(bounded(nullptr, type, "Reverb Delay", 0, 63));
    }

    // The equalizer bands, on the master EQ's frequency ranges and gain steps.
    e.push_back(bounded(nullptr, nullptr, "EQ Low Frequency", 4, 40, effectDataAssignTable3));
    for (const char* name : {"EQ Mid Frequency", "EQ Frequency"})
        e.push_back(bounded(nullptr, nullptr, name, 14, 54, effectDataAssignTable3));
    e.push_back(bounded(nullptr, nullptr, "EQ High Frequency", 28, 58, effectDataAssignTable3));
    for (const char* name : {"EQ Low Gain", "EQ Mid Gain", "EQ High Gain", "EQ Gain"})
        e.push_back(bounded(nullptr, nullptr, name, 52, 76, effectDataAssignTableGain));

    // The compressors.
    for (const char* type : kCompressors) {
        for (const char* name : {"Attack", "Low Attack", "Mid Attack", "High Attack"})
            e.push_back(shown(type, name, effectDataAssignTable8));
        for (const char* name : {"Release", "Common Release"})
            e.push_back(shown(type, name, effectDataAssignTable9));
        for (const char* name : {"Ratio", "Low Ratio", "Mid Ratio", "High Ratio"})
            e.push_back(shown(type, name, effectDataAssignTable10));
        for (const char* name : {"Low Gain", "Mid Gain", "High Gain"})
            e.push_back(shown(type, name, effectDataAssignTable15));
    }
    const char* const zlm418 = "ZLM Compressor 418";
    e.push_back(named(nullptr, zlm418, "Input Level", effectDataAssignTable28));
    e.push_back(named(nullptr, zlm418, "Output Level", effectDataAssignTable28));
    e.push_back(named(nullptr, zlm418, "Attack", effectDataAssignTable29));
    e.push_back(named(nullptr, zlm418, "Release", effectDataAssignTable30));
    e.push_back(named(nullptr, zlm418, "Ratio", effectDataAssignTableZlmCompRatio));
    e.push_back(named(nullptr, zlm418, "Meter", effectDataAssignTableZlmCompMeter));

    // The circuit-modelling types' own lists.
    e.push_back(named(nullptr, "ZLM Flanger", "Speed", effectDataAssignTable22));
    e.push_back(named(nullptr, "ZLM Phaser Mono", "Speed", effectDataAssignTable23));
    e.push_back(named(nullptr, "ZLM Phaser Stereo", "Speed", effectDataAssignTable23));
    e.push_back(named(nullptr, "ZLM Auto Wah", "Speed", effectDataAssignTable24));
    for (const char* name : {"LSH G", "PEQ2 G", "PEQ3 G", "PEQ4 G", "HSH G", "OUTPUT"})
        e.push_back(named(nullptr, "ZLM EQ 733", name, effectDataAssignTableZlm733EqGain));
    for (const char* name : {"LSH F", "PEQ2 F", "PEQ3 F", "PEQ4 F", "HSH F"})
        e.push_back(named(nullptr, "ZLM EQ 733", name, effectDataAssignTable31));
    for (const char* name : {"PEQ2 Q", "PEQ3 Q", "PEQ4 Q"})
        e.push_back(named(nullptr, "ZLM EQ 733", name, effectDataAssignTable32));

    // Tables named after one type's parameter.
    e.push_back(named(nullptr, "Early Reflection", "Type", effectDataAssignTableReflectionType));
    for (const char* type : {"ZLM Auto Wah", "ZLM Touch Wah", "ZLM Pedal Wah"})
        e.push_back(named(nullptr, type, "Type", effectDataAssignTableWahType));
    e.push_back(named(nullptr, "ZLM Auto Wah", "LFO Wave", effectDataAssignTableWahLfoWave));
    e.push_back(named(nullptr, "Ring Modulator", "LFO Wave", effectDataAssignTableTecLfoWave));
    e.push_back(named(nullptr, "Lo-Fi", "Filter Type", effectDataAssignTableFilterType));
    e.push_back(shown("Lo-Fi", "Sampling Freq. Ctrl", effectDataAssignTable13));
    e.push_back(
        named(nullptr, "Dynamic Filter", "Filter Type", effectDataAssignTableTecFilterType));
    e.push_back(named(nullptr, "Dynamic Filter", "Resonance", effectDataAssignTableResonance));

    // Tables named after a parameter of any type.
    const struct {
        const char* name;
        ValueNames names;
    } byName[] = {
        {"Dry/Wet Balance", effectDataAssignTableDWBalance},
        {"ER/Rev Balance", effectDataAssignTableERBalance},
        {"Reverb Time", effectDataAssignTable4},
        {"Input Select", effectDataAssignTableInputSelect},
        {"Control Type", effectDataAssignTableControlDelayType},
        {"Input Mode", effectDataAssignTableStereoInputMode},
        {"Detune", effectDataAssignTableDetune},
        {"LFO Wave", effectDataAssignTableLfoWave},
        {"LFO Phase Reset", effectDataAssignTableLfoPhaseReset},
        {"LFO Phase difference", effectDataAssignTableLfoPhaseDifference},
        {"Direction", effectDataAssignTableDirection},
        {"Stage", effectDataAssignTableStage},
        {"PAN Direction", effectDataAssignTablePanDirection},
        {"Rotor/Horn Balance", effectDataAssignTableRotorHornBalance},
        {"Mic L-R Angle", effectDataAssignTableMicLRAngle},
        {"Speed Control", effectDataAssignTableSpeedControl},
        {"Device", effectDataAssignTableDistortionDevice},
        {"Speaker Type", effectDataAssignTableSpeakerType},
        {"AMP Type", effectDataAssignTableAmpType},
        {"Presence", effectDataAssignTablePresence},
        {"Compress", effectDataAssignTableCompress},
        {"Resonance Offset", effectDataAssignTableResonanceOffset},
        {"Overdrive", effectDataAssignTableOverdrive},
        {"Output", effectDataAssignTableOutput},
        {"Output Gain", effectDataAssignTableLoFiOutputGain},
        {"Mod Wave Type", effectDataAssignTableModWaveType},
        {"AM Wave", effectDataAssignTableAmWave},
        {"AM Inverse R", effectDataAssignTableAmInverseR},
        {"Pan Type", effectDataAssignTablePanType},
        {"Vowel", effectDataAssignTableVowel},
        {"Pedal Response", effectDataAssignTablePedalResponse},
        {"FB Hi Damp Ofst R", effectDataAssignTableFBHiDampOfstR},
        {"HPF Freq", effectDataAssignTableVocoHPFCutoffFrequency},
    };
    for (const auto& n : byName)
        e.push_back(named(nullptr, nullptr, n.name, n.names));

    // Named as far as the table reaches, whatever the type.
    e.push_back(shown(nullptr, "Delay Offset", effectDataAssignTable2));
    for (const char* name : {"LPF Cutoff", "Divide Freq Low", "Divide Freq High"})
        e.push_back(shown(nullptr, name, effectDataAssignTable3));
    // Named as far as the table reaches, in one type: the tempo delays' note lengths, the
    // isolator's switches, the pitch changer's pans.
    for (const char* type : {"Tempo Delay Mono", "Tempo Delay Stereo"})
        e.push_back(shown(type, "Delay Time", effectDataAssignTable14));
    for (const char* name : {"On/off Switch", "Low Mute", "Mid Mute", "High Mute"})
        e.push_back(shown("Isolator", name, OffOnSwitchStrings));
    for (const char* name : {"Pan 1", "Pan 2"})
        e.push_back(shown("Pitch Change", name, PanValueStrings));
    return e;
}

bool matches(const char* wanted, const char* actual) {
    return wanted == nullptr || std::strcmp(wanted, actual) == 0;
}

// The first expectation that names the parameter; the wire's range without names otherwise.
Expected expectedFor(const std::vector<Expected>& all, const char* family, const char* type,
                     const char* name) {
    for (const Expected& e : all)
        if (matches(e.family, family) && matches(e.type, type) && std::strcmp(e.name, name) == 0)
            return e;
    return {nullptr, nullptr, name, 0, kWire, {}};
}

// One effect block as the instrument addresses it: its family, the state in which its
// addresses apply, and the block. The multi's insertion blocks and the voice's insertion L block
// take no parameter change or request (their addresses have no place in the receive tree): their
// values arrive with the bulk dumps, which write them as they stand.
struct EffectBlock {
    const char* what;
    const char* family;
    unsigned int state;
    Param16& (*block)(CoreModelServer& models);
    AddressTable addresses;
    bool received = true;
};

constexpr unsigned int V = StateTyp_GeneralVoice;
constexpr unsigned int M = StateTyp_GeneralMulti;

const EffectBlock kBlocks[] = {
    {"multi reverb", "reverb", M,
     [](CoreModelServer& m) -> Param16& { return m.multi()->reverb.getParam16(); },
     sysExMultiEffectReverbParam16Table},
    {"voice reverb", "reverb", V,
     [](CoreModelServer& m) -> Param16& { return m.multi()->reverb.getParam16(); },
     sysExNormalVoiceEffectReverbParam16Table},
    {"multi chorus", "chorus", M,
     [](CoreModelServer& m) -> Param16& { return m.multi()->chorus.getParam16(); },
     sysExMultiEffectChorusParam16Table},
    {"voice chorus", "chorus", V,
     [](CoreModelServer& m) -> Param16& { return m.multi()->chorus.getParam16(); },
     sysExNormalVoiceEffectChorusParam16Table},
    {"multi insertion A", "insertion", M,
     [](CoreModelServer& m) -> Param16& { return m.multi()->insertion.block(0)->getParam16(); },
     sysExMultiInsAParam16Table, false},
    {"multi insertion B", "insertion", M,
     [](CoreModelServer& m) -> Param16& { return m.multi()->insertion.block(1)->getParam16(); },
     sysExMultiInsBParam16Table, false},
    {"voice insertion A", "insertion", V,
     [](CoreModelServer& m) -> Param16& { return m.voice(0)->insertion.blocks[0].getParam16(); },
     sysExNormalVoiceInsAParam16Table},
    {"voice insertion B", "insertion", V,
     [](CoreModelServer& m) -> Param16& { return m.voice(0)->insertion.blocks[1].getParam16(); },
     sysExNormalVoiceInsBParam16Table},
    {"voice insertion L", "insertionL", V,
     [](CoreModelServer& m) -> Param16& { return m.voice(0)->insertion.param16; },
     sysExNormalVoiceInsLParam16Table, false},
    {"multi master effect", "master", M,
     [](CoreModelServer& m) -> Param16& { return m.multi()->masterEffect.getParam16(); },
     sysExMultiMasterEffectParam16Table},
    {"system master effect", "master", V,
     [](CoreModelServer& m) -> Param16& { return m.system()->master().effect.getParam16(); },
     sysExVoiceMasterEffectParam16Table},
};

constexpr unsigned int kTypeRow = 2;
constexpr unsigned int kFirstEffectParameter = 5;

class EffectValueFidelityTest : public ReceiveMapTest {
protected:
    using Bytes = std::vector<std::uint8_t>;

    // The parameter change from the address on: the value in two 7-bit bytes, high first.
    static Bytes message(const unsigned char* address, unsigned int value) {
        return {address[0],
                address[1],
                address[2],
                static_cast<std::uint8_t>(value >> 7 & 0x7F),
                static_cast<std::uint8_t>(value & 0x7F),
                0xF7};
    }
    // The parameter changes the bridge got, from the address on.
    std::vector<Bytes> sentChanges() const {
        std::vector<Bytes> out;
        for (const auto& sent : bridge.sent) {
            const auto& m = sent.message;
            if (m.size() > 9 && m[0] == 0xF0 && m[1] == 0x43 && (m[2] & 0xF0) == 0x10 &&
                m[4] == 0x03)
                out.emplace_back(m.begin() + 5, m.end());
        }
        return out;
    }
    static unsigned short stored(Param16& block, unsigned int row) {
        unsigned short value = 0;
        block.get(value, row, false);
        return value;
    }
    static std::string number(unsigned int value) { return std::to_string(value); }

    // The text the model shows for value: the time, the table's entry, or the number where
    // the table ends or there is none.
    static std::string expectedText(const Expected& e, unsigned int value) {
        if (e.time) {
            char text[16];
            std::snprintf(text, sizeof text, "%u.%ums", value / 10, value % 10);
            return text;
        }
        const char* entry = e.names.at(value);
        return entry ? entry : number(value);
    }
    static std::string shownText(ModelSrv_vst_rack_qx::ParameterSpecInterface<unsigned short>& spec,
                                 unsigned int row, unsigned short value) {
        if (!spec.isNeedConvertName(row))
            return number(value);
        const char* text = spec.nameFromValue(row, 255, 0, value);
        return text ? text : "<null>";
    }

    // Receives value at row from the instrument (or loads it as a bulk dump does, for a block
    // that takes no parameter change); then asks for it as the instrument does; then writes it
    // as an edit does. Each time the same value, in the same message. False after the first
    // difference.
    bool roundTrip(const EffectBlock& b, Param16& block, unsigned int row, unsigned short value,
                   const Expected& expected) {
        auto& spec = *block.getSpec();
        const unsigned char* address = b.addresses[row];
        const Bytes change = message(address, value);
        const auto differs = [&](const char* what, const std::string& seen,
                                 const std::string& wanted) {
            if (seen == wanted)
                return false;
            ADD_FAILURE() << "value " << value << " " << what << ": " << seen << ", not " << wanted;
            return true;
        };
        const auto last = [&] {
            const std::vector<Bytes> sent = sentChanges();
            return sent.empty() ? std::string("nothing") : ::testing::PrintToString(sent.back());
        };
        bridge.clear();
        if (b.received) {
            if (differs("received", number(this->change(change)), number(ReceiveResult_Handled)))
                return false;
        } else {
            assistant.groups().setup(GroupId_FromInstrument);
            block.set(value, row, true);
            assistant.groups().returns();
        }
        if (differs("stored", number(stored(block, row)), number(value)) ||
            differs("shown", shownText(spec, row, value), expectedText(expected, value)))
            return false;
        if (b.received) {
            bridge.clear();
            const Bytes ask{address[0], address[1], address[2], 0xF7};
            if (differs("asked", number(request(ask)), number(ReceiveResult_Handled)) ||
                differs("answered", last(), ::testing::PrintToString(change)))
                return false;
        }
        bridge.clear();
        block.set(value, row, true);
        return !differs("sent", last(), ::testing::PrintToString(change));
    }

    void chooseType(Param16& block, unsigned short type) {
        assistant.groups().setup(GroupId_FromInstrument);
        block.set(type, kTypeRow, true);
        assistant.groups().returns();
    }
};

TEST_F(EffectValueFidelityTest, EveryParameterKeepsEveryValueItMayHoldAndShowsItsTableText) {
    const std::vector<Expected> all = expectations();
    for (const EffectBlock& b : kBlocks) {
        SCOPED_TRACE(b.what);
        assistant.setState(b.state);
        assistant.setPartSetControl(0);
        setVoiceType(0, 0);
        Param16& block = b.block(*models);
        auto& spec = *block.getSpec();
        unsigned int parameters = 0;
        for (unsigned short type = 0; type < spec.typeSum(); ++type) {
            chooseType(block, type);
            ASSERT_EQ(spec.currentType(), type);
            const std::string typeName = spec.typeName(type, 0);
            SCOPED_TRACE(typeName);
            for (unsigned int row = kFirstEffectParameter; row < spec.parameterSum(); ++row) {
                if (spec.sum(row) == 0)
                    continue;
                const char* name = spec.parameterName(row, 255);
                SCOPED_TRACE(name);
                const Expected e = expectedFor(all, b.family, typeName.c_str(), name);
                EXPECT_EQ(spec.minimum(row), e.low);
                EXPECT_EQ(spec.maximum(row), e.high);
                ++parameters;
                ASSERT_NE(b.addresses[row], nullptr);
                std::vector<unsigned int> values{e.low, e.high};
                for (unsigned int v = e.low; v <= e.high && v < e.names.count; ++v)
                    values.push_back(v);
                for (unsigned int v : values)
                    if (!roundTrip(b, block, row, static_cast<unsigned short>(v), e))
                        break;
            }
        }
        EXPECT_GT(parameters, 0u);
    }
}

} // namespace
} // namespace cma_test
