// The add-on's exports: the factory, which the editor host resolves by name, and the set-up and
// teardown of the add-on class, which nothing in the editor calls.
#include "addons/mainEditor/shell/MainEditorAddOn.h"

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new mainEditorAddOn_vst_rack_qx;
}

extern "C" __attribute__((visibility("default"))) int Init_mainEditorAddOn() {
    return 0;
}

extern "C" __attribute__((visibility("default"))) void
Destroy_mainEditorAddOn(IGenericEditorPluginInterface* object) {
    destroyAddOn<mainEditorAddOn_vst_rack_qx>(object);
}
