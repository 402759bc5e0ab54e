/*
 * Keeps a pretend host's ports, mixer devices, values and bindings in memory, in public fields
 * that tests read and change directly. Code under test asks FakeRoutingHost::getHostClass for the
 * registry, the device list, the update handler and bus descriptors, while FakePortHandler is
 * handed over separately and records what was bound. A changed value goes through FakeUpdates,
 * which calls the dependents registered for that object before it returns, so results can be
 * checked on the next line. The containers own ports, devices and values by reference count, and
 * the raw pointers given back by the add, child and value helpers are borrowed from them.
 */
#pragma once

// A host of the family whose private interfaces carry port bindings and the mixer: a port
// registry, a component handler that takes bus bindings, devices with values, and an update
// handler that tells dependents. Texts are UTF-16 as a unicode host passes them.
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IUpdateHandler.h"
#include "platform/vst3/base/FObject.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/extensions/IDeviceList.h"
#include "platform/vst3/extensions/IHostClasses.h"
#include "platform/vst3/extensions/IPortRegistry.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace routing_test {

using namespace Steinberg;
using namespace Steinberg::Vst;

// The new object goes through adopt, so the IPtr takes over the reference the object is born with
// instead of adding a second one.
template <class T, class... Args> IPtr<T> make(Args&&... args) {
    return IPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

// The field must have room for 128 UTF-16 units, the length of a String128.
inline void fill(char16* field, const std::string& text) {
    copyToField(field, 128, utf8ToUtf16(text));
}

class FakePort : public FObject<IPort> {
public:
    // Without a name the port shows its id. The members are initialised in declaration order, id
    // before name, so this->id already holds the text, while the parameter of the same name has
    // been moved from.
    FakePort(std::string id, std::string tag, bool input, std::string name = {},
             std::string flag = {})
        : id(std::move(id)), tag(std::move(tag)), flag(std::move(flag)), input(input),
          name(name.empty() ? this->id : std::move(name)) {}

    tresult getId(IString* text) override {
        // With hasId off the text is left untouched and the call reports kResultFalse, which lets
        // a test offer a port that cannot name itself.
        if (!hasId)
            return kResultFalse;
        text->setText8(id.c_str());
        return kResultTrue;
    }
    bool hasTypeTag(FIDString t) override { return tag == t; }
    // A port carries at most one flag. The empty test keeps a port without a flag from matching a
    // question for "".
    bool hasFlag(FIDString f) override { return !flag.empty() && flag == f; }
    bool isInput() override { return input; }
    tresult getSystemName(String128 text) override {
        // The system name follows the display name until a test sets it, so the two differ only
        // where a test needs that.
        fill(text, systemName.empty() ? name : systemName);
        return kResultOk;
    }
    tresult getDisplayName(String128 text) override {
        fill(text, name);
        return kResultOk;
    }
    bool isEnabled() override { return enabled; }
    void setEnabled(bool state) override { enabled = state; }

    std::string id, tag, flag;
    bool input;
    std::string name, systemName;
    bool enabled = true;
    bool hasId = true;
};

class FakeRegistry : public FObject<IPortRegistry> {
public:
    // The registry keeps its own reference, so the returned pointer stays usable for further
    // set-up as long as the port is in the list.
    FakePort* add(IPtr<FakePort> port) {
        ports.push_back(port);
        return port.get();
    }
    int32 getPortCount() override { return int32(ports.size()); }
    IPort* getPort(int32 index) override {
        // An index below zero or past the end gives null. The pointer comes without an added
        // reference, unlike the devices and values below, so a caller must not release it.
        return index >= 0 && index < getPortCount() ? ports[index].get() : nullptr;
    }
    IPort* getPortById(FIDString id) override {
        // Compares the id field itself, so a port is found here even when hasId makes getId
        // refuse. The first of two equal ids wins.
        for (auto& port : ports)
            if (port->id == id)
                return port.get();
        return nullptr;
    }
    tresult removeFromAllMidiInputs(IPort* port) override {
        // Only the id is noted, in call order; the port itself does not change. The cast relies on
        // the port having come from this registry.
        removed.push_back(static_cast<FakePort*>(port)->id);
        return kResultOk;
    }

    std::vector<IPtr<FakePort>> ports;
    std::vector<std::string> removed;
};

class FakeBus : public FObject<IBusDescriptor> {
public:
    tresult setArrangement(uint64 value) override {
        arrangement = value;
        return kResultOk;
    }
    tresult setChannelPort(int32 channel, IPort* port) override {
        // A null port is stored as an empty text, which reads the same as a channel that was never
        // set.
        ports[channel] = port ? static_cast<FakePort*>(port)->id : "";
        return kResultOk;
    }
    uint64 arrangement = 0;
    std::map<int32, std::string> ports;
};

// The component handler with the port handler; the last bindings it was given, by bus.
class FakePortHandler : public FObject<IComponentHandler, IComponentPortHandler> {
public:
    tresult beginEdit(ParamID) override { return kResultOk; }
    tresult performEdit(ParamID, ParamValue) override { return kResultOk; }
    tresult endEdit(ParamID) override { return kResultOk; }
    tresult restartComponent(int32 flags) override {
        restarts.push_back(flags);
        return kResultOk;
    }
    tresult setAudioBusPorts(IBusDescriptor** inputs, int32 numInputs, IBusDescriptor** outputs,
                             int32 numOutputs) override {
        // One number records both the count and whether an array came with it: 0 means no inputs
        // and a null pointer, while two inputs in an array would give 1002.
        inputCount = numInputs + (inputs ? 1000 : 0);
        // Each call replaces the earlier bindings, so a test sees the last call and not a sum.
        buses.clear();
        for (int32 b = 0; b < numOutputs; ++b) {
            // The descriptors must be the FakeBus objects handed out by getHostClass. Their ids
            // are copied, so the record outlives the descriptors, and the map's operator[] yields
            // an empty text for a channel that was not set.
            auto* bus = static_cast<FakeBus*>(outputs[b]);
            buses.push_back({bus->arrangement, {bus->ports[0], bus->ports[1]}});
        }
        return kResultOk;
    }
    tresult setEventBusPorts(IPort** inputs, int32 numInputs, IPort** outputs,
                             int32 numOutputs) override {
        eventCalls++;
        eventPorts.clear();
        // The id is noted only when the same single port is given as input and as output. The
        // counts are tested first, so neither array is read when it is empty.
        if (numInputs == 1 && numOutputs == 1 && inputs[0] == outputs[0])
            eventPorts.push_back(static_cast<FakePort*>(inputs[0])->id);
        eventCounts = {numInputs, numOutputs};
        return kResultOk;
    }

    struct Bus {
        uint64 arrangement;
        std::pair<std::string, std::string> channels;
    };
    // The value -1 marks that no call has come yet, which a real count of 0 could not show.
    int32 inputCount = -1;
    std::vector<Bus> buses;
    int eventCalls = 0;
    std::vector<std::string> eventPorts;
    std::pair<int32, int32> eventCounts{-1, -1};
    std::vector<int32> restarts;
};

class FakeUpdates : public FObject<IUpdateHandler> {
public:
    tresult addDependent(FUnknown* object, IDependent* dependent) override {
        // The set keeps a pair once however often it is added, so one removal ends it. Both
        // pointers are plain and hold no reference.
        dependents.insert({object, dependent});
        return kResultOk;
    }
    tresult removeDependent(FUnknown* object, IDependent* dependent) override {
        dependents.erase({object, dependent});
        return kResultOk;
    }
    tresult triggerUpdates(FUnknown* object, int32 message) override {
        // Walks a copy because a dependent may add or remove entries while it is told, which could
        // invalidate the iteration. An entry removed midway is still called in this round, and an
        // added one waits for the next.
        const auto copy = dependents;
        for (const auto& [watched, dependent] : copy)
            if (watched == object)
                dependent->update(object, message);
        return kResultOk;
    }
    tresult deferUpdates(FUnknown* object, int32 message) override {
        // Nothing is really deferred: dependents are told before the call returns, so tests need
        // no message loop.
        return triggerUpdates(object, message);
    }
    bool watches(FUnknown* object) const {
        // Pointers are compared as they stand, so a test must ask with the same FUnknown pointer
        // that was registered, which it gets from unknown().
        return std::any_of(dependents.begin(), dependents.end(),
                           [&](const auto& entry) { return entry.first == object; });
    }
    std::set<std::pair<FUnknown*, IDependent*>> dependents;
};

class FakeValue : public FObject<IValue> {
public:
    FakeValue(FakeUpdates* updates, int64 number, std::string text = {})
        : updates(updates), number(number), text(std::move(text)) {}
    tresult getInteger(int64& value) override {
        value = number;
        return kResultOk;
    }
    tresult getText(char16* buffer, int32 capacity) override {
        copyToField(buffer, std::size_t(capacity), utf8ToUtf16(text));
        return kResultOk;
    }
    tresult setInteger(int64 value) override {
        // The number is stored before the announcement, so a dependent that reads it back gets the
        // new one. Setting an equal number is announced too, whereas writing the field directly
        // tells nobody.
        number = value;
        changed();
        return kResultOk;
    }
    void setText(std::string value) {
        text = std::move(value);
        changed();
    }
    void changed() { updates->triggerUpdates(unknown(), IDependent::kChanged); }

    // Borrowed; the update handler must outlive every change made to this value.
    FakeUpdates* updates;
    int64 number;
    std::string text;
};

class FakeDevice : public FObject<IDevice, IConnector> {
public:
    explicit FakeDevice(std::string type) : type(std::move(type)) {}
    tresult getTypeName(String128 name) override {
        fill(name, type);
        return kResultOk;
    }
    tresult getValueByName(FIDString name, IValue** value) override {
        // An unknown name leaves the out pointer as it was.
        const auto found = values.find(name);
        if (found == values.end())
            return kResultFalse;
        // The caller receives a reference of its own and has to release it.
        found->second->addRef();
        *value = found->second.get();
        return kResultOk;
    }
    int32 getChildCount() override { return int32(children.size()); }
    tresult getChild(int32 index, IDevice** child) override {
        if (index < 0 || index >= getChildCount())
            return kResultFalse;
        children[index]->addRef();
        *child = children[index].get();
        return kResultOk;
    }
    tresult isConnectedTo(IDevice* device) override {
        // Identity of the pointer decides, so while connectedTo is null no existing device counts
        // as connected.
        return device == connectedTo ? kResultTrue : kResultFalse;
    }

    FakeDevice* child(std::string childType) {
        children.push_back(make<FakeDevice>(std::move(childType)));
        return children.back().get();
    }
    FakeValue* value(const std::string& name, FakeUpdates* updates, int64 number,
                     std::string text = {}) {
        // A second value under the same name replaces the first, and a pointer returned for the
        // old one may then dangle.
        values[name] = make<FakeValue>(updates, number, std::move(text));
        return values[name].get();
    }

    std::string type;
    std::map<std::string, IPtr<FakeValue>> values;
    std::vector<IPtr<FakeDevice>> children;
    IDevice* connectedTo = nullptr;
};

class FakeDeviceList : public FObject<IDeviceList> {
public:
    tresult getDeviceByName(FIDString name, int32 index, IDevice** device) override {
        const auto found = devices.find(name);
        // Names are unique in the map, so index 0 is the only one that can succeed.
        if (index != 0 || found == devices.end())
            return kResultFalse;
        found->second->addRef();
        *device = found->second.get();
        return kResultOk;
    }
    std::map<std::string, IPtr<FakeDevice>> devices;
};

// The host context: the class service hands out what the host was given (each object with a
// reference) and a new bus descriptor per call.
class FakeRoutingHost : public FObject<IHostClasses> {
public:
    tresult getHostClass(const TUID iid, void** obj) override {
        *obj = nullptr;
        FUnknown* found = nullptr;
        // A descriptor passes to the caller with the reference it was created with. With
        // busDescriptors off the request falls through to the refusal below.
        if (IBusDescriptor::iid.matches(iid) && busDescriptors) {
            *obj = static_cast<IBusDescriptor*>(new FakeBus);
            return kResultOk;
        }
        if (IPortRegistry::iid.matches(iid))
            found = registry.get();
        else if (IDeviceList::iid.matches(iid))
            found = devices.get();
        else if (IUpdateHandler::iid.matches(iid))
            found = updates.get();
        if (!found)
            return kNoInterface;
        return found->queryInterface(iid, obj);
    }

    // A test may empty any of these three pointers, and getHostClass then answers kNoInterface for
    // that class.
    IPtr<FakeRegistry> registry = make<FakeRegistry>();
    IPtr<FakeDeviceList> devices = make<FakeDeviceList>();
    IPtr<FakeUpdates> updates = make<FakeUpdates>();
    bool busDescriptors = true;
};

} // namespace routing_test
