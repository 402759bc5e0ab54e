#include "cma/sysex/SysExPartIndex.h"

#include "cma/sysex/SysExConstants.h"

namespace CMA_vst_rack_qx {

bool checkSysExPartIndx(const unsigned char* message, std::size_t length, unsigned char& part) {
    part = 0xFF;
    if (message == nullptr || length < 7 || message[0] != kSysExStart ||
        (message[2] & 0xF0) != kSysExKindParameterChange) {
        return false;
    }
    switch (message[5]) {
    case 0x31:
    case 0x34:
    case 0x35:
    case 0x37:
    case 0x38:
    case 0x39:
        part = message[6];
        break;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
    case 0x44:
    case 0x46:
    case 0x47:
    case 0x48:
    case 0x49:
    case 0x4A:
        part = 0;
        break;
    default:
        break;
    }
    return false;
}

} // namespace CMA_vst_rack_qx
