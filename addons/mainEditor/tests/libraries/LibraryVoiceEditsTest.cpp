// Renaming user voices in place, clearing all favourites and saving VST presets from the voice
// panel.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"

#include "console/tests/support/RecordingPluginSide.h"
#include "widgets/text/CNameEditor.h"

#include <QTest>

namespace {

using Voice = LibraryVoice::VoiceProgram;
constexpr short kPart = 3;

class LibraryVoiceEdits : public VoiceLibraryFixture {
protected:
    void SetUp() override {
        givePartVoice(kPart, 0, 0);
        panel->setPart(kPart);
        window.show();
        panel->show();
        panel->doBank();
    }
    // Opens the name editor on (bank, number) as a slow second click does.
    CNameEditor* renameAt(quint32 bank, quint32 number) {
        panel->doRename(bankIndex(bank, number));
        return panel->renameEditor();
    }
};

TEST_F(LibraryVoiceEdits, ARenamedUserVoiceIsStoredUnderItsNewName) {
    CNameEditor* editor = renameAt(kUser1, 4);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(panel->cover()->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("User Voice 005"));
    const QRect name = panel->bankView()->getItemNameRect(bankIndex(kUser1, 4));
    EXPECT_EQ(editor->geometry(), name.translated(panel->bankView()->pos()).adjusted(-2, 0, 0, 0));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("A Name Of Twenty-Five Chars"));
    EXPECT_EQ(editor->text(), QStringLiteral("A Name Of Twenty-Fiv"));
    QMetaObject::invokeMethod(panel, "nameEditorAccept");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(panel->cover()->isVisible());
    // The focus the hidden editor gave up accepts nothing a second time.
    const std::size_t changes = hooked->changes.size();
    QMetaObject::invokeMethod(panel, "nameEditorAccept");
    EXPECT_EQ(hooked->changes.size(), changes);
    EXPECT_EQ(voiceName(kUser1, 4).section(QLatin1Char(':'), -1),
              QStringLiteral("A Name Of Twenty-Fiv"));
    EXPECT_EQ(panel->bankView()->itemAt(bankIndex(kUser1, 4)).name,
              QStringLiteral("A Name Of Twenty-Fiv"));
    // The part plays the renamed voice, and Cancel keeps it.
    EXPECT_EQ(partVoice(kPart), (Voice{kUser1, 4}));
    EXPECT_FALSE(panel->hasChangedVoice());
}

TEST_F(LibraryVoiceEdits, NamesThatCannotBeStoredAndVoicesThatCannotBeRenamed) {
    const QString before = voiceName(kUser1, 4);
    CNameEditor* editor = renameAt(kUser1, 4);
    ASSERT_NE(editor, nullptr);
    // A ':' would split the stored name into category codes.
    editor->QLineEdit::setText(QStringLiteral("Bad:Name"));
    QMetaObject::invokeMethod(panel, "nameEditorAccept");
    EXPECT_EQ(voiceName(kUser1, 4), before);
    EXPECT_FALSE(editor->isVisible());

    // Escape leaves the name as it was.
    renameAt(kUser1, 4);
    editor->QLineEdit::setText(QStringLiteral("Other"));
    QMetaObject::invokeMethod(panel, "nameEditorAbort");
    EXPECT_EQ(voiceName(kUser1, 4), before);

    // Preset voices take no name; the editor does not open.
    renameAt(kUser1, 4);
    QMetaObject::invokeMethod(panel, "nameEditorAbort");
    panel->doRename(bankIndex(0, 1));
    EXPECT_FALSE(editor->isVisible());

    // Only the name column of a user voice offers a rename.
    CLibraryList* banks = panel->bankView();
    banks->moveCursor(bankIndex(kUser1, 4));
    const QRect name = banks->getItemNameRect(bankIndex(kUser1, 4));
    EXPECT_TRUE(panel->canRename(banks->mapToGlobal(name.center())));
    EXPECT_EQ(panel->renameTarget(), bankIndex(kUser1, 4));
    EXPECT_FALSE(
        panel->canRename(banks->mapToGlobal(QPoint(name.right() + 40, name.center().y()))));
}

TEST_F(LibraryVoiceEdits, OkAndEscapeWhileRenamingKeepThePanelOpen) {
    renameAt(kUser1, 4);
    panel->decideClose();
    panel->cancel();
    EXPECT_EQ(host.slidesOut, 0);
    EXPECT_EQ(panel->currentPart(), kPart);
}

TEST_F(LibraryVoiceEdits, ClearingAllFavouritesOfflineSendsNoBulk) {
    api->MAPI_setVoiceFavoritesFlag(kUser1, 0, true, true);
    api->MAPI_setVoiceFavoritesFlag(2, 5, false, true);
    hooked->written.clear();
    panel->doClearAllFavorites();
    for (const Voice v : {Voice{kUser1, 0}, Voice{2, 5}}) {
        bool first = true;
        bool second = true;
        api->MAPI_getVoiceFavoritesFlag(v.bank, v.number, &first, &second);
        EXPECT_FALSE(first || second);
    }
    EXPECT_TRUE(hooked->written.empty());
    EXPECT_FALSE(panel->bankView()->itemAt(bankIndex(kUser1, 0)).checked);
    // The window waits while the flags change and, with no bulk to wait for, stops at once.
    EXPECT_EQ(host.waits, (std::vector<bool>{true, false}));
}

TEST_F(LibraryVoiceEdits, VstPresetsAreSavedForUserBankVoicesOnly) {
    console_test::RecordingPluginSide plugIn(VSTHostType::kHostTypeDAW);
    api->MAPI_setVSTConnectInterface(&plugIn);
    CLibraryList* banks = panel->bankView();
    banks->allOpen();
    banks->selectItems({bankIndex(kUser1, 1), bankIndex(9, 7)});
    EXPECT_TRUE(panel->canSaveVSTPreset());
    panel->doSaveVSTPreset();
    // A selection that holds a mixing voice is not offered; called anyway it skips that voice.
    banks->selectItems({bankIndex(kUser1, 2), bankIndex(kMixing, 0)});
    EXPECT_FALSE(panel->canSaveVSTPreset());
    panel->doSaveVSTPreset();
    api->MAPI_setVSTConnectInterface(nullptr);
    const std::vector<std::pair<VoiceBank::Bank, int>> expected{
        {VoiceBank::kUS1, 1}, {VoiceBank::kUS2, 7}, {VoiceBank::kUS1, 2}};
    EXPECT_EQ(plugIn.storedUserBanks, expected);
}

} // namespace
