#pragma once

#include <map>
#include <memory>

namespace CMA_vst_rack_qx {

class ActionStateManagementTool;
class AdditionalParameterModel;
class ArpeggioParameterModel;
class MultiParameterModel;
class PhysycalControllerBase;
class SendMessageBridge;
class SystemParameterModel;
class VoiceParameterModel;

// Controllers by controller id, in id order.
using ControllerMap = std::map<unsigned char, std::unique_ptr<PhysycalControllerBase>>;

// The assistant's four maps: the general controllers (ribbon, assign controls, breath,
// assignable switches), the foot controllers, the arpeggio functions and the foot switch.
struct ControllerMaps {
    ControllerMap& general;
    ControllerMap& foot;
    ControllerMap& arpeggio;
    ControllerMap& footSwitch;
};

// What the controllers work on; none is owned, and each must outlive the controllers.
struct ControllerModels {
    SystemParameterModel* system;
    MultiParameterModel* multi;
    ArpeggioParameterModel* arpeggio;
    AdditionalParameterModel* additional;
    VoiceParameterModel* firstVoice;
    SendMessageBridge* bridge;
    ActionStateManagementTool* actions;
};

// Builds the twelve controllers over models and puts each into its map under its id.
void createControllers(const ControllerModels& models, ControllerMaps maps);

} // namespace CMA_vst_rack_qx
