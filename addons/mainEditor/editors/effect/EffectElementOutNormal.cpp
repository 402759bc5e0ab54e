#include "addons/mainEditor/editors/effect/EffectElementOutNormal.h"

EffectElementOutNormal::EffectElementOutNormal(QWidget* parent)
    : CBgFrame_vst_rack_qx(parent, nullptr) {
    setupUi(this);
    CRadioButton_vst_rack_qx* const rows[kElements][3] = {
        {btnElementOut1A, btnElementOut1B, btnElementOut1Thru},
        {btnElementOut2A, btnElementOut2B, btnElementOut2Thru},
        {btnElementOut3A, btnElementOut3B, btnElementOut3Thru},
        {btnElementOut4A, btnElementOut4B, btnElementOut4Thru},
        {btnElementOut5A, btnElementOut5B, btnElementOut5Thru},
        {btnElementOut6A, btnElementOut6B, btnElementOut6Thru},
        {btnElementOut7A, btnElementOut7B, btnElementOut7Thru},
        {btnElementOut8A, btnElementOut8B, btnElementOut8Thru},
    };
    for (int e = 0; e < kElements; ++e) {
        for (int r = 0; r < 3; ++r)
            radios[e][r] = rows[e][r];
        arrowImages.show(radios[e][0], radios[e][1], radios[e][2], false);
    }
}

void EffectElementOutNormal::setElementSw(int element, bool on) {
    // The callers pass 0-7; anything else would index past the table.
    if (element < 0 || element >= kElements || switches[element] == on)
        return;
    switches[element] = on;
    arrowImages.show(radios[element][0], radios[element][1], radios[element][2], on);
}

bool EffectElementOutNormal::elementSw(int element) const {
    return element >= 0 && element < kElements && switches[element];
}
