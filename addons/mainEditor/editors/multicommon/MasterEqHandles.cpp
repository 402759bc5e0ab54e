#include "addons/mainEditor/editors/multicommon/MasterEqHandles.h"

namespace master_eq_handles {

const std::array<HandleInfo, kBands>& handleInfoArray() {
    // Ten pixels right of a column's left edge (179 + 66 x band), ten above the knob row (391).
    // Made on first use, when the application exists, and kept to the end: pixmaps must not
    // outlive it at exit.
    static const auto* handles = new std::array<HandleInfo, kBands>{
        HandleInfo({189, 381}, kHandleSize, QColor(255, 0, 0, 255), 0),
        HandleInfo({255, 381}, kHandleSize, QColor(255, 255, 0, 255), 1),
        HandleInfo({321, 381}, kHandleSize, QColor(0, 255, 0, 255), 2),
        HandleInfo({387, 381}, kHandleSize, QColor(0, 255, 255, 255), 3),
        HandleInfo({453, 381}, kHandleSize, QColor(204, 0, 255, 255), 4)};
    return *handles;
}

} // namespace master_eq_handles
