#include "addons/mainEditor/editors/element/HandleSpotlight.h"

#include "widgets/popups/CPopupDial.h"

#include <QEvent>
#include <QWidget>

HandleSpotlight::HandleSpotlight(std::function<void(int)> light) : light(std::move(light)) {}

void HandleSpotlight::append(QWidget* control, int handle) {
    handles.insert(control, handle);
}

bool HandleSpotlight::contains(const QObject* control) const {
    return handles.contains(control);
}

bool HandleSpotlight::filter(QObject* watched, const QEvent* event) {
    if (!watched->isWidgetType() || !handles.contains(watched))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter && !hovered.contains(widget)) {
        hovered.append(widget);
        update();
    } else if (event->type() == QEvent::Leave && hovered.removeAll(widget) > 0) {
        update();
    }
    return true;
}

void HandleSpotlight::popupOpened(CPopupDial* dial) {
    if (!handles.contains(dial) || openPopups.contains(dial))
        return;
    openPopups.append(dial);
    update();
}

void HandleSpotlight::popupClosed(CPopupDial* dial) {
    if (handles.contains(dial) && openPopups.removeAll(dial) > 0)
        update();
}

void HandleSpotlight::update() {
    int handle = -1;
    if (!openPopups.isEmpty())
        handle = handles.value(openPopups.last());
    else if (!hovered.isEmpty())
        handle = handles.value(hovered.last());
    if (handle == lit)
        return;
    lit = handle;
    light(handle);
}
