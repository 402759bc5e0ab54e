/*
 * Reports mouse and popup activity on the filter break point controls to a spotlight object, which
 * passes the handle to light on to the scale graph. Controls are registered once, in the
 * constructor, and keep their points from then on.
 */
#include "addons/mainEditor/editors/element/ElementFilterScale.h"

#include "addons/mainEditor/editors/element/PointTargets.h"

ElementFilterScale::ElementFilterScale(MainEditorIEditorExtensions_vst_rack_qx* owner)
    : CElementEditor_vst_rack_qx(owner),
      spotlight([this](int handle) { scaleGraph->setSpotlight(handle); }) {
    // Has to run before the registration below, which needs the created controls; the spotlight's
    // lambda looks up scaleGraph only when called.
    setupUi(this);
    appendPointTargets(this, spotlight,
                       {{breakPoint1, textBreakPoint1, breakPointLevel1, textbreakPointLevel1},
                        {breakPoint2, textBreakPoint2, breakPointLevel2, textbreakPointLevel2},
                        {breakPoint3, textBreakPoint3, breakPointLevel3, textbreakPointLevel3},
                        {breakPoint4, textBreakPoint4, breakPointLevel4, textbreakPointLevel4}},
                       &ElementFilterScale::targetPopupOpened,
                       &ElementFilterScale::targetPopupClosed);
}

bool ElementFilterScale::eventFilter(QObject* watched, QEvent* event) {
    spotlight.filter(watched, event);
    return false;
}

void ElementFilterScale::targetPopupOpened(CPopupDial* pDial) {
    spotlight.popupOpened(pDial);
}

void ElementFilterScale::targetPopupClosed(CPopupDial* pDial) {
    spotlight.popupClosed(pDial);
}
