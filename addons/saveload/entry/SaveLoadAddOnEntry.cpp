// The add-on's export, which the editor host resolves by name.
#include "addons/saveload/SaveLoadAddOn.h"

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new SaveLoadAddOn;
}
