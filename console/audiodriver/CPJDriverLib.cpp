/*
 * Answers name and number questions about audio ports from a snapshot of the driver's system
 * information, while sequence counts and names are asked of the system layer at each question.
 * GetDeviceInfo without arguments takes the snapshot and must run first: until then the device
 * loops have nothing to walk. Running port numbers count the sequences of one direction across the
 * devices in snapshot order; IOM numbers count only the devices that IsIOMDevice accepts. The
 * snapshot does not follow the network by itself, so it has to be taken again after a change.
 */
#include "console/audiodriver/CPJDriverLib.h"

#include <cstdio>
#include <cstring>

namespace Steinberg {

namespace {

// A field may fill all its bytes without a terminator, so the search for the end is bounded by its
// size.
std::string text(const char* field, std::size_t size) {
    return {field, ::strnlen(field, size)};
}

// Bytes after a terminator do not count as a difference, and names that fill all 32 bytes are
// compared whole.
bool sameName(const std::array<char, 32>& left, const std::array<char, 32>& right) {
    return std::strncmp(left.data(), right.data(), left.size()) == 0;
}

// A port name as callers' buffers take it: the device name, a space and the sequence name.
constexpr std::size_t kPortNameSize = 66;

void copyName(const std::string& name, char* out) {
    if (!out)
        return;
    std::snprintf(out, kPortNameSize, "%s", name.c_str());
}

} // namespace

CPJDriverLib::CPJDriverLib() : CPJDriverLib(CPJSystem::CreateCPJSystem()) {}

// A null system is accepted and makes the requests fail. Init's result is not needed here, as
// GetDeviceInfo selects the interface again before it reads.
CPJDriverLib::CPJDriverLib(std::unique_ptr<CPJSystem> system) : m_system(std::move(system)) {
    if (m_system)
        m_system->Init();
}

CPJDriverLib::~CPJDriverLib() = default;

bool CPJDriverLib::GetDeviceInfo(_PJSYS_SYSTEM_INFO* info) {
    if (!m_system || !info)
        return false;
    m_system->SelectInterface();
    return m_system->GetSystemInfo(info) == 0;
}

bool CPJDriverLib::GetDeviceInfo() {
    // The old snapshot and totals go first, so a failed read leaves no devices instead of outdated
    // ones. The new data is stored only once it is known to hold a device.
    m_info = {};
    m_iomTotalTrue = m_iomTotalFalse = 0;
    _PJSYS_SYSTEM_INFO fetched{};
    if (!GetDeviceInfo(&fetched) || fetched.deviceCount == 0)
        return false;
    m_info = fetched;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        const _PJSYS_DEVICE_INFO& device = m_info.devices[d];
        if (!IsIOMDevice(device.modelName))
            continue;
        // A count that fails adds nothing to its total and does not fail the whole read.
        std::uint32_t count = 0;
        if (m_system->GetNumberOfAudioSequences(device.guid, false, &count) == 0)
            m_iomTotalFalse += count;
        count = 0;
        if (m_system->GetNumberOfAudioSequences(device.guid, true, &count) == 0)
            m_iomTotalTrue += count;
    }
    return true;
}

int CPJDriverLib::IsIOMDevice(const char* model) {
    return model && (std::strcmp(model, "QD520V") == 0 || std::strcmp(model, "QD520VRT") == 0);
}

const _PJSYS_DEVICE_INFO* CPJDriverLib::GetAt(unsigned int index) const {
    return index < m_info.deviceCount ? &m_info.devices[index] : nullptr;
}

std::int32_t CPJDriverLib::GetNumberOfAudioSequences(std::uint64_t guid, bool direction,
                                                     std::uint32_t* count) {
    return m_system ? m_system->GetNumberOfAudioSequences(guid, direction, count) : -1;
}

std::int32_t CPJDriverLib::GetAudioSequenceNames(bool direction, const _PJSYS_DEVICE_INFO* device,
                                                 std::uint32_t count,
                                                 CPJSystem::SequenceName* names) {
    if (!m_system || !device)
        return -1;
    return m_system->GetAudioSequenceNames(device->guid, direction, count, names);
}

