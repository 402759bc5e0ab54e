/*
 * Runs the row-based spec classes over small hand-made tables in all three value widths.
 * Table-driven cases send one input through clamping, stepping up and down, and conversion to and
 * from names, and a last test covers index arithmetic and access outside the block. One parameter
 * takes its values from a list instead of a range, through the override in Spec8, so both kinds go
 * through the same checks.
 */
#include "cma/model/ModelParameters.h"
#include "cma/specs/ParamSpecInterface.h"
#include "cma/specs/ParamSpecListInterface.h"
#include "cma/specs/ValueNameStrings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace CMA_vst_rack_qx;
using ModelSrv_vst_rack_qx::ModelParameters;

namespace {

// Rows shaped like those of the models: named and plain, value-indexed tables with a minimum
// above zero, the 16-bit tempo whose value count is not max - min + 1, full-range 32-bit rows.
const ParamSpecEntry<unsigned char> kSpec8[] = {
    {"MIDI Sync", 3, 2, 0, 0, 2, SequencerMidiSyncStrings},
    {"Master Note Shift", 49, 88, 40, 64, 64, SemitonesStrings},
    {"Master Volume", 128, 127, 0, 0, 127, nullptr},
    {"Basic Receive Channel", 18, 127, 0, 0, 0, ChannelStriongs},
    {"Output Select", 64, 63, 0, 0, 0, OutputSelectStrings}, // more values than names
};
// The tempo row has 2949 as its count where 50 to 3000 would give 2951, so a spec that computed
// the count instead of reading it would differ.
const ParamSpecEntry<unsigned short> kSpec16[] = {
    {"Master Tune", 2048, 2047, 0, 1024, 1024, nullptr},
    {"Internal Tempo", 2949, 3000, 50, 50, 1200, nullptr},
    {"Level", 201, 200, 0, 100, 100, PercentStrings},
};
const ParamSpecEntry<unsigned int> kSpec32[] = {
    {"Wave Start", 4294967295u, 4294967295u, 0, 0, 0, nullptr},
    {"Loop Mode", 4, 3, 0, 0, 0, SequencerControlStrings},
};

// Position and value agree up to 16 and part at the end: position 17 holds the value 127. The row
// in kSpec8 has the matching count, 18, and maximum, 127.
const unsigned char kReceiveChannels[] = {0, 1,  2,  3,  4,  5,  6,  7,  8,
                                          9, 10, 11, 12, 13, 14, 15, 16, 127};

// The list pattern as the models use it: index 3 only takes the listed channels.
class Spec8 : public ParamSpecListInterface<ParamSpecInterface<unsigned char>> {
public:
    Spec8() : ParamSpecListInterface(kSpec8) {}

protected:
    // A null result means the parameter has no list and follows its row. The list is static
    // because a pointer to it is handed out and must outlive the call.
    const ParamSpecValueList<unsigned char>* valueList(unsigned int index) override {
        static const ParamSpecValueList<unsigned char> channels(kReceiveChannels);
        return index == 3 ? &channels : nullptr;
    }
};

// One input with what each operation is expected to make of it. The name to enter is independent
// of the input, so a row can test a second, unrelated text.
template <typename T> struct RowCase {
    const char* what;
    unsigned int index;
    T in;                    // value given to correct, increase and decrease
    std::optional<T> clamp;  // correct's result; nullopt: refused and left as it was
    T up;                    // increase
    T down;                  // decrease
    const char* name;        // nameFromValue of in
    const char* enter;       // text given to valueFromName
    std::optional<T> parsed; // its value; nullopt: not found
};

// Works through the abstract interface, so list and plain specs share the code. The value is reset
// to the input before each operation, which keeps a clamp from influencing the steps that follow.
template <typename T>
void checkRows(ModelSrv_vst_rack_qx::ParameterSpecInterface<T>& spec,
               std::initializer_list<RowCase<T>> cases) {
    ModelParameters<T> block(nullptr, "param", &spec);
    for (const RowCase<T>& c : cases) {
        SCOPED_TRACE(c.what);
        T value = c.in;
        EXPECT_EQ(spec.correct(block, c.index, value), c.clamp.has_value());
        // A refused value must come back unchanged, so the input itself is expected then.
        EXPECT_EQ(value, c.clamp.value_or(c.in));
        value = c.in;
        spec.increase(block, c.index, value);
        EXPECT_EQ(value, c.up);
        value = c.in;
        spec.decrease(block, c.index, value);
        EXPECT_EQ(value, c.down);
        EXPECT_STREQ(spec.nameFromValue(c.index, 255, 0, c.in), c.name);
        // 77 is a marker: when the name is not found, the output must still hold it. No row
        // expects 77 as a parsed value.
        T parsed = 77;
        EXPECT_EQ(spec.valueFromName(c.index, 255, 0, c.enter, &parsed), c.parsed.has_value());
        EXPECT_EQ(parsed, c.parsed.value_or(77));
    }
}

// Stepping does not clamp: 5 above a maximum of 2 stays 5 upwards and goes to 4 downwards, and 10
// below a minimum of 40 goes to 11 upwards and stays 10 downwards. Listed values step along the
// list, 16 to 127 and back. Names must match exactly, so "Auto" and "24" are not found, nor is
// "-64semi", which lies below the minimum. Plain numbers such as "127" are not parsed where the
// row has no names.
TEST(ParamSpecRowsTest, EightBitRowsClampStepAndName) {
    Spec8 spec;
    checkRows<unsigned char>(
        spec, {
                  {"sync named", 0, 1, 1, 2, 0, "external", "auto", 2},
                  {"sync above max", 0, 5, 2, 5, 4, "", "Auto", std::nullopt},
                  {"sync at max", 0, 2, 2, 2, 1, "auto", "internal", 0},
                  {"note shift min", 1, 40, 40, 41, 40, "-24semi", "+24semi", 88},
                  {"note shift centre", 1, 64, 64, 65, 63, "+0semi", "+0semi", 64},
                  {"note shift below min", 1, 10, 40, 11, 10, "", "-64semi", std::nullopt},
                  {"note shift at max", 1, 88, 88, 88, 87, "+24semi", "24", std::nullopt},
                  {"volume plain", 2, 127, 127, 127, 126, "", "127", std::nullopt},
                  {"volume above max", 2, 200, 127, 200, 199, "", "", std::nullopt},
                  {"volume at min", 2, 0, 0, 1, 0, "", "0", std::nullopt},
                  {"channel 16", 3, 15, 15, 16, 14, "16", "omni", 16},
                  {"channel omni", 3, 16, 16, 127, 15, "omni", "off", 127},
                  {"channel off", 3, 127, 127, 127, 16, "off", "1", 0},
                  {"channel unlisted", 3, 50, std::nullopt, 50, 50, "", "17", std::nullopt},
                  {"output past names", 4, 40, 40, 41, 39, "", "L&R", 0},
              });
}

// The tempo input 10 is corrected to 50, but an increase gives 11, so only correct() brings a
// value back into range.
TEST(ParamSpecRowsTest, SixteenBitRowsClampStepAndName) {
    ParamSpecInterface<unsigned short> spec(kSpec16);
    checkRows<unsigned short>(
        spec, {
                  {"tune centre", 0, 1024, 1024, 1025, 1023, "", "1024", std::nullopt},
                  {"tune above max", 0, 5000, 2047, 5000, 4999, "", "", std::nullopt},
                  {"tune at max", 0, 2047, 2047, 2047, 2046, "", "2047", std::nullopt},
                  {"tempo below min", 1, 10, 50, 11, 10, "", "50", std::nullopt},
                  {"tempo above max", 1, 4000, 3000, 4000, 3999, "", "", std::nullopt},
                  {"level named", 2, 150, 150, 151, 149, "150%", "200%", 200},
                  {"level at min", 2, 0, 0, 1, 0, "0%", "0%", 0},
              });
}

// At 4294967295 one more would wrap to 0, and at 0 one less would wrap to 4294967295; both ends
// are expected to hold instead.
TEST(ParamSpecRowsTest, ThirtyTwoBitRowsNeverWrap) {
    ParamSpecInterface<unsigned int> spec(kSpec32);
    checkRows<unsigned int>(spec, {
                                      {"start at max", 0, 4294967295u, 4294967295u, 4294967295u,
                                       4294967294u, "", "1", std::nullopt},
                                      {"start at min", 0, 0, 0, 1, 0, "", "0", std::nullopt},
                                      {"loop named", 1, 3, 3, 3, 2, "in/out", "out", 2},
                                      {"loop above max", 1, 9, 3, 9, 8, "", "In", std::nullopt},
                                  });
}

TEST(ParamSpecRowsTest, FieldsPositionsAndIndexArithmetic) {
    Spec8 spec;
    EXPECT_EQ(spec.parameterSum(), 5u);
    EXPECT_STREQ(spec.parameterName(1, 255), "Master Note Shift");
    EXPECT_EQ(spec.sum(1), 49u);
    EXPECT_EQ(spec.maximum(1), 88);
    EXPECT_EQ(spec.minimum(1), 40);
    EXPECT_EQ(spec.initial(1), 64);
    EXPECT_EQ(spec.center(1), 64);
    // An index counts from the minimum, 64 - 40 = 24, and the next check goes back from 24 to the
    // name of value 64.
    EXPECT_EQ(spec.indexFromValue(1, 64), 24u);
    EXPECT_STREQ(spec.nameFromIndex(1, 255, 0, 24), "+0semi");
    EXPECT_EQ(spec.indexFromValue(1, 10), 0xFFFFFFE2u);  // below the minimum wraps
    EXPECT_STREQ(spec.nameFromIndex(1, 255, 0, 49), ""); // past the parameter's values
    EXPECT_FALSE(spec.isNeedConvertName(2));
    EXPECT_TRUE(spec.isEnableUpdate(2));

    // List positions: 17 values below the last, names by position.
    EXPECT_EQ(spec.sum(3), 18u);
    EXPECT_EQ(spec.indexFromValue(3, 127), 17u);
    // An unlisted value gives 18, the length of the list and so one past its last position, which
    // has no name.
    EXPECT_EQ(spec.indexFromValue(3, 50), 18u);
    EXPECT_EQ(spec.valueFromIndex(3, 17), 127);
    EXPECT_EQ(spec.valueFromIndex(3, 40), 127); // beyond the list: its last value
    EXPECT_STREQ(spec.nameFromIndex(3, 255, 0, 18), "");
    // Starts at a value no lookup gives. The failed lookup after the successful one must leave the
    // 16 in place.
    unsigned int position = 99;
    EXPECT_TRUE(spec.indexFromName(3, 255, 0, "omni", &position));
    EXPECT_EQ(position, 16u);
    EXPECT_FALSE(spec.indexFromName(2, 255, 0, "5", &position));
    EXPECT_EQ(position, 16u);

    // Truncation to the width of the block.
    const ParamSpecEntry<unsigned char> wide[] = {{"Offset", 246, 255, 10, 10, 10, nullptr}};
    // Index 250 plus the minimum 10 is 260, which leaves 4 in eight bits.
    ParamSpecInterface<unsigned char> offset(wide);
    EXPECT_EQ(offset.valueFromIndex(0, 250), 4);

    // Outside the block nothing is read: an empty parameter.
    EXPECT_EQ(spec.sum(9), 0u);
    EXPECT_STREQ(spec.parameterName(9, 255), "");
    EXPECT_STREQ(spec.nameFromValue(9, 255, 0, 1), "");
    // The block has five rows, so index 9 lies outside, and a failed lookup there must not write
    // to the output either.
    unsigned char untouched = 5;
    EXPECT_FALSE(spec.valueFromName(9, 255, 0, "", &untouched));
    EXPECT_EQ(untouched, 5);

    // The base family has no types.
    EXPECT_EQ(spec.typeSum(), 0u);
    EXPECT_STREQ(spec.typeName(0, 255), "");
    EXPECT_FALSE(spec.isChangeTypeTriggerParameter(0));
    EXPECT_EQ(spec.changeTypeParameterSum(), 0u);
}

} // namespace
