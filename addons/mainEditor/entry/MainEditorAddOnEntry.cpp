// The add-on's exports, which the editor host resolves by name.
#include "addons/mainEditor/shell/MainEditorAddOn.h"

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new mainEditorAddOn_vst_rack_qx;
}

extern "C" __attribute__((visibility("default"))) int Init_mainEditorAddOn() {
    return 0;
}
