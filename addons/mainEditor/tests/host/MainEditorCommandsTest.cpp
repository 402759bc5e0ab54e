// The window's undo report, compares, initialise and store commands and information line in
// the real editor host over the simulated instrument.
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"
#include "memapi/CSimpleNotifier_vst_rack_qx.h"
#include "memapi/TParamInfo.h"
#include "widgets/text/CLabelDisplay.h"

#include <QBuffer>
#include <QDataStream>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using W = MainEditorIEditorExtensions_vst_rack_qx;
// These pick one parameter, the mute switch of a part. The channel passed beside them is the part,
// counted from 0.
constexpr short kMuteElement = 16;
constexpr short kMuteParam = 1;
// Parameter 1 on channel 0 marks the mixing as edited, and parameter 4 on a part's channel marks
// that part's voice. The tests raise these flags by hand before a compare, because a compare asked
// for with nothing edited does not switch on.
constexpr short kEditFlagElement = 215;

// Opens a fresh window for each test and finds its information line. The tests then drive the
// window's own methods or the host's menu items, and check the result in the host's values, in the
// menu and in the text of that line.
class MainEditorCommands : public FullMenuHost {
protected:
    // A fatal failure here keeps googletest from running the test body, so the tests use window
    // and info without checking them again.
    void SetUp() override {
        window = openWindow();
        ASSERT_NE(window, nullptr);
        info = window->treeAndInfo()->findChild<CLabelDisplay*>(QStringLiteral("info"));
        ASSERT_NE(info, nullptr);
    }
    int value(short element, short param, short channel) const {
        return api->MAPI_getIndParam(element, param, channel, false, nullptr);
    }
    // The notification is posted, so a test that wants to see the window react to the write runs
    // processEvents before it reads the information line.
    void write(short element, short param, short channel, int v) {
        api->MAPI_setIndParam(element, param, channel, v, ~0u, IMemAPI::kPostNotify);
    }
    // The lines one parameter adds to a report: its path when new, its name, its value.
    QString describe(short element, short param, short channel, QString& lastPath) const {
        // Call this after the change under test, because it asks the host for the value held now.
        // Two switches under one path P give "P, name, value" for the first and "name, value" for
        // the second, provided the caller passes the same lastPath to both calls.
        QString path;
        QString name;
        QString shown;
        api->MAPI_getParamPath(element, param, channel, path);
        api->MAPI_getParamName(element, param, channel, name, nullptr);
        api->MAPI_getDisplayStringForValue(channel, 0, &shown, nullptr,
                                           value(element, param, channel), 0, element, param);
        QString text;
        if (path != lastPath && !path.isEmpty())
            text += path + QLatin1Char('\n');
        // Stored even when empty, so a path that returns after a parameter without one is written
        // again.
        lastPath = path;
        if (!name.isEmpty())
            text += name + QLatin1Char('\n');
        return text + QStringLiteral("  ") + shown + QLatin1Char('\n');
    }
    // Pushes a snapshot that restores the mute switches of the parts to off.
    void pushMuteSnapshot(std::initializer_list<short> parts) {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        // The records follow one another with no count in front: {3, 4} writes two of them, in
        // that order, which is also the order the undo report is expected to list them in.
        for (short part : parts) {
            TParamInfo record;
            record.element = kMuteElement;
            record.channel = part;
            record.param = kMuteParam;
            record.value = 0;
            TParamInfoWriter(record, &stream);
        }
        // Closing ends the write-only mode; a QBuffer has to be opened again before its bytes can
        // be read.
        buffer->close();
        // The call receives the pointer, and this helper neither uses nor deletes the buffer
        // afterwards. A failed assertion leaves just the helper, and the calling test goes on.
        ASSERT_EQ(api->MAPI_pushUndoObject(buffer), S_OK);
    }
    // Lets a probe notifier turn a parameter name and channel into the numbers the host calls
    // take. The address is copied into the return value before the probe is destroyed. A name that
    // yields no address gives -1 for element, parameter and channel.
    IMemAPI::TSingleAddress addressOf(const char* name, int channel) {
        CSimpleNotifier probe;
        probe.setNamedAddress(QLatin1String(name));
        api->MAPI_assignServerChannel(&probe, channel);
        const QList<IMemAPI::TSingleAddress*> list = probe.getAddressList();
        return list.isEmpty() ? IMemAPI::TSingleAddress{-1, -1, -1, 0, 0} : *list.first();
    }
    // The cover's colour, allowing for the rounding of premultiplied alpha.
    static void expectColour(const QLabel* cover, const QColor& wanted) {
        // One pixel near the corner stands for the whole cover. With alpha 128 a red of 125 is
        // held as 63, which scales back to 125.5, so the channel may read one off. Alpha is not
        // scaled and must match exactly.
        const QColor got = cover->pixmap().toImage().pixelColor(1, 1);
        EXPECT_EQ(got.alpha(), wanted.alpha());
        EXPECT_NEAR(got.red(), wanted.red(), 1);
        EXPECT_NEAR(got.green(), wanted.green(), 1);
        EXPECT_NEAR(got.blue(), wanted.blue(), 1);
    }
    // Positions count separators too, since QMenu lists them among its actions. Adding an item or
    // a separator to the Edit menu therefore shifts the numbers used in these tests.
    QAction* editItem(int index) const {
        return menu(QStringLiteral("&Edit"))->actions().at(index);
    }

