#pragma once

#include "cma/receive/MIDIBase.h"

#include <cstdint>

namespace CMA_vst_rack_qx {

class GeneralStateManagementTool;

// Top-level handler of 0A, the instrument's mode. A mode change (0A 00 01 with 0 voice, 5 multi
// or 6 demo) for the state already in force is confirmed with the general-operation mode change
// 70 06 00; for any other state the state-machine manager is asked to change, and nothing is
// sent. Requests for the mode (0A 00 01) and the compare state (0A 00 02) are answered from the
// editor's state. Other addresses and mode codes are ignored. Every call answers 1.
class ReceiveModeChange : public MIDIBase {
public:
    // stateTool (not owned) is asked for the state and for changes; with null, the assistant's
    // own tool is used.
    explicit ReceiveModeChange(GeneralStateManagementTool* stateTool) : stateTool(stateTool) {}

    int parameterChange(Assistant* assistant, const std::uint8_t* address,
                        const std::uint8_t* data) override;
    int request(Assistant* assistant, const std::uint8_t* address) override;

private:
    GeneralStateManagementTool* toolOf(Assistant* assistant) const;

    GeneralStateManagementTool* stateTool;
};

} // namespace CMA_vst_rack_qx
