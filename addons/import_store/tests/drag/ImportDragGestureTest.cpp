// Voices dragged with the mouse from the Import window's list onto a user-bank slot, through the
// window system's drag and drop: press, moves past the drag distance, moves over the target and
// release.
#include "addons/import_store/tests/support/ImportWindowFixture.h"
#include "testsupport/MouseDrag.h"

#include <QDrag>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace addon_test;

namespace {

class ImportDragGesture : public ImportWindowFixture {
protected:
    // The point in the middle of a line, in the coordinates of the list's window.
    static QPoint linePoint(CLibraryList* list, int line) {
        return list->mapTo(list->window(), list->getLineRect(line).center());
    }
    // Presses on the source line and moves until the list starts its drag; once the drag runs,
    // moves over the target line in steps and releases there. Returns when the drag has ended.
    static bool dragWithTheMouse(CLibraryList* source, int sourceLine, CLibraryList* target,
                                 int targetLine) {
        QWindow* from = source->window()->windowHandle();
        QWindow* to = target->window()->windowHandle();
        if (from == nullptr || to == nullptr || sourceLine < 0 || targetLine < 0)
            return false;
        const QPoint start = linePoint(source, sourceLine);
        const QPoint end = linePoint(target, targetLine);
        return ::dragWithTheMouse(from, start, source, [&] {
            const QPoint over = to->mapFromGlobal(from->mapToGlobal(start));
            for (int step = 1; step <= 8; ++step)
                QTest::mouseMove(to, over + (end - over) * step / 8);
            QTest::mouseRelease(to, Qt::LeftButton, {}, end);
        });
    }
};

} // namespace

TEST_F(ImportDragGesture, AVoiceDraggedWithTheMouseLandsInTheSlotUnderTheReleaseIfItsTypeFits) {
    struct Case {
        const char* voice;
        int slot;
        bool lands;
    };
    // A drum voice is refused over a normal bank: the slot keeps its voice.
    for (const Case c : {Case{"Voice 003", 5, true}, Case{"Drum 00", 7, false}}) {
        SCOPED_TRACE(c.voice);
        ImportIEditorExtensions* import = openRackFileByBank();
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(import->window()));
        ImportList* voices = import->importList();
        ImportUserBankList* banks = import->userBankList();
        voices->allOpen();
        banks->libraryList()->allOpen();
        CLibraryList* source = voices->currentList();
        const int voice = voiceIndex(voices, QLatin1String(c.voice));
        const int slot = slotIndex(banks, VoiceBank::kUS1, c.slot);
        ASSERT_GE(voice, 0);
        ASSERT_GE(slot, 0);
        source->moveCursor(voice);
        source->intoView();
        const QString kept = bankVoice(VoiceBank::kUS1, c.slot);
        const QString next = bankVoice(VoiceBank::kUS1, c.slot + 1);
        ASSERT_TRUE(dragWithTheMouse(source, source->getItemLine(voice), banks->libraryList(),
                                     banks->libraryList()->getItemLine(slot)));
        QCoreApplication::processEvents();
        EXPECT_EQ(bankVoice(VoiceBank::kUS1, c.slot), c.lands ? QLatin1String(c.voice) : kept);
        EXPECT_EQ(bankVoice(VoiceBank::kUS1, c.slot + 1), next);
        EXPECT_EQ(banks->libraryList()->itemAt(slot).name.trimmed(),
                  c.lands ? QLatin1String(c.voice) : kept);
        closeAndDelete(import);
    }
}

TEST_F(ImportDragGesture, ABankDraggedByItsFolderFillsTheTargetBank) {
    ImportIEditorExtensions* import = openRackFileByBank();
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(import->window()));
    CLibraryList* source = import->importList()->currentList();
    CLibraryList* banks = import->userBankList()->libraryList();
    // The file's first bank onto the third user bank, folder line onto folder line.
    QString name;
    ASSERT_EQ(api->MAPI_getVoiceBankName(VoiceBank::kUS3, &name), S_OK);
    int folder = -1;
    for (int f = 0; f < banks->folderCount() && folder < 0; ++f)
        if (banks->folderAt(f).name == name)
            folder = f;
    ASSERT_GE(folder, 0);
    const QString nextBank = bankVoice(VoiceBank::kUD, 0);
    ASSERT_TRUE(
        dragWithTheMouse(source, source->getFolderLine(0), banks, banks->getFolderLine(folder)));
    QCoreApplication::processEvents();
    EXPECT_EQ(bankVoice(VoiceBank::kUS3, 0), QStringLiteral("Voice 000"));
    EXPECT_EQ(bankVoice(VoiceBank::kUS3, kBankSize - 1), QStringLiteral("Voice 127"));
    EXPECT_EQ(bankVoice(VoiceBank::kUD, 0), nextBank);
    closeAndDelete(import);
}
