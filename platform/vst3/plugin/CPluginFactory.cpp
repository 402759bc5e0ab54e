/*
 * Lists a module's classes for the host and makes instances of them. registerClass appends to
 * classes_, and a class's position there is the index by which the info calls find it; nothing is
 * removed, so an index keeps its meaning. createInstance searches by class id instead. The three
 * info calls share fillCommon and differ in the text fields they add.
 */
#include "platform/vst3/plugin/CPluginFactory.h"

#include "platform/vst3/base/VstString.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Steinberg {

CPluginFactory::CPluginFactory(std::string vendor, std::string url, std::string email, int32 flags)
    : vendor_(std::move(vendor)), url_(std::move(url)), email_(std::move(email)), flags_(flags) {}

// The callback runs before the members are destroyed, but it gets no pointer to the factory:
// whoever set it must know which one is going.
CPluginFactory::~CPluginFactory() {
    if (destroyed_)
        destroyed_();
}

bool CPluginFactory::registerClass(ClassDescription description) {
    if (!description.cid.isValid() || !description.create)
        return false;
    // Ids must be unique because createInstance takes the first match; a second class with the
    // same id could be listed but never made.
    if (std::any_of(classes_.begin(), classes_.end(),
                    [&](const ClassDescription& c) { return c.cid == description.cid; }))
        return false;
    classes_.push_back(std::move(description));
    return true;
}

// The pointer goes into the vector, so it holds only until the next registerClass, which may move
// the elements.
const CPluginFactory::ClassDescription* CPluginFactory::find(int32 index) const {
    if (index < 0 || index >= static_cast<int32>(classes_.size()))
        return nullptr;
    return &classes_[static_cast<std::size_t>(index)];
}

tresult CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
    if (!info)
        return kInvalidArgument;
    copyToField(info->vendor, sizeof info->vendor, vendor_);
    copyToField(info->url, sizeof info->url, url_);
    copyToField(info->email, sizeof info->email, email_);
    info->flags = flags_;
    return kResultOk;
}

int32 CPluginFactory::countClasses() {
    return static_cast<int32>(classes_.size());
}

namespace {

// The fields every form of class information shares; the name's width differs.
template <class Info> void fillCommon(Info& info, const CPluginFactory::ClassDescription& c) {
    c.cid.copyTo(info.cid);
    info.cardinality = c.cardinality;
    copyToField(info.category, sizeof info.category, c.category);
    // Decided at compile time by whether the structure has classFlags: PClassInfo does not, so
    // these two fields are left out for it, while the later forms get them.
    if constexpr (requires { info.classFlags; }) {
        info.classFlags = c.classFlags;
        copyToField(info.subCategories, sizeof info.subCategories, c.subCategories);
    }
}

} // namespace

tresult CPluginFactory::getClassInfo(int32 index, PClassInfo* info) {
    const ClassDescription* c = find(index);
    if (!info || !c)
        return kInvalidArgument;
    fillCommon(*info, *c);
    copyToField(info->name, sizeof info->name, c->name);
    return kResultOk;
}

tresult CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info) {
    const ClassDescription* c = find(index);
    if (!info || !c)
        return kInvalidArgument;
    fillCommon(*info, *c);
    copyToField(info->name, sizeof info->name, c->name);
    copyToField(info->vendor, sizeof info->vendor, c->vendor);
    copyToField(info->version, sizeof info->version, c->version);
    copyToField(info->sdkVersion, sizeof info->sdkVersion, c->sdkVersion);
    return kResultOk;
}

tresult CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info) {
    const ClassDescription* c = find(index);
    if (!info || !c)
        return kInvalidArgument;
    fillCommon(*info, *c);
    // The limit is 64 UTF-16 units, not bytes; sizeof, as used for the narrow fields, would give
    // twice the number of units.
    copyToField(info->name, 64, utf8ToUtf16(c->name));
    copyToField(info->vendor, 64, utf8ToUtf16(c->vendor));
    copyToField(info->version, 64, utf8ToUtf16(c->version));
    copyToField(info->sdkVersion, 64, utf8ToUtf16(c->sdkVersion));
    return kResultOk;
}

// The new object starts with one reference, held here. A successful queryInterface adds the
// caller's, and the release then gives up the first, leaving the caller as sole owner through the
// interface asked for.
tresult CPluginFactory::createInstance(FIDString cid, FIDString iid, void** obj) {
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    const auto c = std::find_if(classes_.begin(), classes_.end(),
                                [&](const ClassDescription& d) { return d.cid.matches(cid); });
    if (c == classes_.end() || !iid)
        return kNoInterface;
    FUnknown* object = nullptr;
    try {
        // The creation function gets the context from its own class description, not the one the
        // host gave to setHostContext.
        object = c->create(c->context);
    } catch (const std::bad_alloc&) {
        // Turned into a result code, so that running out of memory does not reach the host as an
        // exception.
        return kOutOfMemory;
    }
    if (!object)
        return kOutOfMemory;
    const tresult result = object->queryInterface(iid, obj);
    // Released whether or not the query succeeded: after a failed one this drops the only
    // reference given to us, so the object does not leak.
    object->release();
    if (result != kResultOk) {
        *obj = nullptr;
        // Whatever error the query gave, the host sees kNoInterface and a null pointer.
        return kNoInterface;
    }
    return kResultOk;
}

// Replaces the context held before and lets go of its reference; null just clears it.
tresult CPluginFactory::setHostContext(FUnknown* context) {
    hostContext_ = IPtr<FUnknown>(context);
    return kResultOk;
}

} // namespace Steinberg
