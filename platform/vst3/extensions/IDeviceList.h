#pragma once

#include "platform/vst3/abi/FUnknown.h"

// The devices of one family of hosts (the mixer, its tracks and their values), through which
// a plug-in follows the selected track. No Linux host offers these; the operations are the ones
// a plug-in of this system calls, in their order. Texts are UTF-16 in a unicode host and 8-bit
// text behind the same pointers otherwise; such hosts answer the device and value interfaces
// under the second identifiers below.
namespace Steinberg {

class IValue : public FUnknown {
public:
    virtual tresult getInteger(int64& value) = 0;
    // Into buffer, at most capacity units with the terminator (256 into a 512-byte buffer).
    virtual tresult getText(char16* buffer, int32 capacity) = 0;
    // Sets the value and tells its dependents.
    virtual tresult setInteger(int64 value) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x2E61B9C2, 0xAB2F47C9, 0x9CFB458B, 0xDB6E4E1F};

protected:
    ~IValue() = default;
};

// Values and children are handed out with a reference for the caller.
class IDevice : public FUnknown {
public:
    virtual tresult getTypeName(String128 name) = 0;
    virtual tresult getValueByName(FIDString name, IValue** value) = 0;
    virtual int32 getChildCount() = 0;
    virtual tresult getChild(int32 index, IDevice** child) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0xAA9BD1AE, 0x0EF94229, 0xB79F96F0, 0xA9BB031D};

protected:
    ~IDevice() = default;
};

class IDeviceList : public FUnknown {
public:
    // The index-th device of that name, with a reference for the caller.
    virtual tresult getDeviceByName(FIDString name, int32 index, IDevice** device) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x7F60CB8A, 0xB7784BB5, 0x9465FBB7, 0xF9CCC827};

protected:
    ~IDeviceList() = default;
};

// Queried of a device: whether it is connected to another.
class IConnector : public FUnknown {
public:
    // kResultTrue when connected.
    virtual tresult isConnectedTo(IDevice* device) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x52F474D9, 0xA7284CA5, 0xA9CC0C30, 0x7B17127A};

protected:
    ~IConnector() = default;
};

// The same value and device interfaces in a host that passes 8-bit text.
inline constexpr FUID kIValueNotUnicodeID{0x7996D80C, 0x0C444221, 0xBD9EA6D8, 0x79F33A3E};
inline constexpr FUID kIDeviceNotUnicodeID{0x967572B2, 0x3AA243EB, 0xA4ECACCC, 0xA81F8205};

} // namespace Steinberg
