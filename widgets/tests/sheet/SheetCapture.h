#pragma once

#include "testsupport/WindowPicture.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <functional>

// What a sheet draws over its captured picture: states that cannot be on screen at once (two
// focused controls) and its pop-up windows, which are windows of their own.
using SheetOverlay = std::function<void(QPainter& onShot, const QPoint& sheetOrigin)>;

// Draws a widget as it shows itself now where it lies over the sheet.
inline void drawOver(QPainter& painter, const QPoint& sheetOrigin, QWidget& widget) {
    painter.drawPixmap(widget.mapToGlobal(QPoint()) - sheetOrigin, widget.grab());
}

// Shows a sheet of controls, brings them into their states, captures it as the window system
// shows it (a real X window under Xvfb, the backing store on the offscreen platform), lets the
// sheet draw its overlay and writes it to a PNG file. The check must find the sheet's controls in
// the picture, so a capture that shows nothing fails. Answers the program's exit code.
inline int captureSheet(QWidget& sheet, const char* path, const std::function<void()>& prepare,
                        const SheetOverlay& overlay,
                        const std::function<bool(const QImage&)>& check) {
    sheet.show();
    if (!QTest::qWaitForWindowExposed(&sheet)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    if (prepare)
        prepare();
    sheet.repaint();
    QTest::qWait(200);
    QImage shot = window_picture::capture(sheet);
    if (overlay) {
        QPainter painter(&shot);
        overlay(painter, sheet.mapToGlobal(QPoint()));
    }
    if (!window_picture::write(shot, path))
        return 1;
    std::printf("%s (%dx%d): %s\n", qPrintable(QGuiApplication::platformName()), shot.width(),
                shot.height(), path);
    if (shot.size() != sheet.size() || !check(shot)) {
        std::fprintf(stderr, "the picture does not show the sheet's controls\n");
        return 1;
    }
    return 0;
}
