#pragma once

#include "platform/com/CFUUIDBytes.h"

#include <QUuid>

#include <cstdint>

// A 16-byte identifier record. The constructor stores the three leading groups as native
// integers, so an identifier built from the numbers of its text form (a class id) lies in
// memory in native byte order. Identifiers exchanged with the plug-in service or carried in the
// MIDI port list hold instead the bytes of the text form in memory order; the conversions below
// make and read such records.
struct Y_GUID {
    constexpr Y_GUID(unsigned int data1, unsigned short data2, unsigned short data3,
                     unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3,
                     unsigned char b4, unsigned char b5, unsigned char b6, unsigned char b7)
        : Data1(data1), Data2(data2), Data3(data3), Data4{b0, b1, b2, b3, b4, b5, b6, b7} {}

    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
static_assert(sizeof(Y_GUID) == 16, "Y_GUID is a plain 16-byte record");

// IUnknown's identifier ("00000000-0000-0000-C000-000000000046") as a class id: the factory id
// of a component that no registered factory made.
inline constexpr Y_GUID kIUnknownGuid(0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x46);

namespace NS_Utilities_vst_rack_qx {

// A record whose 16 bytes in memory are the identifier's bytes in text order.
Y_GUID guidInTextOrder(const QUuid& uuid);
// The identifier of a record that holds its bytes in text order.
QUuid uuidFromTextOrder(const Y_GUID& guid);
// The bytes, in text order, of an identifier built from the numbers of its text form (a class
// id): each field's most significant byte first.
CFUUIDBytes cfuuidBytes(const Y_GUID& guid);

} // namespace NS_Utilities_vst_rack_qx
