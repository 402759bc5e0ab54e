#pragma once

#include "platform/vst3/abi/FUnknown.h"

class VstIEditorConnect;

// The host-class service of one family of hosts and what it hands out: a component factory
// through which a host service that shares the editor bridge is found. No Linux host offers
// them; the operations are those a plug-in of this system calls, in their order.
namespace Steinberg {

// Objects of the host by interface: the component factory, the port registry, the device list,
// the update handler, and a new bus descriptor on every call.
class IHostClasses : public FUnknown {
public:
    virtual tresult getHostClass(const TUID iid, void** obj) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xEEC89683, 0x80DB4336, 0x9177273E, 0x138A763B};

protected:
    ~IHostClasses() = default;
};

// Creates a host component by the value of one of its attributes (such as "UID" with a class
// id's text form), initialises it with the host context, and hands it out as iid; a component
// that has no such interface is released again and kNoInterface answered.
class IComponentFactory : public FUnknown {
public:
    virtual tresult createComponentByAttribute(FIDString attribute, FIDString value,
                                               FUnknown* context, const TUID iid, void** obj) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x7EA3DDA1, 0x07904977, 0x97A48588, 0xC1B71185};

protected:
    ~IComponentFactory() = default;
};

// The plug-in's side of the shared-bridge handshake; handed out directly, never queried.
class IExternalPlugin : public FUnknown {
public:
    virtual tresult setPluginInfo(VstIEditorConnect* bridge, void* libraryHandle) = 0;

    using BaseInterface = FUnknown;

protected:
    ~IExternalPlugin() = default;
};

// The host service that lends a bridge: request answers through the plug-in's setPluginInfo;
// return gives it back.
class IExtensionVSTServiceGetter : public FUnknown {
public:
    virtual tresult requestService(IExternalPlugin* plugin) = 0;
    virtual tresult returnService(IExternalPlugin* plugin) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x2758ADE5, 0x29814F68, 0xB7CC7A65, 0xD8DAC9DF};

protected:
    ~IExtensionVSTServiceGetter() = default;
};

// The class of that service, asked for by its "UID" attribute.
inline constexpr FUID kVSTServiceClassId{0x20F41366, 0xAD824752, 0x8CB2EDBA, 0x0B95AEA7};

} // namespace Steinberg
