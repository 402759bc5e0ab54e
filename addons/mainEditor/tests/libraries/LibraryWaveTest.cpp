// The wave library over the device memory API: its views, a pick writing the element's bank and
// number, OK leaving one undo step, Cancel giving back the whole voice.
#include "addons/mainEditor/libraries/LibraryWave.h"
#include "addons/mainEditor/tests/support/LibraryPanelFixture.h"
#include "console/vocabulary/DeviceAddresses.h"

namespace {

using namespace DeviceAddresses;

// Wave parameters are addressed by block, parameter and part. The element is folded into the
// block, so with element 4 the bank sits in block 63 + 4 = 67 and the number in block 136 + 4 =
// 140. Adding 1 to a block reaches the same parameter of the next element.
constexpr short kPart = 3;
constexpr int kElement = 4;
constexpr short kSelect = 63 + kElement;
constexpr short kNumber = 136 + kElement;
constexpr short kWaveSelect = 2;
constexpr short kWaveNumber = 1;

class LibraryWaveTest : public LibraryPanelFixture {
protected:
    LibraryWaveTest() {
        // Each entry is a bank with its numbered names, and the digits before a colon are the
        // category code. The odd names cover the edges: no code, an empty name after the code,
        // code 999, and bank 2, which the views leave out. Number 1 occurs in every bank, so a
        // wave is identified only by bank and number together.
        api->waves = {{0, {{1, "16:Saw"}, {2, "16:Square"}, {5, "Bare"}, {7, "32:"}}},
                      {1, {{1, "16:Own saw"}, {2, "999:Odd"}}},
                      {2, {{1, "16:Nowhere"}}}};
        panel = new LibraryWave(&window, &host);
        host.panel = panel;
        panel->initialize(api);
        // The parameter model takes only preset waves for the element's bank.
        setWave(0, 1);
    }
    void setWave(int bank, int number) {
        setValue(kSelect, kWaveSelect, kPart, bank);
        setValue(kNumber, kWaveNumber, kPart, number);
    }
    std::pair<int, int> wave() const {
        return {value(kSelect, kWaveSelect, kPart), value(kNumber, kWaveNumber, kPart)};
    }
    // Codes step by 16 per category, so 16 asks for category 1 and 32 for category 2. Asking the
    // API keeps the expected texts free of hard-coded category names.
    QString category(unsigned code) const {
        QString name;
        api->MAPI_getWaveCategoryName(code / 16, &name);
        return name;
    }
    // Works on whichever view is current: the index found in that view's entries is the item the
    // cursor moves to, and the commit then makes the choice. An unlisted wave records a failure
    // but does not stop the calling test.
    void pick(int bank, int number) {
        const QList<LibraryWave::WaveProgram>& programs =
            panel->currentView() == LibraryProgram::BankView ? panel->bankEntries()
                                                             : panel->categoryEntries();
        for (int i = 0; i < programs.size(); ++i)
            if (programs[i].bank == static_cast<quint32>(bank) &&
                programs[i].number == static_cast<quint32>(number)) {
                panel->currentList()->moveCursor(i);
                panel->currentList()->cursorCommit();
                return;
            }
        ADD_FAILURE() << "no wave " << bank << ":" << number;
    }
    // The folder, name and texts of every line of the shown list, opened.
    QStringList lines() const {
        CLibraryList* list = panel->currentList();
        // Folders are opened first so that the line count covers their items too. This changes the
        // list itself, not just the returned text.
        list->allOpen();
        QStringList shown;
        for (int line = 0; line < list->getLineCount(); ++line) {
            // A line with a folder index of 0 or more is a heading; otherwise its item index is
            // used.
            const int folder = list->getFolder(line);
            const int item = list->getItem(line);
            if (folder >= 0)
                shown << QStringLiteral("[%1]").arg(list->folderAt(folder).name);
            else
                shown << (QStringList{list->itemAt(item).name} + list->itemAt(item).texts)
                             .join(QLatin1Char('|'));
        }
        return shown;
    }

