#pragma once

#include "platform/vst3/abi/VstTypes.h"

#include <cstddef>
#include <string>

// A text field the host filled, as UTF-8: UTF-16 in a unicode host, 8-bit text in the same
// field otherwise. Read only within the field's units, whether or not the host ended it.
std::string hostFieldText(Steinberg::char16* field, std::size_t units, bool unicode);
