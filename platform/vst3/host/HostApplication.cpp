#include "platform/vst3/host/HostApplication.h"

#include "platform/vst3/abi/IAudioProcessor.h"
#include "platform/vst3/abi/IComponent.h"
#include "platform/vst3/abi/IEditController.h"
#include "platform/vst3/abi/IMidiMapping.h"
#include "platform/vst3/abi/IUnitInfo.h"
#include "platform/vst3/base/VstString.h"
#include "platform/vst3/host/HostAttributeList.h"
#include "platform/vst3/host/HostMessage.h"

#include <algorithm>
#include <new>

namespace Steinberg::Vst {

HostApplication::HostApplication(std::u16string name, std::optional<WideIdentity> wide)
    : name_(std::move(name)),
      wide_(std::move(wide)), supported_{IComponent::iid,       IAudioProcessor::iid,
                                         IEditController::iid,  IEditController2::iid,
                                         IConnectionPoint::iid, IUnitInfo::iid,
                                         IMidiMapping::iid,     IPlugView::iid,
                                         IParameterFinder::iid} {}

tresult HostApplication::queryInterface(const TUID iid, void** obj) {
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (IHostApplicationW::iid.matches(iid) && !wide_)
        return kNoInterface;
    if (FObject::queryInterface(iid, obj) == kResultOk)
        return kResultOk;
    return extension_ ? extension_->queryInterface(iid, obj) : kNoInterface;
}

tresult HostApplication::getName(String128 name) {
    if (!name)
        return kInvalidArgument;
    copyToField(name, 128, name_);
    return kResultOk;
}

tresult HostApplication::createInstance(TUID cid, TUID iid, void** obj) {
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    FUnknown* object = nullptr;
    try {
        if (IMessage::iid.matches(cid))
            object = static_cast<IMessage*>(new HostMessage);
        else if (IAttributeList::iid.matches(cid))
            object = static_cast<IAttributeList*>(new HostAttributeList);
        else
            return kResultFalse;
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    // Handed out as the interface asked for, like any factory; the object goes when that fails.
    const tresult result = object->queryInterface(iid, obj);
    object->release();
    return result == kResultOk ? kResultTrue : kNoInterface;
}

tresult HostApplication::isPlugInterfaceSupported(const TUID iid) {
    return std::any_of(supported_.begin(), supported_.end(),
                       [&](const FUID& id) { return id.matches(iid); })
               ? kResultTrue
               : kResultFalse;
}

const char16* HostApplication::getVersionW() {
    return wide_ ? wide_->version.c_str() : u"";
}
const char16* HostApplication::getBuildW() {
    return wide_ ? wide_->build.c_str() : u"";
}

tresult HostApplication::getApplicationPathW(char16* path) {
    if (!path || !wide_)
        return kInvalidArgument;
    copyToField(path, 128, wide_->applicationPath);
    return kResultOk;
}

bool HostApplication::isUnicodeApplication() {
    return wide_ && wide_->unicode;
}

} // namespace Steinberg::Vst
