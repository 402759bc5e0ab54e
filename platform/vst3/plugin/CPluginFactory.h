#pragma once

#include "platform/vst3/abi/IPluginBase.h"
#include "platform/vst3/base/FObject.h"

#include <string>
#include <vector>

namespace Steinberg {

// A module's factory: the classes in the order they were registered, each made by its creation
// function. createInstance hands out exactly the interface asked for (the matching sub-object)
// and keeps no reference of its own.
class CPluginFactory : public FObject<IPluginFactory3> {
public:
    // A new object with one reference for the caller, or null when it cannot be made.
    using CreateFunction = FUnknown* (*)(void* context);

    struct ClassDescription {
        FUID cid;
        int32 cardinality = PClassInfo::kManyInstances;
        std::string category;
        std::string name;
        uint32 classFlags = 0;
        std::string subCategories;
        // Empty: the factory's vendor applies.
        std::string vendor;
        std::string version;
        std::string sdkVersion;
        CreateFunction create = nullptr;
        void* context = nullptr;
    };

    CPluginFactory(std::string vendor, std::string url, std::string email, int32 flags);
    ~CPluginFactory() override;

    // False when the id is invalid, already registered, or there is no creation function.
    bool registerClass(ClassDescription description);

    tresult getFactoryInfo(PFactoryInfo* info) override;
    int32 countClasses() override;
    tresult getClassInfo(int32 index, PClassInfo* info) override;
    tresult createInstance(FIDString cid, FIDString iid, void** obj) override;
    tresult getClassInfo2(int32 index, PClassInfo2* info) override;
    tresult getClassInfoUnicode(int32 index, PClassInfoW* info) override;
    tresult setHostContext(FUnknown* context) override;

    // The context a host gave through setHostContext, or null.
    FUnknown* hostContext() const { return hostContext_.get(); }
    // Called when the last reference goes, so that whoever hands the factory out forgets it.
    void whenDestroyed(void (*callback)()) { destroyed_ = callback; }

private:
    const ClassDescription* find(int32 index) const;

    std::string vendor_;
    std::string url_;
    std::string email_;
    int32 flags_;
    std::vector<ClassDescription> classes_;
    IPtr<FUnknown> hostContext_;
    void (*destroyed_)() = nullptr;
};

} // namespace Steinberg
