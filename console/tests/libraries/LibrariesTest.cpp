#include "console/tests/support/ConsoleFixture.h"

#include "console/types/Mode.h"
#include "console/types/VoiceBank.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace EditorValues;
using console_test::ConsoleFixture;
using BankLists = QMap<unsigned int, QMap<unsigned int, QString>>;

class LibrariesTest : public ConsoleFixture {};

struct BankCase {
    unsigned int bank;
    const char* name;
    const char* shortName;
    unsigned int msb;
    unsigned int lsb;
    int type;
    bool canStore;
};

constexpr BankCase kBanks[] = {
    {0, "Normal Preset 1", "PR1", 63, 0, 0, false}, {1, "Normal Preset 2", "PR2", 63, 1, 0, false},
    {2, "Normal Preset 3", "PR3", 63, 2, 0, false}, {3, "Normal Preset 4", "PR4", 63, 3, 0, false},
    {4, "Normal Preset 5", "PR5", 63, 4, 0, false}, {5, "Normal Preset 6", "PR6", 63, 5, 0, false},
    {6, "Normal Preset 7", "PR7", 63, 6, 0, false}, {7, "Normal Preset 8", "PR8", 63, 7, 0, false},
    {8, "Normal User 1", "US1", 63, 8, 0, true},    {9, "Normal User 2", "US2", 63, 9, 0, true},
    {10, "Normal User 3", "US3", 63, 10, 0, true},  {11, "Normal GM", "GM", 0, 0, 0, false},
    {12, "Drum GM", "GD", 127, 0, 1, false},        {13, "Drum Preset", "PD", 63, 32, 1, false},
    {14, "Drum User", "UD", 63, 40, 1, true},       {15, "Mixing", "MV", 63, 60, 0, true},
};

TEST_F(LibrariesTest, EveryVoiceBankAnswersItsBankSelectNamesAndKind) {
    for (const BankCase& c : kBanks) {
        SCOPED_TRACE(c.bank);
        unsigned int msb = ~0u, lsb = ~0u, bank = ~0u;
        EXPECT_EQ(api->MAPI_getVoiceMSBLSBFromBank(c.bank, &msb, &lsb), S_OK);
        EXPECT_EQ(msb, c.msb);
        EXPECT_EQ(lsb, c.lsb);
        EXPECT_EQ(api->MAPI_getVoiceBankFromMSBLSB(c.msb, c.lsb, &bank), S_OK);
        EXPECT_EQ(bank, c.bank);
        QString name, shortName;
        EXPECT_EQ(api->MAPI_getVoiceBankName(c.bank, &name), S_OK);
        EXPECT_EQ(api->MAPI_getVoiceBankShortName(c.bank, &shortName), S_OK);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(shortName, c.shortName);
        const auto asBank = static_cast<VoiceBank::Bank>(c.bank);
        EXPECT_EQ(api->MAPI_getVoiceBankType(asBank), c.type);
        EXPECT_EQ(api->MAPI_canStoreVoiceBank(asBank), c.canStore);
    }
}

TEST_F(LibrariesTest, PairsAndBanksOutsideTheTableAreRefusedWithoutWriting) {
    const unsigned int pairs[][2] = {{63, 11}, {0, 1}, {127, 1}, {63, 33}, {64, 0}};
    for (const auto& pair : pairs) {
        unsigned int bank = 99;
        EXPECT_EQ(api->MAPI_getVoiceBankFromMSBLSB(pair[0], pair[1], &bank), E_FAIL);
        EXPECT_EQ(bank, 99u);
    }
    unsigned int msb = 7, lsb = 7;
    EXPECT_EQ(api->MAPI_getVoiceMSBLSBFromBank(16, &msb, &lsb), E_FAIL);
    EXPECT_EQ(msb, 7u);
    QString text = "kept";
    EXPECT_EQ(api->MAPI_getVoiceBankName(16, &text), E_FAIL);
    EXPECT_EQ(api->MAPI_getVoiceBankShortName(16, &text), E_FAIL);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(api->MAPI_getVoiceBankName(0, nullptr), E_FAIL);
}

using NameOperation = HRESULT (J5VIMemAPI_vst_rack_qx::*)(unsigned int, QString*) const;

