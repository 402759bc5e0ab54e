#pragma once

#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/text/CTextSlider.h"

#include <array>

// One point of a key-scaling graph as the page edits it: the break point's dial and text, then
// the offset's dial and text.
struct ScaleColumn {
    CPopupDial* breakPoint;
    CTextSlider* breakPointText;
    CPopupDial* offset;
    CTextSlider* offsetText;
};

// Registers the four columns of a key-scaling page, column n lighting point n of its graph.
template <class Page>
void appendScaleTargets(Page* page, HandleSpotlight& set, const std::array<ScaleColumn, 4>& columns,
                        void (Page::*opened)(CPopupDial*), void (Page::*closed)(CPopupDial*)) {
    using Targets = HandleTargets<Page>;
    for (int point = 0; point < int(columns.size()); ++point) {
        const ScaleColumn& c = columns[point];
        Targets::append(page, set, c.breakPoint, point, opened, closed);
        Targets::append(page, set, c.breakPointText, point);
        Targets::append(page, set, c.offset, point, opened, closed);
        Targets::append(page, set, c.offsetText, point);
    }
}
