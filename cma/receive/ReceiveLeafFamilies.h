#pragma once

#include <cstdint>

namespace CMA_vst_rack_qx {

class SysExLowBase;

// Makes the leaf of one address-table row: index is the row, size the data bytes its message
// carries.
using ReceiveLeafFactory = SysExLowBase* (*)(std::uint32_t index, std::uint8_t size);

// One address table a family scans (a pointer per row to a three-byte address, null where the
// parameter has no message) and the leaf class its rows become.
struct ReceiveLeafSource {
    const unsigned char* const* addresses;
    ReceiveLeafFactory make;
};

// The leaves of one parameter block, taken from the address tables its updater sends with: up to
// three tables of the same rows (the normal voice's, the drum voice's and the multi's forms of
// one block), looked at in order within each row, and the block's data-length table (null: one
// data byte per row, a name character).
struct ReceiveLeafFamily {
    static constexpr unsigned int MaxSources = 3;

    std::uint32_t rows;
    unsigned int sourceCount;
    ReceiveLeafSource sources[MaxSources];
    const unsigned char* sizes;

    std::uint8_t sizeOf(std::uint32_t row) const { return sizes != nullptr ? sizes[row] : 1; }
};

// The leaf families by the name of the operation that adds them to a node.
enum class ReceiveLeaves : unsigned int {
    syspmCommonParam8,
    syspmCommonParam16,
    syspmPartAudioInParam8,
    syspmMasterEqParam8,
    syspmMasterEffParam16,
    syspmMasterEffParam8,
    syspmMicroTuningParam8,
    syspmMicroTuningName,
    syspmQuickSetupName,
    syspmQuickSetupParam8,
    syspmSeqSetupParam8,
    vcepmCommonName,
    vcepmCommonParam8,
    vcepmInsEfParam8,
    vcepmInsAParam16,
    vcepmInsBParam16,
    vcepmInsEfParam16,
    vcepmAuditionParam8,
    vcepmAuditionParam16,
    vcepmElementParam8,
    vcepmElementParam16,
    mltpmPartEqParam8,
    mltpmReverbParam8,
    mltpmReverbParam16,
    mltpmChorusParam8,
    mltpmChorusParam16,
    arppmCommonParam8,
    arppmCommonParam16,
    arppmPartParam8,
    arppmPartParam16,
    mltpmCommonName,
    mltpmCommonParam8,
    mltpmPartParam8,
    mltpmMasterEqParam8,
    mltpmMasterEffParam8,
    mltpmMasterEffParam16,
    mltpmPartVoice,
    mltpmPartAudioInParam8,
    mltpmInsAParam16,
    mltpmInsBParam16,
    Count
};

// The family of which (which must be below Count).
const ReceiveLeafFamily& receiveLeafFamily(ReceiveLeaves which);

} // namespace CMA_vst_rack_qx