// The caller sets countTrue and countFalse beforehand: they size the name lists and limit how many
// names are asked for.
bool CPJDriverLib::GetSequeceInfo(std::uint64_t guid, tagSequenceInfo* info) {
    if (!m_system || !info)
        return false;
    info->namesTrue.assign(info->countTrue, {});
    info->namesFalse.assign(info->countFalse, {});
    return m_system->GetAudioSequenceNames(
               guid, true, info->countTrue,
               reinterpret_cast<CPJSystem::SequenceName*>(info->namesTrue.data())) == 0 &&
           m_system->GetAudioSequenceNames(
               guid, false, info->countFalse,
               reinterpret_cast<CPJSystem::SequenceName*>(info->namesFalse.data())) == 0;
}

// Fills record with the snapshot and one sequences entry per device in the same order, which
// ComparePort relies on. A failure at one device empties the record and leaves m_backup as it was;
// only a complete copy becomes the new backup.
bool CPJDriverLib::CopySystemInfoBK1(tagAllSystemInfo* record) {
    if (!record)
        return false;
    removeSeqList1(record);
    record->info = m_info;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        tagSequenceInfo sequences;
        const std::uint64_t guid = m_info.devices[d].guid;
        if (GetNumberOfAudioSequences(guid, true, &sequences.countTrue) != 0 ||
            GetNumberOfAudioSequences(guid, false, &sequences.countFalse) != 0 ||
            !GetSequeceInfo(guid, &sequences)) {
            removeSeqList1(record);
            record->info = {};
            return false;
        }
        record->sequences.push_back(std::move(sequences));
    }
    m_backup = *record;
    return true;
}

void CPJDriverLib::removeSeqList1(tagAllSystemInfo* record) {
    if (record)
        record->sequences.clear();
}

// Answers 1 at the first name that differs or is missing from either list, and 0 when the first
// count names agree, so a count of 0 gives 0.
int CPJDriverLib::ComparePort(unsigned int count, const std::vector<std::array<char, 32>>& left,
                              const std::vector<std::array<char, 32>>& right) {
    for (unsigned int i = 0; i < count; ++i)
        if (i >= left.size() || i >= right.size() || !sameName(left[i], right[i]))
            return 1;
    return 0;
}

// Answers 1 for a change and 0 for none; an empty snapshot or an empty record leaves nothing to
// compare and gives 0.
int CPJDriverLib::ComparePort(const tagAllSystemInfo* record) {
    if (!record || m_info.deviceCount == 0 || record->info.deviceCount == 0)
        return 0;
    // The second test keeps sequences[d] in the loop below within bounds.
    if (m_info.deviceCount != record->info.deviceCount ||
        record->sequences.size() < m_info.deviceCount)
        return 1;
    // Devices are matched by position and compared by their sequence counts and names. The current
    // values are asked for afresh, and a request that fails counts as a change.
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        tagSequenceInfo now;
        const std::uint64_t guid = m_info.devices[d].guid;
        if (GetNumberOfAudioSequences(guid, true, &now.countTrue) != 0 ||
            GetNumberOfAudioSequences(guid, false, &now.countFalse) != 0 ||
            !GetSequeceInfo(guid, &now))
            return 1;
        const tagSequenceInfo& then = record->sequences[d];
        if (now.countTrue != then.countTrue || now.countFalse != then.countFalse ||
            ComparePort(now.countTrue, now.namesTrue, then.namesTrue) ||
            ComparePort(now.countFalse, now.namesFalse, then.namesFalse))
            return 1;
    }
    return 0;
}

// Searches the copy kept by the last successful CopySystemInfoBK1, not the current snapshot, so it
// answers false before the first one.
bool CPJDriverLib::GetDeviceBK(std::uint64_t guid) const {
    for (std::uint32_t d = 0; d < m_backup.info.deviceCount; ++d)
        if (m_backup.info.devices[d].guid == guid)
            return true;
    return false;
}

// The names keep the device's sequence order, so an index into them is a sequence number;
// SearchSamePortName and findPort depend on that.
bool CPJDriverLib::portNames(const _PJSYS_DEVICE_INFO& device, bool direction,
                             std::vector<std::string>& names) {
    names.clear();
    std::uint32_t count = 0;
    if (GetNumberOfAudioSequences(device.guid, direction, &count) != 0)
        return false;
    std::vector<std::array<char, 32>> sequences(count);
    // An empty vector may have a null data pointer, which CPJSystemDriver answers with -1;
    // skipping the call lets a device without sequences succeed with no names.
    if (count > 0 &&
        GetAudioSequenceNames(direction, &device, count,
                              reinterpret_cast<CPJSystem::SequenceName*>(sequences.data())) != 0)
        return false;
    const std::string deviceName = text(device.deviceName, sizeof device.deviceName);
    for (const auto& sequence : sequences)
        names.push_back(deviceName + ' ' + text(sequence.data(), sequence.size()));
    return true;
}

