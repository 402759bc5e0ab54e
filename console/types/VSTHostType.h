#pragma once

namespace VSTHostType {
// Where the editor runs: inside a DAW, inside the standalone host program, or outside any host
// the plug-in recognises (also when there is no plug-in at all). 32 bits on both sides of the
// bridge.
enum HostType {
    kHostTypeDAW = 0,
    kHostTypeStandalone = 1,
    kHostTypeNone = 2,
};
} // namespace VSTHostType