    LibraryWave* panel = nullptr;
};

TEST_F(LibraryWaveTest, CategoryAndBankViews) {
    panel->setPartElement(kPart, kElement);
    // The cursor on the element's wave in its own bank, though bank 1 has the same number.
    const int cursor = panel->categoryView()->getCursorItem();
    ASSERT_GE(cursor, 0);
    EXPECT_EQ(panel->categoryEntries()[cursor].bank, 0u);
    EXPECT_EQ(panel->categoryEntries()[cursor].number, 1u);
    // Presets before user waves in a folder; no code: "--"; a bank without a name: left out.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("[%1]").arg(category(16)), "Saw|Preset|1",
                                    "Square|Preset|2", "Own saw|User Wave|1", "[--]",
                                    "Bare|Preset|5", "Odd|User Wave|2",
                                    QStringLiteral("[%1]").arg(category(32)), "---|Preset|7"}));
    panel->doBank();
    // Here the bank is the folder, so a row reads name, number, category, where the category view
    // has name, bank, number.
    EXPECT_EQ(lines(), QStringList({"[Preset]", "Saw|1|" + category(16), "Square|2|" + category(16),
                                    "Bare|5|--", "---|7|" + category(32), "[User Wave]",
                                    "Own saw|1|" + category(16), "Odd|2|--"}));
    const int bankCursor = panel->bankView()->getCursorItem();
    ASSERT_GE(bankCursor, 0);
    EXPECT_EQ(panel->bankEntries()[bankCursor].bank, 0u);
    EXPECT_EQ(panel->bankEntries()[bankCursor].number, 1u);

    setWave(0, 9); // not listed
    // Setting the same element again makes the panel look up the changed wave; with no match the
    // cursor line is -1.
    panel->setPartElement(kPart, kElement);
    EXPECT_EQ(panel->currentList()->getCursorLine(), -1);
}

TEST_F(LibraryWaveTest, PicksWriteTheElementsWaveAndOkLeavesOneUndoStep) {
    panel->setPartElement(kPart, kElement);
    pick(0, 2);
    EXPECT_EQ(wave(), std::make_pair(0, 2));
    pick(0, 5);
    EXPECT_EQ(wave(), std::make_pair(0, 5));
    EXPECT_EQ(value(kSelect + 1, kWaveSelect, kPart), 0); // the next element keeps its wave
    // Picks write the wave at once, yet nothing can be undone until the panel is closed with OK.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
    panel->decideClose();
    EXPECT_EQ(host.slidesOut, 1);
    ASSERT_EQ(api->MAPI_canUndoRedo(true), S_OK);
    EXPECT_EQ(api->MAPI_performUndoRedo(true), S_OK);
    EXPECT_EQ(wave(), std::make_pair(0, 1)); // the wave from before the first pick
    // Two picks were made, but a single undo used up the whole history.
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);

    panel->setPartElement(kPart, kElement);
    panel->decideClose(); // no pick: no step
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

TEST_F(LibraryWaveTest, ACancelledPickLeavesTheDocumentUnchanged) {
    clearDocumentMarks();
    panel->setPartElement(kPart, kElement);
    pick(0, 2);
    // Shows that the pick did raise the edit flag, so the zero marks after Cancel are a real
    // restoration.
    EXPECT_EQ(value(EditorValues::kEditFlag, EditorValues::kEditFlagAll, 0), 1);
    panel->cancelClose();
    EXPECT_EQ(documentMarks(), std::vector<int>(4, 0));
}

TEST_F(LibraryWaveTest, CancelGivesBackTheWholeVoiceAndEditFlagInOneBatch) {
    // Name and flag are set before the element is chosen, so they belong to the state Cancel has
    // to bring back.
    api->MAPI_setStringParam(kVoiceCommon, 1, kPart, QStringLiteral("Before"));
    setValue(kEditFlag, kEditFlagVoice, kPart, 0);
    panel->setPartElement(kPart, kElement);
    pick(0, 2);
    // These edits bypass the panel, so restoring the wave alone would leave "After" and a flag of
    // 1 behind.
    api->MAPI_setStringParam(kVoiceCommon, 1, kPart, QStringLiteral("After"));
    setValue(kEditFlag, kEditFlagVoice, kPart, 1);
    panel->cancelClose();
    // One batch ended and none left open means the whole restoration went out as a single balanced
    // batch.
    EXPECT_EQ(host.endedBatches, 1);
    EXPECT_EQ(host.openBatches, 0);
    EXPECT_EQ(wave(), std::make_pair(0, 1));
    QString name;
    api->MAPI_getStringParam(kVoiceCommon, 1, kPart, name);
    EXPECT_EQ(name.trimmed(), QStringLiteral("Before"));
    EXPECT_EQ(value(kEditFlag, kEditFlagVoice, kPart), 0);
    EXPECT_NE(api->MAPI_canUndoRedo(true), S_OK);
}

} // namespace
