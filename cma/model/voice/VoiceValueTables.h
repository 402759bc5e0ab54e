#pragma once

namespace CMA_vst_rack_qx {

// Allowed values of the voice parameters that do not take every value of their range, in
// ascending order, each with its length.

// The largest sub-category of each main category (0 to 16).
inline constexpr unsigned char vceCateSubMaxValueTable[] = {5, 5, 5, 5, 4, 5, 5, 5, 5,
                                                            5, 5, 5, 4, 5, 5, 5, 0};
inline constexpr unsigned char sizeofVceCateSubMaxValueTable = 17;

inline constexpr unsigned char commonControllerSetSourceValueTable[] = {0, 1, 3, 4,  5,  6,
                                                                        7, 8, 9, 12, 13, 14};
inline constexpr unsigned char sizeofCommonControllerSetSourceValueTable = 12;

inline constexpr unsigned char normalCommonControllerSetDestinationValueTable[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,  21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76,  77, 78, 79,
    80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
inline constexpr unsigned char sizeofNormalCommonControllerSetDestinationValueTable = 70;

inline constexpr unsigned char drumCommonControllerSetDestinationValueTable[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 65, 66, 67};
inline constexpr unsigned char sizeofDrumCommonControllerSetDestinationValueTable = 36;

inline constexpr unsigned char normalCommonLfoBoxDestinationValueTable[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 64, 65, 66, 67, 68, 69};
inline constexpr unsigned char sizeofNormalCommonLfoBoxDestinationValueTable = 38;

// 9, 18 and 20 are not filter types.
inline constexpr unsigned char elementFilterTypeValueTable[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 21};
inline constexpr unsigned char sizeofElementFilterTypeValueTable = 19;

inline constexpr unsigned char normalElementOutputSelectValueTable[] = {0};
inline constexpr unsigned char sizeofNormalElementOutputSelectValueTable = 1;

inline constexpr unsigned char drumElementOutputSelectValueTable[] = {
    0,  8,  9,  10, 11, 12, 13, 14, 15, 64, 65, 66, 67,
    68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79};
inline constexpr unsigned char sizeofDrumElementOutputSelectValueTable = 25;

// Every length above matches its array.
static_assert(sizeof(vceCateSubMaxValueTable) == sizeofVceCateSubMaxValueTable);
static_assert(sizeof(commonControllerSetSourceValueTable) ==
              sizeofCommonControllerSetSourceValueTable);
static_assert(sizeof(normalCommonControllerSetDestinationValueTable) ==
              sizeofNormalCommonControllerSetDestinationValueTable);
static_assert(sizeof(drumCommonControllerSetDestinationValueTable) ==
              sizeofDrumCommonControllerSetDestinationValueTable);
static_assert(sizeof(normalCommonLfoBoxDestinationValueTable) ==
              sizeofNormalCommonLfoBoxDestinationValueTable);
static_assert(sizeof(elementFilterTypeValueTable) == sizeofElementFilterTypeValueTable);
static_assert(sizeof(normalElementOutputSelectValueTable) ==
              sizeofNormalElementOutputSelectValueTable);
static_assert(sizeof(drumElementOutputSelectValueTable) == sizeofDrumElementOutputSelectValueTable);

} // namespace CMA_vst_rack_qx
