#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"

// The capture of undo steps from the key and wheel events of bound views joins with undo; until
// then no step is running and every event passes on to its view.

void J5VIMemAPI_vst_rack_qx::forgetLastKeyTarget() {}

bool J5VIMemAPI_vst_rack_qx::eventFilter(QObject*, QEvent*) {
    return false;
}
