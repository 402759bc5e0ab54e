#pragma once

#include "platform/vst3/plugin/CPluginFactory.h"

namespace Steinberg {

// What a module's three entries keep: how often ModuleEntry ran without its ModuleExit, and the
// one factory GetPluginFactory hands out. The factory is made on the first call and handed out
// with a new reference on every call; when the host releases it for the last time it is
// forgotten, so a later call makes a new one.
class ModuleFactory {
public:
    using MakeFactory = CPluginFactory* (*)();

    // ModuleEntry: counts the call; true.
    static bool enter();
    // ModuleExit: false without a ModuleEntry to balance.
    static bool exit();
    static int entries();

    // GetPluginFactory: the factory with a reference for the caller; null when make gives none.
    static IPluginFactory* get(MakeFactory make);
};

} // namespace Steinberg
