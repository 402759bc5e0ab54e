#pragma once

#include "addons/mainEditor/editors/base/CEditor.h"
#include "testsupport/WindowPicture.h"

#include <QApplication>
#include <QTest>

// Shows the page alone in a window, lets its controls paint and writes it to folder/file.
inline bool pagePicture(CEditor& page, const char* folder, const char* file) {
    page.resize(515, 540);
    page.show();
    bool ok = QTest::qWaitForWindowExposed(&page);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    return window_picture::write(window_picture::capture(page),
                                 QStringLiteral("%1/%2")
                                     .arg(QString::fromLocal8Bit(folder), QLatin1String(file))
                                     .toLocal8Bit()
                                     .constData()) &&
           ok;
}
