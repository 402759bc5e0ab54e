#pragma once

#include <QApplication>
#include <QDrag>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// Starts a drag with the mouse as a user does, through the window system's drag and drop: a
// press at start in window, then moves past the drag distance. The drag's own loop runs inside
// the second move; once source has made its QDrag, duringDrag runs there, once, and must end
// the drag (a release, a cancel). True when it ran.
inline bool dragWithTheMouse(QWindow* window, const QPoint& start, QObject* source,
                             const std::function<void()>& duringDrag) {
    const QPointer<QObject> dragSource(source);
    bool ran = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dragSource || dragSource->findChild<QDrag*>() == nullptr)
            return;
        watch.stop();
        ran = true;
        duringDrag();
    });
    watch.start();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    const int distance = QApplication::startDragDistance() + 2;
    QTest::mouseMove(window, start + QPoint(distance, 0));
    QTest::mouseMove(window, start + QPoint(2 * distance, 0));
    watch.stop();
    return ran;
}
