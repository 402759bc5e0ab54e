/*
 * Combines a small set of text and scaling procedures into ready-made records, so that number
 * format and curve can be chosen together by one name. An enumerator gives the row, the array
 * holds the procedures, and a named reference binds to that row. Rows are matched to enumerators
 * by position alone, so the enum and the initializer must change together.
 */
#pragma once

#include "addons/effects/toolkit/convert/HPX_ConvProcTable.h"
#include "addons/effects/toolkit/convert/ValueConversions.h"

// The toolkit's shared conversion tables, one constant table; each named table is a reference
// into it, so an effect's parameter rows point at the same records wherever they are used.
enum SharedConvIndex {
    // Starts at 0 and counts up without gaps, as array indexing needs; inserting an enumerator
    // shifts the rows of all that follow.
    SharedConv_Normal,
    SharedConv_Normal10_2,
    SharedConv_Normal6_2,
    SharedConv_Normal5_2,
    SharedConv_Normal5_1,
    SharedConv_Int,
    SharedConv_Int3_0,
    SharedConv_Int2_,
    // This group runs 5_2, 6_2, 10_2, while the Normal group runs 10_2, 6_2, 5_2, so rows cannot
    // be copied across in order.
    SharedConv_Log,
    SharedConv_Log5_2,
    SharedConv_Log6_2,
    SharedConv_Log10_2,
    SharedConv_Normal_x10,
    SharedConv_Normal_Bix10,
    SharedConv_ToSpeed,
    SharedConv_Volume,
    SharedConv_ToBiSpeed,
    SharedConv_ToSStoneSpeed,
    // Stays last, because its value is the array size. An enumerator added without a row still
    // compiles and leaves the final record with null procedures, whereas a surplus row is a
    // compile error.
    SharedConv_Count
};

// In each row the second and third procedures come from the same family, one for each direction;
// mixing families would keep a value from surviving the round trip. Rows may share a text
// procedure and differ only in scaling, as Normal5_2 and Log5_2 do, or share the scaling and
// differ only in text, as Normal and Volume do.
inline constexpr HPX_ConvProcTable kSharedConvTables[SharedConv_Count] = {
    {Float2Str10_3, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str10_2, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str6_2, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str5_2, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str5_1, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2StrShort, ShortConvVSTtoZKIT, ShortConvZKITtoVST},
    {Float2StrShort3_0, ShortConvVSTtoZKIT, ShortConvZKITtoVST},
    {Float2StrShort2_, ShortConvVSTtoZKIT, ShortConvZKITtoVST},
    {Float2Str10_3, LogConvVSTtoZKIT, LogConvZKITtoVST},
    {Float2Str5_2, LogConvVSTtoZKIT, LogConvZKITtoVST},
    {Float2Str6_2, LogConvVSTtoZKIT, LogConvZKITtoVST},
    {Float2Str10_2, LogConvVSTtoZKIT, LogConvZKITtoVST},
    {Float2Str5_2_x10, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str5_2_Bix10, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str5_2, ToSpeedConvVSTtoZKIT, ToSpeedConvZKITtoVST},
    {Float2Str10_3_Vol, LinearConvVSTtoZKIT, LinearConvZKITtoVST},
    {Float2Str5_2, ToBiSpeedConvVSTtoZKIT, ToBiSpeedConvZKITtoVST},
    {Float2Str5_2, ToSStoneSpeedConvVSTtoZKIT, ToSStoneSpeedConvZKITtoVST},
};

inline constexpr const HPX_ConvProcTable& NormalConv = kSharedConvTables[SharedConv_Normal];
inline constexpr const HPX_ConvProcTable& NormalConv10_2 = kSharedConvTables[SharedConv_Normal10_2];
inline constexpr const HPX_ConvProcTable& NormalConv6_2 = kSharedConvTables[SharedConv_Normal6_2];
inline constexpr const HPX_ConvProcTable& NormalConv5_2 = kSharedConvTables[SharedConv_Normal5_2];
inline constexpr const HPX_ConvProcTable& NormalConv5_1 = kSharedConvTables[SharedConv_Normal5_1];
// An alias, not a copy: its address is that of element 5, the sixth row, so pointers taken through
// either name compare equal.
inline constexpr const HPX_ConvProcTable& IntConv = kSharedConvTables[SharedConv_Int];
inline constexpr const HPX_ConvProcTable& IntConv3_0 = kSharedConvTables[SharedConv_Int3_0];
inline constexpr const HPX_ConvProcTable& IntConv2_ = kSharedConvTables[SharedConv_Int2_];
inline constexpr const HPX_ConvProcTable& LogConv = kSharedConvTables[SharedConv_Log];
inline constexpr const HPX_ConvProcTable& LogConv5_2 = kSharedConvTables[SharedConv_Log5_2];
inline constexpr const HPX_ConvProcTable& LogConv6_2 = kSharedConvTables[SharedConv_Log6_2];
inline constexpr const HPX_ConvProcTable& LogConv10_2 = kSharedConvTables[SharedConv_Log10_2];
inline constexpr const HPX_ConvProcTable& NormalConv_x10 = kSharedConvTables[SharedConv_Normal_x10];
inline constexpr const HPX_ConvProcTable& NormalConv_Bix10 =
    kSharedConvTables[SharedConv_Normal_Bix10];
// Prints like NormalConv5_2, as do the other two speed tables; only the value conversions differ.
inline constexpr const HPX_ConvProcTable& ToSpeedConv = kSharedConvTables[SharedConv_ToSpeed];
inline constexpr const HPX_ConvProcTable& VolumeConv = kSharedConvTables[SharedConv_Volume];
inline constexpr const HPX_ConvProcTable& ToBiSpeedConv = kSharedConvTables[SharedConv_ToBiSpeed];
inline constexpr const HPX_ConvProcTable& ToSStoneSpeedConv =
    kSharedConvTables[SharedConv_ToSStoneSpeed];
