#include "genericeditor/components/HostFactory.h"

#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/page/CompIPropertyPage_vst_rack_qx.h"
#include "platform/plugin/PlugInService.h"

namespace {

IUnknown* serviceFactory(const CFUUIDBytes& type) {
    return MyFactoryFunction(nullptr, type);
}

// Registers the factory for as long as the library is loaded.
struct FactoryRegistration {
    FactoryRegistration() {
        PlugInService::registerFactoryFunction(HostIds::CompIMPInitialiseClass, &serviceFactory);
    }
    ~FactoryRegistration() { PlugInService::unregisterFactory(HostIds::CompIMPInitialiseClass); }
} s_registration;

} // namespace

IUnknown* MyFactoryFunction(void*, const CFUUIDBytes& typeId) {
    if (typeId == HostIds::IPropertyPage)
        return static_cast<IPropertyPage_vst_rack_qx*>(
            new CompIPropertyPage_vst_rack_qx(nullptr, kIUnknownGuid, false));
    if (typeId == HostIds::IMPInitialise)
        return static_cast<IMPInitialise_vst_rack_qx*>(
            new CompIMPInitialise_vst_rack_qx(nullptr, kIUnknownGuid, false));
    return nullptr;
}

IUnknown* MacLoaderFactory(void*, const CFUUIDBytes* typeId) {
    return typeId ? MyFactoryFunction(nullptr, *typeId) : nullptr;
}
