#include "addons/mainEditor/editors/partcommon/EffectOutput.h"

EffectOutput::EffectOutput(QWidget* parent) : CBgFrame_vst_rack_qx(parent) {
    setupUi(this);
}
