#include "utilities/editors/LeavingControl.h"

#include <QVariant>
#include <QWidget>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr char LeavingProperty[] = "krqx_leaves_without_applying";

} // namespace

void markLeavingControl(QWidget* control) {
    if (control == nullptr)
        return;
    // Without the focus of its own, a press would give the focus to whatever behind the control
    // takes a click's focus, and the field could not tell it from a click elsewhere.
    control->setFocusPolicy(Qt::ClickFocus);
    control->setProperty(LeavingProperty, true);
}

bool isLeavingControl(const QWidget* widget) {
    return widget != nullptr && widget->property(LeavingProperty).toBool();
}

} // namespace NS_Utilities_vst_rack_qx
