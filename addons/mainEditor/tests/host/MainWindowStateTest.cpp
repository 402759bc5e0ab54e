// The window's state block as the host stores it with its editor windows and hands it back.
#include "addons/mainEditor/shell/MainEditorUIState.h"
#include "addons/mainEditor/tests/host/support/MainEditorHostFixture.h"
#include "console/maps/EditorValues.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <cstring>

using namespace main_editor_test;

namespace {

// Copies the word out in the machine's byte order, which needs no alignment of the bytes. The
// offset is not checked: in a block of 92 bytes the last whole word starts at 88.
std::int32_t wordAt(const QByteArray& bytes, int offset) {
    std::int32_t word = 0;
    std::memcpy(&word, bytes.constData() + offset, sizeof word);
    return word;
}

void putWord(QByteArray& bytes, int offset, std::int32_t word) {
    // data() detaches a shared array first, so writing into a copy leaves the block it was copied
    // from as it was.
    std::memcpy(bytes.data() + offset, &word, sizeof word);
}

class MainWindowState : public PlainHost {
protected:
    // A fatal assertion cannot be used in a constructor, so each test checks the window for null
    // before using it.
    MainWindowState() { window = openWindow(); }
    QByteArray saved() const {
        QVariant state;
        window->ppd_save(&state);
        return state.toByteArray();
    }
    void load(const QByteArray& bytes) {
        const QVariant state(bytes);
        window->ppd_load(&state);
    }

    MainEditorIEditorExtensions_vst_rack_qx* window = nullptr;
};

TEST_F(MainWindowState, TheBlockHoldsTheScreenTabsSelectionAndPanelStates) {
    ASSERT_NE(window, nullptr);
    window->selectMultiPart(5);
    window->selectADhBusTab();
    window->selectADhBus(0);
    const QByteArray block = saved();
    ASSERT_EQ(block.size(), 92);
    EXPECT_EQ(block.at(0), 0);
    struct Word {
        int offset;
        std::int32_t value;
    };
    // The screen flag is the byte at 0; the words follow from 4. The tab word at 4 is 2 for the
    // audio-input tab, and the part word at 16 still holds 5 although an audio input was selected
    // after it.
    for (const Word word : {Word{4, 2}, Word{8, 1}, Word{12, 2}, Word{16, 5}, Word{20, 0},
                            Word{24, 0}, Word{28, 0}, Word{32, 0}, Word{36, 2}}) {
        SCOPED_TRACE(word.offset);
        EXPECT_EQ(wordAt(block, word.offset), word.value);
    }
}

TEST_F(MainWindowState, ABlockOfAnotherSizeOrWithAValueOutOfRangeChangesNothing) {
    ASSERT_NE(window, nullptr);
    window->selectMultiPart(3);
    const QByteArray before = saved();
    QByteArray good = before;
    // The blocks below carry part 9 while the window is on part 3, so one that was taken by
    // mistake would show in the selection.
    putWord(good, 16, 9);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    auto with = [&](int offset, std::int32_t value) {
        QByteArray bytes = good;
        putWord(bytes, offset, value);
        return bytes;
    };
    QByteArray screen = good;
    screen[0] = 2;
    // Each block differs from the good one in a single point, so its refusal can be put down to
    // that point. Tabs 0 and 3 lie on either side of the valid ones, as parts -1 and 16 do. Adding
    // the character '\0' makes 93 bytes; an empty string literal would add none.
    const Case cases[] = {
        {"91 bytes", good.left(91)},
        {"93 bytes", good + '\0'},
        {"empty", QByteArray()},
        {"screen flag 2", screen},
        {"tab 0", with(4, 0)},
        {"tab 3", with(4, 3)},
        {"part tab kind 2", with(8, 2)},
        {"audio-input tab kind 1", with(12, 1)},
        {"part 16", with(16, 16)},
        {"part -1", with(16, -1)},
        {"audio-input part 2", with(20, 2)},
        {"current tree 3", with(36, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.bytes);
        // Comparing the whole block also catches a load that applied some words before it met the
        // bad one.
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(window->selectedPart(), 3);
        EXPECT_EQ(editorValue(EditorValues::kEditorState, EditorValues::kSelectPart), 3);
    }
    const QVariant notBytes(QStringLiteral("92 characters are not a block"));
    window->ppd_load(&notBytes);
    window->ppd_load(nullptr);
    EXPECT_EQ(saved(), before);
}

TEST_F(MainWindowState, AValidBlockInMultiModeSelectsItsPartAndScreen) {
    ASSERT_NE(window, nullptr);
    // Starting from a saved block keeps the words that are not set here valid.
    QByteArray block = saved();
    putWord(block, 8, 1);
    putWord(block, 16, 7);
    block[0] = 1;
    block[88] = 1;
    load(block);
    EXPECT_EQ(window->selectedPart(), 7);
    EXPECT_EQ(editorValue(EditorValues::kEditorState, EditorValues::kSelectPart), 7);
    EXPECT_EQ(editorValue(15, 1), 7);
    EXPECT_TRUE(window->isEditScreen());
    EXPECT_EQ(window->editFrame()->x(), 296);
    EXPECT_EQ(window->lastArea, MainEditorIEditorExtensions_vst_rack_qx::AreaNone);
    // The round trip covers byte 88 as well, which no other check here looks at.
    EXPECT_EQ(saved(), block);
}

} // namespace
