#pragma once

#include "platform/vst3/abi/FUnknown.h"

namespace Steinberg::Vst {

using AttrID = const char*;

// Named values of a message. Strings and binary data are copied in; getBinary's pointer stays
// valid while the list lives and the value is not replaced.
class IAttributeList : public FUnknown {
public:
    virtual tresult setInt(AttrID id, int64 value) = 0;
    virtual tresult getInt(AttrID id, int64& value) = 0;
    virtual tresult setFloat(AttrID id, double value) = 0;
    virtual tresult getFloat(AttrID id, double& value) = 0;
    virtual tresult setString(AttrID id, const TChar* string) = 0;
    virtual tresult getString(AttrID id, TChar* string, uint32 sizeInBytes) = 0;
    virtual tresult setBinary(AttrID id, const void* data, uint32 sizeInBytes) = 0;
    virtual tresult getBinary(AttrID id, const void*& data, uint32& sizeInBytes) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4};

protected:
    ~IAttributeList() = default;
};

// A message between component and controller. setMessageID copies the text; getAttributes
// lends the list (no reference is added).
class IMessage : public FUnknown {
public:
    virtual FIDString getMessageID() = 0;
    virtual void setMessageID(FIDString id) = 0;
    virtual IAttributeList* getAttributes() = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613};

protected:
    ~IMessage() = default;
};

// One end of the connection between component and controller; the other end may be a host
// proxy that passes notify through.
class IConnectionPoint : public FUnknown {
public:
    virtual tresult connect(IConnectionPoint* other) = 0;
    virtual tresult disconnect(IConnectionPoint* other) = 0;
    virtual tresult notify(IMessage* message) = 0;

    using BaseInterface = FUnknown;
    static constexpr FUID iid{0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1};

protected:
    ~IConnectionPoint() = default;
};

} // namespace Steinberg::Vst
