#pragma once

#include "addons/mainEditor/shell/MainEditorIEditorExtensions_vst_rack_qx.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace main_editor_test {

// Steps the window's slide clock past any slide's end and runs the slide timer once: the
// running slide finishes as its last tick would finish it (a slide-out asked for meanwhile
// starts then).
inline void finishRunningSlide(MainEditorIEditorExtensions_vst_rack_qx* window, qint64& clockMs) {
    ASSERT_TRUE(window->isSliding());
    clockMs += 1000;
    QTimerEvent tick(window->slideTimerId());
    QCoreApplication::sendEvent(window, &tick);
}

} // namespace main_editor_test
