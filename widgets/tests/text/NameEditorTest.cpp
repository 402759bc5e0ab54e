// The mixing's name field, bound by the device memory API to the served multi name: what may be
// typed, when the name is written (with one undo step, and to the instrument), what puts the
// stored name back, and how trimming the shown text leaves the stored one alone.
#include "memapi/TParamInfo.h"
#include "widgets/tests/support/DeviceFormFixture.h"
#include "widgets/text/CNameEditor.h"

#include <QDataStream>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture puts the name field and a plain line edit on one form, and a test usually stores a
// name, binds, clears the undo buffers and then types through simulated keys. Results are checked
// in three places that must agree or differ on purpose: the text the field shows, the string read
// back from the memory API, and the messages collected in api->written. The stored name is the
// reference, since the shown text can be trimmed or half typed.
constexpr short kMultiCommonName = 36;
constexpr short kName = 1;
const QString kMultiName = QStringLiteral("00kMultiCommonName/kName");

class NameEditorTest : public DeviceFormFixture {
protected:
    // The field is created here but not bound, so a test can set its trim mode first or leave it
    // unbound. Both widgets are children of the form, which deletes them; the pointers are plain
    // observers.
    NameEditorTest() {
        field = &add<CNameEditor>(kMultiName, QRect(10, 10, 120, 16));
        other = new QLineEdit(form.get());
        other->setGeometry(10, 40, 120, 16);
        other->show();
        field->setMaxLength(20);
    }
    // The order matters: the name is stored first so that binding finds it, and the undo buffers
    // are flushed last so that canUndo() reports just the edits made afterwards. The message
    // record is cleared before the bind, so a test that expects it empty also requires that
    // binding sends nothing.
    void bindWithName(const QString& name) {
        storeName(name);
        bindToPart();
        api->MAPI_flushUndoBuffers();
    }
    void storeName(const QString& name) {
        api->MAPI_setStringParam(kMultiCommonName, kName, 0, name);
        api->written.clear();
    }
    QString stored() const {
        QString text;
        api->MAPI_getStringParam(kMultiCommonName, kName, 0, text);
        return text;
    }
    // A failed ASSERT here returns from this helper, not from the test that called it. The window
    // is activated first because a widget reports hasFocus() only in the active window.
    void startEditing() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus());
        ASSERT_TRUE(field->isEditing());
    }
    // The bytes of the name changes written to the instrument, in order.
    QByteArray sentName() const {
        QByteArray bytes;
        // A name change carries one character, taken from byte 8, and byte 5 is matched against
        // the first address byte of the name. The size test comes first so that shorter messages
        // are skipped before they are indexed.
        for (const krqx::test::Bytes& message : api->written)
            if (message.size() > 9 && message[5] == CMA_vst_rack_qx::SX::MLT::MC_MULTI_NAME1[0])
                bytes.append(static_cast<char>(message[8]));
        return bytes;
    }
    bool canUndo() const { return api->MAPI_canUndoRedo(true) == S_OK; }

    CNameEditor* field = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NameEditorTest, EveryPrintableCharacterButTheColonCanBeTyped) {
    QString refused;
    for (char c = 0x20; c <= 0x7E; ++c) {
        // The base class setter is named explicitly, so the reset does not pass through the
        // field's own handling. Starting from empty also keeps the length limit of 20 out of the
        // result.
        field->QLineEdit::setText(QString());
        QTest::keyClicks(field, QString(QLatin1Char(c)));
        // A refused key leaves the field empty. Collecting the refused characters lets one failure
        // show the whole set.
        if (field->text() != QString(QLatin1Char(c)))
            refused += QLatin1Char(c);
    }
    EXPECT_EQ(refused, QStringLiteral(":"));
}

TEST_F(NameEditorTest, ReturnWritesTheNameOnceWithOneUndoStep) {
    bindWithName(QStringLiteral("Init Multi"));
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi"));
    QSignalSpy accepted(field, &CNameEditor::acceptEdit);
    startEditing();
    // With everything selected, the first typed character replaces the old name instead of
    // extending it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Drum Kit"));
    EXPECT_TRUE(api->written.empty()); // nothing before the edit ends
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(stored(), QStringLiteral("Drum Kit"));
    // Only the beginning is compared, so bytes sent after the eight characters of the name are
    // accepted.
    EXPECT_TRUE(sentName().startsWith("Drum Kit")) << sentName().toStdString();
    ASSERT_TRUE(canUndo());
    ASSERT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(stored(), QStringLiteral("Init Multi"));
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi"));
    // One undo restored the old name and nothing is left to undo, which shows that the commit made
    // a single step, not one per character.
    EXPECT_FALSE(canUndo());
}

TEST_F(NameEditorTest, AnUnchangedCommitWritesNothingButIsAccepted) {
    bindWithName(QStringLiteral("Init Multi"));
    QSignalSpy accepted(field, &CNameEditor::acceptEdit);
    startEditing();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(api->written.empty());
    EXPECT_FALSE(canUndo());
}

