/*
 * Links the dials and texts of four amplitude break points to a graph, so that the point being
 * edited is lit there. The constructor registers four controls per point: a dial and a text for
 * the break point, and the same for its level. The event filter and popup slots then report to the
 * spotlight object, which calls setSpotlight on the graph.
 */
#include "addons/mainEditor/editors/element/ElementAmplitudeScale.h"

#include "addons/mainEditor/editors/element/PointTargets.h"

ElementAmplitudeScale::ElementAmplitudeScale(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CElementEditor_vst_rack_qx(owner),
      spotlight([this](int handle) { ampScaleGraph->setSpotlight(handle); }) {
    setupUi(this);
    appendPointTargets(
        this, spotlight,
        {{ampBreakPoint1, textAmpBreakPoint1, ampBreakPointLevel1, textAmpbreakPointLevel1},
         {ampBreakPoint2, textAmpBreakPoint2, ampBreakPointLevel2, textAmpbreakPointLevel2},
         {ampBreakPoint3, textAmpBreakPoint3, ampBreakPointLevel3, textAmpbreakPointLevel3},
         {ampBreakPoint4, textAmpBreakPoint4, ampBreakPointLevel4, textAmpbreakPointLevel4}},
        &ElementAmplitudeScale::targetPopupOpened, &ElementAmplitudeScale::targetPopupClosed);
}

bool ElementAmplitudeScale::eventFilter(QObject* watched, QEvent* event) {
    spotlight.filter(watched, event);
    return false;
}

void ElementAmplitudeScale::targetPopupOpened(CPopupDial* pDial) {
    spotlight.popupOpened(pDial);
}

void ElementAmplitudeScale::targetPopupClosed(CPopupDial* pDial) {
    spotlight.popupClosed(pDial);
}
