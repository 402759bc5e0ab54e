#include "genericeditor/menus/TSlotRouter.h"

#include "utilities/ModifierState.h"

void TSlotRouter::menuActionRouter() {
    emit trigger_editor_helper(id, descriptor,
                               static_cast<quint32>(NS_Utilities_vst_rack_qx::modifierState()));
}
