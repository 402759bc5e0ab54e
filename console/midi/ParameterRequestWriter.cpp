/*
 * Builds a single parameter request on the stack and passes its nine bytes to the memory API.
 */
#include "console/midi/ParameterRequestWriter.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "console/midi/J5VEditorMidiMessages.h"
#include "genericeditor/IPrefsQuery.h"

namespace {

constexpr int kPrefDeviceNumber = 0;

} // namespace

HRESULT writeParameterRequest(J5VIMemAPI_vst_rack_qx& api,
                              const J5VEditorMidi_vst_rack_qx::Address& address) {
    IPrefsQuery* prefs = api.MAPI_prefs();
    if (!prefs)
        return E_FAIL;
    J5VEditorMidi_vst_rack_qx::CParameterRequest request;
    // Only the low four bits are used: 3 turns the type byte 30 into 33.
    request.setDeviceNumber(prefs->getProperty(kPrefDeviceNumber).toInt());
    request.setAddress(address);
    return api.MAPI_writeMIDI(request.data(), request.size());
}
