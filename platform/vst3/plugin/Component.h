#pragma once

#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/base/FObject.h"
#include "platform/vst3/plugin/ComponentBase.h"

#include <string>
#include <vector>

namespace Steinberg::Vst {

// An audio component with its buses: they are added in initialize by the subclass, listed for
// the host, and activated by it. getControllerClassId answers kResultFalse until a controller
// class is set. Bus queries with a bad index answer kInvalidArgument; I/O modes
// and routing are not implemented; the state calls answer kNotImplemented until a subclass
// keeps a state.
class Component : public FObject<IComponent, IConnectionPoint> {
public:
    struct Bus {
        std::u16string name;
        BusType busType = kMain;
        uint32 flags = kDefaultActive;
        int32 channelCount = 0;
        SpeakerArrangement arrangement = SpeakerArr::kEmpty;
        bool active = false;
    };

    tresult initialize(FUnknown* context) override;
    tresult terminate() override;

    tresult getControllerClassId(TUID classId) override;
    tresult setIoMode(IoMode mode) override;
    int32 getBusCount(MediaType type, BusDirection dir) override;
    tresult getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& info) override;
    tresult getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) override;
    tresult activateBus(MediaType type, BusDirection dir, int32 index, TBool state) override;
    tresult setActive(TBool state) override;
    tresult setState(IBStream* state) override;
    tresult getState(IBStream* state) override;

    tresult connect(IConnectionPoint* other) override { return base_.connect(other); }
    tresult disconnect(IConnectionPoint* other) override { return base_.disconnect(other); }
    // Messages of no meaning here are refused.
    tresult notify(IMessage* message) override;

    void setControllerClass(const FUID& cid) { controllerClass_ = cid; }

    Bus& addAudioInput(std::u16string_view name, SpeakerArrangement arrangement,
                       BusType busType = kMain, uint32 flags = kDefaultActive);
    Bus& addAudioOutput(std::u16string_view name, SpeakerArrangement arrangement,
                        BusType busType = kMain, uint32 flags = kDefaultActive);
    Bus& addEventInput(std::u16string_view name, int32 channels = 16, BusType busType = kMain,
                       uint32 flags = kDefaultActive);
    Bus& addEventOutput(std::u16string_view name, int32 channels = 16, BusType busType = kMain,
                        uint32 flags = kDefaultActive);
    void removeAllBusses();

    // The buses of one kind and direction; null for values that name none.
    std::vector<Bus>* busList(MediaType type, BusDirection dir);

protected:
    ComponentBase base_;

private:
    Bus& addBus(MediaType type, BusDirection dir, std::u16string_view name, int32 channels,
                SpeakerArrangement arrangement, BusType busType, uint32 flags);

    std::vector<Bus> buses_[2][2];
    FUID controllerClass_;
};

} // namespace Steinberg::Vst
