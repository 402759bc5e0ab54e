#pragma once

// The compressor's item lists, each null-terminated.
inline constexpr int kComp418LevelCount = 201;
inline constexpr int kComp418TimeCount = 201;
// Levels 0 to 200: "   -oodB", then 60 x log10(i / 200) dB.
extern const char* const LevelTbl[kComp418LevelCount + 1];
extern const char* const AttackTbl[kComp418TimeCount + 1];
extern const char* const ReleaseTbl[kComp418TimeCount + 1];
extern const char* const RatioSw[];
extern const char* const VUSw[];
