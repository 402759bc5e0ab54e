#pragma once

namespace ContSrv_vst_rack_qx {

// Byte orders of the service's formats and in-place byte swapping.
class Endian {
public:
    enum Type : unsigned int { Big = 0, Little = 1 };

    // Reverses the byte order of count elements of size bytes (1, 2 or 4) in place. Returns 1,
    // or 15 with the buffer untouched for any other size.
    static unsigned int reverse(void* buffer, unsigned int size, unsigned int count);
};

} // namespace ContSrv_vst_rack_qx
