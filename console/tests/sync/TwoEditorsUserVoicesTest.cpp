// Two editors of one instrument (two plug-in instances in one host): each holds its own user
// voices, so that what one stores, receives or resets never changes what the other would send
// under its own record of where its slots' data came from.
#include "console/sync/CDataSyncManager.h"
#include "console/tests/support/ConsoleFixture.h"
#include "console/tests/support/SettingsPrefs.h"

#include <gtest/gtest.h>

using namespace console_test;

namespace {

constexpr int kSlot = 5;

class TwoEditorsUserVoices : public ConsoleFixture {
protected:
    TwoEditorsUserVoices() : other(makeDeviceMemApi()) {
        api->MAPI_associate(nullptr, &prefs, 0, nullptr);
        other->MAPI_associate(nullptr, &otherPrefs, 0, nullptr);
    }
    ~TwoEditorsUserVoices() override {
        other->MAPI_associate(nullptr, nullptr, 0, nullptr);
        other->Release();
        api->MAPI_associate(nullptr, nullptr, 0, nullptr);
    }
    static QByteArray slotOf(J5VIMemAPI_vst_rack_qx& editor) {
        QByteArray voice;
        EXPECT_EQ(editor.MAPI_getBankVoiceParam(voice, VoiceBank::kUS1, kSlot), S_OK);
        return voice;
    }

    SettingsPrefs prefs;
    SettingsPrefs otherPrefs;
    J5VIMemAPI_vst_rack_qx* other;
};

TEST_F(TwoEditorsUserVoices, AStoreOrANewDocumentInOneLeavesTheOthersSlots) {
    ASSERT_NE(other, nullptr);
    const QByteArray initial = slotOf(*other);
    // A voice unlike the initial one: a part's voice with another name, stored in the first.
    ASSERT_EQ(api->MAPI_setStringParam(58, 1, 0, QStringLiteral("Stored Lead")), S_OK);
    ASSERT_EQ(api->MAPI_storeMixVoice(0, VoiceBank::kUS1, kSlot), S_OK);
    ASSERT_NE(slotOf(*api), initial);
    EXPECT_EQ(slotOf(*other), initial);

    // The other stores its own; a new document in the first leaves it.
    ASSERT_EQ(other->MAPI_setStringParam(58, 1, 0, QStringLiteral("Other Pad")), S_OK);
    ASSERT_EQ(other->MAPI_storeMixVoice(0, VoiceBank::kUS1, kSlot), S_OK);
    const QByteArray othersOwn = slotOf(*other);
    ASSERT_NE(othersOwn, initial);
    ASSERT_EQ(api->MAPI_editorDataInit(), S_OK);
    EXPECT_EQ(slotOf(*other), othersOwn);
}

} // namespace
