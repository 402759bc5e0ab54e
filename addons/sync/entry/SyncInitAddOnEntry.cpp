// The add-on's exports: the factory, which the editor host resolves by name, and the set-up and
// teardown of the add-on class, which nothing in the editor calls.
#include "addons/sync/SyncInitAddOn.h"

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new SyncInitAddOn;
}

extern "C" __attribute__((visibility("default"))) int Init_SyncInitAddOn() {
    return 0;
}

extern "C" __attribute__((visibility("default"))) void
Destroy_SyncInitAddOn(IGenericEditorPluginInterface* object) {
    destroyAddOn<SyncInitAddOn>(object);
}
