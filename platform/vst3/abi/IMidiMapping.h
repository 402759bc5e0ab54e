#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg::Vst {

using CtrlNumber = int16;
// Controller numbers beyond the 128 control changes.
inline constexpr CtrlNumber kAfterTouch = 128;
inline constexpr CtrlNumber kPitchBend = 129;

// Control changes, aftertouch and pitch bend reach a plug-in only as the parameter this
// mapping names for them; kResultTrue when the controller is mapped.
class IMidiMapping : public FUnknown {
public:
    virtual tresult getMidiControllerAssignment(int32 busIndex, int16 channel,
                                                CtrlNumber midiControllerNumber, ParamID& id) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5};

protected:
    ~IMidiMapping() = default;
};

} // namespace Steinberg::Vst
