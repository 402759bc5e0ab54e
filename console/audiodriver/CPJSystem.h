#pragma once

#include "console/audiodriver/PJSystemInfo.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class IOrvanePJStreamDeviceInterface;

// The system layer of the audio-interface driver library: finds the FireWire audio stream
// driver's services and forwards every call to the one that serves the network (the selected
// one). Every getter and request answers -1 while none is selected.
class CPJSystem {
public:
    // The client's notification: its parameter, the event, the device GUID, a count of GUIDs
    // (1) and two words.
    using ClientCallback = std::int32_t (*)(void* parameter, std::uint32_t event,
                                            std::uint64_t* guid, std::uint32_t count,
                                            std::uint32_t a, std::uint32_t b);
    using SequenceName = char[32];

    virtual ~CPJSystem() = default;
    // 0 when a service was selected; 4800 when the driver has no service; 1 when the last
    // service asked failed.
    virtual std::int32_t Init() = 0;
    // Fills info (zeroed first, at most three devices); 0 also when no service is selected.
    virtual std::int32_t GetSystemInfo(_PJSYS_SYSTEM_INFO* info) = 0;
    virtual std::int32_t GetSampleRate(std::uint32_t* rate) = 0;
    virtual std::int32_t GetAvailableSampleRates(std::uint32_t* first, std::uint32_t* second) = 0;
    virtual std::int32_t GetMasterClock(std::uint64_t* guid) = 0;
    virtual std::int32_t GetClockSource(std::uint64_t guid, std::uint32_t* source) = 0;
    virtual std::int32_t GetClockStatus(std::uint64_t guid, std::uint32_t* first,
                                        std::uint32_t* second) = 0;
    virtual std::int32_t GetIOMode(std::uint64_t guid, std::uint32_t* mode) = 0;
    virtual std::int32_t GetNumberOfAudioSequences(std::uint64_t guid, bool direction,
                                                   std::uint32_t* count) = 0;
    // count names of 32 bytes of the direction's list (at most 64).
    virtual std::int32_t GetAudioSequenceNames(std::uint64_t guid, bool direction,
                                               std::uint32_t count, SequenceName* names) = 0;
    virtual std::int32_t RequestChangeSampleRate(std::uint32_t rate) = 0;
    virtual std::int32_t RequestChangeMasterClock(std::uint64_t guid) = 0;
    virtual std::int32_t RequestChangeClockSource(std::uint64_t guid, std::uint32_t source) = 0;
    virtual std::int32_t RequestChangeIOMode(std::uint64_t guid, std::uint32_t mode) = 0;
    // -1 without services; 1 when the last registration failed.
    virtual std::int32_t SetNotification(ClientCallback callback, void* parameter) = 0;
    virtual std::int32_t RequestIdentifyDevice(std::uint64_t guid) = 0;
    // The services in order until one accepts; -1 without services.
    virtual std::int32_t RequestClearDeviceOrder() = 0;
    // Opens the firmware support page of a model: 0 opened, 1 opening failed, -1 no address.
    virtual std::int32_t OpenURLForLatestFirmware(unsigned int model) = 0;
    // -1 as well for a null record.
    virtual std::int32_t GetClockSourceInfo(std::uint64_t guid, _PJSYS_CLOCK_SOURCES* out) = 0;
    virtual std::int32_t GetIOModeInfo(std::uint64_t guid, _PJSYS_IO_MODE* out) = 0;
    // Chooses the service that serves the network again.
    virtual std::int32_t SelectInterface() = 0;

    // The layer over the driver services the process has registered.
    static std::unique_ptr<CPJSystem> CreateCPJSystem();
};

// The layer over the driver's services.
class CPJSystemDriver : public CPJSystem {
public:
    explicit CPJSystemDriver(std::vector<IOrvanePJStreamDeviceInterface*> services);

    std::int32_t Init() override;
    std::int32_t GetSystemInfo(_PJSYS_SYSTEM_INFO* info) override;
    std::int32_t GetSampleRate(std::uint32_t* rate) override;
    std::int32_t GetAvailableSampleRates(std::uint32_t* first, std::uint32_t* second) override;
    std::int32_t GetMasterClock(std::uint64_t* guid) override;
    std::int32_t GetClockSource(std::uint64_t guid, std::uint32_t* source) override;
    std::int32_t GetClockStatus(std::uint64_t guid, std::uint32_t* first,
                                std::uint32_t* second) override;
    std::int32_t GetIOMode(std::uint64_t guid, std::uint32_t* mode) override;
    std::int32_t GetNumberOfAudioSequences(std::uint64_t guid, bool direction,
                                           std::uint32_t* count) override;
    std::int32_t GetAudioSequenceNames(std::uint64_t guid, bool direction, std::uint32_t count,
                                       SequenceName* names) override;
    std::int32_t RequestChangeSampleRate(std::uint32_t rate) override;
    std::int32_t RequestChangeMasterClock(std::uint64_t guid) override;
    std::int32_t RequestChangeClockSource(std::uint64_t guid, std::uint32_t source) override;
    std::int32_t RequestChangeIOMode(std::uint64_t guid, std::uint32_t mode) override;
    std::int32_t SetNotification(ClientCallback callback, void* parameter) override;
    std::int32_t RequestIdentifyDevice(std::uint64_t guid) override;
    std::int32_t RequestClearDeviceOrder() override;
    std::int32_t OpenURLForLatestFirmware(unsigned int model) override;
    std::int32_t GetClockSourceInfo(std::uint64_t guid, _PJSYS_CLOCK_SOURCES* out) override;
    std::int32_t GetIOModeInfo(std::uint64_t guid, _PJSYS_IO_MODE* out) override;

    // Asks each service in order for its flag; the first that answers with a flag is selected.
    std::int32_t SelectInterface() override;
    ClientCallback GetCallbackPtr() const { return m_callback; }
    void* GetParameter() const { return m_parameter; }
    int GetSelectInterfaceIndex() const { return m_selected; }
    // The language of the user's first preferred language ("ja"), empty when none.
    static QString GetCurrentLanguage();

    // Settings that hold the firmware support pages (international and Japanese, for the
    // synthesizers and for the audio interfaces).
    static const char* const kSynthesizerPageKey;
    static const char* const kSynthesizerPageJapaneseKey;
    static const char* const kAudioInterfacePageKey;
    static const char* const kAudioInterfacePageJapaneseKey;

private:
    static std::int32_t SystemCallback(void* parameter, std::uint32_t event, std::uint32_t high,
                                       std::uint32_t low, std::uint32_t a, std::uint32_t b);
    IOrvanePJStreamDeviceInterface* selected() const;
    // The device record of a GUID; false when it could not be had.
    bool deviceRecord(std::uint64_t guid, std::vector<std::uint8_t>& record,
                      std::int32_t& result) const;
    // Copies a group of the device record into out; -1 for a null out.
    template <typename Out, typename Copy>
    std::int32_t fromDeviceRecord(std::uint64_t guid, Out* out, Copy copy) const;

    int m_selected = -1;
    ClientCallback m_callback = nullptr;
    void* m_parameter = nullptr;
    std::vector<IOrvanePJStreamDeviceInterface*> m_services;
};