struct ListCase {
    const char* list;
    NameOperation operation;
    unsigned int last;
    const char* first;
    const char* lastName;
};

TEST_F(LibrariesTest, NamedListsAnswerUpToTheirLastEntryOnly) {
    const ListCase cases[] = {
        {"voice category", &J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryName, 16, "Acoustic Piano",
         "No Assign"},
        {"voice medium", &J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryMediumName, 16, "Piano",
         "No Assign"},
        {"voice short", &J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryShortName, 16, "Pn", ""},
        {"arpeggio bank", &J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioBankName, 1, "Preset", "User"},
        {"arpeggio category", &J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioCategoryName, 17, "ApKb",
         "NoAsg"},
        {"arpeggio sub-category", &J5VIMemAPI_vst_rack_qx::MAPI_getArpeggioSubCategoryName, 15,
         "Rock", "NoAsg"},
        {"wave bank", &J5VIMemAPI_vst_rack_qx::MAPI_getWaveBankName, 1, "Preset", "User Wave"},
        {"wave category", &J5VIMemAPI_vst_rack_qx::MAPI_getWaveCategoryName, 17, "--", "Dr"},
        {"multi bank", &J5VIMemAPI_vst_rack_qx::MAPI_getMultiBankName, 2, "Preset 1", "Preset 3"},
        {"phrase category", &J5VIMemAPI_vst_rack_qx::MAPI_getPhraseCategoryName, 23, "--", "Cd"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.list);
        QString text;
        EXPECT_EQ((api->*c.operation)(0, &text), S_OK);
        EXPECT_EQ(text, c.first);
        EXPECT_EQ((api->*c.operation)(c.last, &text), S_OK);
        EXPECT_EQ(text, c.lastName);
        EXPECT_EQ((api->*c.operation)(c.last, nullptr), E_FAIL);
        text = "kept";
        const HRESULT beyond = (api->*c.operation)(c.last + 1, &text);
        EXPECT_EQ(beyond, E_FAIL);
        // Only the voice category answers a name for an index it does not have.
        EXPECT_EQ(text, c.operation == &J5VIMemAPI_vst_rack_qx::MAPI_getVoiceCategoryName
                            ? "No Assign"
                            : "kept");
    }
}

TEST_F(LibrariesTest, SubCategoriesNeedBothIndexesInRange) {
    QString text;
    EXPECT_EQ(api->MAPI_getVoiceSubCategoryName(3, 2, &text), S_OK);
    EXPECT_EQ(text, "Electric Distortion");
    EXPECT_EQ(api->MAPI_getVoiceSubCategoryName(4, 5, &text), S_OK);
    EXPECT_EQ(text, "");
    EXPECT_EQ(api->MAPI_getVoiceSubCategoryName(0, 6, &text), E_FAIL);
    EXPECT_EQ(text, "No Assign");
    text.clear();
    EXPECT_EQ(api->MAPI_getVoiceSubCategoryName(17, 0, &text), E_FAIL);
    EXPECT_EQ(text, "No Assign");
}

TEST_F(LibrariesTest, PhrasesAreNumberedOneTo285InCategoryOrder) {
    QString text = "kept";
    EXPECT_EQ(api->MAPI_getPhraseName(0, &text), E_FAIL);
    EXPECT_EQ(api->MAPI_getPhraseName(286, &text), E_FAIL);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(api->MAPI_getPhraseName(1, &text), S_OK);
    EXPECT_EQ(text, "01:Balld1");

    QMap<unsigned int, QString> list{{999, "stale"}};
    EXPECT_EQ(api->MAPI_getPhraseList(list), S_OK);
    ASSERT_EQ(list.size(), 285);
    EXPECT_EQ(list.firstKey(), 1u);
    EXPECT_EQ(list.lastKey(), 285u);
    EXPECT_TRUE(list.values().contains("06:Funk1"));
    EXPECT_TRUE(list.values().contains("23:sus4"));
    int previous = 1;
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        SCOPED_TRACE(it.value().toStdString());
        const int category = it.value().left(2).toInt();
        EXPECT_EQ(it.value().at(2), ':');
        EXPECT_TRUE(it.value().size() >= 4 && it.value().size() <= 9);
        EXPECT_TRUE(category == previous || category == previous + 1);
        previous = category;
        QString single;
        api->MAPI_getPhraseName(it.key(), &single);
        EXPECT_EQ(single, it.value());
    }
    EXPECT_EQ(previous, 23);
}

