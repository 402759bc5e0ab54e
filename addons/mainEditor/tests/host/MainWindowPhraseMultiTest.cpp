// The phrase and multi panels opened by the real window, over the MIDI transport to the
// simulated instrument: phrase picks at the instrument with one undo step per binding and the
// panel following the selected part; a preset multi loaded on OK as one bulk, nothing loaded
// when another part is selected.
#include "addons/mainEditor/keyboard/Keyboard.h"
#include "addons/mainEditor/libraries/LibraryMulti.h"
#include "addons/mainEditor/libraries/LibraryPhrase.h"
#include "addons/mainEditor/tests/host/support/LibraryWindowHost.h"
#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/vocabulary/DeviceAddresses.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace main_editor_test;

namespace {

using console_test::Bytes;

// With the part as channel, this pair addresses a part's phrase number. Numbers count from 1 and
// list rows from 0, so number 7 is row 6 and picking row 11 stores 12.
constexpr short kPhraseElement = 210;
constexpr short kPhraseNumber = 1;
// kMultiPartVoice/kProgramNumber of a part.
constexpr short kProgram = 3;

// The helpers go past the panels straight to the memory API, so a test can set a starting value
// and check what a panel really stored.
class MainWindowPhraseMulti : public LibraryWindowHost {
protected:
    int get(short element, short param, short channel) const {
        return api->MAPI_getIndParam(element, param, channel, false, nullptr);
    }
    void set(short element, short param, short channel, int value) {
        api->MAPI_setIndParam(element, param, channel, value, api->MAPI_dirtyAllFlags(nullptr),
                              IMemAPI::kPostNotify);
    }
};

TEST_F(MainWindowPhraseMulti, PhrasePicksReachTheInstrumentAndOneUndoGivesTheNumberBefore) {
    set(kPhraseElement, kPhraseNumber, 3, 7);
    window->selectMultiPart(3);
    window->phraseLibrary();
    auto* panel = window->phraseLibraryPanel();
    ASSERT_NE(panel, nullptr);
    slideToEnd();
    EXPECT_EQ(panel->currentList()->getCursorItem(), 6);
    pickAt(panel, 11);
    // Drops what the first pick sent, so the wait below is for the message of the second.
    instrument.forget();
    pickAt(panel, 39);
    ASSERT_TRUE(instrument.waitForMessages(1));
    const Bytes sent = instrument.messages().back();
    // Row 39 is number 40, sent as two value bytes, 0x00 and 40, before the end byte 0xF7.
    EXPECT_EQ(Bytes(sent.end() - 3, sent.end()), (Bytes{0x00, 40, 0xF7}));
    // The address of part 3's phrase, as the memory API sends a write of it.
    instrument.forget();
    set(kPhraseElement, kPhraseNumber, 3, 41);
    ASSERT_TRUE(instrument.waitForMessages(1));
    const Bytes direct = instrument.messages().back();
    // With the value and end bytes cut off, the rest must agree, which shows that the pick went to
    // the phrase of part 3.
    EXPECT_EQ(Bytes(sent.begin(), sent.end() - 3), Bytes(direct.begin(), direct.end() - 3));
    set(kPhraseElement, kPhraseNumber, 3, 40);
    panel->decideClose();
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 3), 40);
    // One undo passes over both picks: it gives 7, the number from before the panel opened, and
    // not 12 from the first pick.
    window->doUndo();
    EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 3), 7);
}

TEST_F(MainWindowPhraseMulti, TheOpenPhrasePanelFollowsTheSelectedPart) {
    set(kPhraseElement, kPhraseNumber, 3, 7);
    set(kPhraseElement, kPhraseNumber, 6, 20);
    window->selectMultiPart(3);
    window->phraseLibrary();
    auto* panel = window->phraseLibraryPanel();
    slideToEnd();
    pickAt(panel, 11);
    // The switch binds the open panel to part 6, puts the cursor on row 19 for its number 20 and
    // closes the undo step of part 3.
    window->selectMultiPart(6);
    EXPECT_FALSE(window->isSliding()); // it stays
    EXPECT_EQ(panel->boundPart(), 6);
    EXPECT_EQ(panel->currentList()->getCursorItem(), 19);
    pickAt(panel, 29);
    EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 6), 30);
    EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 3), 12);
    // Part 3's picks were one undo step of their own, taken at the switch.
    panel->cancelClose();
    slideToEnd();
    // Cancelling gives back only the part bound now, 30 to 20. Part 3 keeps its 12 until the undo
    // below.
    EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 6), 20);
    window->doUndo();
    EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 3), 7);
}

