#pragma once

#include "cma/specs/ParamSpecEntry.h"

namespace CMA_vst_rack_qx {

// The arpeggio blocks' parameter rows, one array per block kind, indexed by parameter index.
// The part "param16" block always uses the normal rows; the drum rows only give the initial
// assign types of a part that plays a drum voice.
extern const ParamSpecEntry<unsigned char> arpeggioCommonParam8Spec[7];
extern const ParamSpecEntry<unsigned short> arpeggioCommonParam16Spec[1];
extern const ParamSpecEntry<unsigned char> arpeggioPartParam8Spec[36];
extern const ParamSpecEntry<unsigned short> normalArpeggioPartParam16Spec[5];
extern const ParamSpecEntry<unsigned short> drumArpeggioPartParam16Spec[5];
extern const ParamSpecEntry<unsigned char> arpeggioCommonFlagParam8Spec[2];
extern const ParamSpecEntry<unsigned char> arpeggioPartFlagParam8Spec[2];

} // namespace CMA_vst_rack_qx