// Gives the index of the first exact match, upper and lower case told apart. -1 stands for no
// match, a null argument or names that could not be read.
int CPJDriverLib::SearchSamePortName(bool direction, const char* name,
                                     const _PJSYS_DEVICE_INFO* device) {
    std::vector<std::string> names;
    if (!name || !device || !portNames(*device, direction, names))
        return -1;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// device receives an index into the whole snapshot, other models counted, and is written only on a
// match.
int CPJDriverLib::GetPartNameToWinkNo2(bool direction, const char* name, int* device) {
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        const int index = SearchSamePortName(direction, name, &m_info.devices[d]);
        if (index >= 0) {
            if (device)
                *device = static_cast<int>(d);
            return index;
        }
    }
    return -1;
}

// Searches IOM devices only, and iom counts only those: with an IOM device, another model and a
// second IOM device in the snapshot, a match on the last gives iom 1.
int CPJDriverLib::GetPartNameToWinkNo(bool direction, const char* name, int* iom) {
    int iomIndex = 0;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        if (!IsIOMDevice(m_info.devices[d].modelName))
            continue;
        const int index = SearchSamePortName(direction, name, &m_info.devices[d]);
        if (index >= 0) {
            if (iom)
                *iom = iomIndex;
            return index;
        }
        ++iomIndex;
    }
    return -1;
}

// before sums the sequences of the devices already passed: with 2 sequences on the first device
// and a match at index 1 on the second, the answer is 2 + 1 = 3.
int CPJDriverLib::GetPortNameToPortNo(bool direction, const char* name) {
    int before = 0;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        const int index = SearchSamePortName(direction, name, &m_info.devices[d]);
        if (index >= 0)
            return before + index;
        std::uint32_t count = 0;
        // Without this count the ports of later devices cannot be numbered, so the search ends.
        if (GetNumberOfAudioSequences(m_info.devices[d].guid, direction, &count) != 0)
            return -1;
        before += static_cast<int>(count);
    }
    return -1;
}

int CPJDriverLib::GetPortNameToIOMPortNo(bool direction, int iom, const char* name) {
    int iomIndex = 0;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        if (!IsIOMDevice(m_info.devices[d].modelName))
            continue;
        // The count advances past each IOM device, so exactly one is searched; an iom that is
        // negative or too large ends in -1.
        if (iomIndex++ == iom)
            return SearchSamePortName(direction, name, &m_info.devices[d]);
    }
    return -1;
}

// Adds sequence to the sequences of all devices ahead of the chosen IOM device, other models
// included: 4 sequences ahead and sequence 1 give port 5.
bool CPJDriverLib::WinkNoToASIOPortNo(bool direction, unsigned int iom, unsigned char sequence,
                                      unsigned int* port) {
    unsigned int before = 0;
    unsigned int iomIndex = 0;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        // The order of the tests matters: iomIndex advances only when the device is an IOM device.
        if (IsIOMDevice(m_info.devices[d].modelName) && iomIndex++ == iom) {
            if (port)
                *port = before + sequence;
            return true;
        }
        std::uint32_t count = 0;
        if (GetNumberOfAudioSequences(m_info.devices[d].guid, direction, &count) != 0)
            return false;
        before += count;
    }
    return false;
}

// start is the running number of the current device's first port. With devices of 2 and 4
// sequences, port 3 is not below 2 but is below 2 + 4, so it lies on device 1 at sequence 3 - 2 =
// 1. Names that cannot be read stop the walk, as later ports could not be placed.
bool CPJDriverLib::findPort(bool direction, unsigned int port, PortPlace& place) {
    unsigned int start = 0;
    place.iomsThrough = 0;
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d) {
        const _PJSYS_DEVICE_INFO& device = m_info.devices[d];
        std::vector<std::string> names;
        if (!portNames(device, direction, names))
            return false;
        // Counted ahead of the range test so that the device holding the port is included; callers
        // subtract 1 to get its IOM index.
        place.iomsThrough += IsIOMDevice(device.modelName);
        if (port < start + names.size()) {
            place.device = d;
            place.sequence = static_cast<int>(port - start);
            place.name = names[port - start];
            return true;
        }
        start += static_cast<unsigned int>(names.size());
    }
    return false;
}

