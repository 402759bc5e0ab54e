#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paints of a widget. The labels painted over a frame hand its paint event back to
// it once more, nested: the same event is counted once.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && event != last) {
            last = event;
            ++count;
        }
        return false;
    }
    // Before each step: a later paint may reuse the event's storage.
    void reset() {
        count = 0;
        last = nullptr;
    }
    void nextStep() { last = nullptr; }
    int count = 0;

private:
    const QEvent* last = nullptr;
};
