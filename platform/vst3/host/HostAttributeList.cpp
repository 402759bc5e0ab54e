#include "platform/vst3/host/HostAttributeList.h"

#include "platform/vst3/base/VstString.h"

#include <algorithm>
#include <new>

namespace Steinberg::Vst {

template <class T> const T* HostAttributeList::find(AttrID id) const {
    if (!id)
        return nullptr;
    const auto it = values_.find(std::string_view(id));
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

tresult HostAttributeList::store(AttrID id, Value value) {
    if (!id)
        return kInvalidArgument;
    values_.insert_or_assign(std::string(id), std::move(value));
    return kResultTrue;
}

tresult HostAttributeList::setInt(AttrID id, int64 value) {
    return store(id, value);
}

template <class T> tresult HostAttributeList::get(AttrID id, T& value) const {
    const auto* v = find<T>(id);
    if (!v)
        return kResultFalse;
    value = *v;
    return kResultTrue;
}

tresult HostAttributeList::getInt(AttrID id, int64& value) {
    return get(id, value);
}

tresult HostAttributeList::setFloat(AttrID id, double value) {
    return store(id, value);
}

tresult HostAttributeList::getFloat(AttrID id, double& value) {
    return get(id, value);
}

tresult HostAttributeList::setString(AttrID id, const TChar* string) {
    if (!string)
        return kInvalidArgument;
    try {
        return store(id, std::u16string(string, textLength(string)));
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
}

tresult HostAttributeList::getString(AttrID id, TChar* string, uint32 sizeInBytes) {
    if (!string || sizeInBytes < sizeof(TChar))
        return kInvalidArgument;
    const auto* v = find<std::u16string>(id);
    if (!v)
        return kResultFalse;
    copyToField(string, sizeInBytes / sizeof(TChar), *v);
    return kResultTrue;
}

tresult HostAttributeList::setBinary(AttrID id, const void* data, uint32 sizeInBytes) {
    if (!data && sizeInBytes > 0)
        return kInvalidArgument;
    try {
        const auto* bytes = static_cast<const unsigned char*>(data);
        return store(id, std::vector<unsigned char>(bytes, bytes + sizeInBytes));
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
}

tresult HostAttributeList::getBinary(AttrID id, const void*& data, uint32& sizeInBytes) {
    const auto* v = find<std::vector<unsigned char>>(id);
    if (!v)
        return kResultFalse;
    data = v->data();
    sizeInBytes = static_cast<uint32>(v->size());
    return kResultTrue;
}

} // namespace Steinberg::Vst
