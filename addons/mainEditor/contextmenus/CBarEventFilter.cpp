/*
 * Selects the mixer strip under the mouse before a context menu starts, then lets the base class
 * handle the event. The event filter walks up from the watched object and offers each widget to
 * selectStrip until one claims it. The order matters because the base's Bar rule reads the
 * window's selection to decide which entries to hide.
 */
#include "addons/mainEditor/contextmenus/CBarEventFilter.h"

#include "addons/mainEditor/contextmenus/ContextMenuPreSteps.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusLBar.h"
#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"
#include "addons/mainEditor/mixers/part/MixerPartLBar.h"
#include "addons/mainEditor/mixers/part/MixerPartSBar.h"
#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

using W = MainEditorIEditorExtensions;

CBarEventFilter::CBarEventFilter(QWidget* target, QObject* parent)
    : CMainEditorEventFilter(target, parent, Rule::Bar) {}

bool CBarEventFilter::eventFilter(QObject* watched, QEvent* event) {
    // The window check here covers the selectStrip overrides, which use window() without testing
    // it.
    if (context_menu::startsMenu(watched, event, isMenuOpen()) && window() != nullptr) {
        // Parents that are not widgets are passed over, which also keeps the static_cast valid.
        for (QObject* o = watched; o != nullptr; o = o->parent())
            if (o->isWidgetType() && selectStrip(static_cast<QWidget*>(o)))
                break;
    }
    return CMainEditorEventFilter::eventFilter(watched, event);
}

// Claims nothing, so the walk runs to the topmost parent and the selection stays as it was.
bool CBarEventFilter::selectStrip(QWidget*) {
    return false;
}

CPartBarEventFilter::CPartBarEventFilter(QWidget* target, QObject* parent)
    : CBarEventFilter(target, parent) {}

bool CPartBarEventFilter::selectStrip(QWidget* widget) {
    int part = -1;
    if (auto* small = qobject_cast<MixerPartSBar*>(widget))
        part = small->part();
    else if (auto* large = qobject_cast<MixerPartLBar*>(widget))
        part = large->part();
    else
        return false;
    // On another tab the selection is left alone, but the strip is still claimed so that the walk
    // ends here.
    if (window()->shownTab() == W::kPartTab)
        window()->selectMultiPart(part, false, false);
    return true;
}

CADhBusBarEventFilter::CADhBusBarEventFilter(QWidget* target, QObject* parent)
    : CBarEventFilter(target, parent) {}

bool CADhBusBarEventFilter::selectStrip(QWidget* widget) {
    int part = -1;
    if (auto* small = qobject_cast<MixerADhBusSBar*>(widget))
        part = small->part();
    else if (auto* large = qobject_cast<MixerADhBusLBar*>(widget))
        part = large->part();
    else
        return false;
    // The strip numbered 1 selects input 0.
    if (window()->shownTab() == W::kADhBusTab)
        window()->selectADhBus(part - 1, false);
    return true;
}

CMultiBarEventFilter::CMultiBarEventFilter(QWidget* target, QObject* parent)
    : CBarEventFilter(target, parent) {}

bool CMultiBarEventFilter::selectStrip(QWidget* widget) {
    // Until barFrame is set nothing is claimed. A click on a child of the frame gets here through
    // the walk up the parents.
    if (barFrame == nullptr || widget != barFrame)
        return false;
    window()->selectMultiCommon(false);
    return true;
}

CVoiceBarEventFilter::CVoiceBarEventFilter(QWidget* target, QObject* parent)
    : CBarEventFilter(target, parent) {}

bool CVoiceBarEventFilter::selectStrip(QWidget* widget) {
    if (barFrame == nullptr || widget != barFrame)
        return false;
    window()->selectVoicePart(false);
    return true;
}
