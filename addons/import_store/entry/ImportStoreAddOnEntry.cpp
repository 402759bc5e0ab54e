// The add-on's export, which the editor host resolves by name.
#include "addons/import_store/ImportStoreAddOn.h"

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new ImportStoreAddOn;
}
