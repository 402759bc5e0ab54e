/*
 * Lists the host's audio and MIDI ports and binds the plug-in's output buses and MIDI bus to them.
 * The listing and binding operations fetch the class service and port registry anew and walk the
 * ports, so no port pointer is kept between calls. What is kept is held_, the ids of audio inputs
 * disabled by an earlier binding. setAudioPortList replaces it, audioPortList uses it to keep
 * those ports on offer, and releaseHeld enables them again and empties it.
 */
#include "vst/plugin/routing/HostPorts.h"

#include "vst/plugin/routing/HostClasses.h"
#include "vst/plugin/routing/HostText.h"
#include "vst/plugin/routing/PortIdString.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr uint64 kStereo = 3;

bool isAudioInput(IPort* port) {
    return port && port->hasTypeTag("audio") && port->isInput();
}

bool isMidiOutput(IPort* port) {
    return port && !port->isInput() && port->hasTypeTag("midi");
}

// Dereferences port without a null test, so call it only on ports that forEachPort has already
// filtered.
bool isVirtualOrProxy(IPort* port) {
    return port->hasFlag("virtual") || port->hasFlag("proxy");
}

// The port's id, or nothing when it cannot be read.
std::optional<std::string> portId(IPort* port) {
    // The adopted reference frees the string object on return; the optional carries its own copy
    // of the text.
    auto id = IPtr<PortIdString>::adopt(new PortIdString);
    if (port->getId(id.get()) != kResultTrue)
        return std::nullopt;
    return id->text();
}

// Visitors get non-null ports and cannot stop the walk, so a search has to test its own result to
// keep the first match.
template <class Visit> void forEachPort(IPortRegistry* registry, Visit visit) {
    const int32 count = registry->getPortCount();
    for (int32 index = 0; index < count; ++index)
        if (IPort* port = registry->getPort(index))
            visit(port);
}

} // namespace

// Both are stored as plain pointers without a reference taken, so they must stay alive until
// setHost replaces them.
void HostPorts::setHost(FUnknown* context, IComponentHandler* handler) {
    context_ = context;
    handler_ = handler;
}

IPtr<IHostClasses> HostPorts::classes() const {
    return queryInterface<IHostClasses>(context_);
}

IPtr<IPortRegistry> HostPorts::registry(IHostClasses* classes) const {
    return hostClass<IPortRegistry>(classes);
}

IPtr<IComponentPortHandler> HostPorts::portHandler() const {
    return queryInterface<IComponentPortHandler>(handler_);
}

// The member pointer selects which name is read, display or system. A failed read gives an empty
// string.
std::string HostPorts::portText(IPort* port, tresult (IPort::*get)(String128)) const {
    String128 name{};
    if ((port->*get)(name) != kResultOk)
        return {};
    return hostFieldText(name, 128, unicode_);
}

bool HostPorts::isHeld(const std::string& id) const {
    return std::find(held_.begin(), held_.end(), id) != held_.end();
}

void HostPorts::audioPortList(std::vector<VSTiAudioPort::AudioPortInfo>& list) {
    list.clear();
    auto hostClasses = classes();
    auto ports = registry(hostClasses.get());
    if (!ports)
        return;
    forEachPort(ports.get(), [&](IPort* port) {
        if (!isAudioInput(port))
            return;
        const std::string name = portText(port, &IPort::getDisplayName);
        const auto id = portId(port);
        // Binding disables a port, so isEnabled alone would drop the plug-in's own choices from
        // the list. A disabled port that is not held stays out.
        if (id && (port->isEnabled() || isHeld(*id)))
            list.push_back({name, *id});
    });
}

