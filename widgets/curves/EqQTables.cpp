/*
 * Maps master and channel Q values to peaking shape indexes through two fixed tables, clamping
 * first so that no input reads outside them. Neighbouring values can share an entry (master 13 and
 * 14 both give 23), so an index does not lead back to one value.
 */
#include "widgets/curves/EqQTables.h"

#include <algorithm>

// Entry v - 1 is the peaking shape of master Q value v; the widths grow more slowly at high Q.
const std::uint8_t MasterEQ_QConvTbl[120] = {
    0,  6,  10, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27, 27, 28,
    28, 28, 29, 29, 29, 30, 30, 30, 30, 31, 31, 31, 31, 32, 32, 32, 32, 32, 33, 33, 33, 33, 33, 34,
    34, 34, 34, 34, 35, 35, 35, 35, 35, 35, 35, 36, 36, 36, 36, 36, 36, 36, 37, 37, 37, 37, 37, 37,
    37, 37, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 40, 40,
    40, 40, 40, 40, 40, 40, 40, 40, 41, 41, 41, 41, 41, 41, 41, 41, 41, 41, 42, 42, 42, 42, 42, 42};

// Entry v belongs to value v itself, counted from 0: value 5 gives 21.
const std::uint8_t ChEQ_QConvTbl[32] = {17, 18, 18, 19, 20, 21, 22, 23, 23, 24, 24,
                                        25, 26, 27, 28, 28, 29, 30, 31, 31, 32, 33,
                                        33, 34, 35, 36, 37, 37, 38, 39, 39, 40};

// A value of 0 or less reads the same entry as 1.
std::uint8_t masterEqQIndex(int value) {
    return MasterEQ_QConvTbl[std::clamp(value, 1, 120) - 1];
}

std::uint8_t channelEqQIndex(int value) {
    return ChEQ_QConvTbl[std::clamp(value, 0, 31)];
}
