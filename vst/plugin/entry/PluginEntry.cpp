// The module's three entries, the only symbols the bundle's library shows its host.
#include "platform/vst3/abi/ModuleEntry.h"
#include "platform/vst3/plugin/ModuleFactory.h"
#include "vst/plugin/module/PluginFactory.h"

bool ModuleEntry(void*) {
    return Steinberg::ModuleFactory::enter();
}

bool ModuleExit() {
    return Steinberg::ModuleFactory::exit();
}

Steinberg::IPluginFactory* GetPluginFactory() {
    return Steinberg::ModuleFactory::get(&PluginFactory::make);
}
