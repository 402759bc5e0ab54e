#pragma once

#include "console/audiodriver/CPJSystem.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Steinberg {

// The audio sequence names of one device, for both directions.
struct tagSequenceInfo {
    std::uint32_t countTrue = 0;
    std::uint32_t countFalse = 0;
    std::vector<std::array<char, 32>> namesTrue;
    std::vector<std::array<char, 32>> namesFalse;
};

// A copy of the network as it was, to tell later whether it changed.
struct tagAllSystemInfo {
    _PJSYS_SYSTEM_INFO info{};
    std::vector<tagSequenceInfo> sequences;
};

// The audio-interface driver library: a copy of the driver's system information and answers to
// name and number questions about it. A port name is the device name, a space and the sequence
// name. The IOM devices are the audio interfaces of models "QD520V" and "QD520VRT". Without a
// driver every question finds nothing. One thread uses an object.
class CPJDriverLib {
public:
    // Over the driver services the process has.
    CPJDriverLib();
    // Over the given system layer (initialised here).
    explicit CPJDriverLib(std::unique_ptr<CPJSystem> system);
    virtual ~CPJDriverLib();

    bool GetDeviceInfo(_PJSYS_SYSTEM_INFO* info);
    bool GetDeviceInfo();
    static int IsIOMDevice(const char* model);
    const _PJSYS_DEVICE_INFO* GetAt(unsigned int index) const;
    std::uint32_t GetPortNums(bool direction) const {
        return direction ? m_iomTotalTrue : m_iomTotalFalse;
    }
    std::int32_t GetNumberOfAudioSequences(std::uint64_t guid, bool direction,
                                           std::uint32_t* count);
    std::int32_t GetAudioSequenceNames(bool direction, const _PJSYS_DEVICE_INFO* device,
                                       std::uint32_t count, CPJSystem::SequenceName* names);
    bool GetSequeceInfo(std::uint64_t guid, tagSequenceInfo* info);
    bool CopySystemInfoBK1(tagAllSystemInfo* record);
    static void removeSeqList1(tagAllSystemInfo* record);
    static int ComparePort(unsigned int count, const std::vector<std::array<char, 32>>& left,
                           const std::vector<std::array<char, 32>>& right);
    int ComparePort(const tagAllSystemInfo* record);
    bool GetDeviceBK(std::uint64_t guid) const;
    int SearchSamePortName(bool direction, const char* name, const _PJSYS_DEVICE_INFO* device);
    int GetPartNameToWinkNo2(bool direction, const char* name, int* device);
    int GetPartNameToWinkNo(bool direction, const char* name, int* iom);
    int GetPortNameToPortNo(bool direction, const char* name);
    int GetPortNameToIOMPortNo(bool direction, int iom, const char* name);
    bool WinkNoToASIOPortNo(bool direction, unsigned int iom, unsigned char sequence,
                            unsigned int* port);
    // name must hold 66 bytes: a port name is at most two 32-byte texts and a space.
    bool GetASIOPortNoToDrvPortNo(bool direction, unsigned int port, int* sequence, char* name,
                                  int* iom);
    bool GetPortName(bool direction, unsigned int port, char* name, int* iom);
    int GetIOModeIndex(const char* deviceName);
    void GetIOModeName(const char* deviceName, char* out);
    std::uint32_t SetIOModeName(std::uint64_t guid, const char* modeName);
    std::uint32_t SetIOModeIndex(std::uint64_t guid, int mode);

    // The request failed or had nothing to work on.
    static constexpr std::uint32_t kRequestFailed = 0xE00002C2u;

private:
    // The port names of a device for a direction; false when they cannot be had.
    bool portNames(const _PJSYS_DEVICE_INFO& device, bool direction,
                   std::vector<std::string>& names);
    // Where a running port number lies: the device, the sequence in it, its port name, and the
    // number of IOM devices up to and including that device.
    struct PortPlace {
        std::uint32_t device = 0;
        int sequence = 0;
        std::string name;
        int iomsThrough = 0;
    };
    bool findPort(bool direction, unsigned int port, PortPlace& place);
    const _PJSYS_DEVICE_INFO* deviceNamed(const char* name) const;
    const _PJSYS_DEVICE_INFO* deviceWithGuid(std::uint64_t guid) const;

    std::unique_ptr<CPJSystem> m_system;
    _PJSYS_SYSTEM_INFO m_info{};
    std::uint32_t m_iomTotalTrue = 0;
    std::uint32_t m_iomTotalFalse = 0;
    tagAllSystemInfo m_backup;
};

} // namespace Steinberg
