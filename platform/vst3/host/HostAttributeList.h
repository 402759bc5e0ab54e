#pragma once

#include "platform/vst3/abi/IMessage.h"
#include "platform/vst3/base/FObject.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Steinberg::Vst {

// Named values of a host message. Each name holds one value of one kind; a get of another kind
// answers kResultFalse. Strings and binary data are copied in; getBinary lends the stored bytes.
class HostAttributeList : public FObject<IAttributeList> {
public:
    tresult setInt(AttrID id, int64 value) override;
    tresult getInt(AttrID id, int64& value) override;
    tresult setFloat(AttrID id, double value) override;
    tresult getFloat(AttrID id, double& value) override;
    tresult setString(AttrID id, const TChar* string) override;
    // Copies as much as fits in sizeInBytes with a terminator; kInvalidArgument for no room.
    tresult getString(AttrID id, TChar* string, uint32 sizeInBytes) override;
    tresult setBinary(AttrID id, const void* data, uint32 sizeInBytes) override;
    tresult getBinary(AttrID id, const void*& data, uint32& sizeInBytes) override;

private:
    using Value = std::variant<int64, double, std::u16string, std::vector<unsigned char>>;
    template <class T> const T* find(AttrID id) const;
    template <class T> tresult get(AttrID id, T& value) const;
    tresult store(AttrID id, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

} // namespace Steinberg::Vst
