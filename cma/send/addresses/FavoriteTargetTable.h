#pragma once

namespace CMA_vst_rack_qx {

// The middle address byte of the favourite-flag message for each voice bank, by the bank's
// index in the multi model's bank-select table (preset 1-8, user 1-3, GM, GM drum, preset drum,
// user drum). It matches the addresses under which the instrument reports its favourites.
inline constexpr unsigned char kFavoriteTargetTable[15] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, // preset voice banks 1 to 8
    0x0A, 0x0B, 0x0C,                               // user voice banks 1 to 3
    0x09,                                           // GM voice bank
    0x21,                                           // GM drum voice bank (127/0)
    0x20,                                           // preset drum voice bank (63/32)
    0x28,                                           // user drum voice bank (63/40)
};

} // namespace CMA_vst_rack_qx
