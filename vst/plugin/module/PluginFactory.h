#pragma once

#include "platform/vst3/plugin/CPluginFactory.h"

namespace PluginFactory {

// A new factory with the plug-in's two classes: the audio component, then the edit controller.
Steinberg::CPluginFactory* make();

} // namespace PluginFactory
