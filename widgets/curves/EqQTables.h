#pragma once

#include <cstdint>

// The Q parameter values of the equaliser curves as shape indexes of the response maths: the
// master equaliser's Q 1..120 and the part and element equalisers' Q 0..31. A value outside its
// table reads the nearest end (a master band without a Q parameter reads 0, the entry of 1).
extern const std::uint8_t MasterEQ_QConvTbl[120];
extern const std::uint8_t ChEQ_QConvTbl[32];

std::uint8_t masterEqQIndex(int value);
std::uint8_t channelEqQIndex(int value);
