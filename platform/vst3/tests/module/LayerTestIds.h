#pragma once

#include "platform/vst3/abi/FUID.h"

// The classes of the layer's test module and what the tests' host can observe of them.
namespace LayerTest {

inline constexpr Steinberg::FUID kComponentClass{0x6C617965, 0x72546573, 0x74436F6D, 0x706F6E74};
inline constexpr Steinberg::FUID kControllerClass{0x6C617965, 0x72546573, 0x74436F6E, 0x74726F6C};

inline constexpr const char* kVendor = "Layer Tests";
inline constexpr const char* kComponentName = "Layer Test Component";
inline constexpr const char* kControllerName = "Layer Test Controller";

// The controller sends this once connected, with the binary attribute kGreetingData; the
// component counts what it received and writes the count and the last data as its state.
inline constexpr const char* kGreetingMessage = "LayerTestGreeting";
inline constexpr const char* kGreetingData = "data";

inline constexpr Steinberg::uint32 kGainId = 1;
inline constexpr Steinberg::uint32 kModeId = 2;

} // namespace LayerTest
