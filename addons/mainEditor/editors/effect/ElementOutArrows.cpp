/*
 * Loads six arrow pictures once and hands them out in threes, one picture to each radio of a row.
 */
#include "addons/mainEditor/editors/effect/ElementOutArrows.h"

namespace {

const char* const kArrowImages[ElementOutArrows::kCount] = {
    ":/img/editor/kolq_efc_arw_gre_off.png", ":/img/editor/kolq_efc_arw_blu_off.png",
    ":/img/editor/kolq_efc_arw_ore_off.png", ":/img/editor/kolq_efc_arw_gre_on.png",
    ":/img/editor/kolq_efc_arw_blu_on.png",  ":/img/editor/kolq_efc_arw_ore_on.png",
};

// The first image of a state's row of three.
constexpr int kRowLength = 3;

} // namespace

ElementOutArrows::ElementOutArrows() {
    for (int i = 0; i < kCount; ++i)
        images[i] = QPixmap(QString::fromLatin1(kArrowImages[i]));
}

void ElementOutArrows::show(CRadioButton_vst_rack_qx* a, CRadioButton_vst_rack_qx* b,
                            CRadioButton_vst_rack_qx* thru, bool on) const {
    // With on true the row starts at 3, so a, b and thru take images 3, 4 and 5; with false they
    // take 0, 1 and 2.
    const int first = on ? kRowLength : 0;
    a->setCombinedImage(images[first]);
    b->setCombinedImage(images[first + 1]);
    thru->setCombinedImage(images[first + 2]);
}
