#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <array>
#include <string>

// The instrument parameters the plug-in shows its host, in the host's index order: the multi's
// two assignable knobs, twelve parameters of each of the sixteen parts, and last the flag that
// tells the host the editor changed something (not automatable). Each is bound to one editor
// address (element, parameter, channel) of the bridge.
namespace HostParameterTable {

// How a host text becomes an editor value.
enum class Parse { None, PlusMinus, LeftRightPan };
// Which editor callback reports changes back.
enum class Callback { ValueChange, EditFlag };
// Where the step count comes from: none (a continuous parameter) or the bridge's answer.
enum class Steps { Continuous, FromBridge };

struct Entry {
    std::string title;
    int element;
    int parameter;
    int channel;
    Steinberg::Vst::ParamID id;
    Steinberg::Vst::UnitID unitId;
    Steps steps;
    bool automatable;
    bool displayByName;
    Parse parse;
    int parseOffset;
    Callback callback;
    // The device mode in which the bridge writes and reports it (the bridge's observer mode:
    // 0 multi, 1 voice, 2 both).
    int observerMode;
};

inline constexpr std::size_t kCount = 195;
inline constexpr Steinberg::Vst::ParamID kEditFlagId = 215005000;

// The id of an editor address: element, then parameter and channel as three digits each; in
// observer mode 1 (voice) the channel digits are 16.
Steinberg::Vst::ParamID getVSTParamID(int element, int parameter, int channel, int observerMode);

const std::array<Entry, kCount>& entries();
// The entry of an id, or null.
const Entry* find(Steinberg::Vst::ParamID id);

} // namespace HostParameterTable
