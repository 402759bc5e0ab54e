// A voice dragged with the mouse out of the voice library of the real window in the editor host,
// through the window system's drag and drop, while the bank list is rebuilt and the window is
// closed under the drag (as the host does when it ends the editor): the window, and the panel
// with it, go within the drag's loop, and the drag ends without the panel's code touching the
// panel that went.
#include "addons/mainEditor/libraries/LibraryVoice.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "testsupport/MouseDrag.h"

#include <QDrag>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using Window = MainEditorIEditorExtensions_vst_rack_qx;

class LibraryDragXvfb : public PlainHost {
protected:
    void SetUp() override {
        ASSERT_NE(qgetenv("DISPLAY"), QByteArray()) << "no X display";
        window = openWindow();
        ASSERT_NE(window, nullptr);
        window->setSlideClock([this] { return clockMs; });
        window->selectMultiPart(3);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    }
    LibraryVoice* openVoiceLibrary() {
        window->voiceLibrary();
        LibraryVoice* panel = window->voiceLibraryPanel();
        if (panel && window->isSliding()) {
            clockMs += 1000;
            QTimerEvent tick(window->slideTimerId());
            QCoreApplication::sendEvent(window, &tick);
        }
        return panel;
    }

    QPointer<Window> window;
    qint64 clockMs = 0;
};

TEST_F(LibraryDragXvfb, ADragOutlivesTheListRebuiltAndTheWindowClosedUnderIt) {
    QPointer<LibraryVoice> panel = openVoiceLibrary();
    ASSERT_TRUE(panel);
    panel->doBank();
    CLibraryList* list = panel->currentList();
    ASSERT_NE(list, nullptr);
    list->allOpen();
    ASSERT_GT(list->itemCount(), 0);
    list->moveCursor(0);
    list->intoView();
    QWindow* from = list->window()->windowHandle();
    ASSERT_NE(from, nullptr);
    const QPoint start =
        list->mapTo(list->window(), list->getLineRect(list->getItemLine(0)).center());

    const bool closedUnderTheDrag = dragWithTheMouse(from, start, panel, [&] {
        panel->updateBankList();
        ui->CS_closeEditor(window);
        // The drag's loop runs on until the user lets go (or the panel's end stops it).
        QTimer::singleShot(50, [] { QDrag::cancel(); });
    });
    ASSERT_TRUE(closedUnderTheDrag) << "no drag started";
    EXPECT_TRUE(runEventsUntil([&] { return window.isNull() && panel.isNull(); }))
        << "the window stayed";
}

} // namespace
