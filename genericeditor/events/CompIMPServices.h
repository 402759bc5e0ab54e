#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "genericeditor/events/MPInterfaces.h"

#include <QString>

class IMemAPI;

// A host's requests for a total recall, error texts, the host icons and the recall features.
// Strings go out as malloc'ed UTF-16 copies that the host frees.
class CompIMPServices : public HostComponent<CompIMPServices, IMPServices> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IMPServices;

    CompIMPServices(IUnknown* outer, const Y_GUID& factoryId, bool registerWithFactory);

    HRESULT MPRecall(bool flag, IMPClientProgressHandler* progress, unsigned options) override;
    HRESULT MPTranslateErrorCode(int code, unsigned short** text) override;
    HRESULT MPTerminateRecall() override;
    HRESULT MPImageURL(unsigned short** offImage, unsigned short** onImage) override;
    HRESULT MPRecallFeatureSet(unsigned* first, unsigned short** names, unsigned* second,
                               bool* offline, unsigned* third) override;
    // The installation folder.
    QString moduleLocation() const;

protected:
    ~CompIMPServices() override = default;

private:
    class CompIMPInitialise_vst_rack_qx* root() const;
    IMemAPI* memApi() const;
};