bool CPJDriverLib::GetASIOPortNoToDrvPortNo(bool direction, unsigned int port, int* sequence,
                                            char* name, int* iom) {
    PortPlace place;
    // Ports of other models are refused here, so iomsThrough is at least 1 below and the IOM index
    // starts at 0.
    if (!findPort(direction, port, place) || !IsIOMDevice(m_info.devices[place.device].modelName))
        return false;
    if (sequence)
        *sequence = place.sequence;
    copyName(place.name, name);
    if (iom)
        *iom = place.iomsThrough - 1;
    return true;
}

// Fills name and iom for ports of other models too. The result tells whether an IOM device lies at
// or before the port, so the outputs may be written although it is false.
bool CPJDriverLib::GetPortName(bool direction, unsigned int port, char* name, int* iom) {
    PortPlace place;
    if (!findPort(direction, port, place))
        return false;
    copyName(place.name, name);
    if (iom)
        *iom = place.iomsThrough - 1;
    return place.iomsThrough - 1 >= 0;
}

// A null name ends the loop at once, and of several devices with the same name the first answers.
const _PJSYS_DEVICE_INFO* CPJDriverLib::deviceNamed(const char* name) const {
    for (std::uint32_t d = 0; name && d < m_info.deviceCount; ++d)
        if (text(m_info.devices[d].deviceName, 32) == name)
            return &m_info.devices[d];
    return nullptr;
}

const _PJSYS_DEVICE_INFO* CPJDriverLib::deviceWithGuid(std::uint64_t guid) const {
    for (std::uint32_t d = 0; d < m_info.deviceCount; ++d)
        if (m_info.devices[d].guid == guid)
            return &m_info.devices[d];
    return nullptr;
}

int CPJDriverLib::GetIOModeIndex(const char* deviceName) {
    const _PJSYS_DEVICE_INFO* device = deviceNamed(deviceName);
    std::uint32_t mode = 0;
    if (!device || !m_system || m_system->GetIOMode(device->guid, &mode) != 0)
        return -1;
    return static_cast<int>(mode);
}

void CPJDriverLib::GetIOModeName(const char* deviceName, char* out) {
    if (!out)
        return;
    // Ended at once, so each early return below leaves an empty text.
    out[0] = 0;
    const int index = GetIOModeIndex(deviceName);
    const _PJSYS_DEVICE_INFO* device = deviceNamed(deviceName);
    // There are 8 mode names, so a number outside 0 to 7 has none.
    if (index < 0 || index >= 8 || !device)
        return;
    std::snprintf(out, 32, "%s", text(device->ioModes.names[index], 32).c_str());
}

std::uint32_t CPJDriverLib::SetIOModeName(std::uint64_t guid, const char* modeName) {
    if (!modeName)
        return kRequestFailed;
    const _PJSYS_DEVICE_INFO* device = deviceWithGuid(guid);
    if (!device)
        return 0;
    std::uint32_t current = 0;
    if (!m_system || m_system->GetIOMode(guid, &current) != 0)
        return kRequestFailed;
    const _PJSYS_IO_MODE& modes = device->ioModes;
    // The wanted mode is already set, so the driver gets no change request.
    if (current < 8 && text(modes.names[current], 32) == modeName)
        return 0;
    // The count comes from the driver's record as it stands, so the loop is also held to the 8
    // names there are.
    for (std::uint32_t m = 0; m < modes.count && m < 8; ++m) {
        if (text(modes.names[m], 32) != modeName)
            continue;
        const std::int32_t result = m_system->RequestChangeIOMode(guid, m);
        // 4810 is taken as success like 0; other codes reach the caller unchanged.
        return result == 0 || result == 4810 ? 0 : static_cast<std::uint32_t>(result);
    }
    return kRequestFailed;
}

// Sends the request even when the mode is already set and hands back the driver's code as it is,
// 4810 included.
std::uint32_t CPJDriverLib::SetIOModeIndex(std::uint64_t guid, int mode) {
    if (!m_system)
        return kRequestFailed;
    return static_cast<std::uint32_t>(
        m_system->RequestChangeIOMode(guid, static_cast<std::uint32_t>(mode)));
}

} // namespace Steinberg
