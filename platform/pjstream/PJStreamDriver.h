#pragma once

#include <cstdint>
#include <vector>

// The FireWire audio stream driver of the maker's audio interfaces, as its device interface
// answers. The driver is not part of a Linux system: no service registers, so the driver
// library finds none. Results are the driver's 32-bit codes, 0 for success. Records are laid out
// little-endian as the driver fills them; the caller allocates them and sets their first word to
// their size.
class IOrvanePJStreamDeviceInterface {
public:
    static constexpr std::uint32_t kSystemRecordSize = 14484;
    static constexpr std::uint32_t kDeviceRecordSize = 4808;
    // The driver's notification: parameter, event, then four words.
    using Callback = std::int32_t (*)(void* parameter, std::uint32_t event, std::uint32_t high,
                                      std::uint32_t low, std::uint32_t a, std::uint32_t b);

    virtual std::int32_t SetNotification(Callback callback, void* parameter) = 0;
    virtual std::int32_t GetSystemInfo(std::uint8_t* systemRecord) = 0;
    // A non-zero flag on the interface that serves the network.
    virtual std::int32_t GetNetworkFlag(std::uint32_t* flag) = 0;
    virtual std::int32_t GetDeviceInfo(std::uint64_t guid, std::uint8_t* deviceRecord) = 0;
    virtual std::int32_t GetSampleRate(std::uint32_t* rate) = 0;
    virtual std::int32_t GetMasterClock(std::uint64_t* guid) = 0;
    virtual std::int32_t GetClockSource(std::uint64_t guid, std::uint32_t* source) = 0;
    virtual std::int32_t GetClockStatus(std::uint64_t guid, std::uint32_t* first,
                                        std::uint32_t* second) = 0;
    virtual std::int32_t GetIOMode(std::uint64_t guid, std::uint32_t* mode) = 0;
    virtual std::int32_t GetAvailableSampleRates(std::uint32_t* first, std::uint32_t* second) = 0;
    virtual std::int32_t RequestChangeSampleRate(std::uint32_t rate) = 0;
    virtual std::int32_t RequestChangeMasterClock(std::uint64_t guid) = 0;
    virtual std::int32_t RequestChangeClockSource(std::uint64_t guid, std::uint32_t source) = 0;
    virtual std::int32_t RequestChangeIOMode(std::uint64_t guid, std::uint32_t mode) = 0;
    virtual std::int32_t RequestClearDeviceOrder() = 0;
    virtual std::int32_t RequestIdentifyDevice(std::uint64_t guid) = 0;

protected:
    ~IOrvanePJStreamDeviceInterface() = default;
};

// The driver services of the process, in the order they registered. A driver module would
// register its services when loaded; the registry holds them without owning them.
namespace PJStreamDriverServices {
void registerService(IOrvanePJStreamDeviceInterface* service);
void unregisterService(IOrvanePJStreamDeviceInterface* service);
std::vector<IOrvanePJStreamDeviceInterface*> services();
} // namespace PJStreamDriverServices
