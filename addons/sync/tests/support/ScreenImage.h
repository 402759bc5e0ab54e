#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace sync_test {

// What the window of widget holds after the pending repaints, read from the offscreen screen
// (the window's backing store: what was painted, not a new paint), beside a fresh rendering of
// the same window. A change that leaves part of the window unrepainted makes the two differ.
struct ScreenAndRendering {
    QImage onScreen;
    QImage rendered;
};

inline ScreenAndRendering screenAndRendering(QWidget* widget) {
    QWidget* window = widget->window();
    QCoreApplication::processEvents();
    return {window->screen()
                ->grabWindow(window->winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32),
            window->grab().toImage().convertToFormat(QImage::Format_RGB32)};
}

} // namespace sync_test
