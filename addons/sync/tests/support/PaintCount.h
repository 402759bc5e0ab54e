#pragma once

#include <QEvent>
#include <QObject>

namespace sync_test {

// Counts the paint events of a widget covered by a light label, installed after the label: the
// label hands every paint event on to the widget again, so each reaches this filter twice, the
// second time from inside the first. Only the first sight is counted. Paint events live on the
// stack, so the next paint may well come at the same address: an address alone does not tell a
// new paint from the handed-on one.
struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (event == last && !handedOn) {
            handedOn = true;
            return false;
        }
        ++paints;
        last = event;
        handedOn = false;
        return false;
    }
    int paints = 0;
    QEvent* last = nullptr;
    bool handedOn = false;
};

} // namespace sync_test
