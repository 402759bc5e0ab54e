#pragma once

#include <cstdint>

// The audio-interface driver's view of the FireWire network, as the driver library keeps it.
// Words marked "not interpreted" are carried over from the driver unread.

struct _PJSYS_CLOCK_SOURCES {
    std::uint32_t word1; // not interpreted
    std::uint32_t word2; // not interpreted
    char names[8][32];
    std::uint8_t further[32]; // not interpreted
};

struct _PJSYS_IO_MODE {
    std::uint32_t word; // not interpreted
    std::uint32_t count;
    char names[8][32];
};

struct _PJSYS_DEVICE_INFO {
    std::uint64_t guid;
    std::uint32_t word1; // not interpreted
    std::uint32_t word2; // not interpreted
    char modelName[32];
    std::uint8_t bytes13[13]; // not interpreted
    char deviceName[32];
    _PJSYS_CLOCK_SOURCES clockSources;
    _PJSYS_IO_MODE ioModes;
};

struct _PJSYS_SYSTEM_INFO {
    static constexpr unsigned int kMaxDevices = 3;
    std::uint32_t word1;    // not interpreted
    std::uint64_t word2;    // not interpreted
    std::uint32_t word3;    // not interpreted
    std::uint8_t bytes[32]; // not interpreted
    std::uint32_t deviceCount;
    _PJSYS_DEVICE_INFO devices[kMaxDevices];
};
