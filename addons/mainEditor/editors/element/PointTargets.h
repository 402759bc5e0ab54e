#pragma once

#include "addons/mainEditor/editors/element/HandleSpotlight.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/text/CTextSlider.h"

#include <initializer_list>

// One point of a page's graph as the page edits it: the dial and the text of its horizontal
// value (a break point, a time), then those of its vertical value (an offset, a level).
struct PointControls {
    CPopupDial* xDial;
    CTextSlider* xText;
    CPopupDial* yDial;
    CTextSlider* yText;
};

// Registers the controls of a graph's points with a page's handle set, the n-th point lighting
// handle n.
template <class Page>
void appendPointTargets(Page* page, HandleSpotlight& set,
                        std::initializer_list<PointControls> points,
                        void (Page::*opened)(CPopupDial*), void (Page::*closed)(CPopupDial*)) {
    using Targets = HandleTargets<Page>;
    int handle = 0;
    for (const PointControls& p : points) {
        Targets::append(page, set, p.xDial, handle, opened, closed);
        Targets::append(page, set, p.xText, handle);
        Targets::append(page, set, p.yDial, handle, opened, closed);
        Targets::append(page, set, p.yText, handle);
        ++handle;
    }
}
