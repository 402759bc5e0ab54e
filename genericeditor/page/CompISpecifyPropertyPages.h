#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/page/IPropertyPage_vst_rack_qx.h"

// Names the host component's one property page class. Aggregated into the root component.
class CompISpecifyPropertyPages
    : public HostComponent<CompISpecifyPropertyPages, ISpecifyPropertyPages> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::ISpecifyPropertyPages;
    using HostComponent::HostComponent;

    // One id, the page class id, in a malloc'ed array the caller frees.
    HRESULT GetPages(tagCAUUID* pages) override;

protected:
    ~CompISpecifyPropertyPages() override = default;
};
