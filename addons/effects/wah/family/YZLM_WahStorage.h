#pragma once

#include "addons/effects/toolkit/storage/YJ5VParameterStorage.h"

// The wahs' parameter storage: the toolkit's, with no behaviour of its own.
class YZLM_WahStorage : public YJ5VParameterStorage {};
