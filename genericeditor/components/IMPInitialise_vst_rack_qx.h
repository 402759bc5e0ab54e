#pragma once

#include "genericeditor/components/IMPAsyncOutput.h"
#include "platform/com/IUnknown.h"

// How a host connects the editor host to its MIDI side.
enum _MPINITIALISE_MODE : int {};

// The root component's interface: a host connects and disconnects it; the class adds its own
// operations behind the destructor.
class IMPInitialise_vst_rack_qx : public IUnknown {
public:
    virtual HRESULT MPConnect(IUnknown* host, IMPAsyncOutput* asyncOutput, _MPINITIALISE_MODE mode,
                              unsigned flags, unsigned long* result) = 0;
    virtual HRESULT MPDisconnect() = 0;
    virtual ~IMPInitialise_vst_rack_qx() = default;
};
