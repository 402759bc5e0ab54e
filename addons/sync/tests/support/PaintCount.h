#pragma once

#include <QEvent>
#include <QObject>

namespace sync_test {

// Counts the paint events that reach a widget. The sync bar draws its labels itself, so each
// repaint reaches it once: a label that handed the event on again would count twice.
struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

} // namespace sync_test