    W* window = nullptr;
    CLabelDisplay* info = nullptr;
};

TEST_F(MainEditorCommands, HostUndoRestoresTheValueAndReportsItForThreeSeconds) {
    // Both switches are on while the snapshot holds off, so the undo has a visible effect: 1
    // becomes 0.
    write(kMuteElement, kMuteParam, 3, 1);
    write(kMuteElement, kMuteParam, 4, 1);
    pushMuteSnapshot({3, 4});
    // With true the items are updated at once. The call without an argument waits for the window's
    // timer, and the check of the Undo item below could then see an old state.
    window->updateMenuEnable(true);
    const std::size_t before = instrument.messages().size();
    QAction* undo = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Undo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(value(kMuteElement, kMuteParam, 3), 0);
    EXPECT_EQ(value(kMuteElement, kMuteParam, 4), 0);
    // The restored values leave for the instrument.
    EXPECT_GT(instrumentGot(before + 1).size(), before);

    QString lastPath;
    // Built after the undo, so describe reads the restored values that the report shows.
    QString expected = QStringLiteral("Undo\n");
    expected += describe(kMuteElement, kMuteParam, 3, lastPath);
    expected += describe(kMuteElement, kMuteParam, 4, lastPath);
    EXPECT_EQ(info->text(), expected);
    // The block's path is written once for both switches.
    EXPECT_EQ(info->text().count(lastPath), lastPath.isEmpty() ? info->text().size() + 1 : 1);
    ASSERT_NE(window->infoReportTimer(), nullptr);
    // The running timer and its length are checked; the test does not wait for the three seconds
    // to pass.
    EXPECT_TRUE(window->infoReportTimer()->isActive());
    EXPECT_EQ(window->infoReportTimer()->interval(), 3000);

    // Leaving a control while the report holds the line changes nothing shown.
    window->hideInfo();
    EXPECT_EQ(info->text(), expected);

    // A redo replaces the report and holds the line again.
    window->doRedo();
    QCoreApplication::processEvents();
    EXPECT_TRUE(info->text().startsWith(QStringLiteral("Redo\n")));
    EXPECT_TRUE(window->infoReportTimer()->isActive());
    // The pushed snapshot held nothing but zeros, so this 1 comes from the state the host kept for
    // the redo.
    EXPECT_EQ(value(kMuteElement, kMuteParam, 3), 1);
}

