#pragma once

#include <QEvent>
#include <QObject>

namespace sync_test {

// Counts a widget's paint events, each once: the filter of a light label on the widget hands
// every paint event on to the widget again.
struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && event != last)
            ++paints;
        last = event;
        return false;
    }
    int paints = 0;
    QEvent* last = nullptr;
};

} // namespace sync_test
