#pragma once

#include <QPoint>

class QWidget;

// The hidden, pinned cursor of a linear drag: hidden while parked and moved back to the control's
// centre after every move, so that the drag never runs out of screen; at the end it returns to
// where the drag began.
class ParkedCursor {
public:
    ~ParkedCursor() { release(); }

    // Hides the cursor (once) and remembers the global point to come back to.
    void park(const QPoint& globalReturnPoint);
    // Moves the cursor to the control's centre ((w - 1) / 2, (h - 1) / 2) unless it is there;
    // answers where it is now in the control's coordinates.
    static QPoint pin(QWidget& control);
    // Moves the cursor back to the point of park unless it is there and shows it again.
    void release();
    bool parked() const { return hidden; }

private:
    bool hidden = false;
    QPoint returnPoint;
};
