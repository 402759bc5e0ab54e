#include "console/qt/J5VQObject_vst_rack_qx.h"
#include "console/tests/support/RecordingApiFixture.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace EditorValues;
using console_test::RecordingApiFixture;

class CompareTest : public RecordingApiFixture {
protected:
    static constexpr short kVoiceCommonParam8 = 59;

    int editFlag(short part) const {
        return api->MAPI_getIndParam(kEditFlag, kEditFlagVoice, part, false, nullptr);
    }
    void setEditFlag(short part, int value) {
        api->MAPI_setIndParam(kEditFlag, kEditFlagVoice, part, value, ~0u, IMemAPI::kPostNotify);
    }
    // The first parameter of a part's voice that takes more than one value.
    short voiceParam(short part) const {
        for (short param = 0; param < 64; ++param) {
            int code = E_FAIL;
            const int low = api->MAPI_getIndParamMin(kVoiceCommonParam8, param, part, &code);
            if (code == S_OK &&
                api->MAPI_getIndParamMax(kVoiceCommonParam8, param, part, nullptr) > low + 2)
                return param;
        }
        return -1;
    }
};

// A part's image written back brings its values back; an image of another size, or for a part
// that does not exist, is refused and changes nothing.
TEST_F(CompareTest, ImagesGoBackUnchangedAndWrongSizesAreRefused) {
    setVolume(4, 33);
    QByteArray part;
    ASSERT_EQ(api->MAPI_getMultiPartParam(part, 4), S_OK);
    setVolume(4, 99);
    for (int delta : {-1, 1}) {
        QByteArray wrong = part;
        wrong.resize(part.size() + delta);
        EXPECT_EQ(api->MAPI_setMultiPartParam(wrong, 4), E_FAIL) << delta;
        EXPECT_EQ(volume(4), 99);
    }
    EXPECT_EQ(api->MAPI_setMultiPartParam(part, 16), E_FAIL);
    QByteArray none;
    EXPECT_EQ(api->MAPI_getVoiceParam(none, -1), E_FAIL);
    EXPECT_EQ(api->MAPI_setMultiPartParam(part, 4), S_OK);
    EXPECT_EQ(volume(4), 33);
}

// A stored image of every kind comes back byte for byte once the model holds a real multi, also
// after a voice was written back once.
TEST_F(CompareTest, StoredImagesComeBackByteForByte) {
    ASSERT_EQ(api->MAPI_multiChange(0, 0), S_OK);
    using Api = J5VIMemAPI_vst_rack_qx;
    struct Kind {
        const char* name;
        HRESULT (Api::*get)(QByteArray&, int) const;
        HRESULT (Api::*set)(const QByteArray&, int);
    };
    const Kind kinds[] = {
        {"multi part", &Api::MAPI_getMultiPartParam, &Api::MAPI_setMultiPartParam},
        {"arpeggio part", &Api::MAPI_getArpeggioPartParam, &Api::MAPI_setArpeggioPartParam},
        {"arpeggio flags", &Api::MAPI_getArpeggioPartFlag, &Api::MAPI_setArpeggioPartFlag},
        {"voice", &Api::MAPI_getVoiceParam, &Api::MAPI_setVoiceParam},
    };
    QByteArray settle;
    ASSERT_EQ(api->MAPI_getVoiceParam(settle, 6), S_OK);
    ASSERT_EQ(api->MAPI_setVoiceParam(settle, 6), S_OK);
    for (const Kind& kind : kinds) {
        QByteArray stored;
        QByteArray back;
        ASSERT_EQ((api->*kind.get)(stored, 6), S_OK) << kind.name;
        ASSERT_EQ((api->*kind.set)(stored, 6), S_OK) << kind.name;
        ASSERT_EQ((api->*kind.get)(back, 6), S_OK) << kind.name;
        EXPECT_EQ(back, stored) << kind.name;
    }
    for (const auto& [get, set] :
         {std::pair{&Api::MAPI_getMultiParam, &Api::MAPI_setMultiParam},
          std::pair{&Api::MAPI_getArpeggioParam, &Api::MAPI_setArpeggioParam}}) {
        QByteArray stored;
        QByteArray back;
        ASSERT_EQ((api->*get)(stored), S_OK);
        ASSERT_EQ((api->*set)(stored), S_OK);
        ASSERT_EQ((api->*get)(back), S_OK);
        EXPECT_EQ(back, stored);
    }
}

