#pragma once

#include "platform/vst3/abi/FUID.h"

// The plug-in's two classes as its factory describes them. The component's id is also the
// class id of every preset and user-bank file, and hosts keep it in their projects.
namespace PluginClasses {

inline constexpr Steinberg::FUID kComponentClass{0xAC38E631, 0x3B2A415E, 0xB36201E8, 0x2E8E2696};
inline constexpr Steinberg::FUID kControllerClass{0x02F7A5E4, 0xB5B5490F, 0x87E44563, 0x35DBFEA9};

inline constexpr const char* kComponentName = "KORAL-RACK QX VST";
inline constexpr const char* kControllerName = "KORAL-RACK QX VST Controller";
inline constexpr const char* kComponentCategory = "Audio Module Class";
inline constexpr const char* kControllerCategory = "Component Controller Class";
inline constexpr const char* kSubCategories = "Instrument|External|OnlyRT|DSPBased";
inline constexpr const char* kVersion = "1.6.6";
inline constexpr const char* kSdkVersion = "VST 3.5.0";

// A build setting (KRQX_VST3_VENDOR), also written into the presets' meta information.
inline constexpr const char* kVendor = KRQX_VST3_VENDOR;

} // namespace PluginClasses
