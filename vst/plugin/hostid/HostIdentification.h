#pragma once

#include "console/types/VSTHostType.h"
#include "platform/vst3/abi/FUnknown.h"

// How the plug-in behaves in the host that made it, from what the host context says about
// itself. Each call reads the host afresh; a null context is a host that says nothing.
namespace HostIdentification {

// A host that passes its texts as UTF-16: it answers IHostApplicationW and says so.
bool isUnicodeAppHost(Steinberg::FUnknown* context);
// The DAW family (by name, or by answering IHostApplicationA) is DAW; a host named exactly
// "Standalone" is our standalone host; everything else, and no context, is None.
VSTHostType::HostType hostType(Steinberg::FUnknown* context);
// Whether instrument tracks count as MIDI tracks: hosts of the family from 7.5 (class 5 from
// 6.5); never class 0 nor another host.
bool instrumentTrackRouting(Steinberg::FUnknown* context);
// Whether the plug-in must connect its audio return ports itself: every host but the
// standalone outside the family, and the family's hosts before 5.1.0 (class 5: 5.0.0).
bool isConnectAudioPortHost(Steinberg::FUnknown* context);

} // namespace HostIdentification