// Multi compare puts the unedited base in place and brings the edits back afterwards, with the
// parts' edit flags; edits made while comparing are dropped.
TEST_F(CompareTest, MultiCompareShowsTheBaseAndRestoresTheEdits) {
    setVolume(1, 30);
    ASSERT_EQ(api->MAPI_initialMultiParam(), S_OK);
    setVolume(1, 90);
    setEditFlag(1, 1);

    ASSERT_EQ(api->MAPI_compareMultiParam(true), S_OK);
    EXPECT_EQ(volume(1), 30);
    EXPECT_EQ(editFlag(1), 0);
    setVolume(1, 20);
    // Switching on again swaps nothing.
    EXPECT_EQ(api->MAPI_compareMultiParam(true), S_OK);
    EXPECT_EQ(volume(1), 20);
    EXPECT_EQ(api->MAPI_compareVoiceParam(0, true), E_FAIL);

    ASSERT_EQ(api->MAPI_compareMultiParam(false), S_OK);
    EXPECT_EQ(volume(1), 90);
    EXPECT_EQ(editFlag(1), 1);
    EXPECT_EQ(api->MAPI_compareMultiParam(false), S_OK);
    EXPECT_EQ(volume(1), 90);
}

// Voice compare of one part in multi mode swaps that part's voice only; an abort keeps the
// base in place.
TEST_F(CompareTest, VoiceCompareSwapsOnePartsVoice) {
    constexpr short part = 3;
    const short param = voiceParam(part);
    ASSERT_GE(param, 0);
    const int low = api->MAPI_getIndParamMin(kVoiceCommonParam8, param, part, nullptr);
    auto value = [&] {
        return api->MAPI_getIndParam(kVoiceCommonParam8, param, part, false, nullptr);
    };
    api->MAPI_setIndParam(kVoiceCommonParam8, param, part, low, ~0u, IMemAPI::kPostNotify);
    ASSERT_EQ(api->MAPI_initialVoiceParam(part), S_OK);
    api->MAPI_setIndParam(kVoiceCommonParam8, param, part, low + 1, ~0u, IMemAPI::kPostNotify);
    setVolume(part, 77);
    setEditFlag(part, 1);

    ASSERT_EQ(api->MAPI_compareVoiceParam(part, true), S_OK);
    EXPECT_EQ(value(), low);
    EXPECT_EQ(volume(part), 77);
    EXPECT_EQ(editFlag(part), 0);
    EXPECT_EQ(api->MAPI_compareMultiParam(true), E_FAIL);
    ASSERT_EQ(api->MAPI_compareVoiceParam(part, false), S_OK);
    EXPECT_EQ(value(), low + 1);
    EXPECT_EQ(editFlag(part), 1);

    EXPECT_EQ(api->MAPI_compareVoiceAbort(part), S_FALSE);
    ASSERT_EQ(api->MAPI_compareVoiceParam(part, true), S_OK);
    EXPECT_EQ(api->MAPI_compareVoiceAbort(part), S_OK);
    EXPECT_EQ(value(), low);
    EXPECT_EQ(api->MAPI_compareMultiParam(true), S_OK);
}

// A part's settings that go with its voice travel as a 72-byte record; other sizes and parts
// are refused and change nothing.
TEST_F(CompareTest, PartSettingsTravelWithTheVoice) {
    constexpr short kNoteShift = 18;
    setVolume(2, 50);
    api->MAPI_setIndParam(kMultiPartParam8, kNoteShift, 2, 70, ~0u, IMemAPI::kPostNotify);
    QByteArray record;
    ASSERT_EQ(api->MAPI_getMultiWithVoiceParam(record, 2), S_OK);
    ASSERT_EQ(record.size(), 72);
    api->MAPI_setIndParam(kMultiPartParam8, kNoteShift, 2, 60, ~0u, IMemAPI::kPostNotify);
    for (const int size : {71, 73}) {
        QByteArray wrong = record;
        wrong.resize(size);
        EXPECT_EQ(api->MAPI_setMultiWithVoiceParam(wrong, 2), E_FAIL) << size;
    }
    EXPECT_EQ(api->MAPI_setMultiWithVoiceParam(record, 16), E_FAIL);
    EXPECT_EQ(api->MAPI_getIndParam(kMultiPartParam8, kNoteShift, 2, false, nullptr), 60);
    ASSERT_EQ(api->MAPI_setMultiWithVoiceParam(record, 9), S_OK);
    EXPECT_EQ(api->MAPI_getIndParam(kMultiPartParam8, kNoteShift, 9, false, nullptr), 70);
    // The volume is no voice setting.
    EXPECT_NE(volume(9), 50);
}

