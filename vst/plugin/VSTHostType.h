#pragma once

namespace VSTHostType {
// Where the editor runs: inside a DAW, inside the standalone host program, or outside any host
// the plug-in recognises (also when there is no plug-in at all).
enum HostType {
    DAW = 0,
    Standalone = 1,
    None = 2,
};
} // namespace VSTHostType
