#pragma once

#include "cma/effects/MasterEqNode.h"
#include "cma/model/multi/InsertionLimit.h"
#include "cma/model/multi/MultiParameterModel.h"
#include "console/project/CD6EToD2EConverter.h"
#include "console/tests/support/OlderVoiceFiles.h"
#include "memapi/IMemAPI.h"

#include <QByteArray>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

// The older multi-part editors' files (".B4E", ".B3E") built for the tests, and what their multi
// data must become in the model: a voice bank image followed by 512 unread bytes and the multi.
// The targets are those of the files' description, restated here so that a load is judged from
// the file's bytes and not from the converter that loads it.
namespace console_test {

using CMA_vst_rack_qx::kInsertionLimit;

inline constexpr int kVoiceEditorImageSize = 522624;
inline constexpr int kMultiDataSize = 1614;

struct MultiPartFormat {
    const char* name;
    int fileSize;
    int masterEq, firstPart, effect; // offsets in the multi data
    bool rack;                       // ".B3E": the name, no second EQ band shape, LSB 8-10 kept
};
inline const MultiPartFormat kB4EFormat{"B4E", 524750, 242, 365, 1293, false};
inline const MultiPartFormat kB3EFormat{"B3E", 553550, 174, 229, 1157, true};

// A file of the format with its voices from the rack voice file and its multi data all zeros.
inline QByteArray olderMultiPartFile(const MultiPartFormat& format,
                                     const std::vector<char>& rack = rackVoiceFile()) {
    QByteArray file(format.fileSize, '\0');
    if (format.rack) {
        std::copy(rack.begin(), rack.end(), file.begin());
        return file;
    }
    std::vector<char> second(kVoiceEditorImageSize);
    CD6EToD2EConverter converter;
    converter.DataConv(rack.data(), static_cast<int>(rack.size()), file.data(),
                       kVoiceEditorImageSize, second.data());
    return file;
}

enum class Take { Byte, Pair14, Pair4, Channel, Bit };

// One parameter the multi data sets: its bytes' offset in the multi data and how they read.
struct MultiSlot {
    int at;
    Take take;
    short element, param, channel;
    int bit = 0;
};

using ParamKey = std::tuple<short, short, short>;

// The multi common parameters the files set that the memory API names none of: the multi common
// node's reserved EQ low, mid and high gain and volume (its parameters 15, 17, 20 and 21), each
// numbered as the node's parameter + 1, as the block's named parameters are.
struct ReservedCommon {
    short param;
    unsigned int index;
};
inline constexpr ReservedCommon kReservedCommon[] = {{16, 15}, {18, 17}, {21, 20}, {22, 21}};

// A target's range and value in the model: the memory API's, or for a reserved common
// parameter its node's.
class ModelTargets {
public:
    ModelTargets(const IMemAPI& api, CMA_vst_rack_qx::MultiParameterModel& multi)
        : api(api), common(multi.common.param8) {}

    // False for a target the model has no place for.
    bool range(short element, short param, short channel, int& low, int& high) const {
        if (const ReservedCommon* reserved = reservedOf(element, param, channel)) {
            low = common.getSpec()->minimum(reserved->index);
            high = common.getSpec()->maximum(reserved->index);
            return true;
        }
        int lowCode = E_FAIL, highCode = E_FAIL;
        low = api.MAPI_getIndParamMin(element, param, channel, &lowCode);
        high = api.MAPI_getIndParamMax(element, param, channel, &highCode);
        return lowCode == S_OK && highCode == S_OK;
    }
    int value(short element, short param, short channel) const {
        if (const ReservedCommon* reserved = reservedOf(element, param, channel)) {
            unsigned char held = 0;
            common.get(held, reserved->index, false);
            return held;
        }
        return api.MAPI_getIndParam(element, param, channel, false, nullptr);
    }

private:
    static const ReservedCommon* reservedOf(short element, short param, short channel) {
        for (const ReservedCommon& reserved : kReservedCommon)
            if (element == 37 && channel == 0 && param == reserved.param)
                return &reserved;
        return nullptr;
    }

