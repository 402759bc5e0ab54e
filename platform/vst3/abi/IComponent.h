/*
 * Declares the interface through which a host learns a component's buses, activates them, and
 * saves or restores its state. The host takes getBusCount for a media type and direction, then
 * asks getBusInfo for each index below it, which fills the caller's BusInfo. These calls belong
 * between initialize and terminate of the base interface.
 */
#pragma once

#include "platform/vst3/abi/IBStream.h"
#include "platform/vst3/abi/IPluginBase.h"

#include <cstddef>

namespace Steinberg::Vst {

struct BusInfo {
    MediaType mediaType;
    BusDirection direction;
    int32 channelCount;
    String128 name;
    BusType busType;
    uint32 flags;
};

static_assert(sizeof(BusInfo) == 276 && alignof(BusInfo) == 4);
// The name holds 128 two-byte characters, 256 bytes, so busType follows at 12 + 256 = 268.
static_assert(offsetof(BusInfo, mediaType) == 0 && offsetof(BusInfo, direction) == 4 &&
              offsetof(BusInfo, channelCount) == 8 && offsetof(BusInfo, name) == 12 &&
              offsetof(BusInfo, busType) == 268 && offsetof(BusInfo, flags) == 272);

// Only passed through by pointer here: nothing in this system routes channels.
struct RoutingInfo;

// The audio component of a plug-in.
class IComponent : public IPluginBase {
public:
    // Writes 16 bytes into the caller's array; the parameter is really a pointer, so its size is
    // not checked.
    virtual tresult getControllerClassId(TUID classId) = 0;
    virtual tresult setIoMode(IoMode mode) = 0;
    virtual int32 getBusCount(MediaType type, BusDirection dir) = 0;
    virtual tresult getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus) = 0;
    virtual tresult getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) = 0;
    virtual tresult activateBus(MediaType type, BusDirection dir, int32 index, TBool state) = 0;
    virtual tresult setActive(TBool state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;

    using BaseInterface = IPluginBase;
    static constexpr FUID iid{0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802};

protected:
    ~IComponent() = default;
};

} // namespace Steinberg::Vst