TEST_F(MainWindowPhraseMulti, ThePhraseLabelOpensThePanelWhateverTheMixerShows) {
    set(kPhraseElement, kPhraseNumber, 3, 7);
    // Selected before the loop so that the keyboard keeps part 3 while the mixer shows something
    // that is not a part.
    window->selectMultiPart(3);
    struct Shown {
        const char* name;
        void (*select)(Window&);
    };
    const Shown shown[] = {
        {"mixing common", [](Window& w) { w.selectMultiCommon(); }},
        {"audio input", [](Window& w) { w.selectADhBus(0); }},
    };
    for (const Shown& view : shown) {
        SCOPED_TRACE(view.name);
        view.select(*window);
        QTest::mouseClick(window->keyboardPanel()->labelPhraseLibrary, Qt::LeftButton);
        auto* panel = window->phraseLibraryPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(window->openLibraryPanel(), panel);
        slideToEnd();
        // The keyboard's part, the one chosen last, is the panel's.
        EXPECT_EQ(panel->boundPart(), 3);
        EXPECT_EQ(panel->currentList()->getCursorItem(), 6);
        pickAt(panel, 11);
        EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 3), 12);
        // Cancelling restores number 7, so the next view starts from the same row 6.
        panel->cancelClose();
        slideToEnd();
        EXPECT_EQ(get(kPhraseElement, kPhraseNumber, 3), 7);
    }
}

TEST_F(MainWindowPhraseMulti, OkLoadsThePresetMultiAsOneBulkAndAnotherPartClosesWithoutLoading) {
    using namespace DeviceAddresses;
    window->selectMultiCommon();
    window->multiLibrary();
    auto* panel = window->multiLibraryPanel();
    ASSERT_NE(panel, nullptr);
    slideToEnd();
    const QList<LibraryMulti::MultiProgram>& entries = panel->entries();
    // Stays -1 when no entry matches bank 1, number 0; the assertion after the loop then ends the
    // test before the index is used.
    int index = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].bank == 1 && entries[i].number == 0)
            index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(panel->currentList()->itemAt(index).texts, QStringList{QStringLiteral("1")});

    // Another part closes the panel, and nothing is loaded.
    set(kMultiPartVoice, kProgram, 5, 77);
    // The 77 written to part 5 is a marker: it survives as long as no multi is loaded, and a load
    // replaces it. The pick alone, without OK, must leave it standing.
    pickAt(panel, index);
    window->selectMultiPart(2);
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
    EXPECT_EQ(get(kMultiPartVoice, kProgram, 5), 77);

    window->selectMultiCommon();
    window->multiLibrary();
    slideToEnd();
    // The spy is set up before OK is pressed, so that an end signal sent early is not missed.
    QSignalSpy ended(api->qself(), &J5VQObject::bulkEnd);
    instrument.forget();
    pickAt(panel, index);
    panel->decideClose();
    // QSignalSpy::wait only notices signals sent after it is called, so the count is looked at
    // first in case the bulk has already ended.
    ASSERT_TRUE(ended.count() > 0 || ended.wait(20000));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_NE(get(kMultiPartVoice, kProgram, 5), 77);
    // A load leaves no step to go back to or forward to: true asks about undo, false about redo,
    // and neither may answer S_OK.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_NE(api->MAPI_canUndoRedo(false), S_OK);
    EXPECT_FALSE(instrument.messages().empty());
    slideToEnd();
    EXPECT_EQ(window->openLibraryPanel(), nullptr);
}

} // namespace
