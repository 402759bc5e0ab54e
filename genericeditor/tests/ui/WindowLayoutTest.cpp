/*
 * Saves the open editor windows to a stream, closes them, loads the stream and compares the
 * windows that come back. A layout is a flat row of QVariants, four to a window, and the tests
 * read or write it directly where the format itself matters. They cover the order, size and
 * private state of the windows, an empty layout, a damaged one and the server's own buffer. Before
 * a reload the old windows are closed and waited for, so that those found afterwards come from the
 * layout.
 */
#include "genericeditor/layout/WindowLayoutStream.h"
#include "genericeditor/tests/support/UiFixture.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

using namespace host_test;

class WindowLayout : public UiFixture {
protected:
    void offer(std::initializer_list<quint16> flags) {
        QList<TestEditorSpec> specs;
        for (quint16 f : flags) {
            specs << editor(guidA, QStringLiteral("&Test[/]Editor %1").arg(specs.size() + 1), f);
            // Each editor gets its own width: the size is read after the append, so the first is
            // 210 by 120 and the second 220 by 120.
            specs.last().size = QSize(200 + 10 * specs.size(), 120);
        }
        addOn(0).setEditors(specs);
        addOn(1).setEditors({});
        host->createUIElements(ui);
        top->show();
    }
    QWidget* open(int subId) {
        QWidget* window = nullptr;
        ui->CS_openEditor(guidA, subId, &window, nullptr, true);
        return window;
    }
    QByteArray save() {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        EXPECT_EQ(ui->CS_saveViaStream(out), S_OK);
        return bytes;
    }
    void closeAll() {
        ui->CS_closeEditor(nullptr);
        // A fatal assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(runEventsUntil([&] { return editorWindows().isEmpty(); }));
    }
    QStringList shownTitles() const {
        QStringList titles;
        for (QWidget* w : editorWindows())
            if (w->isVisible())
                titles << w->windowTitle();
        return titles;
    }
};

TEST_F(WindowLayout, WithNoWindowTheStreamHoldsFourNullValues) {
    offer({0});
    const QByteArray bytes = save();
    QDataStream in(bytes);
    for (int i = 0; i < 4; ++i) {
        // Starts out valid, so the null seen below must come from the read.
        QVariant value(1);
        in >> value;
        EXPECT_TRUE(value.isNull());
        EXPECT_FALSE(value.isValid());
    }
    // Exactly four values were written, with no count or header around them.
    EXPECT_TRUE(in.atEnd());
}

TEST_F(WindowLayout, WindowsReopenInOrderWithTheirSizeAndPrivateState) {
    offer({0, 0, kGPCommand | kGPCommandWindow});
    // Opened in the order 2, 1, so a layout sorted by sub-id would show up as a wrong order below.
    QWidget* second = open(2);
    QWidget* first = open(1);
    QWidget* command = open(3);
    ASSERT_TRUE(first && second && command);
    command->setParent(main);
    // Visible like the other two, so being hidden does not explain why it is missing after the
    // load.
    command->show();
    second->resize(310, 140);
    second->setProperty("testState", QStringLiteral("second's state"));
    first->setProperty("testState", QVariantList{1, 2, 3});
    const QByteArray bytes = save();
    delete command;
    closeAll();

    QDataStream in(bytes);
    EXPECT_EQ(ui->CS_loadViaStream(in), S_OK);
    // The command window was not saved.
    EXPECT_EQ(shownTitles(), (QStringList{"Test editor 2", "Test editor 1"}));
    const QList<QWidget*> windows = editorWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.at(0)->size(), QSize(310, 140));
    EXPECT_EQ(windows.at(0)->property("testState").toString(), QStringLiteral("second's state"));
    EXPECT_EQ(windows.at(1)->property("testState"), QVariant(QVariantList{1, 2, 3}));
    EXPECT_EQ(ui->startupPicture(), nullptr);
    EXPECT_EQ(addOn(0).uiEvents().last(), 2u);
}

TEST_F(WindowLayout, AnEmptyLayoutOpensTheDefaultsAtStartUpAndNothingLater) {
    offer({kGPOpenByDefault, 0});
    // The first trigger after start-up opens the default editors even without a layout.
    EXPECT_FALSE(ui->UI_triggerSavedUILoading(false));
    EXPECT_EQ(shownTitles(), QStringList{"Test editor 1"});
    closeAll();
    // The second trigger opens nothing, since the defaults come by themselves just once, yet it
    // must still clear the busy mark.
    host->busy = true;
    EXPECT_FALSE(ui->UI_triggerSavedUILoading(false));
    EXPECT_TRUE(editorWindows().isEmpty());
    EXPECT_FALSE(host->busy);
}

TEST_F(WindowLayout, ADamagedStreamGivesTheRecordsBeforeTheDamageAndOpensOnlyNamedEditors) {
    offer({0, kGPOpenByDefault});
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        const QVariant none;
        // The one intact record with a usable key: its size and state must reach the window.
        WindowLayoutStream::writeRecord(out, CUserInterfaceServer::makeUniqueEdKey(guidA, 1),
                                        QRect(0, 0, 250, 130), QStringLiteral("kept"), 0);
        // Keys that name no single editor: every default editor, and no editor at all.
        WindowLayoutStream::writeRecord(out, QStringLiteral("0;%1").arg(QUuid().toString()),
                                        QRect(), none, 0);
        WindowLayoutStream::writeRecord(out, QStringLiteral("garbage"), QRect(), none, 0);
        WindowLayoutStream::writeRecord(out, CUserInterfaceServer::makeUniqueEdKey(guidA, 2),
                                        QRect(0, 0, 10, 10), none, 0);
    }
    // Cut inside the last record.
    bytes.chop(6);
    QDataStream probe(bytes);
    // Three whole records of four values make 12; the cut record adds none, not even the values
    // before the cut.
    EXPECT_EQ(WindowLayoutStream::readRecords(probe).size(), 12);

    QDataStream in(bytes);
    EXPECT_EQ(ui->CS_loadViaStream(in), S_OK);
    // Editor 2 is a default and would appear if the key with sub-id 0 were obeyed or the cut
    // record used.
    EXPECT_EQ(shownTitles(), QStringList{"Test editor 1"});
    EXPECT_EQ(editorWindows().first()->size(), QSize(250, 130));
    EXPECT_EQ(editorWindows().first()->property("testState").toString(), QStringLiteral("kept"));
}

TEST_F(WindowLayout, TheLayoutSurvivesHidingAndShowingTheHostView) {
    offer({kGPOpenByDefault, 0});
    ui->UI_triggerSavedUILoading(true);
    QWidget* extra = open(2);
    ASSERT_NE(extra, nullptr);
    extra->setProperty("testState", 42);
    EXPECT_EQ(ui->UI_saveUIState(), S_OK);
    closeAll();
    // True reloads the layout that UI_saveUIState kept in memory, so the extra editor returns
    // along with the default.
    EXPECT_EQ(ui->CS_reopenDefaultEditors(true), S_OK);
    EXPECT_EQ(shownTitles(), (QStringList{"Test editor 1", "Test editor 2"}));
    EXPECT_EQ(editorWindows().last()->property("testState").toInt(), 42);
}

} // namespace
