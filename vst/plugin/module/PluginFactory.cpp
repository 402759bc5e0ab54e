/*
 * Builds the factory through which a host creates the plug-in's audio component and its edit
 * controller. make registers both classes with their ids and descriptions from PluginClasses, each
 * paired with a create function that the factory can call for a new instance. The two create
 * functions ignore their argument and keep no state, so instances share nothing here.
 */
#include "vst/plugin/module/PluginFactory.h"

#include "vst/plugin/component/VstJ5v.h"
#include "vst/plugin/controller/VstJ5vController.h"
#include "vst/plugin/module/PluginClasses.h"

using namespace Steinberg;

namespace PluginFactory {

namespace {

// The cast chooses the interface through which FUnknown is reached; a class implementing several
// interfaces has more than one such base, and a direct conversion would be ambiguous.
FUnknown* createComponent(void*) {
    return static_cast<Vst::IAudioProcessor*>(new VstJ5v);
}

FUnknown* createController(void*) {
    return static_cast<Vst::IEditController*>(new VstJ5vController);
}

} // namespace

CPluginFactory* make() {
    auto* factory = new CPluginFactory(PluginClasses::kVendor, "", "", 0);
    factory->registerClass({PluginClasses::kComponentClass, PClassInfo::kManyInstances,
                            PluginClasses::kComponentCategory, PluginClasses::kComponentName,
                            kSimpleModeSupported, PluginClasses::kSubCategories, "",
                            PluginClasses::kVersion, PluginClasses::kSdkVersion, &createComponent,
                            nullptr});
    factory->registerClass({PluginClasses::kControllerClass, PClassInfo::kManyInstances,
                            PluginClasses::kControllerCategory, PluginClasses::kControllerName, 0,
                            "", "", PluginClasses::kVersion, PluginClasses::kSdkVersion,
                            &createController, nullptr});
    return factory;
}

} // namespace PluginFactory
