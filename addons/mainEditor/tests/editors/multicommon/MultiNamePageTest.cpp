// The multi name page shown in the window's edit area over the served parameter model: its
// field is the mixing's name, twenty printable characters without the colon, written to the
// instrument with one undo step only when an edit ends with a change.
#include "addons/mainEditor/editors/multicommon/MultiCommonMultiName.h"
#include "addons/mainEditor/tests/support/PageFixture.h"
#include "widgets/text/CNameEditor.h"

#include <QTest>

namespace {

constexpr short kMultiCommonName = 36;
constexpr short kName = 1;

class MultiNamePageTest : public PageFixtureOf<MultiCommonMultiName> {
protected:
    MultiNamePageTest() {
        api->MAPI_setStringParam(kMultiCommonName, kName, 0, QStringLiteral("Init Multi"));
        page->initialize(api);
        showPage();
        api->MAPI_flushUndoBuffers();
        api->written.clear();
    }
    QString stored() const {
        QString text;
        api->MAPI_getStringParam(kMultiCommonName, kName, 0, text);
        return text;
    }
    void startEditing() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->isEditing());
    }
    bool canUndo() const { return api->MAPI_canUndoRedo(true) == S_OK; }

    CNameEditor* field = page->multiNameEdit;
};

TEST_F(MultiNamePageTest, TheFieldIsTheMixingsName) {
    EXPECT_EQ(page->size(), QSize(515, 540));
    EXPECT_EQ(field->geometry(), QRect(80, 54, 206, 15));
    EXPECT_EQ(field->element(), kMultiCommonName);
    EXPECT_EQ(field->param(), kName);
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi"));
    EXPECT_EQ(page->qt_metacast("Ui::MultiCommonMultiName"),
              static_cast<Ui::MultiCommonMultiName*>(page.get()));
    EXPECT_FALSE(page->canCopy());
    EXPECT_FALSE(page->canPaste());
}

TEST_F(MultiNamePageTest, TypedNameIsLimitedStoredAsTypedAndShownTrimmed) {
    startEditing();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12345678901234567890X"));
    EXPECT_EQ(field->text(), QStringLiteral("12345678901234567890"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("  a:b  "));
    EXPECT_EQ(field->text(), QStringLiteral("  ab  "));
    EXPECT_TRUE(api->written.empty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored(), QStringLiteral("  ab  "));
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    EXPECT_FALSE(api->written.empty());

    ASSERT_TRUE(canUndo());
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(stored(), QStringLiteral("Init Multi"));
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi"));
    EXPECT_FALSE(canUndo());
}

TEST_F(MultiNamePageTest, AnEditWithoutAChangeOrAbandonedWritesNothing) {
    startEditing();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(api->written.empty());
    EXPECT_FALSE(canUndo());

    startEditing();
    QTest::keyClicks(field, QStringLiteral(" 2"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi"));
    EXPECT_TRUE(api->written.empty());
    EXPECT_FALSE(canUndo());

    startEditing();
    QTest::keyClicks(field, QStringLiteral(" 3"));
    api->MAPI_setStringParam(kMultiCommonName, kName, 0, QStringLiteral("From Device"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), QStringLiteral("From Device"));
    EXPECT_EQ(stored(), QStringLiteral("From Device"));
}

} // namespace
