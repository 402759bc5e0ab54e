#pragma once

#include "platform/com/IUnknown.h"
#include "utilities/Y_GUID.h"

#include <cstddef>
#include <cstdint>

// The interfaces of the asynchronous MIDI plug-in of the FireWire music network, as the plug-in
// presents them: a root that lists and opens devices, devices that list and open ports, ports
// that send and deliver system-exclusive data to an observer. Results are signed 32-bit codes,
// negative for failure. The plug-in allocates the arrays of the lists; the caller frees them
// with free.

// The plug-in's factory and its root type, which is also the root interface.
inline constexpr Y_GUID kHBusAsyncFactory(0x25DC25B0, 0x75C4, 0x476C, 0x9D, 0x68, 0x41, 0x65, 0x55,
                                          0xC3, 0xF7, 0xB6);
inline constexpr Y_GUID kHBusAsyncLibType(0xC21B0B5C, 0xD9D3, 0x410F, 0x84, 0x2B, 0x47, 0xF1, 0x79,
                                          0x18, 0x5E, 0xEC);
inline constexpr CFUUIDBytes kHBusAsyncFactoryID =
    uuidFromText("25DC25B0-75C4-476C-9D68-416555C3F7B6");
inline constexpr CFUUIDBytes kHBusAsyncLibTypeID =
    uuidFromText("C21B0B5C-D9D3-410F-842B-47F179185EEC");

struct HBusAsyncList {
    std::uint32_t count;
    void* records;
};

struct HBusAsyncDeviceRecord {
    std::uint64_t guid;
    std::uint32_t vendorId;
    std::uint32_t modelId;
    std::uint8_t reserved[8];
    char name[256];
};
static_assert(sizeof(HBusAsyncDeviceRecord) == 280);
static_assert(offsetof(HBusAsyncDeviceRecord, name) == 24);

struct HBusAsyncPortRecord {
    std::uint32_t portId;
    std::uint32_t reserved;
    std::uint32_t packetLimit;
};
static_assert(sizeof(HBusAsyncPortRecord) == 12);

struct HBusAsyncDataBlock {
    std::uint32_t count;
    const std::uint8_t* bytes;
};

enum _HBUSASYNCPORT_EVENT : std::uint32_t {
    HBusAsyncPortEvent_Received = 1,
    HBusAsyncPortEvent_OutputRequest = 4,
};

class IhBusAsyncPortObserver : public IUnknown {
public:
    // Event 1: data is a HBusAsyncDataBlock*; event 4: the port asks for output.
    virtual std::int32_t Event(class IhBusAsyncPort* port, _HBUSASYNCPORT_EVENT event,
                               unsigned long data, unsigned long extra) = 0;

protected:
    ~IhBusAsyncPortObserver() = default;
};

class IhBusAsyncPort : public IUnknown {
public:
    virtual std::int32_t SetObserver(std::uint32_t mask, IhBusAsyncPortObserver* observer) = 0;
    virtual std::int32_t Send(std::uint32_t kind, std::uint32_t count, const std::uint8_t* bytes,
                              std::uint32_t flags) = 0;
    virtual std::int32_t Close(std::uint32_t how) = 0;

protected:
    ~IhBusAsyncPort() = default;
};

class IhBusAsyncDevice : public IUnknown {
public:
    // list->records: HBusAsyncPortRecord[count].
    virtual std::int32_t GetPortList(HBusAsyncList* list) = 0;
    virtual std::int32_t OpenPort(std::uint32_t portId, IhBusAsyncPort** port) = 0;

protected:
    ~IhBusAsyncDevice() = default;
};

class IhBusAsyncLib : public IUnknown {
public:
    // list->records: HBusAsyncDeviceRecord[count].
    virtual std::int32_t GetDevList(HBusAsyncList* list) = 0;
    virtual std::int32_t OpenDev(std::uint64_t guid, IhBusAsyncDevice** device) = 0;

protected:
    ~IhBusAsyncLib() = default;
};
