/*
 * Plays a network of devices and ports behind the asynchronous MIDI plug-in interfaces. The
 * plug-in service's factory hands out the one live network; from there a caller lists and opens a
 * device, then lists and opens its ports, and sends through the port object. The network owns the
 * devices, which own their ports, and the interface objects only refer back to that state. Tests
 * set the public fields to steer the answers and read back what was sent, with the mutex covering
 * the send log.
 */
#pragma once

#include "console/hBusAsync/include/hBusAsyncInterfaces.h"
#include "platform/plugin/PlugInService.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace console_test {

// The network's asynchronous MIDI plug-in as a machine with the maker's FireWire devices would
// have it, registered with the process's plug-in service while it lives. A port can be held by
// another application (it then refuses to open), and sends can be made to fail.
class FakeHBusNetwork : public IhBusAsyncLib {
public:
    // Declared ahead because each record owns the interface object that refers back to it.
    struct Port;
    struct Device;

    class FakePort final : public IhBusAsyncPort {
    public:
        explicit FakePort(FakeHBusNetwork& network, Port& port) : net(network), port(port) {}
        HRESULT QueryInterface(CFUUIDBytes, void** object) override {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // No reference is counted: the port record owns this object, so a caller's Release
        // destroys nothing.
        std::uint32_t AddRef() override { return 1; }
        std::uint32_t Release() override { return 1; }
        std::int32_t SetObserver(std::uint32_t mask, IhBusAsyncPortObserver* observer) override {
            // Stored in the port record, not in this object, so a test can reach the observer to
            // deliver input, and it stays set after Close.
            port.mask = mask;
            port.observer = observer;
            return 0;
        }
        std::int32_t Send(std::uint32_t kind, std::uint32_t count, const std::uint8_t* bytes,
                          std::uint32_t) override {
            // Sends may come from another thread than the one reading the log.
            std::lock_guard hold(net.mutex);
            // Only kind 2 is accepted. A refused send is neither counted nor kept.
            if (net.failSends || kind != 2)
                return -1;
            net.sentBytes += count;
            if (net.keepSent)
                net.sent.emplace_back(bytes, bytes + count);
            return 0;
        }
        std::int32_t Close(std::uint32_t) override {
            // Just frees the port for another opening; the object itself lives until the next
            // OpenPort replaces it.
            port.open = false;
            return 0;
        }

    private:
        FakeHBusNetwork& net;
        Port& port;
    };

    struct Port {
        std::uint32_t id;
        // Reported in the port list only; Send does not enforce it.
        std::uint32_t packetLimit;
        bool heldElsewhere = false;
        bool open = false;
        std::uint32_t mask = 0;
        IhBusAsyncPortObserver* observer = nullptr;
        std::unique_ptr<FakePort> object;
    };

    class FakeDevice final : public IhBusAsyncDevice {
    public:
        FakeDevice(FakeHBusNetwork& network, Device& device) : net(network), device(device) {}
        HRESULT QueryInterface(CFUUIDBytes, void** object) override {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        std::uint32_t AddRef() override { return 1; }
        std::uint32_t Release() override { return 1; }
        std::int32_t GetPortList(HBusAsyncList* list) override {
            // The extra element keeps the allocation non-empty for a device without ports. The
            // array is handed over with the list and not freed here.
            auto* records = static_cast<HBusAsyncPortRecord*>(
                std::calloc(device.ports.size() + 1, sizeof(HBusAsyncPortRecord)));
            for (std::size_t i = 0; i < device.ports.size(); ++i)
                records[i] = {device.ports[i]->id, 0, device.ports[i]->packetLimit};
            *list = {static_cast<std::uint32_t>(device.ports.size()), records};
            return 0;
        }
        std::int32_t OpenPort(std::uint32_t id, IhBusAsyncPort** out) override {
            *out = nullptr;
            for (auto& port : device.ports) {
                if (port->id != id)
                    continue;
                // A port has one user at a time: a second opening fails until Close.
                if (port->heldElsewhere || port->open)
                    return -1;
                port->open = true;
                // Replaces the object of an earlier opening, so a pointer kept from before Close
                // is no longer valid after this.
                port->object = std::make_unique<FakePort>(net, *port);
                *out = port->object.get();
                return 0;
            }
            return -1;
        }

    private:
        FakeHBusNetwork& net;
        Device& device;
    };

