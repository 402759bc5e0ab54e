#pragma once

// The names of MIDI control-change numbers 0 to 127 that the effects' controller parameters show,
// as a null-terminated item list.
extern const char* const CtrlChg[129];
