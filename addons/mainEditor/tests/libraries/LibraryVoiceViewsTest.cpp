// The voice panel's two views over the build's factory contents and over voices the tests
// register with category codes: what is listed where, with which texts, marks and cursor.
#include "addons/mainEditor/tests/support/VoiceLibraryFixture.h"

namespace {

// The expected texts are built from the editor's own category names, so the tests fix which code
// goes to which column and not the wording. Both views list their items in the same order as their
// program lists, so an index found in categoryProgramList or by bankIndex is also the item's index
// in the view.
class LibraryVoiceViews : public VoiceLibraryFixture {
protected:
    QString categoryName(int category) const {
        QString text;
        api->MAPI_getVoiceCategoryName(static_cast<unsigned>(category), &text);
        return text;
    }
    // A code holds the category in its quotient by 16 and the subcategory in the remainder: 35
    // gives category 2, subcategory 3, and 256 gives category 16, subcategory 0.
    QString subName(int code) const {
        QString text;
        api->MAPI_getVoiceSubCategoryName(static_cast<unsigned>(code / 16),
                                          static_cast<unsigned>(code % 16), &text);
        return text;
    }
    // The category-view lines of (bank, number), in list order.
    QList<int> categoryLines(quint32 bank, quint32 number) const {
        QList<int> lines;
        // A voice may appear on no line, one or two, depending on its two category codes, so all
        // its lines are collected and not just the first.
        const auto& records = panel->categoryProgramList();
        for (int i = 0; i < records.size(); ++i)
            if (records[i] == LibraryVoice::VoiceProgram{bank, number})
                lines << i;
        return lines;
    }
    QString folderOf(const CLibraryList* list, int index) const {
        return list->folderAt(list->itemAt(index).folder).name;
    }
};

TEST_F(LibraryVoiceViews, TheFactoryVoicesInBothViewsWithTheCursorOnThePartsVoice) {
    // The voice must be in place before setPart, which builds the lists and puts the cursor on the
    // part's voice.
    givePartVoice(3, 2, 10);
    panel->setPart(3);
    // One item per voice of the list (mixing voices included in multi mode), every factory
    // voice filed under "No Assign" or the drum category.
    QMap<unsigned, QMap<unsigned, QString>> list;
    api->MAPI_getVoiceList(list);
    int voices = 0;
    for (const auto& bank : list)
        voices += static_cast<int>(bank.size());
    const CLibraryList* category = panel->categoryView();
    ASSERT_EQ(panel->categoryProgramList().size(), voices);
    // Equal counts mean that each factory voice is filed just once, which holds because none of
    // them has a second category.
    ASSERT_EQ(category->itemCount(), voices);
    QStringList folders;
    for (int f = 0; f < category->folderCount(); ++f)
        folders << category->folderAt(f).name;
    EXPECT_EQ(folders, (QStringList{categoryName(12), categoryName(16)}));
    const int cursor = category->getCursorItem();
    ASSERT_GE(cursor, 0);
    EXPECT_EQ(panel->categoryProgramList().at(cursor), (LibraryVoice::VoiceProgram{2, 10}));
    // The factory names count through the banks from 1: bank 2, number 10 is 2 * 128 + 10 + 1 =
    // 267.
    EXPECT_EQ(category->itemAt(cursor).name, QStringLiteral("Voice 0267"));
    // The columns are subcategory, second category, bank and number. The number is shown from 1,
    // so voice 10 reads "11", and "---" marks the absent second category.
    EXPECT_EQ(category->itemAt(cursor).texts,
              (QStringList{subName(256), QStringLiteral("---"), QStringLiteral("Normal Preset 3"),
                           QStringLiteral("11")}));

    panel->doBank();
    const CLibraryList* banks = panel->bankView();
    ASSERT_EQ(banks->itemCount(), voices);
    ASSERT_EQ(banks->folderCount(), 16);
    EXPECT_EQ(banks->folderAt(8).name, QStringLiteral("Normal User 1"));
    // Writable banks are flagged folders; drum banks form the second selection group.
    for (int f = 0; f < 16; ++f)
        EXPECT_EQ(banks->folderAt(f).allFlagged, LibraryVoice::isWritableBank(f)) << f;
    // Bank 13 holds drum voices and bank 11 normal ones.
    EXPECT_EQ(banks->itemAt(bankIndex(13, 0)).group, 1);
    EXPECT_EQ(banks->itemAt(bankIndex(11, 0)).group, 0);
    // Changing the view keeps the cursor on the part's voice, although its index differs between
    // the two lists.
    EXPECT_EQ(panel->bankProgramList().at(banks->getCursorItem()),
              (LibraryVoice::VoiceProgram{2, 10}));
    EXPECT_EQ(
        banks->itemAt(bankIndex(0, 0)).texts,
        (QStringList{QStringLiteral("1"), categoryName(16), subName(256), QStringLiteral("---")}));
}

TEST_F(LibraryVoiceViews, CategoryCodesDecideWhereAVoiceIsFiled) {
    // Divided by 16, the codes 35 and 81 give categories 2 and 5, so this voice is filed twice.
    registerVoice(kUser1, 0, "35:81:Twice");
    // 260 falls in category 16, which counts as unassigned once the other code names a real
    // category. 64 gives category 4, so the voice is filed there alone.
    registerVoice(kUser1, 1, "260:64:Second Only");
    // Both codes give category 3, and the voice must not be listed there twice.
    registerVoice(kUser1, 2, "48:48:Equal Codes");
    // A name without codes has no category at all, so the category view leaves this voice out.
    registerVoice(kUser1, 3, "No Codes");
    // The two flags belong to the first and the second category. Voice 0 gets only the first and
    // voice 1 only the second, which tells them apart below.
    api->MAPI_setVoiceFavoritesFlag(kUser1, 0, true, false);
    api->MAPI_setVoiceFavoritesFlag(kUser1, 1, false, true);
    panel->setPart(0);
    const CLibraryList* category = panel->categoryView();
    const struct {
        quint32 number;
        QList<int> categories; // of the folders it is filed under, in list order
        QStringList second;    // the "2nd" column of each filing
        QList<bool> checked;   // each filing's own favourite flag
    } cases[] = {
        {0, {2, 5}, {categoryName(5), categoryName(2)}, {true, false}},
        {1, {4}, {QStringLiteral("---")}, {true}},
        {2, {3}, {QStringLiteral("---")}, {false}},
        {3, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const QList<int> lines = categoryLines(kUser1, c.number);
        // This has to stop the test when it fails, since the loop below uses the same index for
        // the lines and for the expected lists.
        ASSERT_EQ(lines.size(), c.categories.size());
        for (qsizetype k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(folderOf(category, lines[k]), categoryName(c.categories[k]));
            // The second column names the other category of the voice: under category 2 it shows
            // 5, and under category 5 it shows 2.
            EXPECT_EQ(category->itemAt(lines[k]).texts.value(1), c.second[k]);
            EXPECT_EQ(category->itemAt(lines[k]).checked, c.checked[k]);
            EXPECT_TRUE(category->itemAt(lines[k]).checkable);
        }
    }
    EXPECT_EQ(category->itemAt(categoryLines(kUser1, 0).first()).texts.value(0), subName(35));

    // Each check box changes only its own flag.
    const int underFive = categoryLines(kUser1, 0).last();
    QMetaObject::invokeMethod(panel, "favoriteChange", Q_ARG(int, underFive), Q_ARG(bool, true));
    bool first = false;
    bool second = false;
    api->MAPI_getVoiceFavoritesFlag(kUser1, 0, &first, &second);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // Now the line under category 2 is unchecked, which clears the first flag alone. Voice 0 goes
    // on to the bank view with just its second flag set.
    QMetaObject::invokeMethod(panel, "favoriteChange", Q_ARG(int, categoryLines(kUser1, 0).first()),
                              Q_ARG(bool, false));
    api->MAPI_getVoiceFavoritesFlag(kUser1, 0, &first, &second);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    // The bank view lists each once, checked when either flag is set.
    panel->doBank();
    const CLibraryList* banks = panel->bankView();
    // Voice 1 shows category 4 as its main one, because its first code is unassigned. Voice 3,
    // missing from the category view, still has its line here, with "---" in all three category
    // columns.
    const struct {
        quint32 number;
        QStringList texts;
        bool checked;
    } bankCases[] = {
        {0, {QStringLiteral("1"), categoryName(2), subName(35), categoryName(5)}, true},
        {1, {QStringLiteral("2"), categoryName(4), subName(64), QStringLiteral("---")}, true},
        {2, {QStringLiteral("3"), categoryName(3), subName(48), QStringLiteral("---")}, false},
        {3,
         {QStringLiteral("4"), QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---")},
         false},
    };
    for (const auto& c : bankCases) {
        SCOPED_TRACE(c.number);
        const int index = bankIndex(kUser1, c.number);
        ASSERT_GE(index, 0);
        EXPECT_EQ(banks->itemAt(index).texts, c.texts);
        EXPECT_EQ(banks->itemAt(index).checked, c.checked);
    }
}

TEST_F(LibraryVoiceViews, AVoiceListedTwiceKeepsTheCursorOnItsLine) {
    registerVoice(kUser1, 0, "35:81:Twice");
    givePartVoice(0, kUser1, 0);
    panel->setPart(0);
    const QList<int> lines = categoryLines(kUser1, 0);
    ASSERT_EQ(lines.size(), 2);
    CLibraryList* category = panel->categoryView();
    EXPECT_EQ(category->getCursorItem(), lines.first());
    // Both lines stand for the part's voice, so an update must leave the cursor on the one the
    // user chose and not pull it back to the first.
    category->moveCursor(lines.last());
    panel->updateListView();
    EXPECT_EQ(category->getCursorItem(), lines.last());
    // With the cursor elsewhere, the first filing takes it.
    category->moveCursor(0);
    panel->updateListView();
    EXPECT_EQ(category->getCursorItem(), lines.first());
}

TEST_F(LibraryVoiceViews, MixingVoicesHaveNoCheckBoxAndAreAbsentInVoiceMode) {
    panel->setPart(0);
    const auto& records = panel->categoryProgramList();
    const int mixing = indexOf(records, kMixing, 0);
    ASSERT_GE(mixing, 0);
    EXPECT_FALSE(panel->categoryView()->itemAt(mixing).checkable);
    EXPECT_TRUE(panel->categoryView()->itemAt(indexOf(records, kUser1, 0)).checkable);

    api->setVoiceModeMaps(true);
    ASSERT_TRUE(api->MAPI_isVoiceMode());
    // The lists are built for the mode in force when the part is set, so the part is set again
    // after the switch to voice mode.
    panel->setPart(0);
    EXPECT_EQ(indexOf(panel->categoryProgramList(), kMixing, 0), -1);
    panel->doBank();
    EXPECT_EQ(bankIndex(kMixing, 0), -1);
    // One less than the 16 folders of multi mode: the Mixing bank is gone as a folder too, not
    // just emptied.
    EXPECT_EQ(panel->bankView()->folderCount(), 15);
}

TEST_F(LibraryVoiceViews, RefreshingInPlaceKeepsCursorAndFoldersAndShowsNewNames) {
    panel->setPart(0);
    panel->doBank();
    CLibraryList* banks = panel->bankView();
    banks->moveCursor(bankIndex(kUser1, 5));
    // Read after moveCursor, which may itself scroll the list, so that only a shift caused by the
    // refresh would show.
    const int offset = banks->getScrollOffset();
    // A single code is enough: 17 is category 1, subcategory 1, and what follows the colon is the
    // name.
    registerVoice(kUser1, 5, "17:Renamed");
    // Only the second flag is set, yet the item must show as checked, because the bank view has
    // one box for both flags.
    api->MAPI_setVoiceFavoritesFlag(kUser1, 5, false, true);
    panel->updateBankList();
    const CLibraryList::Item& item = banks->itemAt(bankIndex(kUser1, 5));
    EXPECT_EQ(item.name, QStringLiteral("Renamed"));
    EXPECT_TRUE(item.checked);
    EXPECT_EQ(item.texts.value(1), categoryName(1));
    EXPECT_EQ(banks->getCursorItem(), bankIndex(kUser1, 5));
    EXPECT_EQ(banks->getScrollOffset(), offset);
}

} // namespace