TEST_F(MainEditorCommands, UndoDoesNothingDuringACompare) {
    write(kMuteElement, kMuteParam, 3, 1);
    pushMuteSnapshot({3});
    // Without this flag the compare would not start, and the undo would be tried outside one.
    write(kEditFlagElement, 1, 0, 1);
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());
    window->doUndo();
    // Ends the compare first, because while it is on the host holds the stored data instead of the
    // edits.
    window->doMultiCompare();
    // An undo that had run would have left 0 here. The next check shows that the snapshot is still
    // there to be undone.
    EXPECT_EQ(value(kMuteElement, kMuteParam, 3), 1);
    EXPECT_EQ(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(MainEditorCommands, MixingCompareShowsTheStoredDataAndBringsTheEditsBack) {
    // Nothing edited: nothing switches, and the check mark stays off.
    window->doMultiCompare();
    EXPECT_FALSE(window->isMultiCompareOn());
    EXPECT_FALSE(editItem(13)->isChecked());

    const IMemAPI::TSingleAddress volume = addressOf("FEkMultiPartParam8/kVolume", 5);
    const int stored = value(volume.element, volume.param, volume.channel);
    // Picks a value that differs from the stored one whatever that is: a stored 17 becomes 18,
    // anything else becomes 17. The later comparisons with stored depend on this difference.
    write(volume.element, volume.param, volume.channel, stored == 17 ? 18 : 17);
    write(kEditFlagElement, 1, 0, 1);
    window->doMultiCompare();
    ASSERT_TRUE(window->isMultiCompareOn());
    EXPECT_TRUE(editItem(13)->isChecked());
    EXPECT_EQ(value(volume.element, volume.param, volume.channel), stored);
    EXPECT_EQ(info->text(), QStringLiteral("Mixing Compare"));
    EXPECT_EQ(window->compareKind, 0);
    // The pointer is used again after the compare ends, so the cover has to be hidden then and not
    // destroyed.
    const QLabel* cover = window->modeBar()->compareCover();
    ASSERT_TRUE(cover->isVisible());
    expectColour(cover, QColor(255, 255, 255, 128));

    window->doMultiCompare();
    EXPECT_FALSE(window->isMultiCompareOn());
    EXPECT_FALSE(editItem(13)->isChecked());
    EXPECT_NE(value(volume.element, volume.param, volume.channel), stored);
    EXPECT_EQ(info->text(), QString());
    EXPECT_FALSE(cover->isVisible());
}

TEST_F(MainEditorCommands, AVoiceCompareEndsBeforeAMixingCompareAndAVoiceChangeAbortsIt) {
    window->selectMultiPart(2);
    // The first flag lets the voice compare of the selected part start, and the second lets the
    // mixing compare follow it.
    write(kEditFlagElement, 4, 2, 1);
    write(kEditFlagElement, 1, 0, 1);
    window->doVoiceCompare();
    ASSERT_TRUE(window->isVoiceCompareOn());
    EXPECT_TRUE(editItem(14)->isChecked());
    EXPECT_EQ(info->text(), QStringLiteral("Voice Compare"));
    expectColour(window->modeBar()->compareCover(), QColor(125, 170, 255, 128));

    // This one call has to do both: end the voice compare and switch the mixing compare on.
    window->doMultiCompare();
    EXPECT_FALSE(window->isVoiceCompareOn());
    EXPECT_FALSE(editItem(14)->isChecked());
    EXPECT_TRUE(window->isMultiCompareOn());
    window->cancelCompare();
    EXPECT_FALSE(window->isMultiCompareOn());

    // Raised again so that the second voice compare can start whatever the earlier compares left
    // in the flag.
    write(kEditFlagElement, 4, 2, 1);
    window->doVoiceCompare();
    ASSERT_TRUE(window->isVoiceCompareOn());
    window->abortVoiceCompare();
    EXPECT_FALSE(window->isVoiceCompareOn());
    EXPECT_FALSE(editItem(14)->isChecked());
    EXPECT_FALSE(window->modeBar()->compareCover()->isVisible());
    EXPECT_EQ(info->text(), QString());
}

TEST_F(MainEditorCommands, InitialiseAndStoreTriggerTheHostItemsUnderTheirConditions) {
    // Pairs a window method with the position of the Edit item it must trigger and says whether
    // that still happens offline.
    struct Command {
        void (W::*slot)();
        int item;
        bool offline;
    };
    // Offline only the voice store and both initialises run.
    const Command commands[] = {{&W::doMultiInitialize, 6, true},
                                {&W::doVoiceInitialize, 7, true},
                                {&W::doGlobalStore, 9, false},
                                {&W::doMultiStore, 10, false},
                                {&W::doVoiceStore, 11, true}};
    for (const bool online : {true, false}) {
        setEditorValue(EditorValues::kEditorState, EditorValues::kOnline, online ? 2 : 1);
        for (const Command& command : commands) {
            SCOPED_TRACE(command.item);
            // A new spy for each command starts its count at zero, so a trigger is counted for the
            // command that caused it.
            QSignalSpy triggered(editItem(command.item), &QAction::triggered);
            (window->*command.slot)();
            // The condition reads as (online || command.offline) ? 1 : 0. Offline, the global
            // store expects 0 triggers and the voice store 1.
            EXPECT_EQ(triggered.count(), online || command.offline ? 1 : 0) << online;
        }
    }
    // Voice mode has no current mixing to initialise or store.
    goOnline();
    setEditorValue(EditorValues::kEditorState, EditorValues::kMode, 0);
    // Online again after the mode change, so the missing mixing store below is due to the mode and
    // not to being offline.
    goOnline();
    QSignalSpy initialise(editItem(6), &QAction::triggered);
    QSignalSpy store(editItem(10), &QAction::triggered);
    QSignalSpy voiceStore(editItem(11), &QAction::triggered);
    window->doMultiInitialize();
    window->doMultiStore();
    window->doVoiceStore();
    // Counts cannot be negative, so a sum of zero means that neither item was triggered.
    EXPECT_EQ(initialise.count() + store.count(), 0);
    EXPECT_EQ(voiceStore.count(), 1);
}

TEST_F(MainEditorCommands, HoveringAParameterShowsItsPathNameAndValueAndFollowsIt) {
    window->setInfoHideMessage(QStringLiteral("idle"));
    EXPECT_EQ(info->text(), QStringLiteral("idle"));
    CSimpleNotifier* fader = CSimpleNotifier::Create(
        *api, window, QStringLiteral("FEkMultiPartParam8/kVolume"), 1, nullptr);
    ASSERT_FALSE(fader->getAddressList().isEmpty());
    const IMemAPI::TSingleAddress address = *fader->getAddressList().first();
    window->showInfoParam(fader);
    QString lastPath;
    EXPECT_EQ(info->text(), describe(address.element, address.param, address.channel, lastPath));
    EXPECT_TRUE(info->text().contains(QStringLiteral("\n  ")));

    write(address.element, address.param, address.channel, 17);
    QCoreApplication::processEvents();
    // With the old path left in lastPath, describe would omit the path line and the expected text
    // would be too short.
    lastPath.clear();
    EXPECT_EQ(info->text(), describe(address.element, address.param, address.channel, lastPath));

    // A registered text wins, and a replacement shows at once while the mouse stays.
    window->appendInfoMessageList(fader, QStringLiteral("first"));
    EXPECT_EQ(info->text(), QStringLiteral("first"));
    window->appendInfoMessageList(fader, QStringLiteral("second"));
    EXPECT_EQ(info->text(), QStringLiteral("second"));
    // Removing a text that was never registered changes nothing.
    CSimpleNotifier other;
    window->removeInfoMessageList(&other);
    EXPECT_EQ(info->text(), QStringLiteral("second"));
    // The control is still hovered, yet the line falls back to the idle text and not to the
    // parameter's description.
    window->removeInfoMessageList(fader);
    EXPECT_EQ(info->text(), QStringLiteral("idle"));
    window->hideInfo();
    EXPECT_EQ(info->text(), QStringLiteral("idle"));
    delete fader;
}

// Six controller sets each hold a source and a target. The hovered knob must list the targets of
// the sets that name it as their source, in set order.
TEST_F(MainEditorCommands, AnAssignableKnobListsItsTargetsTwoToALine) {
    constexpr short kVoiceCommon = 59;
    const short part = 0;
    window->selectMultiPart(part);
    // Sets 2, 5 and 6 take knob 1 (source 7), the others another source.
    for (int set = 1; set <= 6; ++set) {
        // The sets lie three parameters apart, the source first and the target right after it. Set
        // 2 has its source at 39 and its target at 40, set 6 at 51 and 52.
        const short source = static_cast<short>(36 + 3 * (set - 1));
        const bool knob = set == 2 || set == 5 || set == 6;
        write(kVoiceCommon, source, part, knob ? 7 : 8);
        // Sets 2, 5 and 6 get the distinct targets 12, 15 and 16, so a wrong or swapped entry
        // changes the text.
        write(kVoiceCommon, static_cast<short>(source + 1), part, knob ? 10 + set : 0);
    }
    CSimpleNotifier* knob = CSimpleNotifier::Create(
        *api, window, QStringLiteral("00kMultiCommonParam8/kAssignableKnob1Value"), 0, nullptr);
    ASSERT_FALSE(knob->getAddressList().isEmpty());
    window->showInfoParam(knob);
    auto target = [&](int set) {
        // The same place as source + 1 in the loop above; the two formulas have to change
        // together.
        const short destination = static_cast<short>(37 + 3 * (set - 1));
        QString shown;
        api->MAPI_getDisplayStringForValue(part, 0, &shown, nullptr,
                                           value(kVoiceCommon, destination, part), 0, kVoiceCommon,
                                           destination);
        return shown;
    };
    // Three targets fill one line with sets 2 and 5 and leave set 6 alone on the next. Only the
    // end of the text is compared, so the path, name and value before it are left open.
    const QString tail = QStringLiteral("Target\n  ") + target(2) + QStringLiteral("  ") +
                         target(5) + QStringLiteral("\n  ") + target(6) + QLatin1Char('\n');
    EXPECT_TRUE(info->text().endsWith(tail)) << info->text().toStdString();

    // The targets follow the controller sets while the mouse stays.
    write(kVoiceCommon, 36 + 3 * 5, part, 8);
    QCoreApplication::processEvents();
    const QString two = QStringLiteral("Target\n  ") + target(2) + QStringLiteral("  ") +
                        target(5) + QLatin1Char('\n');
    EXPECT_TRUE(info->text().endsWith(two)) << info->text().toStdString();
    window->hideInfo();
    delete knob;
}

} // namespace