    const IMemAPI& api;
    CMA_vst_rack_qx::ModelParams<unsigned char>& common;
};

inline int slotValue(const QByteArray& multi, const MultiSlot& slot) {
    const auto byte = [&](int i) { return static_cast<signed char>(multi.at(i)); };
    switch (slot.take) {
    case Take::Byte:
        return byte(slot.at);
    case Take::Pair14:
        return static_cast<std::int16_t>(byte(slot.at) * 128 + byte(slot.at + 1));
    case Take::Pair4:
        return static_cast<std::uint8_t>(byte(slot.at) * 16 + byte(slot.at + 1));
    case Take::Channel:
        return byte(slot.at) > 15 ? 16 : byte(slot.at);
    case Take::Bit:
        return (byte(slot.at) >> slot.bit) & 1;
    }
    return 0;
}

// Every parameter that multi data of the format sets without an arpeggio part, with its bytes.
inline std::vector<MultiSlot> multiSlots(const MultiPartFormat& format) {
    std::vector<MultiSlot> found;
    const auto add = [&](int at, Take take, short element, short param, short channel = 0,
                         int bit = 0) {
        found.push_back({at, take, element, param, channel, bit});
    };
    for (auto [at, param] : {std::pair{65, 16}, {66, 18}, {68, 21}, {69, 27}, {70, 28}})
        add(at, Take::Byte, 37, static_cast<short>(param));
    for (auto [at, param] : {std::pair{88, 17}, {89, 18}, {90, 19}, {91, 21}, {92, 20}, {94, 15}})
        add(at, Take::Byte, 1, static_cast<short>(param));
    for (short part = 0; part < 16; ++part)
        add(99 - part / 7, Take::Bit, 47, 55, part, part % 7);
    const int eq = format.masterEq;
    for (auto [at, param] : {std::pair{0, 1},
                             {1, 2},
                             {2, 3},
                             {3, 4},
                             {4, 5},
                             {5, 6},
                             {6, 7},
                             {8, 9},
                             {9, 10},
                             {10, 11},
                             {12, 12},
                             {13, 13},
                             {14, 14},
                             {16, 15},
                             {17, 16},
                             {18, 17},
                             {19, 18}})
        add(eq + at, Take::Byte, 42, static_cast<short>(param));
    if (!format.rack)
        add(eq + 7, Take::Byte, 42, 8);
    add(format.effect, Take::Byte, 37, 22);
    struct PartByte {
        int at;
        Take take;
        short element, param;
        int bit;
    };
    static const PartByte kPart[] = {
        {3, Take::Channel, 47, 2, 0}, {4, Take::Byte, 47, 3, 0},   {5, Take::Byte, 47, 4, 0},
        {6, Take::Byte, 47, 5, 0},    {7, Take::Byte, 47, 6, 0},   {8, Take::Byte, 47, 7, 0},
        {9, Take::Byte, 47, 8, 0},    {10, Take::Byte, 47, 9, 0},  {11, Take::Byte, 47, 10, 0},
        {12, Take::Byte, 47, 11, 0},  {13, Take::Byte, 47, 12, 0}, {14, Take::Byte, 47, 13, 0},
        {16, Take::Pair4, 47, 14, 0}, {18, Take::Byte, 47, 15, 0}, {19, Take::Byte, 47, 16, 0},
        {21, Take::Byte, 47, 17, 0},  {22, Take::Byte, 47, 18, 0}, {23, Take::Byte, 47, 53, 0},
        {24, Take::Byte, 47, 54, 0},  {26, Take::Byte, 47, 21, 0}, {27, Take::Byte, 47, 22, 0},
        {28, Take::Byte, 47, 23, 0},  {31, Take::Bit, 47, 25, 2},  {31, Take::Bit, 47, 26, 3},
        {31, Take::Bit, 47, 27, 4},   {31, Take::Bit, 47, 28, 5},  {31, Take::Bit, 47, 29, 6},
        {32, Take::Bit, 47, 30, 0},   {32, Take::Bit, 47, 31, 1},  {32, Take::Bit, 47, 32, 3},
        {32, Take::Bit, 47, 33, 5},   {33, Take::Bit, 47, 35, 0},  {33, Take::Bit, 47, 36, 1},
        {33, Take::Bit, 47, 34, 2},   {33, Take::Bit, 47, 37, 3},  {33, Take::Bit, 47, 39, 4},
        {33, Take::Bit, 47, 40, 5},   {33, Take::Bit, 47, 38, 6},  {34, Take::Byte, 47, 46, 0},
        {35, Take::Byte, 47, 44, 0},  {36, Take::Byte, 47, 43, 0}, {37, Take::Byte, 47, 45, 0},
        {38, Take::Byte, 47, 47, 0},  {39, Take::Byte, 47, 50, 0}, {40, Take::Byte, 47, 48, 0},
        {42, Take::Byte, 47, 49, 0},  {43, Take::Byte, 47, 51, 0}, {44, Take::Byte, 47, 52, 0},
        {46, Take::Pair14, 46, 1, 0}, {48, Take::Byte, 46, 2, 0},  {50, Take::Pair14, 46, 3, 0},
        {52, Take::Byte, 46, 4, 0},   {53, Take::Byte, 46, 5, 0},  {54, Take::Pair14, 46, 6, 0},
        {56, Take::Byte, 46, 7, 0},
    };
    for (short part = 0; part < 16; ++part)
        for (const PartByte& p : kPart)
            add(format.firstPart + 58 * part + p.at, p.take, p.element, p.param, part, p.bit);
    return found;
}

// The arpeggio part's parameters in the common block (channel: the arpeggio part).
inline std::vector<MultiSlot> arpeggioSlots(short part) {
    std::vector<MultiSlot> found;
    for (auto [at, param] : {std::pair{17, 2},
                             {18, 3},
                             {23, 5},
                             {24, 6},
                             {25, 7},
                             {26, 8},
                             {27, 9},
                             {28, 10},
                             {29, 11},
                             {30, 12},
                             {31, 13},
                             {32, 14},
                             {33, 15}})
        found.push_back({at, Take::Byte, 53, static_cast<short>(param), part});
    for (auto [at, param] : {std::pair{34, 16}, {36, 17}, {38, 18}})
        found.push_back({at, Take::Pair14, 53, static_cast<short>(param), part});
    return found;
}

// A part's older voice (bank MSB 63) as the current voice it becomes: runs of programs of one
// source LSB going to one target voice, as the files' description lists them.
inline void olderPartVoice(const MultiPartFormat& format, unsigned char& msb, unsigned char& lsb,
                           unsigned char& program) {
    struct Run {
        unsigned char lsb, first, last, toLsb, toProgram;
    };
    static constexpr Run kRuns[] = {
        {0, 0, 21, 0, 0},      {0, 22, 66, 0, 21},   {0, 67, 88, 1, 15},    {0, 89, 89, 0, 21},
        {0, 90, 94, 1, 15},    {0, 95, 127, 0, 82},  {1, 0, 20, 0, 82},     {1, 21, 81, 1, 49},
        {1, 82, 116, 2, 13},   {1, 117, 127, 3, 0},  {2, 0, 52, 3, 0},      {2, 53, 107, 3, 70},
        {2, 108, 127, 4, 19},  {3, 0, 1, 4, 19},     {3, 2, 9, 1, 49},      {3, 10, 11, 4, 115},
        {3, 12, 14, 1, 49},    {3, 15, 16, 4, 19},   {3, 17, 17, 0, 0},     {3, 18, 21, 4, 19},
        {3, 22, 22, 0, 0},     {3, 23, 26, 1, 15},   {3, 27, 32, 32, 0},    {3, 33, 36, 3, 0},
        {3, 37, 55, 4, 115},   {3, 56, 57, 6, 45},   {3, 58, 86, 4, 115},   {3, 87, 87, 6, 45},
        {3, 88, 100, 4, 115},  {3, 101, 127, 4, 36}, {4, 0, 9, 4, 36},      {4, 10, 46, 2, 13},
        {4, 47, 67, 6, 6},     {4, 68, 89, 6, 45},   {4, 90, 90, 4, 115},   {4, 91, 94, 6, 45},
        {4, 95, 127, 5, 62},   {5, 0, 8, 0, 0},      {5, 9, 9, 3, 70},      {5, 10, 12, 4, 36},
        {5, 13, 13, 5, 62},    {5, 14, 14, 6, 45},   {5, 15, 20, 4, 115},   {5, 21, 21, 6, 45},
        {5, 22, 22, 4, 115},   {5, 23, 23, 3, 0},    {5, 24, 27, 4, 36},    {5, 28, 28, 5, 62},
        {5, 29, 40, 2, 13},    {5, 41, 41, 0, 0},    {5, 42, 43, 2, 13},    {5, 44, 44, 6, 45},
        {5, 45, 50, 6, 6},     {5, 51, 53, 6, 45},   {5, 54, 54, 6, 6},     {5, 55, 56, 6, 45},
        {5, 57, 57, 6, 6},     {5, 58, 58, 6, 45},   {5, 59, 59, 4, 115},   {5, 60, 60, 3, 0},
        {5, 61, 68, 6, 45},    {5, 69, 69, 6, 6},    {5, 70, 71, 6, 45},    {5, 72, 72, 4, 115},
        {5, 73, 74, 5, 62},    {5, 75, 76, 4, 36},   {5, 77, 83, 5, 62},    {5, 84, 85, 6, 45},
        {5, 86, 87, 5, 62},    {5, 88, 88, 0, 0},    {5, 89, 89, 5, 62},    {5, 90, 93, 0, 0},
        {5, 94, 95, 0, 82},    {5, 96, 96, 5, 62},   {5, 97, 98, 6, 45},    {5, 99, 99, 4, 115},
        {5, 100, 100, 6, 45},  {5, 101, 101, 5, 62}, {5, 102, 105, 2, 13},  {5, 106, 106, 1, 49},
        {5, 107, 110, 5, 62},  {5, 111, 111, 6, 6},  {5, 112, 112, 4, 115}, {5, 113, 113, 1, 49},
        {5, 114, 117, 6, 45},  {5, 118, 121, 5, 62}, {5, 122, 125, 6, 45},  {5, 126, 126, 4, 36},
        {5, 127, 127, 4, 115}, {32, 0, 63, 32, 0}};
    if (msb != 63 || lsb == 40)
        return;
    if (!format.rack && (lsb == 6 || lsb == 7)) {
        lsb = static_cast<unsigned char>(lsb + 2);
        return;
    }
    if (format.rack && lsb >= 8 && lsb <= 10)
        return;
    for (const Run& run : kRuns)
        if (run.lsb == lsb && program >= run.first && program <= run.last) {
            lsb = run.toLsb;
            program = run.toProgram;
            return;
        }
}

// What the model must hold after multi data of the format loads: each parameter's value as the
// file's bytes give it, the parts' voices mapped as the description maps older voices.
inline std::map<ParamKey, int> expectedMulti(const MultiPartFormat& format,
                                             const QByteArray& multi) {
    std::map<ParamKey, int> expected;
    for (const MultiSlot& slot : multiSlots(format))
        expected[{slot.element, slot.param, slot.channel}] = slotValue(multi, slot);
    for (short part = 0; part < 16; ++part) {
        const int at = format.firstPart + 58 * part;
        unsigned char voice[3] = {static_cast<unsigned char>(multi.at(at)),
                                  static_cast<unsigned char>(multi.at(at + 1)),
                                  static_cast<unsigned char>(multi.at(at + 2))};
        olderPartVoice(format, voice[0], voice[1], voice[2]);
        for (short i = 0; i < 3; ++i)
            expected[{45, static_cast<short>(1 + i), part}] = voice[i];
    }
    // The arpeggio part: the last part flagged, when the common block switches the arpeggio on.
    short arpeggio = -1;
    if (multi.at(22) != 0)
        for (short part = 0; part < 16; ++part)
            if (multi.at(format.firstPart + 58 * part + 31) & 2)
                arpeggio = part;
    if (arpeggio >= 0) {
        expected[{51, 1, 0}] = 1;
        expected[{53, 1, arpeggio}] = 1;
        for (const MultiSlot& slot : arpeggioSlots(arpeggio))
            expected[{slot.element, slot.param, slot.channel}] = slotValue(multi, slot);
        const auto type = [&](int at) { return slotValue(multi, {at, Take::Pair14, 0, 0, 0}); };
        int index = 0;
        while (index < 5 && type(42 + 2 * index) != type(20))
            ++index;
        for (short i = 0; i < 5; ++i)
            expected[{54, static_cast<short>(1 + i), arpeggio}] = type(42 + 2 * i);
        if (index == 5) {
            expected[{54, 1, arpeggio}] = type(20);
            index = 0;
        }
        expected[{51, 7, 0}] = index;
    }
    return expected;
}

// Multi data whose every parameter holds a value drawn from its range in the model, without an
// arpeggio part; the parts' voices and bytes not read stay as the file has them.
inline void fillMulti(const MultiPartFormat& format, QByteArray& multi, const ModelTargets& targets,
                      std::mt19937& random) {
    int insertions = 0;
    for (const MultiSlot& slot : multiSlots(format)) {
        if (slot.take == Take::Bit) {
            // No more insertions than the model holds at once.
            const bool insertion = slot.element == 47 && slot.param == 55;
            const int on = insertion && insertions == kInsertionLimit ? 0 : random() & 1;
            insertions += insertion ? on : 0;
            char& byte = multi[slot.at];
            byte = static_cast<char>((byte & ~(1 << slot.bit)) | (on << slot.bit));
            continue;
        }
        int low = 0, high = 0;
        targets.range(slot.element, slot.param, slot.channel, low, high);
        // What the bytes can hold.
        if (slot.take == Take::Byte)
            low = std::max(low, -128), high = std::min(high, 127);
        else if (slot.take == Take::Pair14)
            low = std::max(low, 0), high = std::min(high, 16383);
        else if (slot.take == Take::Pair4)
            low = std::max(low, 0), high = std::min(high, 255);
        else
            low = std::max(low, 0), high = std::min(high, 16);
        if (low > high)
            continue;
        const int value = std::uniform_int_distribution<int>(low, high)(random);
        char* at = multi.data() + slot.at;
        switch (slot.take) {
        case Take::Byte:
        case Take::Channel:
            at[0] = static_cast<char>(value);
            break;
        case Take::Pair14:
            at[0] = static_cast<char>(value >> 7), at[1] = static_cast<char>(value & 0x7F);
            break;
        case Take::Pair4:
            at[0] = static_cast<char>(value >> 4), at[1] = static_cast<char>(value & 0x0F);
            break;
        case Take::Bit:
            break;
        }
    }
    // A peak low band starts at its lowest peak frequency: the model holds no lower one.
    char* eq = multi.data() + format.masterEq;
    if (eq[CMA_vst_rack_qx::MasterEqNode::kLowShape] == CMA_vst_rack_qx::MasterEqNode::kPeak &&
        eq[CMA_vst_rack_qx::MasterEqNode::kLowFrequency] <
            static_cast<char>(CMA_vst_rack_qx::MasterEqNode::kLowestPeakFrequency))
        eq[CMA_vst_rack_qx::MasterEqNode::kLowFrequency] =
            static_cast<char>(CMA_vst_rack_qx::MasterEqNode::kLowestPeakFrequency);
    if (format.rack)
        std::memcpy(multi.data(), "Older 12\0\0", 10);
}

} // namespace console_test
