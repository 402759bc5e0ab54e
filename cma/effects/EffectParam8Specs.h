#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// The 8-bit blocks beside the effect blocks: reverb and chorus return, pan and send, the
// master effect switch, and the master EQ.
extern const ParamSpecEntry<unsigned char> effectReverbParam8Spec[2];
extern const ParamSpecEntry<unsigned char> effectChorusParam8Spec[3];
extern const ParamSpecEntry<unsigned char> effectMasterParam8Spec[1];
extern const ParamSpecEntry<unsigned char> masterEqParam8Spec[18];

} // namespace CMA_vst_rack_qx
