#pragma once

#include "platform/com/IUnknown.h"

class IMemAPI;

// The COM-style factory of the model service's memory API: asked for the memory-API interface
// it answers what the derived factory makes. It starts with one reference, its creator's, and
// deletes itself with its last release.
class ModelServiceFactory : public IUnknown {
public:
    ModelServiceFactory() = default;
    virtual ~ModelServiceFactory();
    ModelServiceFactory(const ModelServiceFactory&) = delete;
    ModelServiceFactory& operator=(const ModelServiceFactory&) = delete;

    // For the memory-API interface id the object made by createModelServiceIMemAPI (S_OK when
    // it made one); any other id answers E_NOINTERFACE and a cleared object pointer.
    HRESULT QueryInterface(CFUUIDBytes iid, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    virtual IMemAPI* createModelServiceIMemAPI() = 0;

private:
    int references = 1;
};
