#pragma once

#include "genericeditor/components/HostComponent.h"
#include "genericeditor/components/HostIdentifiers.h"
#include "platform/com/IStream.h"

class CompIMPInitialise_vst_rack_qx;

// The editor's state in a host's stream: a 4-byte big-endian length, then a Qt 4.0 data
// stream of the preferences and the document, written and read by the memory API. Aggregated
// into the root component, through which it reaches the memory API and the document state.
class CompIPersistStream_vst_rack_qx
    : public HostComponent<CompIPersistStream_vst_rack_qx, IPersistStream> {
public:
    static constexpr CFUUIDBytes kInterfaceId = HostIds::IPersistStream;
    // The largest state block: GetSizeMax, and the longest payload Load reads.
    static constexpr std::uint32_t kSizeMax = 0x1000000;

    CompIPersistStream_vst_rack_qx(IUnknown* outer, const Y_GUID& factoryId,
                                   bool registerWithFactory);

    HRESULT GetClassID(Y_GUID* classId) override;
    HRESULT IsDirty() override;
    // The block comes from outside: a length above kSizeMax or above the bytes that follow is
    // refused with E_FAIL before anything is allocated for it, and so is a short read.
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, bool clearDirty) override;
    HRESULT GetSizeMax(ULARGE_INTEGER* size) override;

private:
    CompIMPInitialise_vst_rack_qx* host() const;
};
