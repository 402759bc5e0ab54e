#pragma once

#include "platform/vst3/abi/FUnknown.h"

// The host's audio and MIDI ports as one family of hosts lists them, and the handler through
// which a plug-in binds its buses to them. No Linux host offers these; the operations are the
// ones a plug-in of this system calls, in their order.
namespace Steinberg {

// A text the plug-in gives the host to fill. Only the identifier is the published one; the
// operations are those the port object needs.
class IString : public FUnknown {
public:
    virtual void setText8(const char* text) = 0;
    virtual const char* getText8() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xF99DB7A3, 0x0FC14821, 0x800B0CF9, 0x8E348EDF};

protected:
    ~IString() = default;
};

// One port of the registry; handed out by it, never queried.
class IPort : public FUnknown {
public:
    // kResultTrue when the port has an id text and put it into id.
    virtual tresult getId(IString* id) = 0;
    // Tags: "audio", "midi". Flags: "virtual", "proxy".
    virtual bool hasTypeTag(FIDString tag) = 0;
    virtual bool hasFlag(FIDString flag) = 0;
    virtual bool isInput() = 0;
    virtual tresult getSystemName(String128 name) = 0;
    virtual tresult getDisplayName(String128 name) = 0;
    virtual bool isEnabled() = 0;
    virtual void setEnabled(bool state) = 0;

    using BaseInterface = FUnknown;

protected:
    ~IPort() = default;
};

// The ports; the returned ports are lent (no reference added).
class IPortRegistry : public FUnknown {
public:
    virtual int32 getPortCount() = 0;
    virtual IPort* getPort(int32 index) = 0;
    virtual IPort* getPortById(FIDString id) = 0;
    // Takes a MIDI port out of the set of all MIDI inputs.
    virtual tresult removeFromAllMidiInputs(IPort* port) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xB6C29A8E, 0x5476493E, 0xA8E99F1C, 0xB51AB756};

protected:
    ~IPortRegistry() = default;
};

namespace Vst {

// One audio bus as the plug-in asks the host to connect it.
class IBusDescriptor : public FUnknown {
public:
    virtual tresult setArrangement(uint64 speakerArrangement) = 0;
    // A null port leaves the channel unconnected.
    virtual tresult setChannelPort(int32 channel, IPort* port) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xE934BAB8, 0xBE4E457C, 0x9C0F1910, 0xBF641ADC};

protected:
    ~IBusDescriptor() = default;
};

// Asked of the component handler: binds the plug-in's buses to host ports.
class IComponentPortHandler : public FUnknown {
public:
    virtual tresult setAudioBusPorts(IBusDescriptor** inputs, int32 numInputs,
                                     IBusDescriptor** outputs, int32 numOutputs) = 0;
    virtual tresult setEventBusPorts(IPort** inputs, int32 numInputs, IPort** outputs,
                                     int32 numOutputs) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x1D5AAE13, 0x59D54632, 0x81D0B9F5, 0x61394030};

protected:
    ~IComponentPortHandler() = default;
};

} // namespace Vst
} // namespace Steinberg
