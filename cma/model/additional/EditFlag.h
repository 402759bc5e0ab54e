#pragma once

namespace CMA_vst_rack_qx {

// Values of the edit state ("Mode Edit/Compare") of a voice part or of the multi. The state
// goes not edited - edited - comparing and back; it never steps between not edited and comparing.
enum EditFlag : unsigned char {
    EditFlag_Off = 0,
    EditFlag_On = 1,
    EditFlag_Compare = 2,
};

} // namespace CMA_vst_rack_qx