TEST_F(NameEditorTest, TrimmingChangesTheShownNameOnly) {
    // Set before binding, so the first text shown is already trimmed.
    field->setTrancateMode(CNameEditor::TrancateBothSpaces);
    bindWithName(QStringLiteral("  Pad  "));
    EXPECT_EQ(field->text(), QStringLiteral("Pad"));
    // Left as shown, the padded name is not replaced by its trimmed form.
    startEditing();
    // The field shows "Pad" while "  Pad  " is stored. A commit that compared these two would see
    // a difference and overwrite the padding.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(stored(), QStringLiteral("  Pad  "));
    EXPECT_TRUE(api->written.empty());
    // What the field holds is written exactly, and shown trimmed.
    startEditing();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral(" Lead "));
    QTest::keyClick(field, Qt::Key_Enter);
    EXPECT_EQ(stored(), QStringLiteral(" Lead "));
    EXPECT_EQ(field->text(), QStringLiteral("Lead"));

    struct Case {
        CNameEditor::TrancateMode mode;
        const char* shown;
        const char* blank;
    };
    // The blank column covers a text of spaces alone: trimming one side leaves all three spaces,
    // and just the two-sided mode empties it. For "  a b  " the inner space stays in every mode.
    const Case cases[] = {{CNameEditor::TrancateNone, "  a b  ", "   "},
                          {CNameEditor::TrancateLeftSpaces, "a b  ", "   "},
                          {CNameEditor::TrancateRightSpaces, "  a b", "   "},
                          {CNameEditor::TrancateBothSpaces, "a b", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CNameEditor::trimmedForDisplay(QStringLiteral("  a b  "), c.mode),
                  QLatin1String(c.shown));
        EXPECT_EQ(CNameEditor::trimmedForDisplay(QStringLiteral("   "), c.mode),
                  QLatin1String(c.blank));
    }
}

TEST_F(NameEditorTest, AChangeFromElsewhereWhileTypingDiscardsTheTyping) {
    bindWithName(QStringLiteral("Init Multi"));
    QSignalSpy aborted(field, &CNameEditor::abortEdit);
    QSignalSpy accepted(field, &CNameEditor::acceptEdit);
    startEditing();
    QTest::keyClicks(field, QStringLiteral(" 2"));
    // Written through the memory API, not the field, as another editor of the same parameter would
    // do while " 2" is still uncommitted.
    api->MAPI_setStringParam(kMultiCommonName, kName, 0, QStringLiteral("Other"));
    QCoreApplication::processEvents();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("Other"));
    EXPECT_EQ(stored(), QStringLiteral("Other"));
}

TEST_F(NameEditorTest, EscapeRestoresTheStoredNameAfterSeveralEdits) {
    bindWithName(QStringLiteral("Init Multi"));
    QSignalSpy aborted(field, &CNameEditor::abortEdit);
    startEditing();
    QTest::keyClicks(field, QStringLiteral("abc"));
    // The edits touch both ends of the text, so Escape has to go back to the stored name rather
    // than take back the latest change.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, QStringLiteral("xy"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi"));
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(api->written.empty());
    EXPECT_FALSE(canUndo());
}

TEST_F(NameEditorTest, TheWindowLosingTheFocusKeepsTheEditAnotherFieldCommitsIt) {
    bindWithName(QStringLiteral("Init Multi"));
    QSignalSpy aborted(field, &CNameEditor::abortEdit);
    QSignalSpy accepted(field, &CNameEditor::acceptEdit);
    startEditing();
    QTest::keyClicks(field, QStringLiteral(" 2"));
    // Another application takes the focus: the field stays the application's focus widget.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The event is sent directly, so the field gets a focus-out with the window reason although
    // the focus has not moved. The reason is what separates this case from the real move to the
    // other field below, which commits.
    QCoreApplication::sendEvent(field, &away);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->text(), QStringLiteral("Init Multi 2"));
    EXPECT_TRUE(api->written.empty());
    EXPECT_EQ(aborted.count() + accepted.count(), 0);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(stored(), QStringLiteral("Init Multi 2"));
}

TEST_F(NameEditorTest, CopyWritesTheNameAsTextAndUnboundNothingIsRead) {
    bindWithName(QStringLiteral("Init Multi"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // process() takes a byte pointer; for kCopy that pointer carries the output stream, hence
        // the cast.
        field->process(reinterpret_cast<const quint8*>(&out), TMemProxy_vst_rack_qx::kCopy, 0);
    }
    QDataStream in(bytes);
    const TParamInfoReader record(&in);
    EXPECT_EQ(record.element, kMultiCommonName);
    EXPECT_EQ(record.param, kName);
    EXPECT_EQ(record.data.toString(), QStringLiteral("Init Multi"));
    // Nothing follows the first record, so the copy wrote exactly one.
    EXPECT_TRUE(in.atEnd());

    // Created without an address, so setText() must stay in the widget and leave the stored name
    // alone. It is destroyed before the form and leaves its parent by itself.
    CNameEditor loose(form.get());
    loose.setText(QStringLiteral("Loose"));
    EXPECT_EQ(loose.text(), QStringLiteral("Loose"));
    EXPECT_EQ(stored(), QStringLiteral("Init Multi"));
}

} // namespace
