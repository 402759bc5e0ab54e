/*
 * Exercises helpers that reach a widget through its native window id, then the modifier state and
 * the language flag. The windows are shown and waited for first, as painting and key events need
 * an exposed window.
 */
#include "utilities/NativeViews.h"
#include "testsupport/PaintCountingWidget.h"
#include "testsupport/QtTestApplication.h"
#include "utilities/InterfaceLanguage.h"
#include "utilities/ModifierState.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

namespace {

TEST(NativeViews, FlushScreenRepaintsTheViewAtOnce) {
    testApplication();
    PaintCountingWidget window;
    window.resize(40, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Showing may paint more than once, so only the difference from this count is tested.
    const int before = window.paints;

    flushScreen(static_cast<long>(window.winId()));
    EXPECT_EQ(window.paints, before + 1);
    // An id of 0 names no view, so nothing is painted.
    flushScreen(0);
    EXPECT_EQ(window.paints, before + 1);
}

TEST(NativeViews, SetWindowTitleNamesTheWindowThatHoldsTheView) {
    testApplication();
    QWidget window;
    auto* view = new QWidget(&window);
    // Gives the child a window id of its own, so the title has to find its way from the view up to
    // the window.
    view->setAttribute(Qt::WA_NativeWindow);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_TRUE(setWindowTitle(static_cast<long>(view->winId()), QStringLiteral("Voice 1")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Voice 1"));
    EXPECT_FALSE(setWindowTitle(0, QStringLiteral("none")));
    EXPECT_EQ(checkForSystemLimit(view, "view", true), view);
}

TEST(ModifierState, ReportsControlShiftAndAltOnly) {
    testApplication();
    QWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Meta and Keypad are held too and must be missing from the answer.
    const Qt::KeyboardModifiers held =
        Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier | Qt::KeypadModifier;
    QTest::keyPress(&window, Qt::Key_Shift, held);
    EXPECT_EQ(modifierState(), static_cast<int>(Qt::ControlModifier | Qt::ShiftModifier));
    QTest::keyRelease(&window, Qt::Key_Shift, Qt::AltModifier);
    EXPECT_EQ(modifierState(), static_cast<int>(Qt::AltModifier));
    // Leaves no modifier held for later tests.
    QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);
}

TEST(InterfaceLanguage, IsEnglishUntilSet) {
    EXPECT_FALSE(isLanguageJp());
    setIsLanguageJp(true);
    EXPECT_TRUE(isLanguageJp());
    // The flag outlives the test, so it is put back.
    setIsLanguageJp(false);
}

} // namespace
