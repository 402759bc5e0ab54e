#pragma once

#include "addons/effects/toolkit/tests/support/PartInsertionFixture.h"
#include "addons/effects/wah/family/YZLM_WahEditor.h"
#include "addons/effects/wah/family/ZlmWahEditor.h"

namespace wah_test {

// One wah as its tests see it: its add-on's class id and its model.
struct Wah {
    const char* name;
    const char* guidText;
    const WahModel* model;
    // The block's effect type that selects the wah.
    int type;
};

inline const Wah kWahs[] = {
    {"touch", "{6ff672dd-60b1-4c8c-90db-bb79c1a33738}", &kWahTouch, 36},
    {"auto", "{92cfd0b7-155c-4524-8ebc-0384bca441a8}", &kWahAuto, 35},
    {"pedal", "{6f3d7a35-134b-4086-93ba-5fb9e9c0b658}", &kWahPedal, 37},
};

// The editor host with the three wah add-ons installed, on the MIDI transport to the simulated
// instrument.
class WahHostFixture : public effect_test::PartInsertionFixture {
protected:
    WahHostFixture()
        : PartInsertionFixture({QStringLiteral(KRQX_WAH_TOUCH_ADDON),
                                QStringLiteral(KRQX_WAH_AUTO_ADDON),
                                QStringLiteral(KRQX_WAH_PEDAL_ADDON)}) {}

    ZlmWahEditor* openOnPart(const Wah& wah) {
        return PartInsertionFixture::openOnPart<ZlmWahEditor>(wah.guidText, wah.type);
    }
};

} // namespace wah_test
