// The entry point every effect add-on compiles with its own table.
#include "addons/effects/toolkit/qt/ZlmEffectAddOn.h"

extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
    return new ZlmEffectAddOn(kZlmEffectAddOnTable);
}
