#pragma once

namespace CMA_vst_rack_qx {

class ActionStateManagementTool;
class GroupIdManagementTool;

// What the sending updaters and their spec interfaces read of the model assistant while they
// turn a model change into messages: the general state, the device-number setting, the
// change-origin id and the action status. The model assistant implements it; the updaters keep
// a pointer and never own it.
class ModelAssistantView {
public:
    virtual ~ModelAssistantView() = default;

    // StateTyp_GeneralVoice, StateTyp_GeneralMulti or StateTyp_GeneralDemo (or another state,
    // in which no block is sent).
    virtual unsigned int currentState() const = 0;
    // True when the device-number setting is 16 or less (messages may be sent).
    virtual bool checkDeviceId() const = 0;
    // The device nibble: the setting AND 0x0F.
    virtual unsigned char getDeviceId() const = 0;
    // The change-origin ids and the action-status bits in force.
    virtual GroupIdManagementTool& groupIdTool() = 0;
    virtual ActionStateManagementTool& actionStateTool() = 0;
};

} // namespace CMA_vst_rack_qx
