// The older voice layouts, parameter by parameter.
#include "appcs/converter/VoiceFieldTables.h"

#include <iterator>

namespace ContSrv_vst_rack_qx::VoiceFieldTables {

using namespace Field;

namespace {

// Voice common parameters: normal voice, drum voice.
constexpr CommonRow commonRows[] = {
    {categoryMain(), categoryMain()},   // 0
    {categorySub(), categorySub()},     // 1
    {constant(16), constant(12)},       // 2
    {constant(0), constant(4)},         // 3
    {knob(52), knob(52)},               // 4
    {byte(53), byte(53)},               // 5
    {constant(64), none()},             // 6
    {byte(73), byte(73)},               // 7
    {byte(55), byte(55)},               // 8
    {byte(56), none()},                 // 9
    {byte(74), none()},                 // 10
    {byte(57), none()},                 // 11
    {byte(58), none()},                 // 12
    {byte(59), none()},                 // 13
    {byte(61), none()},                 // 14
    {byte(71), byte(71)},               // 15
    {byte(72), byte(72)},               // 16
    {byte(62), byte(69)},               // 17
    {byte(63), byte(70)},               // 18
    {constant(1), constant(1)},         // 19
    {constant(1), constant(1)},         // 20
    {constant(1), constant(1)},         // 21
    {constant(8), constant(73)},        // 22
    {byte(83), byte(82)},               // 23
    {byte(84), none()},                 // 24
    {byte(85), none()},                 // 25
    {byte(86), none()},                 // 26
    {byte(97), none()},                 // 27
    {byte(87), byte(84)},               // 28
    {byte(88), byte(85)},               // 29
    {byte(89), none()},                 // 30
    {byte(90), none()},                 // 31
    {byte(91), none()},                 // 32
    {byte(92), none()},                 // 33
    {byte(98), none()},                 // 34
    {byte(93), byte(86)},               // 35
    {byte(94), byte(87)},               // 36
    {none(), byte(91)},                 // 37
    {none(), byte(92)},                 // 38
    {byte(244), byte(235)},             // 39
    {controller(246), controller(237)}, // 40
    {byte(247), byte(238)},             // 41
    {byte(249), byte(240)},             // 42
    {controller(251), controller(242)}, // 43
    {byte(252), byte(243)},             // 44
    {byte(254), byte(245)},             // 45
    {controller(256), controller(247)}, // 46
    {byte(257), byte(248)},             // 47
    {byte(259), byte(250)},             // 48
    {controller(261), controller(252)}, // 49
    {byte(262), byte(253)},             // 50
    {byte(264), byte(255)},             // 51
    {controller(266), controller(257)}, // 52
    {byte(267), byte(258)},             // 53
    {byte(269), byte(260)},             // 54
    {controller(271), controller(262)}, // 55
    {byte(272), byte(263)},             // 56
    {byte(274), none()},                // 57
    {byte(275), none()},                // 58
    {byte(276), none()},                // 59
    {byte(277), none()},                // 60
    {byte(278), none()},                // 61
    {byte(279), none()},                // 62
    {byte(280), none()},                // 63
    {byte(281), none()},                // 64
    {byte(282), none()},                // 65
    {byte(283), none()},                // 66
    {constant(0), none()},              // 67
    {plus(284, 64), none()},            // 68
    {byte(285), none()},                // 69
    {plus(287, 64), none()},            // 70
    {byte(288), none()},                // 71
    {plus(290, 64), none()},            // 72
    {byte(291), none()},                // 73
    {byte(293), none()},                // 74
    {byte(294), none()},                // 75
    {byte(295), none()},                // 76
    {byte(296), none()},                // 77
    {byte(297), none()},                // 78
    {byte(298), none()},                // 79
    {byte(299), none()},                // 80
    {byte(300), none()},                // 81
    {byte(301), none()},                // 82
    {byte(302), none()},                // 83
    {byte(303), none()},                // 84
    {byte(304), none()},                // 85
    {byte(305), none()},                // 86
    {byte(306), none()},                // 87
    {byte(307), none()},                // 88
    {byte(308), none()},                // 89
    {byte(309), none()},                // 90
    {byte(310), none()},                // 91
    {byte(311), none()},                // 92
};
// A row's position in the array is its parameter index, and the trailing numbers are only
// comments. A row added or dropped in the middle therefore shifts the index of each row after it.
// This check stops a build whose count has changed, but two swapped rows would still compile. The
// two columns are separate layouts: in rows 39 to 56 the drum offset is 9 lower than the normal
// one (244 against 235, 272 against 263), while row 5 uses offset 53 for both.
static_assert(std::size(commonRows) == 93, "93 common parameters");

// Element parameters of a normal voice, in a 159-byte element. Wave Select (1) and Element
// Group Number (2) are set by the conversion itself.
constexpr FieldSource elementRows[] = {
    none(),        // 0
    none(),        // 1
    none(),        // 2
    byte(5),       // 3
    byte(6),       // 4
    byte(7),       // 5
    byte(8),       // 6
    byte(9),       // 7
    byte(10),      // 8
    byte(11),      // 9
    constant(0),   // 10
    byte(12),      // 11
    byte(13),      // 12
    byte(14),      // 13
    byte(15),      // 14
    byte(16),      // 15
    byte(17),      // 16
    byte(18),      // 17
    byte(19),      // 18
    byte(20),      // 19
    byte(22),      // 20
    byte(23),      // 21
    bit(25, 0),    // 22
    bit(25, 1),    // 23
    bit(25, 2),    // 24
    bit(25, 3),    // 25
    bit(25, 4),    // 26
    bit(25, 5),    // 27
    bit(27, 0),    // 28
    bit(27, 1),    // 29
    bit(27, 2),    // 30
    plus(28, -5),  // 31
    constant(0),   // 32
    byte(29),      // 33
    byte(30),      // 34
    constant(0),   // 35
    byte(31),      // 36
    byte(33),      // 37
    byte(34),      // 38
    byte(35),      // 39
    constant(127), // 40
    byte(36),      // 41
    byte(37),      // 42
    byte(38),      // 43
    byte(39),      // 44
    byte(40),      // 45
    byte(42),      // 46
    byte(43),      // 47
    byte(57),      // 48
    byte(58),      // 49
    byte(45),      // 50
    byte(46),      // 51
    byte(47),      // 52
    byte(48),      // 53
    pair(49),      // 54
    pair(51),      // 55
    pair(53),      // 56
    pair(55),      // 57
    byte(44),      // 58
    byte(59),      // 59
    byte(60),      // 60
    byte(61),      // 61
    byte(63),      // 62
    byte(84),      // 63
    byte(85),      // 64
    byte(88),      // 65
    byte(64),      // 66
    byte(65),      // 67
    byte(66),      // 68
    byte(67),      // 69
    byte(68),      // 70
    pair(69),      // 71
    pair(71),      // 72
    pair(73),      // 73
    pair(75),      // 74
    pair(77),      // 75
    byte(79),      // 76
    byte(80),      // 77
    byte(81),      // 78
    byte(82),      // 79
    byte(83),      // 80
    byte(86),      // 81
    byte(87),      // 82
    byte(89),      // 83
    pair(90),      // 84
    byte(92),      // 85
    byte(94),      // 86
    byte(95),      // 87
    pair(96),      // 88
    pair(99),      // 89
    pair(101),     // 90
    byte(103),     // 91
    byte(104),     // 92
    byte(105),     // 93
    byte(106),     // 94
    byte(107),     // 95
    pair(108),     // 96
    pair(110),     // 97
    pair(112),     // 98
    pair(114),     // 99
    pair(116),     // 100
    byte(118),     // 101
    byte(119),     // 102
    byte(120),     // 103
    byte(121),     // 104
    byte(122),     // 105
    byte(137),     // 106
    byte(138),     // 107
    byte(124),     // 108
    byte(125),     // 109
    byte(126),     // 110
    byte(127),     // 111
    pair(128),     // 112
    pair(130),     // 113
    pair(132),     // 114
    pair(134),     // 115
    byte(123),     // 116
    byte(136),     // 117
    byte(139),     // 118
    byte(140),     // 119
    pair(141),     // 120
    or64(143),     // 121
    pair(144),     // 122
    or64(146),     // 123
    byte(147),     // 124
    byte(148),     // 125
    byte(149),     // 126
    byte(150),     // 127
    byte(151),     // 128
    byte(152),     // 129
    byte(153),     // 130
    byte(154),     // 131
    byte(155),     // 132
    byte(156),     // 133
    byte(157),     // 134
    byte(158),     // 135
};
// Rows follow the new parameter order, not the order of the old bytes: row 47 names offset 43, row
// 48 offset 57 and row 50 offset 45. Several rows can share one byte, as rows 22 to 27 do with
// bits 0 to 5 of offset 25. The last row's offset, 158, is the last byte of a 159-byte element, so
// a larger one would reach past the element. Rows 0 to 2 have to stay as none() entries, because
// removing them would move row 3 and all later rows to a wrong index.
static_assert(std::size(elementRows) == 136, "136 element parameters");

// Drum key parameters, in a 50-byte key. Wave Type (1) is set by the conversion itself.
constexpr KeyRow keyRows[] = {
    {0, byte(0)},    {3, byte(3)},    {4, byte(4)},    {5, byte(5)},    {6, byte(11)},
    {7, byte(12)},   {8, byte(13)},   {18, byte(14)},  {19, byte(15)},  {20, byte(17)},
    {21, byte(18)},  {33, byte(19)},  {34, byte(20)},  {37, byte(22)},  {38, byte(23)},
    {39, byte(24)},  {44, byte(28)},  {59, byte(31)},  {60, byte(32)},  {61, byte(33)},
    {84, pair(35)},  {85, byte(37)},  {86, byte(38)},  {88, pair(40)},  {118, byte(42)},
    {119, byte(43)}, {120, pair(44)}, {121, or64(46)}, {122, pair(47)}, {123, or64(49)},
};

// Arpeggio part parameters: from a voice, from a multi or performance part.
constexpr ArpeggioPartRow arpeggioPartRows[] = {
    {byte(22), constant(1)},        // 0
    {constant(0), byte(18)},        // 1
    {constant(0), byte(17)},        // 2
    {constant(1), constant(1)},     // 3
    {byte(23), byte(23)},           // 4
    {byte(24), byte(24)},           // 5
    {byte(25), byte(25)},           // 6
    {byte(26), byte(26)},           // 7
    {byte(27), byte(27)},           // 8
    {byte(28), byte(28)},           // 9
    {byte(29), byte(29)},           // 10
    {byte(30), byte(30)},           // 11
    {byte(31), byte(31)},           // 12
    {plus(32, 1), plus(32, 1)},     // 13
    {byte(33), byte(33)},           // 14
    {pair(34), pair(34)},           // 15
    {pair(36), pair(36)},           // 16
    {pair(38), pair(38)},           // 17
    {constant(64), constant(64)},   // 18
    {constant(64), constant(64)},   // 19
    {constant(64), constant(64)},   // 20
    {constant(1), constant(1)},     // 21
    {constant(0), constant(0)},     // 22
    {constant(1), constant(1)},     // 23
    {constant(1), constant(1)},     // 24
    {constant(64), constant(64)},   // 25
    {constant(128), constant(128)}, // 26
    {constant(128), constant(128)}, // 27
    {constant(128), constant(128)}, // 28
    {constant(128), constant(128)}, // 29
    {constant(128), constant(128)}, // 30
    {constant(128), constant(128)}, // 31
    {constant(128), constant(128)}, // 32
    {constant(128), constant(128)}, // 33
    {constant(128), constant(128)}, // 34
    {constant(128), constant(128)}, // 35
};
// Only rows 0 to 2 differ between the two columns; from row 3 on, both name the same source, so a
// change to one of those rows normally belongs in both columns. Row 0, for example, takes offset
// 22 from a voice but the constant 1 for a multi or performance part. Rows 26 to 35 are ten
// identical constants, which makes a lost or doubled row hard to see by eye; the count check
// catches it.
static_assert(std::size(arpeggioPartRows) == 36, "36 arpeggio part parameters");

} // namespace

// The position in the span is the parameter index, and the caller picks the column by the kind of
// voice. Entry 28, for example, names offset 87 for a normal voice and 84 for a drum voice. A
// none() entry still takes up its place, as entry 37 does for a normal voice, so a loop has to
// count it and not close the gap.
std::span<const CommonRow> common() {
    // The array has static storage, so the span stays valid for the whole run and the caller owns
    // nothing. The length of 93 travels with it, so callers need no count of their own.
    return commonRows;
}

// Offsets are relative to one element, so the caller has to add the start of that element within
// the voice record before reading. The span position is the parameter index: entry 120 is
// pair(141), and the next entry, 121, starts at 143, just behind those two bytes.
std::span<const FieldSource> normalElement() {
    // The same table serves each element of a voice, since nothing in it depends on the element's
    // number. It is constant data, so it can be read from several threads at once without a lock.
    return elementRows;
}

// This table is sparse, so the target parameter is the row's own index field and not its position:
// the sixth row, at position 5, sets parameter 7, and the eighth sets parameter 18. The indexes
// are those of the element block, but the offsets belong to the 50-byte key. Parameter 120 thus
// comes from pair(44) here and from pair(141) in a normal element.
std::span<const KeyRow> drumKey() {
    // The 30 rows are in ascending index order without duplicates, so no row overrides another.
    // Parameters without a row, such as 1 and 2, are left to the caller. The highest offset named,
    // 49, is the last byte of a key.
    return keyRows;
}

// As with the common table, the position is the parameter index and the caller chooses the column,
// here by where the part comes from. Entry 1 is the constant 0 for a voice and offset 18 for a
// multi or performance part. Offsets are relative to different starting points in the two kinds of
// source, so the base address has to match the chosen column.
std::span<const ArpeggioPartRow> arpeggioPart() {
    // Many entries are constants that need no older byte, yet they still have to be written, since
    // they give the new parameters their values.
    return arpeggioPartRows;
}

} // namespace ContSrv_vst_rack_qx::VoiceFieldTables
