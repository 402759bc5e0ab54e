#pragma once

#include "utilities/Y_GUID.h"

// The tests' effect add-on's class id; editor index n is placement n: voice insertion, A/D
// insertion and master with meters, then reverb and chorus.
inline constexpr Y_GUID kTestEffectGuid(0x3C0D5A1E, 0x7B42, 0x4F19, 0x8E, 0x6D, 0x2A, 0x9B, 0x4C,
                                        0x71, 0xF0, 0xD3);
inline constexpr const char* kTestEffectGuidText = "{3c0d5a1e-7b42-4f19-8e6d-2a9b4c71f0d3}";
