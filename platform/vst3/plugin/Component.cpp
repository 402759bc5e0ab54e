/*
 * Keeps four lists of buses, one for each pairing of media type and direction, and answers the
 * host's bus queries from them. Calls that take a type and direction from outside go through
 * busList, which turns unknown values into null; the add methods use fixed constants and index the
 * array directly. Life cycle and connection are left to base_, while terminate also empties the
 * lists.
 */
#include "platform/vst3/plugin/Component.h"

#include "platform/vst3/base/VstString.h"

#include <bit>

namespace Steinberg::Vst {

namespace {

// An arrangement has one bit per speaker, so counting the set bits gives the channels: stereo,
// 0x3, has 2.
int32 channelsOf(SpeakerArrangement arrangement) {
    return std::popcount(arrangement);
}

} // namespace

// A second call without terminate answers kResultFalse. A subclass should add its buses only after
// success, or they would be appended twice.
tresult Component::initialize(FUnknown* context) {
    return base_.initialize(context);
}

tresult Component::terminate() {
    // Cleared so that a later initialize can add the buses again from an empty start.
    removeAllBusses();
    return base_.terminate();
}

tresult Component::getControllerClassId(TUID classId) {
    if (!classId)
        return kInvalidArgument;
    // Without a controller class classId is left untouched, so the caller must look at the result
    // before reading it.
    if (!controllerClass_.isValid())
        return kResultFalse;
    controllerClass_.copyTo(classId);
    return kResultTrue;
}

tresult Component::setIoMode(IoMode) {
    return kNotImplemented;
}

// An unknown type or direction counts as having no buses.
int32 Component::getBusCount(MediaType type, BusDirection dir) {
    const auto* list = busList(type, dir);
    return list ? static_cast<int32>(list->size()) : 0;
}

tresult Component::getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& info) {
    const auto* list = busList(type, dir);
    if (!list || index < 0 || index >= static_cast<int32>(list->size()))
        return kInvalidArgument;
    const Bus& bus = (*list)[static_cast<std::size_t>(index)];
    info.mediaType = type;
    info.direction = dir;
    info.channelCount = bus.channelCount;
    // The limit is 128 UTF-16 units, the length of the name field, not its size in bytes.
    copyToField(info.name, 128, bus.name);
    info.busType = bus.busType;
    info.flags = bus.flags;
    return kResultTrue;
}

tresult Component::getRoutingInfo(RoutingInfo&, RoutingInfo&) {
    return kNotImplemented;
}

// Only records the flag; a bus starts inactive, even with kDefaultActive, until this is called for
// it.
tresult Component::activateBus(MediaType type, BusDirection dir, int32 index, TBool state) {
    auto* list = busList(type, dir);
    if (!list || index < 0 || index >= static_cast<int32>(list->size()))
        return kInvalidArgument;
    (*list)[static_cast<std::size_t>(index)].active = state != 0;
    return kResultTrue;
}

tresult Component::setActive(TBool) {
    return kResultOk;
}
tresult Component::setState(IBStream*) {
    return kNotImplemented;
}
tresult Component::getState(IBStream*) {
    return kNotImplemented;
}
tresult Component::notify(IMessage*) {
    return kResultFalse;
}

std::vector<Component::Bus>* Component::busList(MediaType type, BusDirection dir) {
    // The values index buses_ directly below, so anything else would read outside the array.
    if ((type != kAudio && type != kEvent) || (dir != kInput && dir != kOutput))
        return nullptr;
    return &buses_[type][dir];
}

// The reference returned points into a vector: adding another bus of the same type and direction
// may move it, and removeAllBusses ends it.
Component::Bus& Component::addBus(MediaType type, BusDirection dir, std::u16string_view name,
                                  int32 channels, SpeakerArrangement arrangement, BusType busType,
                                  uint32 flags) {
    return buses_[type][dir].emplace_back(
        Bus{std::u16string(name), busType, flags, channels, arrangement, false});
}

Component::Bus& Component::addAudioInput(std::u16string_view name, SpeakerArrangement arrangement,
                                         BusType busType, uint32 flags) {
    return addBus(kAudio, kInput, name, channelsOf(arrangement), arrangement, busType, flags);
}

Component::Bus& Component::addAudioOutput(std::u16string_view name, SpeakerArrangement arrangement,
                                          BusType busType, uint32 flags) {
    return addBus(kAudio, kOutput, name, channelsOf(arrangement), arrangement, busType, flags);
}

Component::Bus& Component::addEventInput(std::u16string_view name, int32 channels, BusType busType,
                                         uint32 flags) {
    // Event buses have no speakers, so the channel count comes from the caller instead of being
    // derived from an arrangement.
    return addBus(kEvent, kInput, name, channels, SpeakerArr::kEmpty, busType, flags);
}

Component::Bus& Component::addEventOutput(std::u16string_view name, int32 channels, BusType busType,
                                          uint32 flags) {
    return addBus(kEvent, kOutput, name, channels, SpeakerArr::kEmpty, busType, flags);
}

void Component::removeAllBusses() {
    for (auto& byType : buses_)
        for (auto& list : byType)
            list.clear();
}

} // namespace Steinberg::Vst
