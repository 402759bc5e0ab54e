#include "utilities/ModifierState.h"

#include <QGuiApplication>

namespace NS_Utilities_vst_rack_qx {

int modifierState() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return static_cast<int>(held & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
}

} // namespace NS_Utilities_vst_rack_qx
