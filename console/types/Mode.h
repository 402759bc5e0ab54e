#pragma once

namespace Mode {
// The editor's mode, as kEditorState/kMode holds it: the instrument plays one voice, or the
// sixteen-part multi. The values between are modes the editor does not enter.
enum Mode {
    Voice = 0,
    Multi = 5,
};
} // namespace Mode
