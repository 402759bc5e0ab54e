#pragma once

namespace CMA_vst_rack_qx {

// The effect type numbered (msb, lsb) on the instrument, searched from the last type down to
// type 1 of one family: kind 0 reverb, 1 chorus, 2 insertion, 4 master. Kind 3 (insertion L)
// answers 1 for the pair (13, 96). Type 0 is never matched: 0 means no such type, as does any
// other kind.
unsigned char rsearchEffectIndex(unsigned char kind, unsigned char msb, unsigned char lsb);

} // namespace CMA_vst_rack_qx
