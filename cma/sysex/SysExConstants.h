#pragma once

#include <cstdint>

// Fixed bytes of the instrument's system-exclusive protocol.
namespace CMA_vst_rack_qx {

// Start and end of every system-exclusive message, and the instrument's maker and model bytes.
inline constexpr unsigned char kSysExStart = 0xF0;
inline constexpr unsigned char kSysExEnd = 0xF7;
inline constexpr unsigned char kSysExMaker = 0x43;
inline constexpr unsigned char kSysExModelHigh = 0x7F;
inline constexpr unsigned char kSysExModel = 0x03;

// High nibbles of byte 2 (the low nibble is the device number).
inline constexpr unsigned char kSysExKindBulkDump = 0x00;
inline constexpr unsigned char kSysExKindParameterChange = 0x10;
inline constexpr unsigned char kSysExKindBulkRequest = 0x20;
inline constexpr unsigned char kSysExKindParameterRequest = 0x30;

// Message kinds of the envelope in front of a finished message.
inline constexpr std::uint32_t kMidiChannelMessage = 8;
inline constexpr std::uint32_t kMidiCommonMessage = 9;

// First bytes of a fresh message buffer: a parameter change with one data byte, and a bulk
// header. The device nibble F and the zeros are overwritten before every message.
inline constexpr unsigned char sysExHeaderFormat[9] = {0xF0, 0x43, 0x1F, 0x7F, 0x03,
                                                       0x00, 0x00, 0x00, 0x00};
inline constexpr unsigned char sysExHeaderFormatBulkDump[10] = {0xF0, 0x43, 0x1F, 0x7F, 0x03,
                                                                0x00, 0x00, 0x00, 0x00, 0x00};

// Universal messages.
inline constexpr unsigned char SYSEX_ADDRESS_GM_MODE_ON[6] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
inline constexpr unsigned char SYSEX_ADDRESS_IDENTITY_REQUEST[6] = {0xF0, 0x7E, 0x00,
                                                                    0x06, 0x01, 0xF7};
// Template of the identity reply: family 00 41, member code (bytes 8 and 9) and the first
// version byte (byte 10) are filled in when it is sent.
inline constexpr unsigned char SYSEX_ADDRESS_IDENTITY_REPLY[15] = {
    0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x43, 0x00, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xF7};
// Universal master volume; bytes 5 and 6 carry the volume's low and high seven bits.
inline constexpr unsigned char SYSEX_ADDRESS_MASTER_VOLUME[8] = {0xF0, 0x7F, 0x7F, 0x04,
                                                                 0x01, 0x00, 0x00, 0xF7};

} // namespace CMA_vst_rack_qx
