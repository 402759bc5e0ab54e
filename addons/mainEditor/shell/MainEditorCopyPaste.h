#pragma once

// The clipboard format of one mixer part, as the window copies and pastes it.
inline constexpr const char* kPartClipboardFormat = "application/x-orvane-vst_rack_qx-part";
