/*
 * Drives the static functions of AutoAdjustMessageBox, which block until the box is answered. Each
 * test therefore queues a step in a ModalDialogDriver before the call; the step inspects the open
 * box or sends it a key. What it sees is kept in local variables and checked once the call has
 * returned.
 */
#include "utilities/dialogs/AutoAdjustMessageBox.h"
#include "testsupport/ModalDialogDriver.h"
#include "testsupport/QtTestApplication.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace NS_Utilities_vst_rack_qx;

namespace {

using Buttons = QMessageBox::StandardButtons;

TEST(AutoAdjustMessageBox, ButtonsGetTheWidthAndKeepTheirOwnHeight) {
    testApplication();
    // Sizes are copied while the box is open, for use after the call.
    QList<QSize> sizes;
    bool boxFixed = false;
    ModalDialogDriver driver;
    driver.then([&](QWidget* window) {
        auto* box = static_cast<QMessageBox*>(window);
        const QList<QAbstractButton*> buttons = box->buttons();
        for (const QAbstractButton* button : buttons) {
            sizes.append(button->size());
            // Equal minimum and maximum sizes mean that a layout cannot resize the button.
            EXPECT_EQ(button->minimumSize(), button->maximumSize());
        }
        boxFixed = box->minimumSize() == box->maximumSize();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Editor"));
        // No is neither the default nor the escape button, so this answer can only come from the
        // click.
        box->button(QMessageBox::No)->click();
    });

    // The width is 80 and the height 0. A height of 0 must leave the buttons their own height
    // rather than flatten them, which the size checks below confirm.
    const int answer = AutoAdjustMessageBox::question(
        nullptr, QStringLiteral("Editor"), QStringLiteral("Replace the voice?"), 80, 0,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        QMessageBox::Cancel);

    EXPECT_EQ(answer, QMessageBox::No);
    ASSERT_EQ(sizes.size(), 3);
    for (const QSize& size : sizes) {
        EXPECT_EQ(size.width(), 80);
        EXPECT_EQ(size.height(), sizes.front().height());
        EXPECT_GT(size.height(), 1);
    }
    EXPECT_TRUE(boxFixed);
    EXPECT_TRUE(driver.unexpected.isEmpty()) << driver.unexpected.join(", ").toStdString();
}

TEST(AutoAdjustMessageBox, EscapeAnswersTheEscapeButton) {
    testApplication();
    ModalDialogDriver driver;
    driver.then(ModalDialogDriver::key(Qt::Key_Escape));
    const int answer = AutoAdjustMessageBox::question(
        nullptr, QStringLiteral("Editor"), QStringLiteral("Save?"), 100, 0,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        QMessageBox::Cancel);
    // The default button is Yes, so Cancel shows that the key took the escape button given as the
    // last argument.
    EXPECT_EQ(answer, QMessageBox::Cancel);
    EXPECT_TRUE(driver.unexpected.isEmpty());
}

TEST(AutoAdjustMessageBox, EachStaticFunctionShowsItsIconAsAFixedSizeDialog) {
    testApplication();
    using Show = int (*)(QWidget*, const QString&, const QString&, int, int, Buttons,
                         QMessageBox::StandardButton, QMessageBox::StandardButton);
    // The four functions share one signature, so a table of pointers can run them through the same
    // checks.
    struct Case {
        Show show;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {&AutoAdjustMessageBox::question, QMessageBox::Question},
        {&AutoAdjustMessageBox::critical, QMessageBox::Critical},
        {&AutoAdjustMessageBox::information, QMessageBox::Information},
        {&AutoAdjustMessageBox::warning, QMessageBox::Warning},
    };
    for (const Case& c : cases) {
        // Starts at NoIcon in each pass, so a step that never ran cannot pass with the icon of the
        // case before.
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        Qt::WindowFlags flags;
        ModalDialogDriver driver;
        driver.then([&](QWidget* window) {
            auto* box = static_cast<QMessageBox*>(window);
            shown = box->icon();
            flags = box->windowFlags();
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(c.show(nullptr, QStringLiteral("Editor"), QStringLiteral("Done."), 0, 0,
                         QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok),
                  QMessageBox::Ok);
        EXPECT_EQ(shown, c.icon);
        EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // The mask drops the hint bits and leaves the window type. Types share bits, Qt::Drawer
        // for one containing those of Qt::Dialog, so the whole type is compared instead of testing
        // a flag.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    }
}

} // namespace
