#pragma once

#include "addons/mainEditor/libraries/LibrarySuperClass.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace main_editor_test {

// The real window opened by the editor host, with a stepped clock for its slides: the library
// panels it opens slide to their end at once, and a pick is made as a click on the list makes it.
class LibraryWindowHost : public PlainHost {
protected:
    using Window = MainEditorIEditorExtensions_vst_rack_qx;

    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->setSlideClock([this] { return clockMs; });
    }
    // Runs the slide that has begun to its end.
    void slideToEnd() {
        ASSERT_TRUE(window->isSliding());
        clockMs += 1000;
        QTimerEvent tick(window->slideTimerId());
        QCoreApplication::sendEvent(window, &tick);
        ASSERT_FALSE(window->isSliding());
    }
    // Picks the item at index of the shown list as a click does.
    static void pickAt(LibrarySuperClass* panel, qsizetype index) {
        ASSERT_GE(index, 0);
        panel->currentList()->moveCursor(static_cast<int>(index));
        panel->currentList()->cursorCommit();
    }

    Window* window = nullptr;
    qint64 clockMs = 0;
};

} // namespace main_editor_test