    struct Device {
        std::uint64_t guid;
        std::uint32_t vendorId;
        std::uint32_t modelId;
        std::string name;
        // Held by pointer so that a port's address, which its interface object refers to, survives
        // growth of the vector.
        std::vector<std::unique_ptr<Port>> ports;
        std::unique_ptr<FakeDevice> object;
    };

    static constexpr std::uint32_t kVendor = 0x00A0DE;
    static constexpr std::uint32_t kModel = 0x110009;

    FakeHBusNetwork() {
        // Set before registering, so the factory finds the network from its first call; the
        // destructor undoes both in reverse. There is a single slot, so only one network should
        // live at a time.
        current() = this;
        PlugInService::registerFactoryFunction(kHBusAsyncFactoryID, &create);
    }
    ~FakeHBusNetwork() {
        PlugInService::unregisterFactory(kHBusAsyncFactoryID);
        current() = nullptr;
    }

    // Adds one port per limit, numbered from 1: limits {256, 512} give port 1 with 256 and port 2
    // with 512. The returned reference stays valid when more devices are added.
    Device& addDevice(std::uint64_t guid, const std::string& name,
                      std::vector<std::uint32_t> limits, std::uint32_t vendor = kVendor,
                      std::uint32_t model = kModel) {
        auto device = std::make_unique<Device>();
        device->guid = guid;
        device->vendorId = vendor;
        device->modelId = model;
        device->name = name;
        for (std::size_t i = 0; i < limits.size(); ++i) {
            auto port = std::make_unique<Port>();
            port->id = static_cast<std::uint32_t>(i + 1);
            port->packetLimit = limits[i];
            device->ports.push_back(std::move(port));
        }
        // Refers to the heap record, whose address does not change when the owning pointer moves
        // into the list.
        device->object = std::make_unique<FakeDevice>(*this, *device);
        devices.push_back(std::move(device));
        return *devices.back();
    }

    HRESULT QueryInterface(CFUUIDBytes iid, void** object) override {
        *object = iid == kHBusAsyncLibTypeID ? static_cast<IhBusAsyncLib*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    std::int32_t GetDevList(HBusAsyncList* list) override {
        auto* records = static_cast<HBusAsyncDeviceRecord*>(
            std::calloc(devices.size() + 1, sizeof(HBusAsyncDeviceRecord)));
        for (std::size_t i = 0; i < devices.size(); ++i) {
            records[i].guid = devices[i]->guid;
            records[i].vendorId = devices[i]->vendorId;
            records[i].modelId = devices[i]->modelId;
            // The zeroed allocation supplies the final terminator, since a name that is too long
            // is cut at the field's size less one.
            std::strncpy(records[i].name, devices[i]->name.c_str(), sizeof records[i].name - 1);
        }
        *list = {static_cast<std::uint32_t>(devices.size()), records};
        return 0;
    }
    // Opening keeps no state, so a device can be opened repeatedly and gives the same object each
    // time. With duplicate guids the last one added wins.
    std::int32_t OpenDev(std::uint64_t guid, IhBusAsyncDevice** out) override {
        *out = nullptr;
        for (auto& device : devices)
            if (device->guid == guid)
                *out = device->object.get();
        return *out ? 0 : -1;
    }

    // Returns a copy made under the lock, so a test can look through it while sends go on.
    std::vector<std::vector<std::uint8_t>> sentMessages() {
        std::lock_guard hold(mutex);
        return sent;
    }

    std::vector<std::unique_ptr<Device>> devices;
    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> sent;
    // Grows with each accepted send, whether or not its bytes are kept.
    std::size_t sentBytes = 0;
    // Off: sends are only counted, so the network allocates nothing of its own.
    bool keepSent = true;
    bool failSends = false;

private:
    // The factory function receives only a type, so it finds the network through this static slot.
    static FakeHBusNetwork*& current() {
        static FakeHBusNetwork* network = nullptr;
        return network;
    }
    // Returns the existing network instead of a new object, and null for another type or when no
    // network is alive.
    static IUnknown* create(const CFUUIDBytes& type) {
        return type == kHBusAsyncLibTypeID && current() ? current() : nullptr;
    }
};

} // namespace console_test
