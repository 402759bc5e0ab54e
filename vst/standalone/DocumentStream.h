#pragma once

#include "platform/vst3/base/MemoryStream.h"

#include <string_view>

namespace VSTW {

// A document path as the plug-in's component takes it in the standalone host's setState: its
// UTF-16 text with the terminating zero, (length + 1) * 2 bytes, positioned at the start.
Steinberg::IPtr<Steinberg::MemoryStream> documentStream(std::u16string_view path);

} // namespace VSTW