// The record's layout, field by field: eighteen 32-bit values in the machine's byte order, each
// one part setting (kMultiPartParam8) in this order.
TEST_F(CompareTest, TheMultiWithVoiceRecordHoldsEachSettingInItsField) {
    constexpr short kFields[] = {3,  8,  9,  18, 21, 22, 23, 44, 45,
                                 46, 47, 48, 49, 50, 51, 52, 53, 54};
    constexpr int kFieldCount = static_cast<int>(std::size(kFields));
    constexpr short kPart = 2;
    constexpr short kOther = 9;
    const auto field = [](const QByteArray& record, int i) {
        std::int32_t value = 0;
        std::memcpy(&value, record.constData() + i * sizeof value, sizeof value);
        return value;
    };
    const auto setting = [&](short param, short part) {
        return api->MAPI_getIndParam(kMultiPartParam8, param, part, false, nullptr);
    };
    // Another value the setting can take.
    const auto otherValue = [&](short param, short part) {
        const int now = setting(param, part);
        return now < api->MAPI_getIndParamMax(kMultiPartParam8, param, part, nullptr)
                   ? now + 1
                   : api->MAPI_getIndParamMin(kMultiPartParam8, param, part, nullptr);
    };
    QByteArray before;
    ASSERT_EQ(api->MAPI_getMultiWithVoiceParam(before, kPart), S_OK);
    ASSERT_EQ(before.size(), kFieldCount * 4);
    for (int i = 0; i < kFieldCount; ++i) {
        const short param = kFields[i];
        SCOPED_TRACE(testing::Message() << "field " << i + 1 << ", param " << param);
        // One setting changed changes its field alone.
        const int was = setting(param, kPart);
        const int changed = otherValue(param, kPart);
        api->MAPI_setIndParam(kMultiPartParam8, param, kPart, changed, ~0u, IMemAPI::kPostNotify);
        QByteArray record;
        ASSERT_EQ(api->MAPI_getMultiWithVoiceParam(record, kPart), S_OK);
        for (int j = 0; j < kFieldCount; ++j)
            EXPECT_EQ(field(record, j), j == i ? changed : field(before, j)) << "field " << j + 1;
        api->MAPI_setIndParam(kMultiPartParam8, param, kPart, was, ~0u, IMemAPI::kPostNotify);

        // The field written into another part sets that setting.
        QByteArray written;
        ASSERT_EQ(api->MAPI_getMultiWithVoiceParam(written, kOther), S_OK);
        const std::int32_t value = otherValue(param, kOther);
        std::memcpy(written.data() + i * sizeof value, &value, sizeof value);
        ASSERT_EQ(api->MAPI_setMultiWithVoiceParam(written, kOther), S_OK);
        EXPECT_EQ(setting(param, kOther), value);
    }
}

// The menu bar follows a count of locks; unlocking below zero needs as many locks again.
TEST_F(CompareTest, MenuBarLocksAreCounted) {
    int disabled = 0;
    int enabled = 0;
    QObject::connect(api->qself(), &J5VQObject::disableMenuBar, [&] { ++disabled; });
    QObject::connect(api->qself(), &J5VQObject::enableMenuBar, [&] { ++enabled; });
    api->MAPI_lockMenuBar(true);
    api->MAPI_lockMenuBar(true);
    EXPECT_TRUE(api->MAPI_isLockMenuBar());
    api->MAPI_lockMenuBar(false);
    api->MAPI_lockMenuBar(false);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(enabled, 1);
    api->MAPI_lockMenuBar(false);
    api->MAPI_lockMenuBar(true);
    EXPECT_FALSE(api->MAPI_isLockMenuBar());
    EXPECT_EQ(disabled, 1);
    api->MAPI_lockMenuBarReset();
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(api->MAPI_cancelCompare(), S_OK);
    EXPECT_EQ(api->MAPI_cancelLibrary(), S_OK);
}

} // namespace
