// The older performance and multi layouts, parameter by parameter.
#include "appcs/converter/MultiFieldTables.h"

#include <iterator>

namespace ContSrv_vst_rack_qx::MultiFieldTables {

using namespace Field;

namespace {

// Multi common parameters: performance, multi (whose record keeps no sound of its own).
constexpr CommonRow commonRows[] = {
    {performanceMain(12), constant(7)}, // 0
    {performanceSub(12), constant(0)},  // 1
    {knob(52), knob(52)},               // 2
    {byte(53), constant(64)},           // 3
    {byte(73), constant(64)},           // 4
    {byte(55), constant(64)},           // 5
    {byte(56), constant(64)},           // 6
    {byte(74), constant(64)},           // 7
    {byte(57), constant(64)},           // 8
    {byte(58), constant(64)},           // 9
    {byte(59), constant(64)},           // 10
    {byte(61), constant(64)},           // 11
    {byte(71), constant(64)},           // 12
    {byte(72), constant(64)},           // 13
    {constant(64), constant(64)},       // 14
    {constant(64), constant(64)},       // 15
    {constant(64), constant(64)},       // 16
    {constant(64), constant(64)},       // 17
    {constant(64), constant(64)},       // 18
    {constant(64), constant(64)},       // 19
    {constant(64), constant(64)},       // 20
    {byte(82), constant(127)},          // 21
    {byte(83), constant(64)},           // 22
    {byte(84), constant(0)},            // 23
    {byte(85), constant(40)},           // 24
    {byte(86), constant(0)},            // 25
    {byte(69), constant(64)},           // 26
    {byte(70), constant(64)},           // 27
    {constant(1), constant(1)},         // 28
    {constant(1), constant(1)},         // 29
    {byte(93), byte(93)},               // 30
    {byte(94), byte(94)},               // 31
    {constant(88), constant(88)},       // 32
    {byte(88), byte(88)},               // 33
    {byte(89), byte(89)},               // 34
    {byte(90), byte(90)},               // 35
    {byte(92), byte(92)},               // 36
    {byte(91), byte(91)},               // 37
    {constant(86), constant(86)},       // 38
    {constant(87), constant(87)},       // 39
    {byte(95), byte(95)},               // 40
};
// A row has no index column: its position is the parameter index, and setFields writes as many
// parameters as there are rows. A row added or removed in the middle would shift all the later
// parameters. The assertion catches a changed count, but not two rows that swapped places.
static_assert(std::size(commonRows) == 41, "41 multi common parameters");

// Short names that keep the table readable. setModelMultiPart writes V rows to the part's voice
// leaf, E rows to its EQ parameters and P rows to its own parameters, so the same index can appear
// under different leaves.
constexpr PartLeaf V = PartLeaf::Voice;
constexpr PartLeaf E = PartLeaf::Eq;
constexpr PartLeaf P = PartLeaf::Part;

// A 58-byte part. A receive channel of 16 or more is "off" (127).
constexpr PartRow partRows[] = {
    {V, 0, byte(0)},      {V, 1, byte(1)},      {V, 2, byte(2)},           {E, 1, byte(48)},
    {E, 3, byte(52)},     {E, 4, byte(53)},     {E, 6, byte(56)},          {E, 0, pair(46)},
    {E, 2, pair(50)},     {E, 5, pair(54)},     {P, 1, below(3, 16, 127)}, {P, 2, byte(4)},
    {P, 3, byte(5)},      {P, 4, byte(6)},      {P, 5, byte(7)},           {P, 6, byte(8)},
    {P, 7, byte(9)},      {P, 8, byte(10)},     {P, 9, byte(11)},          {P, 10, byte(12)},
    {P, 11, byte(13)},    {P, 12, byte(14)},    {P, 13, detune(16)},       {P, 14, byte(18)},
    {P, 15, byte(19)},    {P, 16, byte(21)},    {P, 17, byte(22)},         {P, 18, constant(0)},
    {P, 19, constant(0)}, {P, 20, byte(26)},    {P, 21, byte(27)},         {P, 22, byte(28)},
    {P, 23, byte(30)},    {P, 24, bit(31, 2)},  {P, 25, bit(31, 3)},       {P, 26, bit(31, 4)},
    {P, 27, bit(31, 5)},  {P, 28, bit(31, 6)},  {P, 29, bit(32, 0)},       {P, 30, bit(32, 1)},
    {P, 31, bit(32, 3)},  {P, 32, bit(32, 5)},  {P, 33, bit(33, 2)},       {P, 34, bit(33, 0)},
    {P, 35, bit(33, 1)},  {P, 36, bit(33, 3)},  {P, 38, bit(33, 4)},       {P, 39, bit(33, 5)},
    {P, 37, bit(33, 6)},  {P, 40, constant(1)}, {P, 41, constant(1)},      {P, 42, byte(36)},
    {P, 43, byte(35)},    {P, 44, byte(37)},    {P, 45, byte(34)},         {P, 46, byte(38)},
    {P, 47, byte(40)},    {P, 48, byte(42)},    {P, 49, byte(39)},         {P, 50, byte(43)},
    {P, 51, byte(44)},    {P, 52, byte(23)},    {P, 53, byte(24)},
};

} // namespace

// The span views a constant table with static storage, so it stays valid after the call.
// setModelMultiCommon picks one column for the whole record: for parameter 21 a performance reads
// byte 82, while a multi gets the constant 127.
std::span<const CommonRow> common() {
    return commonRows;
}

// Rows carry their own index, so unlike the common table the position of a row doesn't name its
// parameter: P 37 stands after P 39. Offsets count from the start of the part, so byte(48) of the
// second part is record byte 365 + 58 + 48 = 471. P 0 and the insertion switch are set by
// setModelMultiPart from its arguments, because they depend on the layout and on the record's
// mask.
std::span<const PartRow> part() {
    return partRows;
}

} // namespace ContSrv_vst_rack_qx::MultiFieldTables