TEST_F(LibrariesTest, ContentListsSplitTheirKeysIntoBanks) {
    J5VAssistant_vst_rack_qx& device = assistant();
    std::map<unsigned int, std::string> multis;
    device.getMultiList(multis);
    BankLists multiList;
    EXPECT_EQ(api->MAPI_getMultiList(multiList), S_OK);
    ASSERT_EQ(multiList.keys(), (QList<unsigned int>{0, 1, 2}));
    EXPECT_EQ(multiList[0].size() + multiList[1].size() + multiList[2].size(),
              static_cast<qsizetype>(multis.size()));
    EXPECT_EQ(multiList[1].value(0), QString::fromStdString(multis.at(128)).trimmed());
    EXPECT_EQ(multiList[2].firstKey(), 0u);

    std::map<unsigned int, std::string> waves;
    device.getWaveList(waves);
    BankLists waveList;
    EXPECT_EQ(api->MAPI_getWaveList(waveList), S_OK);
    ASSERT_FALSE(waves.empty());
    EXPECT_EQ(waveList[0].value(waves.begin()->first),
              QString::fromStdString(waves.begin()->second).trimmed());

    QMap<unsigned int, QString> initialise;
    EXPECT_EQ(api->MAPI_getInitializeList(initialise), S_OK);
    std::map<unsigned int, std::string> templates;
    device.getInitializeList(templates);
    EXPECT_EQ(initialise.size(), static_cast<qsizetype>(templates.size()));
}

TEST_F(LibrariesTest, TheMixingVoicesAreListedOnlyOutsideVoiceMode) {
    std::map<unsigned int, std::string> voices;
    assistant().getVoiceList(voices);
    qsizetype mixing = 0;
    for (const auto& entry : voices)
        mixing += (entry.first >> 8) == 0x3F3C ? 1 : 0;

    ASSERT_TRUE(api->changeMode(Mode::Multi));
    BankLists list;
    EXPECT_EQ(api->MAPI_getVoiceList(list), S_OK);
    EXPECT_EQ(list.value(15).size(), mixing);
    QString name;
    EXPECT_EQ(api->MAPI_getVoiceName(8, 0, &name), S_OK);
    EXPECT_EQ(list[8].value(0), name);
    EXPECT_FALSE(name.isEmpty());

    ASSERT_TRUE(api->changeMode(Mode::Voice));
    EXPECT_EQ(api->MAPI_getVoiceList(list), S_OK);
    EXPECT_FALSE(list.contains(15));
    EXPECT_EQ(list[8].value(0), name);
    EXPECT_EQ(api->MAPI_getVoiceName(16u, 0, &name), E_FAIL);
    EXPECT_EQ(api->MAPI_getVoiceName(16u, &name), E_FAIL);
}

TEST_F(LibrariesTest, FavouritesAreKeptPerVoiceAndMarkTheDocumentEdited) {
    bool first = false, second = false;
    EXPECT_EQ(api->MAPI_setVoiceFavoritesFlag(16, 0, true, true), E_FAIL);
    EXPECT_EQ(api->MAPI_getVoiceFavoritesFlag(8, 0, nullptr, &second), E_FAIL);
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagAll), 0);

    EXPECT_EQ(api->MAPI_setVoiceFavoritesFlag(8, 3, true, false), S_OK);
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagAll), 1);
    EXPECT_EQ(api->MAPI_getVoiceFavoritesFlag(8, 3, &first, &second), S_OK);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    setEditorValue(kEditFlag, kEditFlagAll, 0);
    EXPECT_EQ(api->MAPI_clearAllVoiceFavoritesFlag(), S_OK);
    EXPECT_EQ(editorValue(kEditFlag, kEditFlagAll), 1);
    EXPECT_EQ(api->MAPI_getVoiceFavoritesFlag(8, 3, &first, &second), S_OK);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

} // namespace
