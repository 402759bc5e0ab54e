// A handed-over key runs the shortcut of the focus widget's window as Qt runs one: once, not
// when the focus widget claims the key, not when two actions share it, and through the menus of
// the window's menu bar.
#include "utilities/widgets/WindowShortcuts.h"
#include "testsupport/QtTestApplication.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

using NS_Utilities_vst_rack_qx::triggerWindowShortcut;

namespace {

TEST(WindowShortcutsTest, AKeyRunsTheOneActionOfItsWindowUnlessTheFocusClaimsIt) {
    testApplication();
    QMainWindow window;
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton(&window);
    window.setCentralWidget(button);
    field->move(0, 100);
    int erased = 0;
    int closed = 0;
    int saved = 0;
    auto* erase = new QAction(&window);
    erase->setShortcut(QKeySequence(Qt::Key_Backspace));
    QObject::connect(erase, &QAction::triggered, [&] { ++erased; });
    window.addAction(erase);
    auto* close = new QAction(&window);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(close, &QAction::triggered, [&] { ++closed; });
    window.addAction(close);
    QAction* save = window.menuBar()
                        ->addMenu(QStringLiteral("&File"))
                        ->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(save, &QAction::triggered, [&] { ++saved; });
    window.show();

    EXPECT_TRUE(triggerWindowShortcut(button, QKeySequence(Qt::Key_Escape)));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(triggerWindowShortcut(button, QKeySequence(Qt::CTRL | Qt::Key_S)));
    EXPECT_EQ(saved, 1);
    // A text field keeps its Backspace.
    EXPECT_FALSE(triggerWindowShortcut(field, QKeySequence(Qt::Key_Backspace)));
    EXPECT_TRUE(triggerWindowShortcut(button, QKeySequence(Qt::Key_Backspace)));
    EXPECT_EQ(erased, 1);
    // Two actions of one key are ambiguous; a disabled one does not count.
    auto* other = new QAction(&window);
    other->setShortcut(QKeySequence(Qt::Key_Escape));
    window.addAction(other);
    EXPECT_FALSE(triggerWindowShortcut(button, QKeySequence(Qt::Key_Escape)));
    other->setEnabled(false);
    EXPECT_TRUE(triggerWindowShortcut(button, QKeySequence(Qt::Key_Escape)));
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(triggerWindowShortcut(button, QKeySequence(Qt::Key_F5)));
    EXPECT_FALSE(triggerWindowShortcut(nullptr, QKeySequence(Qt::Key_Escape)));
}

} // namespace
