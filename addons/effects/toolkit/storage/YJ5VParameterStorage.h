#pragma once

#include "addons/effects/toolkit/storage/YParameterStorageBase.h"

// The storage that effects, controls and the toolkit editor hold: the toolkit's storage, to
// which the effect add-on's binding adds the memory-API look-ups of the instrument's own ranges
// and texts. Until then it behaves as its base.
class YJ5VParameterStorage : public YParameterStorageBase {};
