// Stores into the banks' slots: a slot the bank has takes the voice, and the editor's document
// opens again; a slot past the bank, or a bank no store writes, is refused with nothing changed.
#include "console/tests/support/ConsoleFixture.h"

#include <QByteArray>

using namespace console_test;

namespace {

constexpr short kMultiPartVoice = 45, kProgramNumber = 3;
constexpr int kPart = 2;

struct Row {
    VoiceBank::Bank bank;
    int number;
    bool stored;
};

class StoreSlotsTest : public ConsoleFixture {};

} // namespace

TEST_F(StoreSlotsTest, AStoreWritesOnlySlotsItsBankHasAndTheDocumentOpensAfterEach) {
    const Row rows[] = {
        {VoiceBank::kUS1, 0, true},   {VoiceBank::kUS3, 127, true}, {VoiceBank::kUS2, 128, false},
        {VoiceBank::kUD, 31, true},   {VoiceBank::kUD, 32, false},  {VoiceBank::kUD, 86, false},
        {VoiceBank::kMV, 15, true},   {VoiceBank::kMV, 16, false},  {VoiceBank::kPR1, 3, false},
        {VoiceBank::kUS1, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "bank " << row.bank << ", slot " << row.number);
        const int program = editorValue(kMultiPartVoice, kProgramNumber, kPart);
        QByteArray before;
        ASSERT_TRUE(api->getJ5VEditorFileData(before));

        const HRESULT result = api->MAPI_storeMixVoice(kPart, row.bank, row.number);

        QByteArray after;
        ASSERT_TRUE(api->getJ5VEditorFileData(after));
        EXPECT_TRUE(api->setJ5VEditorFileData(after)) << "the editor's own document is refused";
        if (row.stored) {
            EXPECT_EQ(result, S_OK);
            EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, kPart), row.number);
        } else {
            EXPECT_EQ(result, E_FAIL);
            EXPECT_EQ(editorValue(kMultiPartVoice, kProgramNumber, kPart), program);
            EXPECT_EQ(after, before);
        }
    }
}
