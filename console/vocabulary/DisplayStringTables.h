#pragma once

#include "console/vocabulary/VoiceCategoryNames.h"

#include <QString>

// The texts only the instrument's editor knows: voice categories, controller sources,
// destinations named after the insertion effects' parameters, and the symbol font's marks.
namespace DisplayStringTables {

inline constexpr int kCategoryCount = VoiceCategoryNames::kCategoryCount;
inline constexpr int kSubCategoryCount = VoiceCategoryNames::kSubCategoryCount;
inline constexpr int kInsertionTypeCount = 54;
inline constexpr int kEffectParameterCount = 16;

// Index 0 to 16; null outside.
const char* voiceCategoryName(int category);
// Main 0 to 16, sub 0 to 5 (an unused place is empty); null outside.
const char* voiceSubCategoryName(int category, int sub);
// Source values 0 to 11; null outside.
const char* controlSourceName(int source);
// The system parameter (kSystemParam8) that holds the control number of source values 3 to
// 11; 0 for other sources.
short controlNumberParam(int source);
// The label of effect parameter 1 to 16 of an insertion effect type 0 to 53: its name, or
// "--- (prm N)" for a parameter without one; empty outside the table.
QString insertionParameterLabel(int type, int parameter);

inline constexpr const char* kDestinationInsAPrefix = "InsA ";
inline constexpr const char* kDestinationInsBPrefix = "InsB ";
inline constexpr const char* kOutputSelectNormalVoiceDrumBefore = "L&R";
inline constexpr const char* kOutputSelectNormalVoiceDrumAfter = "L&R(dr)";

} // namespace DisplayStringTables

// Replaces the text by its form in the editor's symbol font: the marks written with ASCII
// punctuation move to the code points where the font holds their glyphs.
void convertMarksFont(QString* text);
