// The bridge library's two exports, which the plug-in finds by name.
#include "vst/vstserver/CVSTEditorConnect.h"
#include "vst/vstserver/CVSTObserver.h"

// C linkage keeps the name unmangled and default visibility keeps it exported, so a look-up by
// name finds it.
extern "C" __attribute__((visibility("default"))) void
getVSTEditorConnectObject(VstIEditorConnect** out) {
    if (out)
        *out = new CVSTEditorConnect;
}

extern "C" __attribute__((visibility("default"))) void
getVSTObserverObject(VstIObserver** out, void* userData, unsigned paramId, int element, int index,
                     int channel, VstValueChangedCallback valueChanged,
                     VstIObserver::ParamModeType mode, VstEditCallback beginEdit,
                     VstEditCallback endEdit) {
    // A null out creates nothing. Otherwise the new object is handed over as a raw pointer, and
    // nothing here keeps or frees it.
    if (out)
        *out = new CVSTObserver(userData, paramId, element, index, channel, valueChanged, mode,
                                beginEdit, endEdit);
}