// identifiers must have 16 entries: bus 3, channel 1 reads entry 7.
void HostPorts::setAudioPortList(const char* const* identifiers) {
    auto hostClasses = classes();
    auto ports = registry(hostClasses.get());
    auto handler = portHandler();
    if (!ports || !handler || !identifiers)
        return;
    std::array<IPtr<IBusDescriptor>, kBusCount> buses;
    // Collected apart from held_, because isHeld must still see the previous binding while the new
    // one is built.
    std::vector<std::string> taken;
    for (int bus = 0; bus < kBusCount; ++bus) {
        buses[bus] = hostClass<IBusDescriptor>(hostClasses.get());
        if (!buses[bus])
            return; // a host that hands out no descriptor cannot take bindings at all
        buses[bus]->setArrangement(kStereo);
        for (int32 channel = 0; channel < 2; ++channel) {
            const char* wanted = identifiers[2 * bus + channel];
            IPort* bound = nullptr;
            if (wanted && *wanted) {
                IPort* found = nullptr;
                forEachPort(ports.get(), [&](IPort* port) {
                    // An id that cannot be read compares unequal to any string, so such a port is
                    // never found.
                    if (!found && isAudioInput(port) && portId(port) == std::string(wanted))
                        found = port;
                });
                // The port is ours to take when free, or when this plug-in held it already.
                if (found && (found->isEnabled() || isHeld(wanted))) {
                    found->setEnabled(false);
                    taken.emplace_back(wanted);
                    bound = found;
                }
            }
            // A channel without a port gets null explicitly.
            buses[bus]->setChannelPort(channel, bound);
        }
    }
    // Borrowed pointers for the call below; buses keeps the ownership.
    std::array<IBusDescriptor*, kBusCount> outputs{};
    for (int bus = 0; bus < kBusCount; ++bus)
        outputs[bus] = buses[bus].get();
    handler->setAudioBusPorts(nullptr, 0, outputs.data(), kBusCount);
    // Ports are given back after the new binding is handed over. With A and B held and B and C
    // taken, A is enabled while B and C stay disabled. An id the registry no longer finds is
    // skipped.
    for (const std::string& id : held_)
        if (std::find(taken.begin(), taken.end(), id) == taken.end())
            if (IPort* port = ports->getPortById(id.c_str()))
                port->setEnabled(true);
    held_ = std::move(taken);
}

void HostPorts::midiOutPortList(std::vector<VSTiMidiPort::MidiOutPortInfo>& list) {
    list.clear();
    auto hostClasses = classes();
    auto ports = registry(hostClasses.get());
    // The port handler is not needed for listing, but without it setMidiOutPort could not bind a
    // choice.
    if (!ports || !portHandler())
        return;
    forEachPort(ports.get(), [&](IPort* port) {
        if (isMidiOutput(port) && !isVirtualOrProxy(port) && port->isEnabled())
            list.push_back(
                {portText(port, &IPort::getDisplayName), portId(port).value_or(std::string())});
    });
}

void HostPorts::setMidiOutPort(const char* identifier) {
    auto hostClasses = classes();
    auto ports = registry(hostClasses.get());
    auto handler = portHandler();
    if (!ports || !handler)
        return;
    // Stays null for a null or unmatched identifier, which clears the binding below.
    IPort* chosen = nullptr;
    if (identifier)
        forEachPort(ports.get(), [&](IPort* port) {
            if (!chosen && isMidiOutput(port) && !port->hasFlag("virtual") &&
                portId(port) == std::string(identifier))
                chosen = port;
        });
    IPort* list[1] = {chosen};
    if (chosen)
        handler->setEventBusPorts(list, 1, list, 1);
    else
        handler->setEventBusPorts(nullptr, 0, nullptr, 0);
}

void HostPorts::allMidiInputRemove(const char* suffix, const Matcher& matches) {
    // As regular expressions these take the whole name: the first allows one device name with an
    // optional number, as in "QX 2 Port3", the second the device name twice. Both end in Port1 to
    // Port4.
    static constexpr std::array kPatterns{
        "^ORVANE KORAL-R QX( [0-9]+)? Port[1-4]$",
        "^ORVANE KORAL-R QX( [0-9]+)? ORVANE KORAL-R QX( [0-9]+)? Port[1-4]$"};
    auto hostClasses = classes();
    auto ports = registry(hostClasses.get());
    if (!ports || !suffix)
        return;
    forEachPort(ports.get(), [&](IPort* port) {
        // Direction is not tested, so MIDI inputs and outputs are both considered.
        if (!port->hasTypeTag("midi") || isVirtualOrProxy(port))
            return;
        const std::string name = portText(port, &IPort::getSystemName);
        for (const char* pattern : kPatterns) {
            if (matches(pattern, name.c_str())) {
                if (name.find(suffix) != std::string::npos)
                    ports->removeFromAllMidiInputs(port);
                break;
            }
        }
    });
}

// isMine gets a pointer into a temporary string and must not keep it. held_ is left as it is.
void HostPorts::enableAudioPorts(const std::function<bool(const char* name)>& isMine) {
    auto hostClasses = classes();
    auto ports = registry(hostClasses.get());
    if (!ports)
        return;
    forEachPort(ports.get(), [&](IPort* port) {
        if (isAudioInput(port) && isMine(portText(port, &IPort::getDisplayName).c_str()))
            port->setEnabled(true);
    });
}

void HostPorts::releaseHeld() {
    auto hostClasses = classes();
    if (auto ports = registry(hostClasses.get()))
        for (const std::string& id : held_)
            if (IPort* port = ports->getPortById(id.c_str()))
                port->setEnabled(true);
    // Emptied even when no registry answered, so a second call enables nothing. The bus bindings
    // are not touched here.
    held_.clear();
}
