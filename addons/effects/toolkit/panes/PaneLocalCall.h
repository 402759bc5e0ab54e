#pragma once

#include "addons/effects/toolkit/events/YEventStateSt.h"
#include "addons/effects/toolkit/panes/YPane.h"

// Calls hook with where (editor coordinates) made local to pane: for the call the event's
// origin is the pane's editor offset, and it is given back afterwards. Without an event the
// point passes unchanged.
template <typename Hook>
auto CallAtPane(const YPane& pane, YEvent* event, const YPoint& where, Hook hook) {
    if (event == nullptr) {
        return hook(where);
    }
    YEventStateSt state(event);
    YPoint origin;
    pane.GetEditorOffset(origin);
    event->SetOrigin(origin);
    YPoint local = where;
    event->ConvertGlobalToLocalPoint(local);
    return hook(local);
}
