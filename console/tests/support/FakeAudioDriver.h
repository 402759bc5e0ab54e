/*
 * Answers the audio driver interface from a device list the test fills in, writing the devices
 * into the caller's raw byte records at fixed offsets. The constructor registers the object and
 * the destructor takes it out again, so it has to outlive the code that talks to it. The system
 * query and the single-device query share one record writer. A request to change the IO mode is
 * logged and answered with a result the test picks; the other change requests report success and
 * alter nothing.
 */
#pragma once

#include "platform/pjstream/PJStreamDriver.h"

#include <cstring>
#include <string>
#include <vector>

namespace console_test {

// One service of the FireWire audio stream driver, as a machine with the maker's audio
// interfaces would have it: its devices with their names, models, audio sequences and IO modes.
// Registered with the process's driver services while it lives.
class FakeAudioDriver : public IOrvanePJStreamDeviceInterface {
public:
    struct Device {
        std::uint64_t guid;
        std::string model;
        std::string name;
        // The two sequence lists go to separate tables of the record: this one is counted at byte
        // 2752, the other at 696.
        std::vector<std::string> sequencesTrue;
        std::vector<std::string> sequencesFalse;
        std::vector<std::string> ioModes;
        std::uint32_t currentIoMode = 0;
    };

    explicit FakeAudioDriver(bool servesNetwork) : serves(servesNetwork) {
        PJStreamDriverServices::registerService(this);
    }
    ~FakeAudioDriver() { PJStreamDriverServices::unregisterService(this); }

    // Keeps only the latest callback and its parameter. Nothing here calls it; a test raises a
    // notification through the public fields.
    std::int32_t SetNotification(Callback callback, void* parameter) override {
        notify = callback;
        notifyParameter = parameter;
        return 0;
    }
    std::int32_t GetSystemInfo(std::uint8_t* record) override {
        put32(record + 56, static_cast<std::uint32_t>(devices.size()));
        // The record has room for three devices, whatever the count says.
        for (std::size_t d = 0; d < devices.size() && d < 3; ++d)
            fillDevice(record + 60 + kDeviceRecordSize * d, devices[d]);
        return 0;
    }
    std::int32_t GetNetworkFlag(std::uint32_t* flag) override {
        *flag = serves ? 1 : 0;
        return 0;
    }
    std::int32_t GetDeviceInfo(std::uint64_t guid, std::uint8_t* record) override {
        for (const Device& device : devices)
            if (device.guid == guid) {
                fillDevice(record, device);
                return 0;
            }
        // An unknown guid gives 5 and leaves the record untouched.
        return 5;
    }
    std::int32_t GetSampleRate(std::uint32_t* rate) override {
        *rate = 48000;
        return 0;
    }
    std::int32_t GetMasterClock(std::uint64_t*) override { return 0; }
    std::int32_t GetClockSource(std::uint64_t, std::uint32_t*) override { return 0; }
    std::int32_t GetClockStatus(std::uint64_t, std::uint32_t*, std::uint32_t*) override {
        return 0;
    }
    std::int32_t GetIOMode(std::uint64_t guid, std::uint32_t* mode) override {
        for (const Device& device : devices)
            if (device.guid == guid) {
                *mode = device.currentIoMode;
                return 0;
            }
        return 5;
    }
    std::int32_t GetAvailableSampleRates(std::uint32_t*, std::uint32_t*) override { return 0; }
    std::int32_t RequestChangeSampleRate(std::uint32_t) override { return 0; }
    std::int32_t RequestChangeMasterClock(std::uint64_t) override { return 0; }
    std::int32_t RequestChangeClockSource(std::uint64_t, std::uint32_t) override { return 0; }
    std::int32_t RequestChangeIOMode(std::uint64_t guid, std::uint32_t mode) override {
        // Logged even when the answer is a failure. The device's currentIoMode stays as it was and
        // no callback runs, so a test that wants the change to take effect sets the mode itself.
        ioModeRequests.push_back({guid, mode});
        return ioModeAnswer;
    }
    std::int32_t RequestClearDeviceOrder() override { return 0; }
    std::int32_t RequestIdentifyDevice(std::uint64_t) override { return 0; }

    bool serves;
    std::vector<Device> devices;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> ioModeRequests;
    std::int32_t ioModeAnswer = 0;
    Callback notify = nullptr;
    void* notifyParameter = nullptr;

private:
    // Low byte first: 0x0102 is stored as 02 01 00 00.
    static void put32(std::uint8_t* at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    // Copies at most 31 bytes and no terminator, so a text ends where the record already holds a
    // zero; the record has to arrive zeroed.
    static void putText(std::uint8_t* at, const std::string& text) {
        std::memcpy(at, text.c_str(), text.size() < 31 ? text.size() : 31);
    }
    static void fillDevice(std::uint8_t* record, const Device& device) {
        for (int i = 0; i < 8; ++i)
            record[4 + i] = static_cast<std::uint8_t>(device.guid >> (8 * i));
        putText(record + 32, device.model);
        putText(record + 96, device.name);
        put32(record + 436, static_cast<std::uint32_t>(device.ioModes.size()));
        // One 32-byte slot per mode, so index 2 starts at 504. Eight modes end at byte 695, just
        // before the next count; the loop itself sets no limit.
        for (std::size_t m = 0; m < device.ioModes.size(); ++m)
            putText(record + 440 + 32 * m, device.ioModes[m]);
        put32(record + 696, static_cast<std::uint32_t>(device.sequencesFalse.size()));
        // Up to 64 names fit: 700 + 32 * 64 = 2748, below the count at 2752.
        for (std::size_t s = 0; s < device.sequencesFalse.size(); ++s)
            putText(record + 700 + 32 * s, device.sequencesFalse[s]);
        put32(record + 2752, static_cast<std::uint32_t>(device.sequencesTrue.size()));
        for (std::size_t s = 0; s < device.sequencesTrue.size(); ++s)
            putText(record + 2756 + 32 * s, device.sequencesTrue[s]);
    }
};

} // namespace console_test
