#pragma once

#include "addons/mainEditor/libraries/LibrarySuperClass.h"
#include "addons/mainEditor/tests/pictures/PictureMemApi.h"
#include "testsupport/WindowPicture.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <cstdio>

// What the library panels' picture programs share (with the device memory API of
// PictureMemApi.h): a window
// of the editor's size holding a panel where the main window slides it, and the writing of a
// shown window's picture.
namespace library_pictures {

inline bool shownAndWritten(QWidget& window, const QString& path) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return false;
    }
    window.repaint();
    QCoreApplication::processEvents();
    return window_picture::write(window_picture::capture(window), path.toLocal8Bit().constData());
}

struct PanelWindow {
    QWidget window;
    PanelWindow() {
        window.setFixedSize(1014, 679);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(51, 51, 51)));
    }
    void place(LibrarySuperClass* panel) {
        panel->move(499, 3);
        panel->show();
    }
};

} // namespace library_pictures
