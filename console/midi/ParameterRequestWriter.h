#pragma once

#include "console/midi/J5VEditorMidiAddress.h"
#include "platform/com/ComResult.h"

class J5VIMemAPI_vst_rack_qx;

// Asks the instrument for the value at address: a parameter request with the device number of
// the preferences, written through the memory API. E_FAIL without preferences (nothing is
// written), else the write's result.
HRESULT writeParameterRequest(J5VIMemAPI_vst_rack_qx& api,
                              const J5VEditorMidi_vst_rack_qx::Address& address);
